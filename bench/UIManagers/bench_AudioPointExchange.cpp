// The touch screen's patch model against the offline rack engine, linked to its channel
// mapper: one transaction that re-patches all 96 inputs (its own time, then the time until
// the tick has sent the table and the mapper has applied it), and one incoming 128-entry
// I/O-port table applied on the GUI thread (the registry runs on this thread here).
#include "BenchProcess.h"
#include "BenchRackEngine.h"
#include "Syscall.h"
#include "cAudioCoreDM.h"
#include "cAudioReceivePoint.h"
#include "cAudioSendPoint.h"
#include "cAudioSendReceivePointManager.h"
#include "cChannelMapper.h"
#include "cKZBox.h"
#include "cProjectConfigurationSource.h"
#include "cProjectUIUtility.h"
#include "cRegistryRouter.h"
#include "cTestDataFolder.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace
{
const int MOST_POLLS = 20000;

class cBenchConfiguration : public cProjectConfigurationSource
{
public:
    sMixerConfigurationSettings GetMixerConfiguration() const override { return DefaultMixerConfiguration(); }
    sInputConfigurationSettings GetInputConfiguration() const override { return sInputConfigurationSettings(); }
};

// The rack engine and a point manager linked to its mapper; the object network goes with it.
struct sLinkedRack
{
    sLinkedRack()
    {
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
        mBox = BuildRackEngine();
        PollUntilBuilderSettles(MOST_POLLS);
        {
            cSyscallPollLocker lock;
            mPoints = std::make_unique<cAudioSendReceivePointManager>(cAudioSendReceivePointManager::OBJECT_NAME, nullptr);
        }
        QCoreApplication::sendPostedEvents();
        mPoints->CreateAssignments();
        PollUntilBuilderSettles(MOST_POLLS);
        mMapper = mBox->GetAudioCore()->GetChannelMapper();
    }
    ~sLinkedRack()
    {
        {
            cSyscallPollLocker lock;
            mPoints->DestroyDrivers();
            mPoints.reset();
        }
        DeleteRackEngine(mBox);
        gRegistryRouter->SyscallPoll();
        UninitialiseSyscall();
        cProjectUIUtility::SetConfigurationSource(nullptr);
    }
    // Ticks and polls until the mapper's input table names `source` for every input.
    bool PollUntilMapperHas(const sAudioSource& source)
    {
        for (int poll = 0; poll < MOST_POLLS; ++poll)
        {
            mPoints->ActionTick();
            gRegistryRouter->SyscallPoll();
            const sAudioSource* inputs = mMapper->GetTable(cChannelMapper::T_INPUT);
            bool all = true;
            for (int i = 0; i < 96 && all; ++i)
                all = inputs[i] == source;
            if (all)
                return true;
        }
        return false;
    }

    cBenchConfiguration mConfiguration;
    std::unique_ptr<cKZBox> mBox;
    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    cChannelMapper* mMapper = nullptr;
};

void BM_RepatchAllInputs(benchmark::State& state)
{
    cTestDataFolder folder;
    if (!folder.IsValid())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    sLinkedRack rack;
    if (!rack.mMapper)
    {
        state.SkipWithError("no channel mapper");
        return;
    }
    double appliedMs = 0.0;
    UWORD next = 0;
    for (auto _ : state)
    {
        next = static_cast<UWORD>((next + 1) % 14);
        QList<sASRPMTask> tasks;
        for (UWORD input = 0; input < 96; ++input)
            tasks << rack.mPoints->CreateTaskSetTargetToHaveSource(INPUT_CHANNEL_SOURCE_TARGET, input, SOURCE_LOCAL_INPUT, next);
        rack.mPoints->PerformTasks(tasks);
        state.PauseTiming();
        const auto start = std::chrono::steady_clock::now();
        if (!rack.PollUntilMapperHas(sAudioSource(SOURCE_LOCAL_INPUT, next)))
        {
            state.SkipWithError("the mapper did not apply the table");
            break;
        }
        appliedMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
    }
    state.counters["mapper_applied_ms"] = appliedMs / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK(BM_RepatchAllInputs)->Unit(benchmark::kMillisecond);

void BM_IncomingIOPortTable(benchmark::State& state)
{
    cTestDataFolder folder;
    if (!folder.IsValid())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    sLinkedRack rack;
    cVQNetMessage tables[2] = {cVQNetMessage(384), cVQNetMessage(384)};
    for (int t = 0; t < 2; ++t)
    {
        for (UWORD i = 0; i < 128; ++i)
            sAudioSource(t == 0 ? SOURCE_IO_PORT_1_INPUT : SOURCE_NPATH_INPUT, i).Pack(tables[t], 3 * i);
        tables[t].mConnectionId = LOCAL_CONNECTION_ID;
        tables[t].mDestination = rack.mPoints->GetHandle();
        tables[t].mSource = rack.mPoints->GetHandle();
        tables[t].mMethod = 4101;
    }
    int which = 0;
    for (auto _ : state)
    {
        {
            cSyscallPollLocker lock;
            rack.mPoints->EntrypointMessage(tables[which]);
        }
        which = 1 - which;
        // The copy passed on to the mapper is delivered outside the measurement.
        state.PauseTiming();
        gRegistryRouter->SyscallPoll();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
    }
    QCoreApplication::sendPostedEvents();
}
BENCHMARK(BM_IncomingIOPortTable)->Unit(benchmark::kMicrosecond);
} // namespace
