// One fader message through "Input Mixer" (dispatch, send-gain law, coefficient writes,
// echo to one other view) and a move of all 96 faders, on a fresh memory image in the
// default configuration. The words written per message are reported as a counter.
#include "Syscall.h"
#include "VQConvert.h"
#include "cCaptureUSBDevice.h"
#include "cFPGAMixer.h"
#include "cUSBDriverFDSP.h"
#include "cUSBManager.h"
#include "cFileLocations.h"
#include "cInputMixer.h"
#include "cInputMixerDriver.h"
#include "cKZIdentification.h"
#include "cNetObject.h"
#include "cNonVolatileStorageManager.h"
#include "cRegistryRouter.h"
#include "cRoravAzuSceneSafesOrRecallFilter.h"
#include "cTestDataFolder.h"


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

// The input mixer on a temporary data folder with its own registry; the environment is
// put back afterwards.
class cInputMixerBench
{
    // First: it exists before the body runs and goes after everything else.
    cTestDataFolder mFolder;

public:
    cInputMixerBench()
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
        mStore = std::make_unique<cNonVolatileStorageManager>(cFileLocations::AudioCoreSRAMFilePath(),
                                                              cNonVolatileStorageManager::AUDIO_CORE_SRAM_SIZE, false, true);
        gKZIdentification = new cKZIdentification(nullptr, *mStore);
        mFDSP = std::make_unique<cUSBDriverFDSP>(&mManager);
        mMatrix = std::make_unique<cFPGAMixer>(*mFDSP);
        Drain();
        mDriver = std::make_unique<cInputMixerDriver>(*mStore, nullptr, mRecall, mUpdate, *mMatrix, nullptr);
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
        delete gKZIdentification;
        gKZIdentification = nullptr;
        mStore.reset();
        UninitialiseSyscall();
    }
    bool IsValid() const { return mFolder.IsValid(); }

    void PostFader(UBYTE input, SWORD gain)
    {
        mFader.mMethod = static_cast<UWORD>(cInputMixer::P_MAIN_GAIN + input);
        mFader.SetDataBufferUWORD(GainToUWORD(gain), 0);
        SyscallSendMessage(mFader);
    }
    void Dispatch()
    {
        gRegistryRouter->SyscallPoll();
        Drain();
    }
    long Words() const { return mWords; }
    // Takes the matrix commands out of their ring as the transfer cycle would, counting them.
    void Drain()
    {
        cFDSPCommandBuffer& ring = *mFDSP->GetCommandBuffer(FPGA_MIXING_MATRIX);
        mWords += ring.TotalCommands();
        while (ring.BufferNotEmpty())
            mFDSP->SendAtomicTransaction(FPGA_MIXING_MATRIX);
    }

private:
    std::unique_ptr<cNonVolatileStorageManager> mStore;
    cRoravAzuSceneSafesOrRecallFilter mRecall;
    cRoravAzuSceneSafesOrRecallFilter mUpdate;
    cCaptureUSBDevice mDevice;
    cUSBManager mManager{"/dev/bench", "Version 1.2", &mDevice};
    std::unique_ptr<cUSBDriverFDSP> mFDSP;
    std::unique_ptr<cFPGAMixer> mMatrix;
    long mWords = 0;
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
