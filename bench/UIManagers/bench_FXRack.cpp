// The touch screen's FX rack against the offline rack engine in the default configuration:
// the twelve FX units and the 32 dynamics unit clients built as the login wave builds them,
// with their links, until the system builder is idle (link commands); and one FX insert of
// a mono input channel applied through the point manager, with every owner's validation
// (tasks per insert).
#include "BenchRackWithPoints.h"
#include "cChannelManager.h"
#include "cDynamicsRack.h"
#include "cFXRack.h"
#include "cFXUnit.h"
#include "cTestDataFolder.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace
{
const int MOST_POLLS = 20000;

cFXRack* BuildRack(cAudioSendReceivePointManager* points)
{
    cSyscallPollLocker lock;
    return new cFXRack(points);
}

template <typename tRack>
void DeleteRack(tRack* rack)
{
    {
        cSyscallPollLocker lock;
        rack->DestroyDrivers();
        delete rack;
    }
    gSystemBuilder->AbortAllLinksAndExitbusy();
    gRegistryRouter->SyscallPoll();
    QCoreApplication::sendPostedEvents();
}

cDynamicsRack* BuildDynamicsRack(cAudioSendReceivePointManager* points)
{
    cSyscallPollLocker lock;
    return new cDynamicsRack(points);
}

void BM_FXAndDynamicsRacksAtLogin(benchmark::State& state)
{
    cTestDataFolder folder;
    if (!folder.IsValid())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    sRackWithPoints engine(MOST_POLLS);
    double requested = 0.0;
    double idleMs = 0.0;
    for (auto _ : state)
    {
        const ULONG before = gSystemBuilder->GetRequested();
        const auto start = std::chrono::steady_clock::now();
        cFXRack* rack = BuildRack(engine.mPointsOwner.get());
        rack->CreateAssignments("");
        cDynamicsRack* dynamics = BuildDynamicsRack(engine.mPointsOwner.get());
        dynamics->SetTargetHostName("");
        PollUntilBuilderSettles(MOST_POLLS);
        // The short flags cross to the GUI thread's turn.
        QCoreApplication::sendPostedEvents();
        idleMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        requested += static_cast<double>(gSystemBuilder->GetRequested() - before);
        if (rack->GetFXUnit(0)->GetProgramName() != "Empty Rack")
            state.SkipWithError("the units did not hear from the engine");
        DeleteRack(dynamics);
        DeleteRack(rack);
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["link_commands"] = requested / iterations;
    state.counters["until_idle_ms"] = idleMs / iterations;
}
BENCHMARK(BM_FXAndDynamicsRacksAtLogin)->Unit(benchmark::kMillisecond);

void BM_FXInsertThroughThePointManager(benchmark::State& state)
{
    cTestDataFolder folder;
    if (!folder.IsValid())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    sRackWithPoints engine(MOST_POLLS);
    cAudioSendReceivePointManager* points = engine.mPointsOwner.get();
    cFXRack* rack = BuildRack(points);
    cChannelManager* channels = nullptr;
    {
        cSyscallPollLocker lock;
        channels = new cChannelManager(points, DefaultMixerConfiguration(), sInputConfigurationSettings(), nullptr);
    }
    cFXUnit* unit = rack->GetFXUnit(0);
    cChannel* channel = channels->GetChannel(INPUT_CHANNEL, 4);
    double tasks = 0.0;
    for (auto _ : state)
    {
        const QList<sASRPMTask> insert = unit->CreateStandardChannelInsertTasks(channel, cChannel::INSERT_A);
        points->PerformTasks(insert);
        state.PauseTiming();
        tasks += insert.size();
        if (!unit->IsInserted())
            state.SkipWithError("the insert was not made");
        points->PerformTasks(unit->CreateFullyUnassignTasks());
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
    }
    state.counters["tasks_per_insert"] = tasks / static_cast<double>(state.iterations());
    {
        cSyscallPollLocker lock;
        channels->DestroyDrivers();
        delete channels;
    }
    DeleteRack(rack);
}
BENCHMARK(BM_FXInsertThroughThePointManager)->Unit(benchmark::kMicrosecond);
} // namespace
