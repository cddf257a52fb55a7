#pragma once
// Fixture for the channel model: the UI singleton's login wave over a fixed configuration
// source, with the rack's mixer objects catalogued (or not) so the link queue can be read.
#include "UIManagersTestSupport.h"
#include "cChannelManager.h"
#include "cProcessingObjectCatalog.h"
#include "cProjectConfigurationSource.h"
#include "cProjectUIUtility.h"
#include "cSystemBuilder.h"

#include <cstring>
#include <string>
#include <vector>

class cFixedChannelConfiguration : public cProjectConfigurationSource
{
public:
    cFixedChannelConfiguration() { mMixer = Default(); }
    sMixerConfigurationSettings GetMixerConfiguration() const override { return mMixer; }
    sInputConfigurationSettings GetInputConfiguration() const override { return mInputs; }

    static sMixerConfigurationSettings Default() { return DefaultMixerConfiguration(); }

    sMixerConfigurationSettings mMixer;
    sInputConfigurationSettings mInputs;
};

class ChannelModelTest : public UIManagersTest
{
protected:
    static const std::vector<std::string>& RackMixers()
    {
        static const std::vector<std::string> names{"Input Mixer",          "Mix Mixer",     "FX Return Mixer",
                                                    "FX Send Mixer",        "DCA Levels and Mutes", "Monitor Mixer",
                                                    "Virtual Sound Check Input Channel"};
        return names;
    }

    void SetUp() override
    {
        UIManagersTest::SetUp();
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
    }
    void TearDown() override
    {
        for (const std::string& name : RackMixers())
            cProcessingObjectCatalog::Remove(name);
        UIManagersTest::TearDown();
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }

    void CatalogueRackMixers()
    {
        for (const std::string& name : RackMixers())
            cProcessingObjectCatalog::Add(name);
    }

    // Runs the login wave; the channel manager is built in it.
    cChannelManager* Login()
    {
        mHolder->InitialEnquiryComplete();
        mHolder->InitialUserLoginComplete(nullptr, nullptr);
        mHolder->setInitialEnquiryComplete(true);
        return mHolder->GetChannelManager();
    }

    // The link commands queued for the channels' drivers, in queue order.
    static std::vector<sParameterLinkingCommand> ChannelLinks()
    {
        std::vector<sParameterLinkingCommand> links;
        for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
            if (std::strncmp(command.mDestinationPath, "Channel ", 8) == 0)
                links.push_back(command);
        return links;
    }

    static int Count(QAbstractItemModel* model) { return model ? model->rowCount() : -1; }
    static int Count(const QVariant& property) { return Count(property.value<QAbstractItemModel*>()); }

    cFixedChannelConfiguration mConfiguration;
};
