// The graphic equaliser's work on one tick for one mix: the correction of all 28 faders and
// the words of every band it marks. The worst case is a scene recall that moves every
// fader of every mix at once (56 mixes on one tick); one band moved is the common case.
// Per type, since the bells and the damping differ.
#include "GraphicEQBands.h"

#include <benchmark/benchmark.h>

namespace
{
const UWORD ZERO_DB = 0x8000;

// Alternating boosts and cuts of up to 12 dB: every band and its neighbours change.
void ZigZag(UWORD (&faders)[nGEQ::NUMBER_OF_BANDS])
{
    for (UBYTE b = 0; b < nGEQ::NUMBER_OF_BANDS; ++b)
        faders[b] = static_cast<UWORD>(ZERO_DB + ((b % 2) ? -1 : 1) * (256 * (1 + b % 12)));
}

// One tick's correction and band words; returns the number of bands written.
int Tick(UBYTE type, const UWORD (&faders)[nGEQ::NUMBER_OF_BANDS])
{
    nGEQ::sBandState state;
    nGEQ::ModifyGainsForCombinationalGainReduction(type, faders, state);
    int written = 0;
    for (UBYTE b = 0; b < nGEQ::NUMBER_OF_BANDS; ++b)
    {
        if (!state.mRecalculate[b])
            continue;
        SLONG words[nGEQ::WORDS_PER_BAND];
        nGEQ::BandWords(state.mLastCorrectedGain[b], state.mBellType[b], b, words);
        benchmark::DoNotOptimize(words);
        ++written;
    }
    return written;
}

// One tick for the type given as the benchmark's argument, again and again.
void RunTicks(benchmark::State& state, const UWORD (&faders)[nGEQ::NUMBER_OF_BANDS])
{
    const UBYTE type = static_cast<UBYTE>(state.range(0));
    int written = 0;
    for (auto _ : state)
        written = Tick(type, faders);
    state.counters["bands written"] = written;
}

void BM_GraphicEQEveryBandMoved(benchmark::State& state)
{
    UWORD faders[nGEQ::NUMBER_OF_BANDS];
    ZigZag(faders);
    RunTicks(state, faders);
}
BENCHMARK(BM_GraphicEQEveryBandMoved)->DenseRange(nGEQ::GEQ_CONST_Q, nGEQ::GEQ_HYBRID)->Unit(benchmark::kMicrosecond);

void BM_GraphicEQOneBandMoved(benchmark::State& state)
{
    UWORD faders[nGEQ::NUMBER_OF_BANDS];
    for (UWORD& f : faders)
        f = ZERO_DB;
    faders[14] = ZERO_DB + 6 * 256;
    RunTicks(state, faders);
}
BENCHMARK(BM_GraphicEQOneBandMoved)->DenseRange(nGEQ::GEQ_CONST_Q, nGEQ::GEQ_HYBRID)->Unit(benchmark::kMicrosecond);

// A recall of every mix on one tick, constant Q: what the message thread does in 20 ms.
void BM_GraphicEQRecallOfEveryMix(benchmark::State& state)
{
    const int mixes = 56;
    UWORD faders[nGEQ::NUMBER_OF_BANDS];
    ZigZag(faders);
    for (auto _ : state)
        for (int m = 0; m < mixes; ++m)
            benchmark::DoNotOptimize(Tick(nGEQ::GEQ_CONST_Q, faders));
    state.counters["mixes"] = mixes;
}
BENCHMARK(BM_GraphicEQRecallOfEveryMix)->Unit(benchmark::kMillisecond);
} // namespace
