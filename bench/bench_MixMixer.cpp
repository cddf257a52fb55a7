// A DCA level change with all 96 inputs and every group assigned: the change the DCA object
// hands to the input mixer and the mix mixer, each recomputing its members' sends and
// writing the changed coefficients (counted per change). The configuration has groups,
// auxes, stereo mains, a PAFL bus and matrices; every input feeds the mains and the mono
// auxes, every group the mains, the auxes and the matrices.
#include "BenchMixerRack.h"
#include "VQConvert.h"
#include "cInputMixer.h"
#include "cInputMixerDriver.h"
#include "cMixMixer.h"
#include "cMixMixerDriver.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
const UBYTE DCA = 0;
const UWORD ZERO_DB = 0x8000;
const UWORD MINUS_10_DB = 0x8000 - 2560;

class cDCAChangeBench
{
    // First: the mixers are built on it.
    cBenchMixerRack mRack;

public:
    cDCAChangeBench()
    {
        mInputDriver = std::make_unique<cInputMixerDriver>(mRack.Store(), nullptr, mRack.RecallFilter(),
                                                           mRack.UpdateFilter(), mRack.Matrix(), nullptr);
        mMixDriver = std::make_unique<cMixMixerDriver>(mRack.Store(), nullptr, nullptr, mRack.Matrix(),
                                                       mRack.MixProcessor());
        cInputMixer* inputs = mInputDriver->GetInputMixer();
        cMixMixer* mixes = mMixDriver->GetMixMixer();
        const UBYTE firstAux = mixes->GetFirstMonoAux();
        for (UBYTE input = 0; input < cInputMixer::NUMBER_OF_INPUTS; ++input)
        {
            inputs->MIDISetMainGain(input, ZERO_DB);
            inputs->MIDISetDCAGroupAssign(DCA, input, true);
            for (UBYTE aux = firstAux; aux < firstAux + mRack.Configuration().mMonoAuxes; ++aux)
                inputs->MIDISetAuxGain(input, aux, MINUS_10_DB);
        }
        for (UBYTE group = 0; group < mixes->GetFirstMonoFXSend(); ++group)
        {
            mixes->MIDISetMixGain(group, ZERO_DB);
            mixes->MIDISetMainOnSwitch(group, true);
            mixes->MIDISetDCAGroupAssign(DCA, group, true);
            for (UBYTE aux = firstAux; aux < mixes->GetFirstMain(); ++aux)
                mixes->MIDISetAuxGain(group, aux, MINUS_10_DB);
            for (UBYTE matrix = mixes->GetFirstMonoMatrix(); matrix < 56; ++matrix)
                mixes->MIDISetMatrixGain(group, matrix, MINUS_10_DB);
        }
        gRegistryRouter->SyscallPoll();
    }
    bool IsValid() const { return mRack.IsValid(); }

    void SetDCALevel(SWORD gain)
    {
        mInputDriver->GetInputMixer()->SetDCAGroupGain(DCA, gain);
        mMixDriver->GetMixMixer()->SetDCAGroupGain(DCA, gain);
    }
    // The announcements of the changed sends.
    void Dispatch() { mRack.Dispatch(); }
    long Words() const { return mRack.Words(); }

private:
    std::unique_ptr<cInputMixerDriver> mInputDriver;
    std::unique_ptr<cMixMixerDriver> mMixDriver;
};

// Alternates between 0 dB and -10 dB so every change moves every member's sends.
void BM_DCALevelChangeAllInputsAssigned(benchmark::State& state)
{
    cDCAChangeBench bench;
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
        bench.SetDCALevel(loud ? 0 : -2560);
        bench.Dispatch();
    }
    state.counters["words_per_change"] =
        benchmark::Counter(static_cast<double>(bench.Words() - before) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DCALevelChangeAllInputsAssigned);
} // namespace
