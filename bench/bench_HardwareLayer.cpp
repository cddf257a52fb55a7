// The rack's DSP command path with a device attached: one SetDSPCommand of one word (a
// coefficient) and of five (a biquad), the ring drained in batches as the transfer cycle
// would; and the mixing matrix's layout, clearing and program for the default and for the
// largest valid mixer configuration.
#include "MixerConfigurationSettings.h"
#include "cCaptureUSBDevice.h"
#include "cFPGAMixer.h"
#include "cUSBDriverFDSP.h"
#include "cUSBManager.h"

#include <benchmark/benchmark.h>

namespace
{
// Keeps nothing: the benchmark measures the engine, not the capture.
class cNullDevice : public cUSBDevice
{
public:
    size_t Write(const UBYTE*, size_t length) override { return length; }
    bool Flush() override { return true; }
    size_t Read(UBYTE*, size_t length) override { return length; }
    const char* ErrorText() const override { return ""; }
};

void BM_SetDSPCommand(benchmark::State& state)
{
    cNullDevice device;
    cUSBManager manager("/dev/bench", "Version 1.2", &device);
    cUSBDriverFDSP driver(&manager);
    const UBYTE count = static_cast<UBYTE>(state.range(0));
    const ULONG words[6] = {0x10000001, 0x20000000, 0x30000000, 0x40000000, 0x50000000, 0};
    cFDSPCommandBuffer& ring = *driver.GetCommandBuffer(FPGA_INPUT_PROCESSOR);
    UWORD address = 0;
    for (auto _ : state)
    {
        driver.SetDSPCommand(FPGA_INPUT_PROCESSOR, address++, words, count);
        if (ring.TotalCommands() > 16384)
            while (ring.BufferNotEmpty())
                driver.SendAtomicTransaction(FPGA_INPUT_PROCESSOR);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetDSPCommand)->Arg(1)->Arg(5);

sMixerConfigurationSettings BenchConfiguration(bool largest)
{
    sMixerConfigurationSettings c;
    if (largest)
    {
        // 42 mixes: 8 + 2 x 4 groups, 4 + 2 x 4 FX sends, 4 matrices, 5.1 mains, two PAFL pairs.
        c.mMonoGroups = 8;
        c.mStereoGroups = 4;
        c.mMonoFXSends = 4;
        c.mStereoFXSends = 4;
        c.mMonoMatrices = 4;
        c.mMainMixMode = 5;
        c.mStereoPAFLs = 2;
    }
    else
    {
        // The identification's default.
        c.mMonoGroups = 10;
        c.mMonoAuxes = 10;
        c.mMainMixMode = 1;
        c.mMainStereo = true;
        c.mStereoPAFLs = 1;
    }
    c.UpdateCache();
    return c;
}

void BM_BuildFPGAMixConfig(benchmark::State& state)
{
    const sMixerConfigurationSettings configuration = BenchConfiguration(state.range(0) != 0);
    if (!configuration.IsValid())
    {
        state.SkipWithError("the configuration is not valid");
        return;
    }
    cNullDevice device;
    cUSBManager manager("/dev/bench", "Version 1.2", &device);
    cUSBDriverFDSP driver(&manager);
    cFPGAMixer mixer(driver);
    cFDSPCommandBuffer& ring = *driver.GetCommandBuffer(FPGA_MIXING_MATRIX);
    for (auto _ : state)
    {
        mixer.BuildFPGAMixConfig(configuration);
        while (ring.BufferNotEmpty())
            driver.SendAtomicTransaction(FPGA_MIXING_MATRIX);
    }
    state.counters["mixes"] = mixer.GetMixCount();
    state.counters["program words"] = mixer.GetProgramWordCount();
}
BENCHMARK(BM_BuildFPGAMixConfig)->Arg(0)->Arg(1);
} // namespace
