// One metering frame: "Metering Sources" builds its eight blocks and the repeater turns
// them into meter points, with 0, 200 and every (2,292) meter point subscribed; and the
// bytes a loopback link carries for the block stream and for point subscriptions.
#include "BenchLoopbackLink.h"
#include "Syscall.h"
#include "cMeterLevelTodBConvertLookup.h"
#include "cMeteringDriver.h"
#include "cMeteringSources.h"
#include "cMeteringUtility.h"
#include "cRegistryRouter.h"
#include "cTouchScreenMeteringRepeater.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
// Bytes a message takes on a link beyond its payload (header words and length).
const int MESSAGE_OVERHEAD = 12;
const int BLOCK_BYTES_PER_FRAME = 5008 + 8 * MESSAGE_OVERHEAD;
const int PAIR_BYTES = 4 + MESSAGE_OVERHEAD;

class cMeterSink : public cNetObject
{
public:
    explicit cMeterSink(const char* name) : cNetObject(name, 1) {}
    ~cMeterSink() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE)
            ++mCount;
        else
            cNetObject::EntrypointMessage(message);
    }
    long mCount = 0;
};

void Subscribe(cNetObject& target, UWORD connectionId, UWORD subscriber, UWORD destinationMethod, UWORD sourceMethod)
{
    cVQNetMessage message(cNetObject::SUBSCRIPTION_LENGTH);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = target.GetHandle();
    message.mSource = subscriber;
    message.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
    message.SetDataBufferUWORD(connectionId, 0);
    message.SetDataBufferUWORD(subscriber, 2);
    message.SetDataBufferUWORD(destinationMethod, 4);
    message.SetDataBufferUWORD(sourceMethod, 6);
    message.SetDataBufferUBYTE(0, 8);
    message.SetDataBufferUBYTE(0, 9);
    SyscallSendMessage(message);
}

void Drain()
{
    while (SyscallGetNumberOfMessagesInBuffer() > 0)
        gRegistryRouter->SyscallPoll();
}

std::vector<UWORD> AllMeterPoints()
{
    std::vector<UWORD> points;
    for (int type = 1; type <= cMeteringUtility::LAST_METER_TYPE; ++type)
        for (int n = 0; n < cMeteringUtility::GetMaxNumberWithinType(static_cast<eMeterType>(type)); ++n)
            points.push_back(cMeteringUtility::GetParamPoint(static_cast<eMeterType>(type), static_cast<UBYTE>(n)));
    return points;
}

// Sources and repeater of one engine, the repeater subscribed to the blocks.
struct sMeteringChain
{
    sMeteringChain()
    {
        gMeterTodBLookup = &mLookup;
        mDriver = std::make_unique<cMeteringDriver>("Metering Sources", nullptr);
        mRepeater = std::make_unique<cTouchScreenMeteringRepeater>("Metering Repeater", nullptr);
        for (UWORD block = 0; block < 9; ++block)
            Subscribe(*mDriver->GetSources(), LOCAL_CONNECTION_ID, mRepeater->GetHandle(),
                      static_cast<UWORD>(4096 + block), static_cast<UWORD>(4097 + block));
        Drain();
    }
    ~sMeteringChain()
    {
        mRepeater.reset();
        mDriver.reset();
        gMeterTodBLookup = nullptr;
    }
    cMeterLevelTodBConvertLookup mLookup;
    std::unique_ptr<cMeteringDriver> mDriver;
    std::unique_ptr<cTouchScreenMeteringRepeater> mRepeater;
};

void BM_MeteringFrame(benchmark::State& state)
{
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
    {
        sMeteringChain chain;
        cMeterSink sink("Bench Meter Sink");
        const std::vector<UWORD> points = AllMeterPoints();
        const size_t subscribers = static_cast<size_t>(state.range(0));
        for (size_t i = 0; i < subscribers && i < points.size(); ++i)
            Subscribe(*chain.mRepeater, LOCAL_CONNECTION_ID, sink.GetHandle(), PARAMETER_BASE, points[i]);
        Drain();
        for (auto _ : state)
        {
            chain.mDriver->GetSources()->GetMeters();
            Drain();
        }
        state.SetItemsProcessed(state.iterations());
        state.counters["messages/frame"] =
            state.iterations() ? static_cast<double>(sink.mCount) / static_cast<double>(state.iterations()) : 0;
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_MeteringFrame)->Arg(0)->Arg(200)->Arg(2292)->Unit(benchmark::kMicrosecond);

void BM_MeteringBlockStreamLoopback(benchmark::State& state)
{
    nBenchLoopback::sLoopbackLink link;
    {
        cMeterLevelTodBConvertLookup lookup;
        gMeterTodBLookup = &lookup;
        cMeteringDriver driver("Metering Sources", nullptr);
        cMeterSink sink("Bench Remote Repeater");
        for (UWORD block = 0; block < 9; ++block)
            Subscribe(*driver.GetSources(), link.mClientId, sink.GetHandle(), static_cast<UWORD>(4096 + block),
                      static_cast<UWORD>(4097 + block));
        Drain();
        for (auto _ : state)
        {
            const long goal = sink.mCount + 8;
            driver.GetSources()->GetMeters();
            if (!nBenchLoopback::PumpUntil([&] { return sink.mCount >= goal; }))
            {
                state.SkipWithError("blocks lost");
                break;
            }
        }
        state.SetBytesProcessed(state.iterations() * BLOCK_BYTES_PER_FRAME);
        gMeterTodBLookup = nullptr;
    }
}
BENCHMARK(BM_MeteringBlockStreamLoopback)->Unit(benchmark::kMicrosecond);

void BM_MeteringPointsLoopback(benchmark::State& state)
{
    nBenchLoopback::sLoopbackLink link;
    {
        sMeteringChain chain;
        cMeterSink sink("Bench Remote Meters");
        const std::vector<UWORD> points = AllMeterPoints();
        const long subscriptions = state.range(0);
        // Input and mix points first: the ones every frame repeats as pairs.
        for (long i = 0; i < subscriptions; ++i)
            Subscribe(*chain.mRepeater, link.mClientId, sink.GetHandle(), PARAMETER_BASE,
                      static_cast<UWORD>(cMeteringUtility::INPUT_POST_PREAMP_BASE + i));
        Drain();
        for (auto _ : state)
        {
            const long goal = sink.mCount + subscriptions;
            chain.mDriver->GetSources()->GetMeters();
            if (!nBenchLoopback::PumpUntil([&] { return sink.mCount >= goal; }))
            {
                state.SkipWithError("meters lost");
                break;
            }
        }
        state.SetBytesProcessed(state.iterations() * subscriptions * PAIR_BYTES);
    }
}
BENCHMARK(BM_MeteringPointsLoopback)->Arg(100)->Arg(600)->Unit(benchmark::kMicrosecond);
} // namespace
