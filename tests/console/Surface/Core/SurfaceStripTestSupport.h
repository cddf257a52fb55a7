#pragma once
// Strip tests: a fresh registry with a system builder whose queue the tests read, every
// object counted as built, and a bank that sets each rotary's function.
#include "NetTestSupport.h"
#include "RackDefaultsTestSupport.h"
#include "cRoravAzuDiscoveryObject.h"
#include "cProcessingObjectCatalog.h"
#include "cStripBankInterface.h"
#include "cSystemBuilder.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

class cTestStripBank : public cStripBankInterface
{
public:
    nRotaryMode::eRotaryMode GetRotaryMode(UBYTE rotary) const override { return mModes[rotary]; }
    sChannelStripKey GetRotarySendChannel(UBYTE rotary) const override { return mSends[rotary]; }
    eRGBLEDColours GetChannelColour(eChannelStripType, UBYTE) const override { return RGB_LED_MAGENTA; }
    bool IsMixNumberFollowPanOn(UBYTE mix) const override { return mix == mFollowPanMix; }
    void SendPanInhibitedNotificationMessage() override { ++mPanInhibited; }
    void SelectMixChannel(const sChannelStripKey& key, UBYTE bus) override
    {
        mSelected = key;
        mSelectedBus = bus;
    }
    void SelectDefaultMixChannel() override { ++mDefaultSelections; }
    void InformDCAAssign(UBYTE dca) override { mDCAInforms.push_back(dca); }

    nRotaryMode::eRotaryMode mModes[NUMBER_OF_STRIP_ROTARIES] = {};
    sChannelStripKey mSends[NUMBER_OF_STRIP_ROTARIES];
    UBYTE mFollowPanMix = 0xFF;
    int mPanInhibited = 0;
    sChannelStripKey mSelected;
    UBYTE mSelectedBus = 0;
    int mDefaultSelections = 0;
    std::vector<UBYTE> mDCAInforms;
};

class StripTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        SetSystemBuilder(new cSystemBuilder("VQNet System Builder", 0, 40, CTB_REMOVE_UNIT_LINKS, nullptr));
        cProcessingObjectCatalog::Add("");
        mRack = std::make_unique<cRoravAzuDiscoveryObject>(ELO_NO_LOCAL_OBJECTS, FLC_FORCE_LOCAL_CONNECTION,
                                                           "RoravAzu Discovery Object", "", &mRackApplication, false,
                                                           12, false);
        SetMixerConfiguration(RackDefaults());
    }
    void TearDown() override
    {
        mRack.reset();
        cProcessingObjectCatalog::Clear();
        NetTest::TearDown();
    }

    void SetMixerConfiguration(const sMixerConfigurationSettings& mixes)
    {
        cVQNetMessage message(sMixerConfigurationSettings::MESSAGE_LENGTH);
        mixes.PackVQNetMessage(message, 0);
        mRack->StoreMixerConfiguration(message);
    }
    void SetInputPairs(const sIPStereoConfigurationData& pairs)
    {
        cVQNetMessage message(sInputConfigurationSettings::MESSAGE_LENGTH);
        sInputConfigurationSettings(pairs).PackVQNetMessage(message, 0);
        mRack->StoreInputStereoConfiguration(message);
    }

    static std::vector<sParameterLinkingCommand> Links() { return gSystemBuilder->GetPendingLinks(); }
    // The queued links with this source object (and parameter, when given).
    static std::vector<sParameterLinkingCommand> LinksFrom(const std::string& source, int parameter = -1)
    {
        std::vector<sParameterLinkingCommand> found;
        for (const sParameterLinkingCommand& link : Links())
            if (source == link.mSourcePath && (parameter < 0 || link.mSourceParam == parameter))
                found.push_back(link);
        return found;
    }
    static std::vector<sParameterLinkingCommand> LinksTo(const std::string& destination, int parameter = -1)
    {
        std::vector<sParameterLinkingCommand> found;
        for (const sParameterLinkingCommand& link : Links())
            if (destination == link.mDestinationPath && (parameter < 0 || link.mDestParam == parameter))
                found.push_back(link);
        return found;
    }
    static void DropLinks() { gSystemBuilder->AbortAllLinksAndExitbusy(); }
    // Ticks the registry until the system builder has made every link it can.
    static void Settle()
    {
        for (int i = 0; i < 2000 && gSystemBuilder->IsBusy(); ++i)
        {
            Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
            Pump();
        }
        Pump();
    }
    static cVQNetMessage Value(UWORD destination, UWORD method, std::vector<UBYTE> bytes)
    {
        cVQNetMessage message = Message(destination, INVALID_HANDLE, method, static_cast<UWORD>(bytes.size()));
        if (!bytes.empty())
            std::memcpy(message.GetDataBuffer(), bytes.data(), bytes.size());
        return message;
    }

    cQuietRackApplication mRackApplication;
    std::unique_ptr<cRoravAzuDiscoveryObject> mRack;
};
