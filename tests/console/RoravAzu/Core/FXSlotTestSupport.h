#pragma once
// One FX slot as the audio core builds it, on a memory image of its own: its FX DSP on a
// capture device, the FX channel processor on the recording DSP driver, the global tap
// tempo, and the FX clock set by the test. Each Tick() runs the slot's tick at the set
// time, drains the FX DSP's command queue into that tick's record and moves the clock on
// 20 ms.
#include "FXDSPCapture.h"
#include "ProcessingTestSupport.h"

#include "cFPGAFxChannelProc.h"
#include "cFXClock.h"
#include "cFXGlobalTapTempo.h"
#include "cFXManagerDriver.h"
#include "cFXManagerNetObject.h"
#include "cZorvelFDSPFx.h"

#include <map>

class FXSlotTest : public ProcessingTest, protected cFXDSPCapture
{
protected:
    static constexpr qint64 TICK_MS = 20;
    using tBusWrite = cFXDSPCapture::sBusWrite;

    static qint64& Clock()
    {
        static qint64 now = 0;
        return now;
    }
    static qint64 Now() { return Clock(); }

    void SetUp() override
    {
        ProcessingTest::SetUp();
        Clock() = 1000000;
        cFXClock::SetClock(&FXSlotTest::Now);
        mProc = std::make_unique<cFPGAFxChannelProc>(mWriter.Driver());
        mDSP = std::make_unique<cZorvelFDSPFx>(2, 2, FDSP::TM_QUEUED, 512, 32768, &mManager, true, 0);
        mDevice.mPackets.clear();
        mWriter.Writes().clear();
    }
    void TearDown() override
    {
        mSlot.reset();
        mTap.reset();
        mDSP.reset();
        mProc.reset();
        cFXClock::SetClock(nullptr);
        ProcessingTest::TearDown();
    }

    // The global tap tempo and slot `fxNum` of FX DSP `dspIndex`, A and B subscribed to every
    // parameter; the start-up writes are dropped.
    void Build(UBYTE fxNum = 0, cMonitorManager* monitor = nullptr)
    {
        mTap = std::make_unique<cFXGlobalTapTempo>(nullptr, cFXGlobalTapTempo::OBJECT_NAME, *mStore);
        mSlot = std::make_unique<cFXManagerDriver>(fxNum, mTap.get(), *mStore, monitor, mDSP.get(), 0, mProc.get());
        for (UWORD p = cFXManagerNetObject::P_PROGRAM; p <= cFXManagerNetObject::P_STATUS; ++p)
        {
            Post(Subscription(Slot().GetHandle(), mA->GetHandle(), p, p));
            Post(Subscription(Slot().GetHandle(), mB->GetHandle(), p, p));
        }
        Pump();
        ClearReceived();
    }
    // Destroys the slot and the tap tempo and reopens the image as the next start finds it.
    void Rebuild()
    {
        mSlot.reset();
        mTap.reset();
        OpenImage();
        Build();
    }
    cFXManagerNetObject& Slot() { return *mSlot->GetNetObject(); }

    void Tick()
    {
        Slot().ActionTick();
        Pump();
        Drain(*mDSP);
        for (const tBusWrite& write : PatternWrites())
            mBus[mTicks].push_back(write);
        for (const cFrontEndRecorder::sWrite& write : mWriter.Commands())
            if (write.mProcessor == FPGA_FX_CHANNEL_PROCESSOR)
                mChannel[mTicks].push_back({write.mAddress, write.mWord});
        mWriter.Writes().clear();
        ++mTicks;
        Clock() += TICK_MS;
    }
    // Ticks until the slot is idle with its outputs restored (at most `limit` ticks).
    int TickUntilSettled(int limit = 200)
    {
        const int start = mTicks;
        do
            Tick();
        while (mTicks - start < limit && (Slot().GetVQFXProgramState() != cFXManager::PROGRAM_IDLE ||
                                          Slot().GetCodeLoadState() != cFXManager::CODE_LOAD_IDLE));
        return mTicks - start;
    }
    void ClearRecords()
    {
        mBus.clear();
        mChannel.clear();
    }
    // The FX DSP coefficient writes of a tick (flags and the run register left out).
    std::vector<tBusWrite> Coefficients(int tick) const
    {
        std::vector<tBusWrite> result;
        const auto found = mBus.find(tick);
        if (found != mBus.end())
            for (const tBusWrite& write : found->second)
                if (write.mAddress < cFDSP::CONSTANTS_BASE)
                    result.push_back(write);
        return result;
    }

    void SendValue(UBYTE slot, UWORD value)
    {
        Send(Slot(), *mA, static_cast<UWORD>(cFXManagerNetObject::P_VALUE + slot), Word(value));
    }
    // A status block of this form with every parameter word given.
    static std::vector<UBYTE> Status(UWORD program, const std::string& name = "Slot", UWORD wet = 0x8000,
                                     UWORD dry = 0x8000, const std::vector<UWORD>& values = {})
    {
        std::vector<UBYTE> bytes = {5, 1};
        AppendWord(bytes, program);
        for (size_t k = 0; k < 19; ++k)
            bytes.push_back(k < name.size() ? static_cast<UBYTE>(name[k]) : 0);
        AppendWord(bytes, wet);
        AppendWord(bytes, dry);
        for (size_t i = 0; i < 72; ++i)
            AppendWord(bytes, i < values.size() ? values[i] : 0);
        return bytes;
    }
    static std::vector<UWORD> Words(const std::vector<cVQNetMessage>& messages)
    {
        std::vector<UWORD> words;
        for (const cVQNetMessage& message : messages)
            words.push_back(message.GetLength() >= 2 ? message.GetDataBufferUWORD(0) : 0xDEAD);
        return words;
    }

    std::unique_ptr<cFPGAFxChannelProc> mProc;
    std::unique_ptr<cZorvelFDSPFx> mDSP;
    std::unique_ptr<cFXGlobalTapTempo> mTap;
    std::unique_ptr<cFXManagerDriver> mSlot;
    int mTicks = 0;
    std::map<int, std::vector<tBusWrite>> mBus;
    std::map<int, std::vector<std::pair<UWORD, ULONG>>> mChannel;
};
