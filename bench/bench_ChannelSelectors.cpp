// The rack engine's two channel selectors: the offline rack built until its system builder
// is idle (the selectors' construction time, the link commands they queued and left out,
// the sync answers they took, the resident memory), and one input and one mix select with
// every selected-channel parameter subscribed.
#include "BenchProcess.h"
#include "BenchRackEngine.h"
#include "BenchRegistryTick.h"
#include "Syscall.h"
#include "cAudioCoreDM.h"
#include "cChannelMapper.h"
#include "cChannelSelectorManager.h"
#include "cKZIdentification.h"
#include "cSystemBuilder.h"
#include "cTestDataFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace
{
// Counts what reaches it.
class cCountingObject : public cNetObject
{
public:
    explicit cCountingObject(const char* name) : cNetObject(name, 1) {}
    ~cCountingObject() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE)
            ++mReceived;
        else
            cNetObject::EntrypointMessage(message);
    }
    long mReceived = 0;
};

cChannelSelectorManager* Manager(const std::unique_ptr<cKZBox>& box)
{
    return box->GetAudioCore()->GetChannelSelectorManager();
}

void BM_ChannelSelectorsInTheRackEngine(benchmark::State& state)
{
    cTestDataFolder data;
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
    double construction = 0, queued = 0, skipped = 0, idle = 0, resident = 0, answers = 0;
    // The selectors' construction is timed on a third selector like theirs, built after.
    for (auto _ : state)
    {
        std::unique_ptr<cKZBox> box = BuildRackEngine();
        const auto built = std::chrono::steady_clock::now();
        TicksUntilBuilderIdle();
        const auto settled = std::chrono::steady_clock::now();
        state.PauseTiming();
        cChannelSelectorManager* manager = Manager(box);
        queued = skipped = 0;
        for (UBYTE slot = 0; slot < 2; ++slot)
        {
            queued += manager->GetSelector(slot)->GetLinksQueued();
            skipped += manager->GetSelector(slot)->GetLinksSkipped();
        }
        {
            // A third selector like the first two, built, timed and deleted apart.
            cSyscallPollLocker lock;
            const auto again = std::chrono::steady_clock::now();
            sChannelSelectorReferences references;
            references.mMapper = box->GetAudioCore()->GetChannelMapper();
            cChannelSelector extra("Control Surface Channel Selector 09", "", gKZIdentification->GetMixerConfiguration(),
                                   gKZIdentification->GetInputStereoConfiguration(), references);
            construction = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - again).count();
        }
        answers = 0;
        for (UBYTE slot = 0; slot < 2; ++slot)
            answers += manager->GetSelector(slot)->GetUpdatesReceived();
        resident = ResidentMegabytes();
        idle = std::chrono::duration<double, std::milli>(settled - built).count();
        DeleteRackEngine(box);
        state.ResumeTiming();
    }
    state.counters["selector_construction_ms"] = construction;
    state.counters["commands_queued"] = queued;
    state.counters["commands_skipped"] = skipped;
    state.counters["builder_idle_ms"] = idle;
    state.counters["sync_answers"] = answers;
    state.counters["RSS_MB"] = resident;
    UninitialiseSyscall();
}
BENCHMARK(BM_ChannelSelectorsInTheRackEngine)->Unit(benchmark::kMillisecond)->Iterations(2);

// One select with all 146 selected-channel parameters subscribed: arg 0 an input, 1 a mix.
void BM_ChannelSelectWithEveryParameterSubscribed(benchmark::State& state)
{
    cTestDataFolder data;
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
    std::unique_ptr<cKZBox> box = BuildRackEngine();
    TicksUntilBuilderIdle();
    cChannelSelector* selector = Manager(box)->GetSelector(0);
    std::unique_ptr<cCountingObject> client;
    {
        cSyscallPollLocker lock;
        client = std::make_unique<cCountingObject>("Select Bench Client");
    }
    for (UWORD method = 4096; method <= 4241; ++method)
        SubscribeLocally(selector->GetHandle(), client->GetHandle(), PARAMETER_BASE, method);
    gRegistryRouter->SyscallPoll();
    const UBYTE select[2][3] = {{INPUT_CHANNEL, 0, 4}, {MONO_AUX_CHANNEL, 0, 12}};
    const UBYTE* chosen = select[state.range(0)];
    long informs = 0;
    for (auto _ : state)
    {
        client->mReceived = 0;
        cVQNetMessage message(3);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = selector->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = 4241;
        for (int i = 0; i < 3; ++i)
            message.SetDataBufferUBYTE(chosen[i], i);
        SyscallSendMessage(message);
        gRegistryRouter->SyscallPoll();
        informs = client->mReceived;
    }
    state.counters["messages_received"] = static_cast<double>(informs);
    {
        cSyscallPollLocker lock;
        client.reset();
    }
    DeleteRackEngine(box);
    UninitialiseSyscall();
}
BENCHMARK(BM_ChannelSelectWithEveryParameterSubscribed)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
} // namespace
