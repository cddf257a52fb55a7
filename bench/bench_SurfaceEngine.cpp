// Building the surface engine after the rack engine, as the offline start does: the root
// and, on the rack's first answer, its strips, until the system builder has made every
// link. Reports the links made and the process's resident memory.
#include "BenchProcess.h"
#include "BenchSurfaceRack.h"
#include "cSurface.h"
#include "cSystemBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
void BM_SurfaceEngineAfterRackEngine(benchmark::State& state)
{
    cSurfaceBenchRig rig;
    double links = 0;
    double resident = 0;
    for (auto _ : state)
    {
        const ULONG before = gSystemBuilder->GetMade();
        std::unique_ptr<cSurface> surface = rig.MakeSurface();
        surface->InitialEnquiryComplete(rig.GetDiscovery());
        RunBuilderUntilIdle();
        links = static_cast<double>(gSystemBuilder->GetMade() - before);
        resident = ResidentMegabytes();
        state.PauseTiming();
        cSurfaceBenchRig::DeleteSurface(surface);
        state.ResumeTiming();
    }
    state.counters["links"] = links;
    state.counters["RSS_MB"] = resident;
}
BENCHMARK(BM_SurfaceEngineAfterRackEngine)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
