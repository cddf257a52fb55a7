// The channel mapper taking a whole status (method 10, as a scene recall sends it) that
// changes the sources of all 96 input channels, in the offline rack engine: the handler's
// time, the link commands it queues, and the time until the system builder is idle again.
#include "BenchRegistryTick.h"
#include "BenchRackEngine.h"
#include "Syscall.h"
#include "cAudioCoreDM.h"
#include "cChannelMapper.h"
#include "cKZBox.h"
#include "cNetObject.h"
#include "cRegistryRouter.h"
#include "cSystemBuilder.h"
#include "cTestDataFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace
{
// Keeps the last reply it was sent.
class cReplyTaker : public cNetObject
{
public:
    cReplyTaker() : cNetObject("Channel Mapper Bench Client", 1) {}
    ~cReplyTaker() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK)
            mReply = message;
        else
            cNetObject::EntrypointMessage(message);
    }
    cVQNetMessage mReply;
};

void BM_ChannelMapperStatusChangingAllInputs(benchmark::State& state)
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
    cChannelMapper& mapper = *box->GetAudioCore()->GetChannelMapper();
    auto client = std::make_unique<cReplyTaker>();

    cVQNetMessage request;
    request.mConnectionId = LOCAL_CONNECTION_ID;
    request.mDestination = mapper.GetHandle();
    request.mSource = client->GetHandle();
    request.mMethod = M_ALL_GET_CURRENT_STORE;
    SyscallSendMessage(request);
    gRegistryRouter->SyscallPoll();
    // Two blocks that differ in every input source: local sockets, then expander sockets.
    std::vector<cVQNetMessage> blocks(2, client->mReply);
    for (UWORD i = 0; i < 96; ++i)
        sAudioSource(SOURCE_NPATH_INPUT, i).Pack(blocks[1], 1 + 3 * i);
    for (cVQNetMessage& block : blocks)
    {
        block.mConnectionId = LOCAL_CONNECTION_ID;
        block.mDestination = mapper.GetHandle();
        block.mSource = client->GetHandle();
        block.mMethod = M_ALL_SET_CURRENT_STORE;
    }

    double handlerSeconds = 0;
    double idleSeconds = 0;
    double idleTicks = 0;
    const ULONG requestedBefore = gSystemBuilder->GetRequested();
    size_t next = 1;
    for (auto _ : state)
    {
        SyscallSendMessage(blocks[next]);
        next ^= 1;
        const auto start = std::chrono::steady_clock::now();
        gRegistryRouter->SyscallPoll();
        const auto handled = std::chrono::steady_clock::now();
        idleTicks += TicksUntilBuilderIdle();
        const auto idle = std::chrono::steady_clock::now();
        handlerSeconds += std::chrono::duration<double>(handled - start).count();
        idleSeconds += std::chrono::duration<double>(idle - handled).count();
        state.SetIterationTime(std::chrono::duration<double>(handled - start).count());
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["handler_us"] = handlerSeconds * 1e6 / iterations;
    state.counters["links_queued"] = static_cast<double>(gSystemBuilder->GetRequested() - requestedBefore) / iterations;
    state.counters["until_idle_us"] = idleSeconds * 1e6 / iterations;
    state.counters["until_idle_ticks"] = idleTicks / iterations;

    client.reset();
    DeleteRackEngine(box);
    gRegistryRouter->SyscallPoll();
    UninitialiseSyscall();
}
BENCHMARK(BM_ChannelMapperStatusChangingAllInputs)->UseManualTime()->Unit(benchmark::kMicrosecond);
} // namespace
