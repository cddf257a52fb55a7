#pragma once
// Fixture for the send/receive point manager on its own: the object network without a
// message thread (the registry is pumped on the test thread), the UI singleton, a fixed
// configuration, one manager, and recorders that subscribe to its patch parameters.
#include "ChannelModelTestSupport.h"
#include "NetTestSupport.h"
#include "cAudioPointParents.h"
#include "cAudioReceivePoint.h"
#include "cAudioSendPoint.h"
#include "cAudioSendReceivePointManager.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

// An owner of points that counts its hooks and may run a validation of its own.
struct cCountingParent : cAudioSendPointParent, cAudioReceivePointParent
{
    explicit cCountingParent(eAudioPointParent kind = PARENT_SOCKET) : cAudioSendPointParent(kind), cAudioReceivePointParent(kind) {}
    void UpdateSendPoint() override { ++mSendUpdates; }
    void UpdateReceivePoint() override { ++mReceiveUpdates; }
    void ValidateReceivePointChanges() override
    {
        ++mValidations;
        if (mValidate)
            mValidate();
    }
    int mSendUpdates = 0;
    int mReceiveUpdates = 0;
    int mValidations = 0;
    std::function<void()> mValidate;
};

class AudioPointManagerTest : public ChannelModelTest
{
protected:
    void SetUp() override
    {
        ChannelModelTest::SetUp();
        // The program registers these names through its type table before any QML reads.
        qRegisterMetaType<cAudioSendPoint*>("cAudioSendPoint*");
        qRegisterMetaType<QQmlObjectListModel<cSendPointHolder>*>("QQmlObjectListModel<cSendPointHolder>*");
        qRegisterMetaType<QQmlObjectListModel<cAudioReceivePoint>*>("QQmlObjectListModel<cAudioReceivePoint>*");
        mManager = std::make_unique<cAudioSendReceivePointManager>(cAudioSendReceivePointManager::OBJECT_NAME, nullptr);
        RunQueued();
        mTrace.Clear();
    }
    void TearDown() override
    {
        mRecorders.clear();
        mManager.reset();
        ChannelModelTest::TearDown();
    }

    static void Pump() { gRegistryRouter->SyscallPoll(); }
    // Runs the queued text refreshes.
    static void RunQueued() { QCoreApplication::sendPostedEvents(); }
    // The parameter messages a recorder was given (not the replies to its subscriptions).
    static size_t ParameterMessages(const cRecordingObject& recorder)
    {
        size_t count = 0;
        for (const cVQNetMessage& message : recorder.mReceived)
            if (message.mMethod >= PARAMETER_BASE)
                ++count;
        return count;
    }

    // A recorder subscribed to the given patch parameters of the manager.
    cRecordingObject& Subscribe(std::initializer_list<UWORD> parameters)
    {
        const std::string name = "Patch Recorder " + std::to_string(mRecorders.size());
        mRecorders.push_back(std::make_unique<cRecordingObject>(name.c_str(), 400));
        cRecordingObject& recorder = *mRecorders.back();
        for (UWORD parameter : parameters)
            SubscribeTo(*mManager, recorder, parameter);
        return recorder;
    }

    // Sends a table to the manager as the given recorder would.
    void SendTable(cRecordingObject& from, UWORD parameter, const QByteArray& payload)
    {
        cVQNetMessage message(static_cast<UWORD>(payload.size()));
        for (int i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(static_cast<UBYTE>(payload[i]), i);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mManager->GetHandle();
        message.mSource = from.GetHandle();
        message.mMethod = parameter;
        SyscallSendMessage(message);
        Pump();
    }

    // The current table of a target type in the wire form.
    QByteArray Table(eAudioTargetType type) const
    {
        QByteArray bytes;
        for (UWORD i = 0; i < mManager->GetNumberOfReceivePoints(type); ++i)
        {
            const sAudioSource source = mManager->GetReceivePoint(type, i)->GetSendPoint()->GetSource();
            bytes.append(static_cast<char>(source.mSourceType));
            bytes.append(static_cast<char>(source.mSourceNumber >> 8));
            bytes.append(static_cast<char>(source.mSourceNumber & 0xFF));
        }
        return bytes;
    }

    void Tick()
    {
        mManager->ActionTick();
        Pump();
    }

    std::unique_ptr<cAudioSendReceivePointManager> mManager;
    std::vector<std::unique_ptr<cRecordingObject>> mRecorders;
};
