// Building and deleting the whole rack engine (the root with its identity object, audio
// core and intermediates) in the default configuration, as the offline start and stop do:
// under the poll lock, with a system builder taking the intermediates' links, on a
// temporary data folder.
#include "BenchRackEngine.h"
#include "Syscall.h"
#include "cFileLocations.h"
#include "cKZBox.h"
#include "cRegistryRouter.h"
#include "cSystemBuilder.h"
#include "cTestDataFolder.h"


#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace
{
// The data folder and the registry for one benchmark run; the environment is put back.
class cRackEngineBench
{
    // First: it exists before the body runs and goes after everything else.
    cTestDataFolder mFolder;

public:
    cRackEngineBench()
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
    }
    ~cRackEngineBench()
    {
        UninitialiseSyscall();
    }
    bool IsValid() const { return mFolder.IsValid(); }
};

void BM_RackEngineBuildAndDelete(benchmark::State& state)
{
    cRackEngineBench bench;
    if (!bench.IsValid())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    for (auto _ : state)
    {
        std::unique_ptr<cKZBox> box = BuildRackEngine();
        // The seeks the links started, as the message thread would run them.
        gRegistryRouter->SyscallPoll();
        DeleteRackEngine(box);
        gRegistryRouter->SyscallPoll();
    }
    state.counters["links"] = benchmark::Counter(static_cast<double>(gSystemBuilder->GetRequested()),
                                                 benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RackEngineBuildAndDelete)->Unit(benchmark::kMillisecond);
} // namespace
