// A DCA level change with all 96 inputs and every group assigned: the change the DCA object
// hands to the input mixer and the mix mixer, each recomputing its members' sends and
// writing the changed coefficients (counted per change). The configuration has groups,
// auxes, stereo mains, a PAFL bus and matrices; every input feeds the mains and the mono
// auxes, every group the mains, the auxes and the matrices.
#include "Syscall.h"
#include "VQConvert.h"
#include "cCaptureUSBDevice.h"
#include "cFPGAMixProc.h"
#include "cFPGAMixer.h"
#include "cUSBDriverFDSP.h"
#include "cUSBManager.h"
#include "cFileLocations.h"
#include "cInputMixer.h"
#include "cInputMixerDriver.h"
#include "cKZIdentification.h"
#include "cMixMixer.h"
#include "cMixMixerDriver.h"
#include "cNonVolatileStorageManager.h"
#include "cRegistryRouter.h"
#include "cRoravAzuSceneSafesOrRecallFilter.h"
#include "cTestDataFolder.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
const UBYTE DCA = 0;
const UWORD ZERO_DB = 0x8000;
const UWORD MINUS_10_DB = 0x8000 - 2560;

class cDCAChangeBench
{
    // First: it exists before the body runs and goes after everything else.
    cTestDataFolder mFolder;

public:
    cDCAChangeBench()
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
        mStore = std::make_unique<cNonVolatileStorageManager>(cFileLocations::AudioCoreSRAMFilePath(),
                                                              cNonVolatileStorageManager::AUDIO_CORE_SRAM_SIZE, false, true);
        gKZIdentification = new cKZIdentification(nullptr, *mStore);
        sMixerConfigurationSettings configuration;
        configuration.mMonoGroups = 8;
        configuration.mStereoGroups = 4;
        configuration.mMonoAuxes = 8;
        configuration.mStereoAuxes = 4;
        configuration.mMainMixMode = nMixerConfig::LR;
        configuration.mMainStereo = true;
        configuration.mStereoPAFLs = 1;
        configuration.mMonoMatrices = 2;
        configuration.mStereoMatrices = 2;
        configuration.UpdateCache();
        gKZIdentification->SetMixerConfiguration(configuration);
        mFDSP = std::make_unique<cUSBDriverFDSP>(&mManager);
        mMatrix = std::make_unique<cFPGAMixer>(*mFDSP);
        mMixProcessor = std::make_unique<cFPGAMixProc>(*mFDSP);
        Drain();
        mWords = 0;
        mInputDriver = std::make_unique<cInputMixerDriver>(*mStore, nullptr, mRecall, mUpdate, *mMatrix, nullptr);
        mMixDriver = std::make_unique<cMixMixerDriver>(*mStore, nullptr, nullptr, *mMatrix, *mMixProcessor);
        cInputMixer* inputs = mInputDriver->GetInputMixer();
        cMixMixer* mixes = mMixDriver->GetMixMixer();
        const UBYTE firstAux = mixes->GetFirstMonoAux();
        for (UBYTE input = 0; input < cInputMixer::NUMBER_OF_INPUTS; ++input)
        {
            inputs->MIDISetMainGain(input, ZERO_DB);
            inputs->MIDISetDCAGroupAssign(DCA, input, true);
            for (UBYTE aux = firstAux; aux < firstAux + configuration.mMonoAuxes; ++aux)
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
    ~cDCAChangeBench()
    {
        mMixDriver.reset();
        mInputDriver.reset();
        delete gKZIdentification;
        gKZIdentification = nullptr;
        mStore.reset();
        UninitialiseSyscall();
    }
    bool IsValid() const { return mFolder.IsValid(); }

    void SetDCALevel(SWORD gain)
    {
        mInputDriver->GetInputMixer()->SetDCAGroupGain(DCA, gain);
        mMixDriver->GetMixMixer()->SetDCAGroupGain(DCA, gain);
    }
    // The announcements of the changed sends.
    void Dispatch()
    {
        gRegistryRouter->SyscallPoll();
        Drain();
    }
    long Words() const { return mWords; }
    // Takes the matrix and mix-processor commands out of their rings as the transfer cycle
    // would, counting them.
    void Drain()
    {
        for (eFPGAProcessors processor : {FPGA_MIXING_MATRIX, FPGA_MIX_PROCESSOR})
        {
            cFDSPCommandBuffer& ring = *mFDSP->GetCommandBuffer(processor);
            mWords += ring.TotalCommands();
            while (ring.BufferNotEmpty())
                mFDSP->SendAtomicTransaction(processor);
        }
    }

private:
    std::unique_ptr<cNonVolatileStorageManager> mStore;
    cRoravAzuSceneSafesOrRecallFilter mRecall;
    cRoravAzuSceneSafesOrRecallFilter mUpdate;
    cCaptureUSBDevice mDevice;
    cUSBManager mManager{"/dev/bench", "Version 1.2", &mDevice};
    std::unique_ptr<cUSBDriverFDSP> mFDSP;
    std::unique_ptr<cFPGAMixer> mMatrix;
    std::unique_ptr<cFPGAMixProc> mMixProcessor;
    long mWords = 0;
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
