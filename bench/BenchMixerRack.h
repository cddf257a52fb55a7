#pragma once
// What the mixer benchmarks stand on: a temporary data folder with its own registry, a
// fresh memory image, the rack identification (in its default configuration, or with one of
// groups, auxes, stereo mains, a PAFL bus and matrices), and the mixing matrix and mix processor on a
// capturing USB device whose command rings are drained as the transfer cycle would.
// Hold it as the first member, so that it outlives the mixers built on it.
#include "Syscall.h"
#include "cCaptureUSBDevice.h"
#include "cFPGAMixProc.h"
#include "cFPGAMixer.h"
#include "cFileLocations.h"
#include "cKZIdentification.h"
#include "cNonVolatileStorageManager.h"
#include "cRegistryRouter.h"
#include "cRoravAzuSceneSafesOrRecallFilter.h"
#include "cTestDataFolder.h"
#include "cUSBDriverFDSP.h"
#include "cUSBManager.h"

#include <memory>

class cBenchMixerRack
{
    // First: it exists before the body runs and goes after everything else.
    cTestDataFolder mFolder;

public:
    explicit cBenchMixerRack(bool defaultConfiguration = false)
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
        mStore = std::make_unique<cNonVolatileStorageManager>(cFileLocations::AudioCoreSRAMFilePath(),
                                                              cNonVolatileStorageManager::AUDIO_CORE_SRAM_SIZE, false, true);
        gKZIdentification = new cKZIdentification(nullptr, *mStore);
        if (!defaultConfiguration)
            SetMixingConfiguration();
        mFDSP = std::make_unique<cUSBDriverFDSP>(&mManager);
        mMatrix = std::make_unique<cFPGAMixer>(*mFDSP);
        mMixProcessor = std::make_unique<cFPGAMixProc>(*mFDSP);
        Drain();
    }
    ~cBenchMixerRack()
    {
        mMixProcessor.reset();
        mMatrix.reset();
        mFDSP.reset();
        delete gKZIdentification;
        gKZIdentification = nullptr;
        mStore.reset();
        UninitialiseSyscall();
    }
    cBenchMixerRack(const cBenchMixerRack&) = delete;
    cBenchMixerRack& operator=(const cBenchMixerRack&) = delete;

    bool IsValid() const { return mFolder.IsValid(); }
    cNonVolatileStorageManager& Store() { return *mStore; }
    cFPGAMixer& Matrix() { return *mMatrix; }
    cFPGAMixProc& MixProcessor() { return *mMixProcessor; }
    const sMixerConfigurationSettings& Configuration() const { return gKZIdentification->GetMixerConfiguration(); }
    const cRoravAzuSceneSafesOrRecallFilter& RecallFilter() const { return mRecall; }
    const cRoravAzuSceneSafesOrRecallFilter& UpdateFilter() const { return mUpdate; }

    // Delivers what is queued, then drains the command rings.
    void Dispatch()
    {
        gRegistryRouter->SyscallPoll();
        Drain();
    }
    // Takes the matrix and mix-processor commands out of their rings; how many there were.
    long Drain()
    {
        long words = 0;
        for (eFPGAProcessors processor : {FPGA_MIXING_MATRIX, FPGA_MIX_PROCESSOR})
        {
            cFDSPCommandBuffer& ring = *mFDSP->GetCommandBuffer(processor);
            words += ring.TotalCommands();
            while (ring.BufferNotEmpty())
                mFDSP->SendAtomicTransaction(processor);
        }
        mWords += words;
        return words;
    }
    long Words() const { return mWords; }

private:
    static void SetMixingConfiguration()
    {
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
    }

    std::unique_ptr<cNonVolatileStorageManager> mStore;
    cRoravAzuSceneSafesOrRecallFilter mRecall;
    cRoravAzuSceneSafesOrRecallFilter mUpdate;
    cCaptureUSBDevice mDevice;
    cUSBManager mManager{"/dev/bench", "Version 1.2", &mDevice};
    std::unique_ptr<cUSBDriverFDSP> mFDSP;
    std::unique_ptr<cFPGAMixer> mMatrix;
    std::unique_ptr<cFPGAMixProc> mMixProcessor;
    long mWords = 0;
};
