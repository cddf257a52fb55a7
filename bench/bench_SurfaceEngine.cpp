// Building the surface engine after the rack engine, as the offline start does: the root
// and, on the rack's first answer, its strips, until the system builder has made every
// link. Reports the links made and the process's resident memory.
#include "BenchProcess.h"
#include "BenchRackEngine.h"
#include "BenchRegistryTick.h"
#include "BenchSurfaceRack.h"
#include "RackDefaultsTestSupport.h"
#include "Syscall.h"
#include "cAudioCoreDM.h"
#include "cChannelMapper.h"
#include "cRoravAzuDiscoveryObject.h"
#include "cSurface.h"
#include "cSystemBuilder.h"
#include "cTestDataFolder.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
void BM_SurfaceEngineAfterRackEngine(benchmark::State& state)
{
    cTestDataFolder data;
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
    std::unique_ptr<cKZBox> rack = BuildRackEngine();
    RunBuilderUntilIdle();
    cQuietRackApplication application;
    std::unique_ptr<cRoravAzuDiscoveryObject> discovery = MakeRackDiscovery(application);
    QTemporaryDir dir;
    double links = 0;
    double resident = 0;
    for (auto _ : state)
    {
        const ULONG before = gSystemBuilder->GetMade();
        std::unique_ptr<cSurface> surface;
        {
            cSyscallPollLocker lock;
            cSurface::sSetup setup;
            setup.mImagePath = dir.filePath("Surface SRAM");
            surface = std::make_unique<cSurface>(setup);
        }
        surface->InitialEnquiryComplete(discovery.get());
        RunBuilderUntilIdle();
        links = static_cast<double>(gSystemBuilder->GetMade() - before);
        resident = ResidentMegabytes();
        state.PauseTiming();
        {
            cSyscallPollLocker lock;
            surface.reset();
        }
        RunBuilderUntilIdle();
        state.ResumeTiming();
    }
    state.counters["links"] = links;
    state.counters["RSS_MB"] = resident;
    {
        cSyscallPollLocker lock;
        discovery.reset();
    }
    DeleteRackEngine(rack);
    UninitialiseSyscall();
}
BENCHMARK(BM_SurfaceEngineAfterRackEngine)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
