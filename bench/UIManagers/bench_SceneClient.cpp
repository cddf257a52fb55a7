// The touch screen's scene client: 500 scene header changes carried from the caches'
// callbacks to the scene items on the GUI thread, and the scene update page selecting all
// 500 scenes and applying the update (both units' scene managers answer at once).
#include "Syscall.h"
#include "cRegistryRouter.h"
#include "cSceneHeader.h"
#include "cSceneManagerIntermediateClient.h"
#include "cSceneUpdateManager.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
const UWORD GET_SCENE_HEADER = 260;
const UWORD APPLY_UPDATE = 278;

// A unit's scene manager in which all 500 scenes exist; it answers header requests and
// updates at once.
class cEveryScene : public cNetObject
{
public:
    explicit cEveryScene(const char* name)
        : cNetObject(name, 21)
    {
        mHeader.mExistsWithData = true;
    }
    ~cEveryScene() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod == GET_SCENE_HEADER)
        {
            cVQNetMessage reply;
            mHeader.CreateVQNetMessage(reply);
            Answer(message, reply, M_REPLY_OK);
        }
        else if (message.mMethod == APPLY_UPDATE)
        {
            ++mUpdates;
            cVQNetMessage reply(0);
            Answer(message, reply, M_REPLY_OK);
        }
        else if (message.mMethod < 256)
        {
            cNetObject::EntrypointMessage(message);
        }
    }
    int mUpdates = 0;

private:
    void Answer(const cVQNetMessage& request, cVQNetMessage& reply, UWORD method)
    {
        reply.mConnectionId = LOCAL_CONNECTION_ID;
        reply.mDestination = request.mSource;
        reply.mSource = GetHandle();
        reply.mMethod = method;
        SyscallSendMessage(reply);
    }
    cSceneHeader mHeader;
};

struct sSceneClientBench
{
    sSceneClientBench()
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
        mRack = std::make_unique<cEveryScene>("RoravAzu Scene Manager");
        mSurface = std::make_unique<cEveryScene>("Surface Scene Manager");
        {
            cSyscallPollLocker lock;
            mClient = std::make_unique<cSceneManagerIntermediateClient>();
        }
        Settle();
        mManager = std::make_unique<cSceneUpdateManager>(mClient.get(), nullptr);
    }
    ~sSceneClientBench()
    {
        mManager.reset();
        {
            cSyscallPollLocker lock;
            mClient.reset();
        }
        mRack.reset();
        mSurface.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        UninitialiseSyscall();
    }
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
        {
            gRegistryRouter->SyscallPoll();
            QCoreApplication::sendPostedEvents();
        }
    }

    std::unique_ptr<cEveryScene> mRack;
    std::unique_ptr<cEveryScene> mSurface;
    std::unique_ptr<cSceneManagerIntermediateClient> mClient;
    std::unique_ptr<cSceneUpdateManager> mManager;
};

void BM_SceneHeaderUpdates500(benchmark::State& state)
{
    sSceneClientBench bench;
    for (auto _ : state)
    {
        {
            cSyscallPollLocker lock;
            for (UWORD scene = 0; scene < nSceneNumbers::NUMBER_OF_SCENES; ++scene)
                bench.mClient->SceneHeaderChanged(nSceneDataTarget::SDT_RORAVAZU, sSceneNumber(scene));
        }
        QCoreApplication::sendPostedEvents();
    }
    state.SetItemsProcessed(state.iterations() * nSceneNumbers::NUMBER_OF_SCENES);
}
BENCHMARK(BM_SceneHeaderUpdates500)->Unit(benchmark::kMillisecond);

void BM_SelectAllAndApply500(benchmark::State& state)
{
    sSceneClientBench bench;
    double selected = 0.0;
    for (auto _ : state)
    {
        bench.mManager->selectAll();
        bench.mManager->applyUpdate();
        sSceneClientBench::Settle();
        state.PauseTiming();
        selected = static_cast<double>(bench.mManager->SelectedScenes().size());
        bench.mManager->selectNone();
        state.ResumeTiming();
    }
    state.counters["selected"] = selected;
    // The list and the eight safes sections per apply.
    state.counters["rackUpdateMessages"] = static_cast<double>(bench.mRack->mUpdates);
}
BENCHMARK(BM_SelectAllAndApply500)->Unit(benchmark::kMillisecond);
} // namespace
