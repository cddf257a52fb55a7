// A full scene recall of both mixers (input mixer and mix mixer, status blocks through
// method 10) alternating between two scenes that differ in every input's and every mix's
// levels, sends and pans: without a crossfade (the whole recall per iteration), and with a
// 100-frame crossfade, measured per ramp step (four ticks of both mixers, the coefficient
// writes included). The configuration has groups, auxes, stereo mains, a PAFL bus and
// matrices.
#include "Syscall.h"
#include "VQConvert.h"
#include "cCaptureUSBDevice.h"
#include "cFPGAMixProc.h"
#include "cFPGAMixer.h"
#include "cFileLocations.h"
#include "cInputMixer.h"
#include "cInputMixerDriver.h"
#include "cKZIdentification.h"
#include "cMixMixer.h"
#include "cMixMixerDriver.h"
#include "cNetObject.h"
#include "cNonVolatileStorageManager.h"
#include "cRegistryRouter.h"
#include "cRoravAzuSceneSafesOrRecallFilter.h"
#include "cTestDataFolder.h"
#include "cUSBDriverFDSP.h"
#include "cUSBManager.h"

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
    // First: it exists before the body runs and goes after everything else.
    cTestDataFolder mFolder;

public:
    cRecallBench()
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
        mInputDriver = std::make_unique<cInputMixerDriver>(*mStore, nullptr, mRecall, mUpdate, *mMatrix, nullptr);
        mMixDriver = std::make_unique<cMixMixerDriver>(*mStore, nullptr, nullptr, *mMatrix, *mMixProcessor);
        mKeeper = std::make_unique<cSceneKeeper>();
        Drain();
        for (int scene = 0; scene < 2; ++scene)
        {
            Fill(scene == 0 ? 0 : -2560, scene == 0 ? 10 : 60);
            mInputScene[scene] = Ask(Inputs()->GetHandle());
            mMixScene[scene] = Ask(Mixes()->GetHandle());
        }
    }
    ~cRecallBench()
    {
        mKeeper.reset();
        mMixDriver.reset();
        mInputDriver.reset();
        delete gKZIdentification;
        gKZIdentification = nullptr;
        mStore.reset();
        UninitialiseSyscall();
    }
    bool IsValid() const { return mFolder.IsValid(); }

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
    void Dispatch()
    {
        gRegistryRouter->SyscallPoll();
        Drain();
    }
    // Takes the matrix and mix-processor commands out of their rings as the transfer cycle
    // would.
    void Drain()
    {
        for (eFPGAProcessors processor : {FPGA_MIXING_MATRIX, FPGA_MIX_PROCESSOR})
        {
            cFDSPCommandBuffer& ring = *mFDSP->GetCommandBuffer(processor);
            while (ring.BufferNotEmpty())
                mFDSP->SendAtomicTransaction(processor);
        }
    }

    std::unique_ptr<cNonVolatileStorageManager> mStore;
    cRoravAzuSceneSafesOrRecallFilter mRecall;
    cRoravAzuSceneSafesOrRecallFilter mUpdate;
    cCaptureUSBDevice mDevice;
    cUSBManager mManager{"/dev/bench", "Version 1.2", &mDevice};
    std::unique_ptr<cUSBDriverFDSP> mFDSP;
    std::unique_ptr<cFPGAMixer> mMatrix;
    std::unique_ptr<cFPGAMixProc> mMixProcessor;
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
