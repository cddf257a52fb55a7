#pragma once
// Fixture for the FX units: the UI singleton's login wave over a fixed configuration (the
// FX rack is built in it, over the wave's point manager), the registry pumped on the test
// thread, and small helpers that talk to a unit as its peers would.
#include "../UIManagers/ChannelModelTestSupport.h"
#include "NetTestSupport.h"
#include "cAudioReceivePoint.h"
#include "cAudioSendPoint.h"
#include "cFXRack.h"
#include "cFXUnit.h"

#include <QCoreApplication>

#include <memory>
#include <string>
#include <vector>

class FXUnitTest : public ChannelModelTest
{
protected:
    void SetUp() override
    {
        ChannelModelTest::SetUp();
        // The program registers these names through its type table before any QML reads.
        qRegisterMetaType<cFXUnit*>("cFXUnit*");
        qRegisterMetaType<cFXRack*>("cFXRack*");
        qRegisterMetaType<QQmlObjectListModel<cFXUnit>*>("QQmlObjectListModel<cFXUnit>*");
    }

    // A layout with four mono and two stereo FX sends besides the fresh console's mixes.
    void UseFXSends()
    {
        mConfiguration.mMixer.mMonoFXSends = 4;
        mConfiguration.mMixer.mStereoFXSends = 2;
        mConfiguration.mMixer.UpdateCache();
        ASSERT_TRUE(mConfiguration.mMixer.IsValid());
    }

    // Runs the login wave and gives the rack it built.
    cFXRack* LoginRack()
    {
        Login();
        QCoreApplication::sendPostedEvents();
        mTrace.Clear();
        return mHolder->GetFXRack();
    }

    cAudioSendReceivePointManager* Points() { return mHolder->GetAudioSendReceivePointManager(); }
    cChannel* Input(UBYTE index) { return mHolder->GetChannelManager()->GetChannel(INPUT_CHANNEL, index); }

    static void Pump() { gRegistryRouter->SyscallPoll(); }
    static void RunQueued() { QCoreApplication::sendPostedEvents(); }

    // A message to the unit as a peer object sends it.
    static void Send(cFXUnit* unit, UWORD method, const std::vector<UBYTE>& payload, UWORD source = 0)
    {
        cVQNetMessage message(static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = unit->GetHandle();
        message.mSource = source;
        message.mMethod = method;
        SyscallSendMessage(message);
        Pump();
    }

    // A recorder subscribed to one parameter of the unit (optionally synchronised).
    cRecordingObject& Subscribe(cFXUnit* unit, UWORD parameter, bool sync = false)
    {
        const std::string name = "FX Recorder " + std::to_string(mRecorders.size());
        mRecorders.push_back(std::make_unique<cRecordingObject>(name.c_str(), 8));
        cRecordingObject& recorder = *mRecorders.back();
        cVQNetMessage message = SubscriptionMessage(unit->GetHandle(), recorder.GetHandle(), parameter, parameter, sync);
        SyscallSendMessage(message);
        Pump();
        return recorder;
    }

    // The link commands queued since the builder was last emptied, whose destination or
    // source starts with `name`.
    static std::vector<sParameterLinkingCommand> LinksOf(const char* name)
    {
        std::vector<sParameterLinkingCommand> links;
        const size_t length = std::strlen(name);
        for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
            if (std::strncmp(command.mDestinationPath, name, length) == 0 ||
                std::strncmp(command.mSourcePath, name, length) == 0)
                links.push_back(command);
        return links;
    }

    void TearDown() override
    {
        mRecorders.clear();
        ChannelModelTest::TearDown();
    }

    std::vector<std::unique_ptr<cRecordingObject>> mRecorders;
};
