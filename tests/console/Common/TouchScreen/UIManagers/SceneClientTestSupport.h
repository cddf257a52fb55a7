#pragma once
// Fixture of the scene client, scene list and update manager tests: the object network
// with a system builder and no message thread (the test thread dispatches and ticks), a
// UI singleton whose notification proxy is recorded, and recording doubles of the scene
// hub, the two units' scene managers and the rack's embedded recall object.
#include "NetTestSupport.h"
#include "SceneDataCacheTestSupport.h"
#include "TestWait.h"
#include "cNotificationPopupProxy.h"
#include "cProcessingObjectCatalog.h"
#include "cProjectConfigurationSource.h"
#include "cProjectUIUtility.h"
#include "cRoravAzuSceneManagerIntermediateData.h"
#include "cSceneManagerIntermediateClient.h"
#include "cSceneManager.h"
#include "cSurfaceSceneManagerIntermediateData.h"
#include "cSystemBuilder.h"
#include "cUIManagerHolder.h"

#include <QCoreApplication>

#include <memory>
#include <string>
#include <vector>

// Records every message; only the generic methods reach the base, and it informs nothing.
class cRecordingHub : public cRecordingObject
{
public:
    explicit cRecordingHub(const char* name = cSceneManagerIntermediateClient::HUB_NAME)
        : cRecordingObject(name, 50)
    {
    }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        mReceived.push_back(message);
        if (message.mMethod < 256)
            cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
};

// Posts one message with the given payload to a local object.
inline void PostPayload(UWORD destination, UWORD source, UWORD method, const std::vector<UBYTE>& payload)
{
    cVQNetMessage message(static_cast<UWORD>(payload.size()));
    for (size_t i = 0; i < payload.size(); ++i)
        message.SetDataBufferUBYTE(payload[i], static_cast<UWORD>(i));
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = destination;
    message.mSource = source;
    message.mMethod = method;
    SyscallSendMessage(message);
}

struct sPopup
{
    QString mText;
    int mTime;
    int mId;
    int mScreen;
};

class cFixedMixerConfiguration : public cProjectConfigurationSource
{
public:
    sMixerConfigurationSettings GetMixerConfiguration() const override { return mMixer; }
    sInputConfigurationSettings GetInputConfiguration() const override { return sInputConfigurationSettings(); }
    sMixerConfigurationSettings mMixer;
};

class SceneClientTest : public NetTest
{
protected:
    static constexpr const char* CATALOG[] = {cSceneManagerIntermediateClient::HUB_NAME, "RoravAzu Scene Manager",
                                              "Surface Scene Manager", "Embedded Scene Recall"};

    void SetUp() override
    {
        NetTest::SetUp();
        UninitialiseSyscall();
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
        for (const char* name : CATALOG)
            cProcessingObjectCatalog::Add(name);
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        cUIManagerHolder::CreateInstance();
        cUIManagerHolder::Instance()->InitialEnquiryComplete();
        QObject::connect(cUIManagerHolder::Instance()->GetNotificationProxy(), &cNotificationPopupProxy::newTimedPopup,
                         [this](QString text, int time, int id, cNotificationPopupProxy::ePopupScreen screen) {
                             mPopups.push_back({text, time, id, static_cast<int>(screen)});
                         });
    }
    void TearDown() override
    {
        if (mClient)
        {
            cSyscallPollLocker lock;
            mClient.reset();
        }
        mHub.reset();
        mRack.reset();
        mSurface.reset();
        mEmbedded.reset();
        if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
            holder->UnloadAll();
        cUIManagerHolder::DeleteInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cProjectUIUtility::SetConfigurationSource(nullptr);
        for (const char* name : CATALOG)
            cProcessingObjectCatalog::Remove(name);
        NetTest::TearDown();
    }

    // The doubles of the hub, both scene managers and the embedded recall object.
    void MakeUnits(bool withHub = true)
    {
        if (withHub)
            mHub = std::make_unique<cRecordingHub>();
        mRack = std::make_unique<cFakeSceneManager>("RoravAzu Scene Manager");
        mSurface = std::make_unique<cFakeSceneManager>("Surface Scene Manager");
        mEmbedded = std::make_unique<cRecordingObject>("Embedded Scene Recall", 1);
    }
    // Scene n exists on the rack with the given crossfade (1/256 s) and lock.
    void RackScene(UWORD scene, UWORD crossFade = 0, bool locked = false, const std::string& name = "")
    {
        cSceneHeader header;
        header.SetName(name);
        header.mExistsWithData = true;
        header.mCrossFadeTime = crossFade;
        header.mLocked = locked;
        mRack->mHeaders[scene] = header;
    }
    void MakeClient()
    {
        {
            cSyscallPollLocker lock;
            mClient = std::make_unique<cSceneManagerIntermediateClient>();
        }
        Settle();
    }
    // Dispatches everything queued and runs the GUI thread's queued calls, until quiet.
    static void Settle()
    {
        for (int i = 0; i < 20; ++i)
        {
            Pump();
            QCoreApplication::sendPostedEvents();
        }
    }
    void FromHub(UWORD method, const std::vector<UBYTE>& payload)
    {
        PostPayload(mClient->GetHandle(), mHub ? mHub->GetHandle() : INVALID_HANDLE, method, payload);
        Settle();
    }
    // A message to one of the client's caches, as its scene manager's inform.
    static void ToCache(const cNetObject& cache, UWORD method, const std::vector<UBYTE>& payload)
    {
        PostPayload(cache.GetHandle(), INVALID_HANDLE, method, payload);
        Settle();
    }
    void Tick()
    {
        {
            cSyscallPollLocker lock;
            mClient->ActionTick();
        }
        Settle();
    }
    static std::vector<UBYTE> Bytes(const cVQNetMessage& message)
    {
        return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
    }
    static std::vector<UBYTE> Word(UWORD value) { return {static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value & 0xFF)}; }
    // The hub's cue list inform: the given scenes, then 0xFFFF.
    static std::vector<UBYTE> CueList(const std::vector<UWORD>& scenes)
    {
        std::vector<UBYTE> bytes;
        for (int i = 0; i < cSceneManagerIntermediateClient::CUE_LIST_LENGTH; ++i)
        {
            const UWORD scene = i < static_cast<int>(scenes.size()) ? scenes[i] : 0xFFFF;
            bytes.push_back(static_cast<UBYTE>(scene >> 8));
            bytes.push_back(static_cast<UBYTE>(scene & 0xFF));
        }
        return bytes;
    }
    int Popups(const QString& text) const
    {
        int count = 0;
        for (const sPopup& popup : mPopups)
            count += popup.mText == text ? 1 : 0;
        return count;
    }

    cFixedMixerConfiguration mConfiguration;
    std::unique_ptr<cRecordingHub> mHub;
    std::unique_ptr<cFakeSceneManager> mRack;
    std::unique_ptr<cFakeSceneManager> mSurface;
    std::unique_ptr<cRecordingObject> mEmbedded;
    std::unique_ptr<cSceneManagerIntermediateClient> mClient;
    std::vector<sPopup> mPopups;
};
