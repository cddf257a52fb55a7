// The surface side's scene-data caches against the real scene managers through the
// registry: a surface cache's start-up sweep of 500 headers from 500 stored surface scene
// files, and a rack cache's upload and download of a scene of 449,999 data bytes (the
// largest a scene holds), each piece a message of at most 35,000 bytes.
#include "Syscall.h"
#include "cKWVRoravAzuSceneManager.h"
#include "cKWVSceneStorageManager.h"
#include "cKWVSurfaceSceneManager.h"
#include "cRegistryRouter.h"
#include "cRoravAzuSceneManagerIntermediateData.h"
#include "cSurfaceSceneManagerIntermediateData.h"
#include "cTestDataFolder.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace
{
const ULONG BIG_SCENE_BYTES = 449999;

// Counts the reports the benchmarks wait for.
class cBenchCacheOwner : public cSceneManagerIntermediateDataParent
{
public:
    void SceneHeaderChanged(eSceneDataTarget, sSceneNumber) override {}
    void SceneRecalled(eSceneDataTarget, sSceneNumber) override {}
    void SceneRecallFilterReceived(eSceneDataTarget, sSceneNumber) override {}
    void SceneStored(eSceneDataTarget, sSceneNumber) override {}
    void SceneReceived(eSceneDataTarget) override { ++mReceived; }
    void GetSceneFailed(eSceneDataTarget) override { ++mFailed; }
    void SceneSet(eSceneDataTarget) override { ++mSet; }
    void SetSceneFailed(eSceneDataTarget) override { ++mFailed; }
    void ScenesUpdated(eSceneDataTarget) override {}
    void LastRecalledSceneNumberChanged(eSceneDataTarget, sSceneNumber) override {}
    void LastRecalledEmbeddedSceneNumberChanged(eSceneDataTarget, sSceneNumber) override {}
    void GotAllHeaders(eSceneDataTarget) override { ++mAllHeaders; }
    void AddingObjectBusyStatusChanged(eSceneDataTarget, unsigned int) override {}
    void PreviewModeStatusChanged(eSceneDataTarget, bool) override {}
    void SceneUpdateStatusChanged(eSceneDataTarget, nSceneUpdate::eScope) override {}
    sSceneNumber GetCurrentSceneNumber() override { return sSceneNumber(); }

    int mReceived = 0;
    int mSet = 0;
    int mFailed = 0;
    int mAllHeaders = 0;
};

void Pump() { gRegistryRouter->SyscallPoll(); }

void BM_SurfaceCacheHeaderSweep(benchmark::State& state)
{
    cTestDataFolder folder;
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
    {
        cKWVSceneStorageManager storage(cKWVSceneStorageManager::SURFACE_SCENES);
        cSurfaceScene scene;
        for (UWORD n = 0; n < 500; ++n)
        {
            scene.mHeader.SetName("Scene " + std::to_string(n + 1));
            scene.mHeader.mExistsWithData = true;
            storage.SaveScene(n, scene);
        }
        cKWVSurfaceSceneManager manager("Surface Scene Manager", nullptr, &storage);
        cBenchCacheOwner owner;
        for (auto _ : state)
        {
            cSurfaceSceneManagerIntermediateData cache(&owner, "Surface Scene Manager Intermediate Data", "",
                                                       "Surface Scene Manager");
            Pump();
            if (owner.mAllHeaders != 1 || cache.GetSceneName(sSceneNumber(499)) != "Scene 500")
            {
                state.SkipWithError("the sweep did not end with every header");
                break;
            }
            owner.mAllHeaders = 0;
        }
    }
    UninitialiseSyscall();
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_SurfaceCacheHeaderSweep)->Unit(benchmark::kMillisecond);

// A rack scene of entries of about 60,000 bytes each, 449,999 bytes in all.
void FillBigScene(cRoravAzuScene& scene)
{
    scene.mData.Reset();
    scene.mHeader.SetName("Big");
    scene.mHeader.mExistsWithData = true;
    int object = 0;
    while (scene.mData.GetLength() < BIG_SCENE_BYTES)
    {
        char name[16];
        snprintf(name, sizeof(name), "Object %02d", ++object);
        const ULONG room = BIG_SCENE_BYTES - scene.mData.GetLength() - 3 - static_cast<ULONG>(strlen(name));
        std::vector<UBYTE> status(std::min<ULONG>(room, 60000), static_cast<UBYTE>(object));
        scene.mData.AppendEntry(name, status.data(), static_cast<ULONG>(status.size()));
    }
}

void BM_RackCacheBigSceneTransfer(benchmark::State& state)
{
    const bool upload = state.range(0) != 0;
    cTestDataFolder folder;
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
    {
        cKWVSceneStorageManager storage(cKWVSceneStorageManager::RORAVAZU_SCENES);
        cKWVRoravAzuSceneManager manager("RoravAzu Scene Manager", nullptr, &storage);
        cBenchCacheOwner owner;
        cRoravAzuSceneManagerIntermediateData cache(&owner, "RoravAzu Scene Manager Intermediate Data", "",
                                                    "RoravAzu Scene Manager");
        Pump();
        auto scene = std::make_unique<cRoravAzuScene>();
        FillBigScene(*scene);
        if (scene->mData.GetLength() != BIG_SCENE_BYTES)
            state.SkipWithError("the scene is not 449,999 bytes");
        cache.SetRoravAzuScene(sSceneNumber(5), *scene);
        Pump();
        for (auto _ : state)
        {
            if (upload)
                cache.SetRoravAzuScene(sSceneNumber(5), *scene);
            else
                cache.PostGetScene(sSceneNumber(5));
            Pump();
        }
        const bool complete = upload ? owner.mSet == static_cast<int>(state.iterations()) + 1
                                     : owner.mReceived == static_cast<int>(state.iterations())
                                           && cache.mDownloadedScene.mData == scene->mData;
        if (!complete || owner.mFailed != 0)
            state.SkipWithError("a transfer did not complete");
    }
    UninitialiseSyscall();
    state.SetBytesProcessed(state.iterations() * BIG_SCENE_BYTES);
}
BENCHMARK(BM_RackCacheBigSceneTransfer)->Arg(1)->Arg(0)->ArgNames({"upload"})->Unit(benchmark::kMillisecond);
} // namespace
