// The MIDI match tree's cost per byte: with the 320 three-byte control-change settings of
// 32 MIDI strips (each strip's ten controls on one channel) under a stream of control
// changes, some under running status, through the running-status fixer as the strip
// matcher feeds it; and with long patterns whose wildcards branch against fixed bytes.
#include "cMIDIMatchManager.h"
#include "cMIDIMatchTriggerListener.h"
#include "cMIDIRunningStatusFixer.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace
{
class cCountingListener : public cMIDIMatchTriggerListener
{
public:
    void MIDIMatchTriggered(int, const std::vector<UBYTE>& bytes) override { mBytes += bytes.size(); }
    size_t mBytes = 0;
};

const UBYTE ANY = 0xFF;

sMIDIMatchByteListIdentifier Pattern(int identifier, const std::vector<UBYTE>& bytes)
{
    return sMIDIMatchByteListIdentifier::FromBytes(identifier, bytes, ANY);
}

void BM_MIDIMatchStripSettings(benchmark::State& state)
{
    cCountingListener listener;
    cMIDIMatchManager manager(&listener);
    // Strip s sends on channel s % 16, its control k on controller 10 k + s / 16.
    for (int strip = 0; strip < 32; ++strip)
        for (int control = 0; control < 10; ++control)
            manager.AddMIDIMatchNibbleListIdentifierToTree(
                Pattern(strip + 32 * control, {static_cast<UBYTE>(0xB0 | (strip % 16)),
                                               static_cast<UBYTE>(10 * control + strip / 16), ANY}));
    std::mt19937 random(40);
    std::vector<UBYTE> stream;
    while (stream.size() < 4096)
    {
        const int strip = static_cast<int>(random() % 32);
        const int control = static_cast<int>(random() % 10);
        if (random() % 4 != 0 || stream.empty())
            stream.push_back(static_cast<UBYTE>(0xB0 | (strip % 16)));
        stream.push_back(static_cast<UBYTE>(10 * control + strip / 16));
        stream.push_back(static_cast<UBYTE>(random() % 128));
    }
    cMIDIRunningStatusFixer fixer;
    std::vector<UBYTE> fixed;
    for (auto _ : state)
    {
        for (UBYTE byte : stream)
        {
            fixed.clear();
            fixer.FixByte(byte, fixed);
            for (UBYTE out : fixed)
                manager.ProcessByte(out);
        }
    }
    benchmark::DoNotOptimize(listener.mBytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stream.size()));
}
BENCHMARK(BM_MIDIMatchStripSettings);

void BM_MIDIMatchBranchingWildcards(benchmark::State& state)
{
    const int length = static_cast<int>(state.range(0));
    cCountingListener listener;
    cMIDIMatchManager manager(&listener);
    std::mt19937 random(41);
    // Sixteen long patterns over a four-byte alphabet, a third of their bytes wildcards,
    // so that the wildcard and the fixed child of a node both match and attempts fork.
    for (int identifier = 0; identifier < 16; ++identifier)
    {
        std::vector<UBYTE> bytes;
        for (int i = 0; i < length; ++i)
            bytes.push_back(random() % 3 == 0 ? ANY : static_cast<UBYTE>(random() % 4));
        manager.AddMIDIMatchNibbleListIdentifierToTree(Pattern(identifier, bytes));
    }
    std::vector<UBYTE> stream(4096);
    for (UBYTE& byte : stream)
        byte = static_cast<UBYTE>(random() % 4);
    for (auto _ : state)
        for (UBYTE byte : stream)
            manager.ProcessByte(byte);
    benchmark::DoNotOptimize(listener.mBytes);
    state.counters["attempts"] = static_cast<double>(manager.GetNumberOfProcessStates());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(stream.size()));
}
BENCHMARK(BM_MIDIMatchBranchingWildcards)->Arg(8)->Arg(32)->Arg(128);
} // namespace
