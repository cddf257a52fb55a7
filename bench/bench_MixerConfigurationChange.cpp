// A mixer configuration change carried through the offline rack engine, as the setup
// screen sends it: the handler's time (the identity object storing the record and the
// audio core's whole fan-out, with every message it queues dispatched), the messages it
// queued, the most that waited at once, and the ticks until the system builder has made
// the links of the rebuilt mix objects. The configuration alternates between 10 and 12
// mono groups, so every change resets the mixes from 10 on. A tick counter checks that
// ticks keep reaching the objects after each change; if they stop, the run fails.
#include "BenchRackEngine.h"
#include "BenchRegistryTick.h"
#include "MixerConfigurationSettings.h"
#include "Syscall.h"
#include "cKZBox.h"
#include "cKZIdentification.h"
#include "cNetObject.h"
#include "cRegistryRouter.h"
#include "cSystemBuilder.h"
#include "cTestDataFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace
{
// Counts the ticks it is given.
class cTickCounter : public cNetObject
{
public:
    cTickCounter() : cNetObject("Configuration Bench Tick Counter", 1, true) {}
    ~cTickCounter() override { Unregister(); }
    void ActionTick() override { ++mTicks; }
    long mTicks = 0;
};

cVQNetMessage ConfigurationMessage(UBYTE monoGroups)
{
    sMixerConfigurationSettings configuration = gKZIdentification->GetMixerConfiguration();
    configuration.mMonoGroups = monoGroups;
    configuration.UpdateCache();
    cVQNetMessage message(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
    message.SetDataBufferUBYTE(cKZIdentification::NO_SCENE_RESCAN, configuration.PackVQNetMessage(message, 0));
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = gKZIdentification->GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = cKZIdentification::R_SET_MIXER_CONFIGURATION;
    return message;
}

void BM_MixerConfigurationChange(benchmark::State& state)
{
    cTestDataFolder folder;
    if (!folder.IsValid())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
    std::unique_ptr<cKZBox> box = BuildRackEngine();
    gRegistryRouter->SyscallPoll();
    TicksUntilBuilderIdle();
    auto counter = std::make_unique<cTickCounter>();
    cVQNetMessage changes[] = {ConfigurationMessage(12), ConfigurationMessage(10)};

    double handlerSeconds = 0;
    double idleTicks = 0;
    double messages = 0;
    ULONG queuePeak = 0;
    size_t next = 0;
    bool ticksStopped = false;
    for (auto _ : state)
    {
        const ULONG queuedBefore = gRegistryRouter->GetNumberOfMessagesQueued();
        gRegistryRouter->ResetQueuePeak();
        SyscallSendMessage(changes[next]);
        next ^= 1;
        const auto start = std::chrono::steady_clock::now();
        gRegistryRouter->SyscallPoll();
        const auto handled = std::chrono::steady_clock::now();
        messages += gRegistryRouter->GetNumberOfMessagesQueued() - queuedBefore;
        const ULONG peak = gRegistryRouter->GetQueuePeak();
        if (peak > queuePeak)
            queuePeak = peak;
        const long ticksBefore = counter->mTicks;
        idleTicks += TicksUntilBuilderIdle();
        // At least one tick after the change, whether or not links were waiting.
        PostRegistryTick();
        if (counter->mTicks == ticksBefore)
            ticksStopped = true;
        const double seconds = std::chrono::duration<double>(handled - start).count();
        handlerSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["handler_ms"] = handlerSeconds * 1e3 / iterations;
    state.counters["messages"] = messages / iterations;
    state.counters["queue_peak"] = static_cast<double>(queuePeak);
    state.counters["until_idle_ticks"] = idleTicks / iterations;
    if (ticksStopped)
        state.SkipWithError("ticks stopped reaching the objects after a configuration change");

    counter.reset();
    DeleteRackEngine(box);
    gRegistryRouter->SyscallPoll();
    UninitialiseSyscall();
}
BENCHMARK(BM_MixerConfigurationChange)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace
