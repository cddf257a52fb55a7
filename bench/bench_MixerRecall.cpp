// A full scene recall of both mixers (input mixer and mix mixer, status blocks through
// method 10) alternating between two scenes that differ in every input's and every mix's
// levels, sends and pans: without a crossfade (the whole recall per iteration), and with a
// 100-frame crossfade, measured per ramp step (four ticks of both mixers, the coefficient
// writes included). The configuration has groups, auxes, stereo mains, a PAFL bus and
// matrices.
#include "BenchMixerRack.h"
#include "VQConvert.h"
#include "cInputMixer.h"
#include "cInputMixerDriver.h"
#include "cMixMixer.h"
#include "cMixMixerDriver.h"
#include "cNetObject.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
// Asks for the status blocks and keeps the replies.
class cSceneKeeper : public cNetObject
{
public:
    cSceneKeeper() : cNetObject("Bench Scene Keeper", 0) {}
    ~cSceneKeeper() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK)
            mLast = message;
    }
    cVQNetMessage mLast;
};

class cRecallBench
{
    // First: the mixers are built on it.
    cBenchMixerRack mRack;

public:
    cRecallBench()
    {
        mInputDriver = std::make_unique<cInputMixerDriver>(mRack.Store(), nullptr, mRack.RecallFilter(),
                                                           mRack.UpdateFilter(), mRack.Matrix(), nullptr);
        mMixDriver = std::make_unique<cMixMixerDriver>(mRack.Store(), nullptr, nullptr, mRack.Matrix(),
                                                       mRack.MixProcessor());
        mKeeper = std::make_unique<cSceneKeeper>();
        mRack.Drain();
        for (int scene = 0; scene < 2; ++scene)
        {
            Fill(scene == 0 ? 0 : -2560, scene == 0 ? 10 : 60);
            mInputScene[scene] = Ask(Inputs()->GetHandle());
            mMixScene[scene] = Ask(Mixes()->GetHandle());
        }
    }
    bool IsValid() const { return mRack.IsValid(); }

    cInputMixer* Inputs() const { return mInputDriver->GetInputMixer(); }
    cMixMixer* Mixes() const { return mMixDriver->GetMixMixer(); }

    void Recall(int scene)
    {
        Post(Inputs()->GetHandle(), M_ALL_SET_CURRENT_STORE, mInputScene[scene]);
        Post(Mixes()->GetHandle(), M_ALL_SET_CURRENT_STORE, mMixScene[scene]);
        Dispatch();
    }
    // One ramp step: four ticks of both mixers.
    void RampStep()
    {
        for (int tick = 0; tick < 4; ++tick)
        {
            Inputs()->ActionTick();
            Mixes()->ActionTick();
        }
        Dispatch();
    }
    bool IsRamping() const { return Inputs()->AreRampsActive() || Mixes()->IsCrossFadeActive(); }

private:
    // Every input's fader and aux sends, every group's level, sends and send pans.
    void Fill(SWORD level, UBYTE pan)
    {
        cInputMixer* inputs = Inputs();
        cMixMixer* mixes = Mixes();
        const UWORD word = GainToUWORD(level);
        const UBYTE firstAux = mixes->GetFirstMonoAux();
        for (UBYTE input = 0; input < cInputMixer::NUMBER_OF_INPUTS; ++input)
        {
            inputs->MIDISetMainGain(input, word);
            for (UBYTE aux = firstAux; aux < mixes->GetFirstMain(); ++aux)
                inputs->MIDISetAuxGain(input, aux, word);
        }
        for (UBYTE mix = 0; mix < mixes->GetFirstPAFL(); ++mix)
            mixes->MIDISetMixGain(mix, word);
        for (UBYTE group = 0; group < mixes->GetFirstMonoFXSend(); ++group)
        {
            for (UBYTE aux = firstAux; aux < mixes->GetFirstMain(); ++aux)
            {
                mixes->MIDISetAuxGain(group, aux, word);
                if (mixes->GetMixType(aux) != MT_STEREO_AUX_LEFT)
                    continue;
                cVQNetMessage position(2);
                position.SetDataBufferUWORD(pan, 0);
                Post(mixes->GetHandle(), static_cast<UWORD>(cMixMixer::P_AUX_PAN + 56 * group + aux), position);
            }
            for (UBYTE matrix = mixes->GetFirstMonoMatrix(); matrix < 56; ++matrix)
                mixes->MIDISetMatrixGain(group, matrix, word);
        }
        Dispatch();
    }
    cVQNetMessage Ask(UWORD mixer)
    {
        Post(mixer, M_ALL_GET_CURRENT_STORE, cVQNetMessage());
        Dispatch();
        return mKeeper->mLast;
    }
    void Post(UWORD to, UWORD method, const cVQNetMessage& payload)
    {
        cVQNetMessage message = payload;
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = to;
        message.mSource = mKeeper->GetHandle();
        message.mMethod = method;
        SyscallSendMessage(message);
    }
    void Dispatch() { mRack.Dispatch(); }

    std::unique_ptr<cInputMixerDriver> mInputDriver;
    std::unique_ptr<cMixMixerDriver> mMixDriver;
    std::unique_ptr<cSceneKeeper> mKeeper;
    cVQNetMessage mInputScene[2];
    cVQNetMessage mMixScene[2];
};

// The whole recall, set at once.
void BM_FullRecallBothMixers(benchmark::State& state)
{
    cRecallBench bench;
    if (!bench.IsValid())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    gCrossFadeTimeInFrames = 0;
    int scene = 0;
    for (auto _ : state)
    {
        scene = 1 - scene;
        bench.Recall(scene);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullRecallBothMixers)->Unit(benchmark::kMicrosecond);

// A recall crossfaded over 100 frames: each iteration is one ramp step of both mixers; the
// recall that starts each crossfade is not timed.
void BM_CrossfadedRecallRampStep(benchmark::State& state)
{
    cRecallBench bench;
    if (!bench.IsValid())
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    int scene = 0;
    long recalls = 0;
    for (auto _ : state)
    {
        if (!bench.IsRamping())
        {
            state.PauseTiming();
            scene = 1 - scene;
            gCrossFadeTimeInFrames = 100;
            bench.Recall(scene);
            ++recalls;
            state.ResumeTiming();
        }
        bench.RampStep();
    }
    gCrossFadeTimeInFrames = 0;
    state.counters["steps_per_recall"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / static_cast<double>(recalls > 0 ? recalls : 1));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CrossfadedRecallRampStep)->Unit(benchmark::kMicrosecond);
} // namespace
