// One fader message through "Input Mixer" (dispatch, send-gain law, coefficient writes,
// echo to one other view) and a move of all 96 faders, on a fresh memory image in the
// default configuration. The words written per message are reported as a counter.
#include "BenchMixerRack.h"
#include "VQConvert.h"
#include "cInputMixer.h"
#include "cInputMixerDriver.h"
#include "cNetObject.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace
{
// Another view of the faders: takes the echoes and does nothing with them.
class cSink : public cNetObject
{
public:
    cSink() : cNetObject("Fader View", 0) {}
    ~cSink() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
};

// The input mixer on a temporary data folder with its own registry, in the default
// configuration; the environment is put back afterwards.
class cInputMixerBench
{
    // First: the mixer is built on it.
    cBenchMixerRack mRack{true};

public:
    cInputMixerBench()
    {
        mDriver = std::make_unique<cInputMixerDriver>(mRack.Store(), nullptr, mRack.RecallFilter(),
                                                      mRack.UpdateFilter(), mRack.Matrix(), nullptr);
        mSink = std::make_unique<cSink>();
        const UWORD mixer = mDriver->GetInputMixer()->GetHandle();
        for (UWORD input = 0; input < cInputMixer::NUMBER_OF_INPUTS; ++input)
        {
            cVQNetMessage subscription(cNetObject::SUBSCRIPTION_LENGTH);
            subscription.mConnectionId = LOCAL_CONNECTION_ID;
            subscription.mDestination = mixer;
            subscription.mSource = mSink->GetHandle();
            subscription.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
            subscription.SetDataBufferUWORD(LOCAL_CONNECTION_ID, 0);
            subscription.SetDataBufferUWORD(mSink->GetHandle(), 2);
            subscription.SetDataBufferUWORD(cInputMixer::P_MAIN_GAIN + input, 4);
            subscription.SetDataBufferUWORD(cInputMixer::P_MAIN_GAIN + input, 6);
            subscription.SetDataBufferUBYTE(0, 8);
            subscription.SetDataBufferUBYTE(0, 9);
            SyscallSendMessage(subscription);
        }
        gRegistryRouter->SyscallPoll();
        mFader = cVQNetMessage(2);
        mFader.mConnectionId = LOCAL_CONNECTION_ID;
        mFader.mDestination = mixer;
        mFader.mSource = INVALID_HANDLE;
    }
    ~cInputMixerBench()
    {
        mSink.reset();
        mDriver.reset();
    }
    bool IsValid() const { return mRack.IsValid(); }

    void PostFader(UBYTE input, SWORD gain)
    {
        mFader.mMethod = static_cast<UWORD>(cInputMixer::P_MAIN_GAIN + input);
        mFader.SetDataBufferUWORD(GainToUWORD(gain), 0);
        SyscallSendMessage(mFader);
    }
    void Dispatch() { mRack.Dispatch(); }
    long Words() const { return mRack.Words(); }

private:
    std::unique_ptr<cInputMixerDriver> mDriver;
    std::unique_ptr<cSink> mSink;
    cVQNetMessage mFader;
};

// Alternates between 0 dB and -10 dB so every message changes the input's main sends.
void BM_InputMixerOneFaderMessage(benchmark::State& state)
{
    cInputMixerBench bench;
    if (!bench.IsValid())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    const long before = bench.Words();
    bool loud = false;
    for (auto _ : state)
    {
        loud = !loud;
        bench.PostFader(0, loud ? 0 : -2560);
        bench.Dispatch();
    }
    state.counters["words_per_message"] =
        benchmark::Counter(static_cast<double>(bench.Words() - before) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InputMixerOneFaderMessage);

void BM_InputMixerMoveAllFaders(benchmark::State& state)
{
    cInputMixerBench bench;
    if (!bench.IsValid())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    const long before = bench.Words();
    bool loud = false;
    for (auto _ : state)
    {
        loud = !loud;
        for (UBYTE input = 0; input < cInputMixer::NUMBER_OF_INPUTS; ++input)
            bench.PostFader(input, loud ? 0 : -2560);
        bench.Dispatch();
    }
    state.counters["words_per_move"] =
        benchmark::Counter(static_cast<double>(bench.Words() - before) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * cInputMixer::NUMBER_OF_INPUTS);
}
BENCHMARK(BM_InputMixerMoveAllFaders);
} // namespace
