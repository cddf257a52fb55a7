#pragma once
// Fixtures of the scene-data cache tests: a scene manager stand-in that records every
// request and answers header requests as told, and an owner that records every callback
// as a line of text.
#include "NetTestSupport.h"
#include "cRoravAzuSceneManagerIntermediateData.h"
#include "cSceneHeader.h"
#include "cSurfaceSceneManagerIntermediateData.h"

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Records every message; answers 260 with the header it holds for the scene, or 3 when it
// holds none, unless mAnswerHeaders is false (the test answers then).
class cFakeSceneManager : public cRecordingObject
{
public:
    explicit cFakeSceneManager(const char* name)
        : cRecordingObject(name, 21)
    {
    }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        mReceived.push_back(message);
        if (message.mMethod == 260 && mAnswerHeaders && message.GetLength() >= 2)
        {
            AnswerHeader(message.GetDataBufferUWORD(0), message.mSource);
            return;
        }
        // Only the generic methods (subscriptions) go to the base; the scene commands are
        // recorded for the test to answer.
        if (message.mMethod < 256)
            cNetObject::EntrypointMessage(message);
    }
    void AnswerHeader(UWORD scene, UWORD cache)
    {
        auto header = mHeaders.find(scene);
        if (header == mHeaders.end())
        {
            Reply(cache, M_REPLY_FAIL, {});
            return;
        }
        cVQNetMessage reply;
        header->second.CreateVQNetMessage(reply);
        Reply(cache, M_REPLY_OK, std::vector<UBYTE>(reply.GetDataBuffer(), reply.GetDataBuffer() + reply.GetLength()));
    }
    void Reply(UWORD cache, UWORD method, const std::vector<UBYTE>& payload)
    {
        cVQNetMessage reply(static_cast<UWORD>(payload.size()));
        if (!payload.empty())
            memcpy(reply.GetDataBuffer(), payload.data(), payload.size());
        reply.mConnectionId = LOCAL_CONNECTION_ID;
        reply.mDestination = cache;
        reply.mSource = GetHandle();
        reply.mMethod = method;
        SyscallSendMessage(reply);
    }
    std::vector<UWORD> Methods() const
    {
        std::vector<UWORD> methods;
        for (const cVQNetMessage& message : mReceived)
            methods.push_back(message.mMethod);
        return methods;
    }

    bool mAnswerHeaders = true;
    std::map<UWORD, cSceneHeader> mHeaders;
};

// The owner of a cache: every callback becomes one line ("GotAllHeaders 1",
// "SceneHeaderChanged 1 7").
class cRecordingParent : public cSceneManagerIntermediateDataParent
{
public:
    void SceneHeaderChanged(eSceneDataTarget t, sSceneNumber n) override { Add("SceneHeaderChanged", t, n.mNumber); }
    void SceneRecalled(eSceneDataTarget t, sSceneNumber n) override { Add("SceneRecalled", t, n.mNumber); }
    void SceneRecallFilterReceived(eSceneDataTarget t, sSceneNumber n) override
    {
        Add("SceneRecallFilterReceived", t, n.mNumber);
        if (mOnFilterReceived)
            mOnFilterReceived();
    }
    void SceneStored(eSceneDataTarget t, sSceneNumber n) override { Add("SceneStored", t, n.mNumber); }
    void SceneReceived(eSceneDataTarget t) override { Add("SceneReceived", t); }
    void GetSceneFailed(eSceneDataTarget t) override { Add("GetSceneFailed", t); }
    void SceneSet(eSceneDataTarget t) override { Add("SceneSet", t); }
    void SetSceneFailed(eSceneDataTarget t) override { Add("SetSceneFailed", t); }
    void ScenesUpdated(eSceneDataTarget t) override { Add("ScenesUpdated", t); }
    void LastRecalledSceneNumberChanged(eSceneDataTarget t, sSceneNumber n) override
    {
        Add("LastRecalledSceneNumberChanged", t, n.mNumber);
    }
    void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget t, sSceneNumber n) override
    {
        Add("LastRecalledEmbeddedSceneNumberChanged", t, n.mNumber);
    }
    void GotAllHeaders(eSceneDataTarget t) override { Add("GotAllHeaders", t); }
    void AddingObjectBusyStatusChanged(eSceneDataTarget t, unsigned int count) override
    {
        Add("AddingObjectBusyStatusChanged", t, static_cast<int>(count));
    }
    void PreviewModeStatusChanged(eSceneDataTarget t, bool on) override { Add("PreviewModeStatusChanged", t, on); }
    void SceneUpdateStatusChanged(eSceneDataTarget t, nSceneUpdate::eScope scope) override
    {
        Add("SceneUpdateStatusChanged", t, scope);
    }
    sSceneNumber GetCurrentSceneNumber() override { return sSceneNumber(mCurrentScene); }
    void SceneStoreFailed(eSceneDataTarget t, sSceneNumber n) override { Add("SceneStoreFailed", t, n.mNumber); }
    void SceneRecallFilterFailed(eSceneDataTarget t, sSceneNumber n) override
    {
        Add("SceneRecallFilterFailed", t, n.mNumber);
    }

    int Count(const std::string& line) const
    {
        int count = 0;
        for (const std::string& call : mCalls)
            count += call == line ? 1 : 0;
        return count;
    }

    std::vector<std::string> mCalls;
    UWORD mCurrentScene = 0xFFFF;
    std::function<void()> mOnFilterReceived;

private:
    void Add(const char* name, eSceneDataTarget target, int value = -1)
    {
        std::string line = std::string(name) + " " + std::to_string(static_cast<int>(target));
        if (value >= 0)
            line += " " + std::to_string(value);
        mCalls.push_back(line);
    }
};

class SceneDataCacheTest : public NetTest
{
protected:
    void TearDown() override
    {
        mRack.reset();
        mSurface.reset();
        mManager.reset();
        NetTest::TearDown();
    }
    cFakeSceneManager& MakeManager(const char* name)
    {
        mManager = std::make_unique<cFakeSceneManager>(name);
        return *mManager;
    }
    cSurfaceSceneManagerIntermediateData& MakeSurfaceCache()
    {
        mSurface = std::make_unique<cSurfaceSceneManagerIntermediateData>(
            &mParent, "Surface Scene Manager Intermediate Data", "", "Surface Scene Manager");
        Pump();
        return *mSurface;
    }
    cRoravAzuSceneManagerIntermediateData& MakeRackCache()
    {
        mRack = std::make_unique<cRoravAzuSceneManagerIntermediateData>(
            &mParent, "RoravAzu Scene Manager Intermediate Data", "", "RoravAzu Scene Manager");
        Pump();
        return *mRack;
    }
    // A message from the manager to the cache.
    void FromManager(cNetObject& cache, UWORD method, const std::vector<UBYTE>& payload)
    {
        mManager->Reply(cache.GetHandle(), method, payload);
        Pump();
    }
    std::vector<cVQNetMessage> Requests(UWORD method) const { return mManager->Received(method); }
    static std::vector<UBYTE> Bytes(const cVQNetMessage& message)
    {
        return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
    }

    cRecordingParent mParent;
    std::unique_ptr<cFakeSceneManager> mManager;
    std::unique_ptr<cSurfaceSceneManagerIntermediateData> mSurface;
    std::unique_ptr<cRoravAzuSceneManagerIntermediateData> mRack;
};
