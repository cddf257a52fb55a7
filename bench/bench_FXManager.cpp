// An FX slot's parameter flow and program loads on the FX DSP's capture device: one
// parameter message to the coefficient writes of the next tick, and sixteen slots changing
// program together (ticks until all are idle again, writes sent). The FX clock is set, so a
// whole load runs without waiting.
#include "Syscall.h"
#include "VQNetMethods.h"
#include "cCaptureUSBDevice.h"
#include "cFPGAFxChannelProc.h"
#include "cFXClock.h"
#include "cFXManagerDriver.h"
#include "cFXManagerNetObject.h"
#include "cNonVolatileStorageManager.h"
#include "cTestDataFolder.h"
#include "cUSBDriverFDSP.h"
#include "cUSBManager.h"
#include "cZorvelFDSPFx.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
qint64 gNow = 0;
qint64 BenchClock()
{
    return gNow;
}

// The control-bus writes of one frame: a pattern write carries (address, word) pairs after
// its chip-select byte and header; a burst is counted as one.
size_t WritesIn(const std::vector<UBYTE>& packet)
{
    const size_t at = 11;
    if (packet.size() < at + 2 || packet[2] != 0x02)
        return 0;
    if ((packet[at] & 3) != 3)
        return 1;
    const size_t bytes = ((packet[at] >> 2) & 7) + 1;
    return (packet.size() - at - 2) / (2 + bytes);
}

// Sixteen slots, four on each of four FX DSPs, as the audio core builds them.
class cFXBench
{
public:
    cFXBench()
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
        cFXClock::SetClock(&BenchClock);
        mStore = std::make_unique<cNonVolatileStorageManager>(mFolder.FilePath("FX SRAM"),
                                                              cNonVolatileStorageManager::AUDIO_CORE_SRAM_SIZE, true,
                                                              true);
        mDriver = std::make_unique<cUSBDriverFDSP>(nullptr);
        mProc = std::make_unique<cFPGAFxChannelProc>(*mDriver);
        for (UBYTE k = 0; k < 4; ++k)
            mDSPs.push_back(std::make_unique<cZorvelFDSPFx>(2, 2, FDSP::TM_QUEUED, 512, 32768, &mManager, true, k));
        for (UBYTE slot = 0; slot < 16; ++slot)
            mSlots.push_back(std::make_unique<cFXManagerDriver>(slot % 4, nullptr, *mStore, nullptr,
                                                                mDSPs[slot / 4].get(), slot / 4, mProc.get()));
        Settle();
    }
    ~cFXBench()
    {
        mSlots.clear();
        mDSPs.clear();
        mProc.reset();
        mDriver.reset();
        mStore.reset();
        cFXClock::SetClock(nullptr);
        UninitialiseSyscall();
    }
    // One tick of every slot, then every DSP's queue drained; the writes sent are counted.
    void Tick()
    {
        for (auto& slot : mSlots)
            slot->GetNetObject()->ActionTick();
        for (auto& dsp : mDSPs)
            while (dsp->DoNextTransaction())
            {
            }
        for (const std::vector<UBYTE>& packet : mDevice.mPackets)
            mWrites += WritesIn(packet);
        mDevice.mPackets.clear();
        gNow += 20;
    }
    bool Idle() const
    {
        for (const auto& slot : mSlots)
        {
            const cFXManagerNetObject& object = *slot->GetNetObject();
            if (object.GetVQFXProgramState() != cFXManager::PROGRAM_IDLE ||
                object.GetCodeLoadState() != cFXManager::CODE_LOAD_IDLE || object.IsProgramChangeRequested())
                return false;
        }
        return true;
    }
    int Settle()
    {
        int ticks = 0;
        do
        {
            Tick();
            ++ticks;
        } while (!Idle() && ticks < 1000);
        return ticks;
    }
    void SendStatus(cFXManagerNetObject& object, UWORD program)
    {
        cVQNetMessage message(cFXManagerNetObject::STATUS_LENGTH);
        object.CreateStatusMessage(message);
        message.SetDataBufferUWORD(program, 2);
        message.mMethod = M_ALL_SET_CURRENT_STORE;
        object.EntrypointMessage(message);
    }

    cTestDataFolder mFolder;
    cCaptureUSBDevice mDevice;
    cUSBManager mManager{"/dev/bench", "v", &mDevice};
    std::unique_ptr<cNonVolatileStorageManager> mStore;
    std::unique_ptr<cUSBDriverFDSP> mDriver;
    std::unique_ptr<cFPGAFxChannelProc> mProc;
    std::vector<std::unique_ptr<cZorvelFDSPFx>> mDSPs;
    std::vector<std::unique_ptr<cFXManagerDriver>> mSlots;
    size_t mWrites = 0;
};
} // namespace

// "SDRAMStart" toggled by message on a slot running the SDRAM test, to the next tick's two
// coefficient writes.
static void BM_FXParameterToDriverWrites(benchmark::State& state)
{
    cFXBench bench;
    cFXManagerNetObject& slot = *bench.mSlots[0]->GetNetObject();
    bench.SendStatus(slot, FX_PROGRAM_SDRAM_TEST);
    bench.Settle();
    cVQNetMessage message(2);
    message.mMethod = cFXManagerNetObject::P_VALUE;
    UWORD value = 0x8000;
    bench.mWrites = 0;
    for (auto _ : state)
    {
        value = value == 0x8000 ? 0x8010 : 0x8000;
        message.SetLength(2);
        message.SetDataBufferUWORD(value, 0);
        message.mMethod = cFXManagerNetObject::P_VALUE;
        slot.EntrypointMessage(message);
        bench.Tick();
    }
    state.counters["writes/change"] =
        benchmark::Counter(static_cast<double>(bench.mWrites), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FXParameterToDriverWrites)->Unit(benchmark::kMicrosecond);

// Every slot changes program at once: the ticks until all are idle with their outputs
// restored, and the writes sent on the way.
static void BM_FXSixteenSlotsChangeProgram(benchmark::State& state)
{
    cFXBench bench;
    UWORD program = FX_PROGRAM_EMPTY_RACK;
    long ticks = 0;
    bench.mWrites = 0;
    for (auto _ : state)
    {
        program = program == FX_PROGRAM_EMPTY_RACK ? FX_PROGRAM_SDRAM_TEST : FX_PROGRAM_EMPTY_RACK;
        for (auto& slot : bench.mSlots)
            bench.SendStatus(*slot->GetNetObject(), program);
        ticks += bench.Settle();
    }
    state.counters["ticks/change"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
    state.counters["writes/change"] =
        benchmark::Counter(static_cast<double>(bench.mWrites), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FXSixteenSlotsChangeProgram)->Unit(benchmark::kMillisecond);
