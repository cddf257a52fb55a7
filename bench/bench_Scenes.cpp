// Storing and recalling a scene of 2,500 objects through the registry: every status is
// asked for and every set status sent as a message, the objects found through the
// manager's seek cache, the scene written to and read from its file.
#include "Syscall.h"
#include "cKWVSceneStorageManager.h"
#include "cNetObject.h"
#include "cRegistryRouter.h"
#include "cTestDataFolder.h"
#include "cTestSceneManager.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
const int OBJECTS = 2500;
const UWORD STATUS_LENGTH = 40;

// Answers get status with a fixed block and counts the set statuses it is given.
class cBenchStatusObject : public cNetObject
{
public:
    explicit cBenchStatusObject(const char* name)
        : cNetObject(name, 1)
        , mReply(STATUS_LENGTH)
    {
        for (UWORD i = 0; i < STATUS_LENGTH; ++i)
            mReply.SetDataBufferUBYTE(static_cast<UBYTE>(i), i);
    }
    ~cBenchStatusObject() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod == M_ALL_GET_CURRENT_STORE)
        {
            mReply.mConnectionId = message.mConnectionId;
            mReply.mDestination = message.mSource;
            mReply.mSource = GetHandle();
            mReply.mMethod = M_REPLY_OK;
            SyscallSendMessage(mReply);
        }
        else if (message.mMethod == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)
            ++mApplied;
        else
            cNetObject::EntrypointMessage(message);
    }
    cVQNetMessage mReply;
    long mApplied = 0;
};

// The requester of the stores and recalls.
class cBenchClient : public cNetObject
{
public:
    cBenchClient()
        : cNetObject("Bench Scene Client", 1)
    {
    }
    ~cBenchClient() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK)
            ++mReplies;
    }
    long mReplies = 0;
};

class cSceneBench
{
    cTestDataFolder mFolder; // first: outlives everything below

public:
    cSceneBench()
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
        mClient.reset(new cBenchClient());
        std::vector<std::string> names;
        for (int i = 0; i < OBJECTS; ++i)
        {
            char name[64];
            snprintf(name, sizeof(name), "Bench Scene Object %04d", i + 1);
            names.push_back(name);
            mObjects.emplace_back(new cBenchStatusObject(name));
        }
        mStorage.reset(new cKWVSceneStorageManager(cKWVSceneStorageManager::SURFACE_SCENES));
        mManager.reset(new cTestSceneManager("Bench Scene Manager", mStorage.get(), names));
    }
    ~cSceneBench()
    {
        mManager.reset();
        mClient.reset();
        mObjects.clear();
        UninitialiseSyscall();
    }
    bool IsValid() const { return mFolder.IsValid(); }

    void Send(UWORD method, UWORD scene)
    {
        cVQNetMessage message(2);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mManager->GetHandle();
        message.mSource = mClient->GetHandle();
        message.mMethod = method;
        message.SetDataBufferUWORD(scene, 0);
        SyscallSendMessage(message);
        gRegistryRouter->SyscallPoll();
    }

    std::vector<std::unique_ptr<cBenchStatusObject>> mObjects;
    std::unique_ptr<cBenchClient> mClient;
    std::unique_ptr<cKWVSceneStorageManager> mStorage;
    std::unique_ptr<cTestSceneManager> mManager;
};

void BM_SceneStore2500(benchmark::State& state)
{
    cSceneBench bench;
    if (!bench.IsValid())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    for (auto _ : state)
        bench.Send(cSceneManager::STORE_SCENE, 0);
    if (bench.mClient->mReplies != static_cast<long>(state.iterations()))
        state.SkipWithError("a store was not answered");
    state.SetItemsProcessed(state.iterations() * OBJECTS);
}
BENCHMARK(BM_SceneStore2500)->Unit(benchmark::kMillisecond);

// A recall by message: the undo store of the current settings, then one set status per object.
void BM_SceneRecall2500(benchmark::State& state)
{
    cSceneBench bench;
    if (!bench.IsValid())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    bench.Send(cSceneManager::STORE_SCENE, 0);
    bench.Send(cSceneManager::STORE_SCENE, 1);
    UWORD scene = 0;
    for (auto _ : state)
    {
        bench.Send(cSceneManager::RECALL_SCENE, scene);
        scene ^= 1; // alternate, so every recall loads its scene from its file
    }
    if (bench.mObjects.front()->mApplied != static_cast<long>(state.iterations()))
        state.SkipWithError("a recall did not reach every object");
    state.SetItemsProcessed(state.iterations() * OBJECTS);
}
BENCHMARK(BM_SceneRecall2500)->Unit(benchmark::kMillisecond);
} // namespace
