#pragma once
// The rack's DSP driver and front ends on a capture device, for tests of what the engine
// puts into the processors. The front ends are built on first use (so a test's
// identification decides the mixing matrix's layout) and their start-up commands are
// dropped; Writes() then drains every processor's command ring and keeps each command as
// the ring framed it (processor, address, words), with the matrix words decoded back into
// their input, mix and send-source index.
#include "cCaptureUSBDevice.h"
#include "cFDSPCommandBuffer.h"
#include "cFPGADynProc.h"
#include "cFPGAInputProc.h"
#include "cFPGAMixProc.h"
#include "cFPGAMixer.h"
#include "cFPGAMonitorProc.h"
#include "cUSBDriverFDSP.h"
#include "cUSBManager.h"

#include <memory>
#include <map>
#include <utility>
#include <vector>

class cFrontEndRecorder
{
public:
    enum eOperation
    {
        RCW_DSP_COMMAND,
        RCW_INPUT_MIX,
        RCW_MIX_MIX,
        RCW_LONG_FX_MIX,
        RCW_MIX_DIRECT_OUT,
    };
    struct sWrite
    {
        eOperation mOperation;
        UWORD mAddress;     // processor address, or the source (input, FX return, mix)
        UBYTE mDestination; // mix number where there is one
        ULONG mWord;        // the first word (a matrix word without its send source index)
        ULONG mSendSourceIndex;
        eFPGAProcessors mProcessor;
        std::vector<ULONG> mWords; // every word of the command
        UWORD mCommandAddress = 0; // the address as the ring holds it
    };

    cFrontEndRecorder() = default;
    // Reads the rings of an engine's own driver (its device must be a capture device to
    // hold commands); nothing already written is dropped.
    cFrontEndRecorder(cUSBDriverFDSP& driver, cFPGAMixer& mixer) : mDriver(&driver), mMixer(&mixer) {}

    cFPGAMixer& Mixer() { return Build().mMixer; }
    cFPGAInputProc& Input() { return Build().mInput; }
    cFPGAMixProc& Mix() { return Build().mMix; }
    cFPGADynProc& Dynamics() { return Build().mDynamics; }
    cFPGAMonitorProc& Monitor() { return Build().mMonitor; }
    cUSBDriverFDSP& Driver() { return Build().mDriver; }
    cCaptureUSBDevice& Device() { return mDevice; }

    // Every command written since the front ends were built or the list was cleared.
    std::vector<sWrite>& Writes() const
    {
        if (mParts || mDriver)
            for (UBYTE p = 0; p < cUSBDriverFDSP::NUMBER_OF_PROCESSORS; ++p)
                Drain(static_cast<eFPGAProcessors>(p));
        return mWrites;
    }
    // The last matrix word written for each (source, destination) by one kind of write.
    std::map<std::pair<int, int>, ULONG> LastWords(eOperation operation) const
    {
        std::map<std::pair<int, int>, ULONG> result;
        for (const sWrite& write : Writes())
            if (write.mOperation == operation)
                result[{write.mAddress, write.mDestination}] = write.mWord;
        return result;
    }
    // The commands that are not matrix or direct-out words, in order.
    std::vector<sWrite> Commands() const
    {
        std::vector<sWrite> result;
        for (const sWrite& write : Writes())
            if (write.mOperation == RCW_DSP_COMMAND)
                result.push_back(write);
        return result;
    }

private:
    struct sParts
    {
        explicit sParts(cUSBManager& manager)
            : mDriver(&manager), mMixer(mDriver), mMix(mDriver), mInput(mDriver), mDynamics(mDriver), mMonitor(mDriver)
        {
        }
        cUSBDriverFDSP mDriver;
        cFPGAMixer mMixer;
        cFPGAMixProc mMix;
        cFPGAInputProc mInput;
        cFPGADynProc mDynamics;
        cFPGAMonitorProc mMonitor;
    };

    sParts& Build()
    {
        if (!mParts)
        {
            mParts = std::make_unique<sParts>(mManager);
            mDriver = &mParts->mDriver;
            mMixer = &mParts->mMixer;
            Writes();
            mWrites.clear();
        }
        return *mParts;
    }

    void Drain(eFPGAProcessors processor) const
    {
        cFDSPCommandBuffer& ring = *mDriver->GetCommandBuffer(processor);
        while (ring.BufferNotEmpty())
        {
            const UWORD address = ring.GetOutFDSPCommandAddress();
            sWrite write{RCW_DSP_COMMAND, address, 0, 0, 0, processor, {}};
            for (UBYTE i = 0; i < ring.GetOutFDSPCommandNumSequentialDataWrites(); ++i)
                write.mWords.push_back(ring.GetOutFDSPCommandData(i));
            if (!write.mWords.empty())
                write.mWord = write.mWords[0];
            ring.OutFDSPCommandSent();
            Decode(write);
            write.mCommandAddress = address;
            mWrites.push_back(write);
        }
    }

    void Decode(sWrite& write) const
    {
        if (write.mWords.size() != 1)
            return;
        if (write.mProcessor == FPGA_MIX_PROCESSOR && write.mAddress % cFPGAMixProc::MIX_STRIDE == 203)
        {
            write.mOperation = RCW_MIX_DIRECT_OUT;
            write.mAddress = static_cast<UWORD>(write.mAddress / cFPGAMixProc::MIX_STRIDE);
            return;
        }
        if (write.mProcessor != FPGA_MIXING_MATRIX)
            return;
        const cFPGAMixer& mixer = *mMixer;
        const ULONG line = write.mAddress >> cFPGAMixer::ADDRESS_SHIFT;
        const UBYTE slot = write.mAddress & 7;
        const ULONG rows = mixer.GetRowCount();
        const auto mixAt = [&](ULONG row) -> int {
            for (UBYTE mix = 0; mix < mixer.GetMixCount(); ++mix)
                if (mixer.GetMixRow(mix) == row && mixer.GetMixSlot(mix) == slot)
                    return mix;
            return -1;
        };
        const ULONG word = write.mWord;
        int mix = -1;
        if (line < rows * 96 && (mix = mixAt(line / 96)) >= 0)
            write = {RCW_INPUT_MIX, static_cast<UWORD>(line % 96), static_cast<UBYTE>(mix), word >> 4, word & 15,
                     FPGA_MIXING_MATRIX, write.mWords};
        else if (line >= rows * 96 && line < rows * 128 && (mix = mixAt((line - rows * 96) / 32)) >= 0)
            write = {RCW_LONG_FX_MIX, static_cast<UWORD>((line - rows * 96) % 32), static_cast<UBYTE>(mix), word >> 4,
                     0, FPGA_MIXING_MATRIX, write.mWords};
        else if (line >= rows * 128 && line < mixer.GetListenMatrixBase() && mixer.GetMixCount() &&
                 (mix = mixAt((line - rows * 128) / mixer.GetMixCount())) >= 0)
            write = {RCW_MIX_MIX, static_cast<UWORD>((line - rows * 128) % mixer.GetMixCount()),
                     static_cast<UBYTE>(mix), word >> 4, word & 15, FPGA_MIXING_MATRIX, write.mWords};
    }

    cCaptureUSBDevice mDevice;
    cUSBManager mManager{"/dev/test", "Version 1.2", &mDevice};
    std::unique_ptr<sParts> mParts;
    cUSBDriverFDSP* mDriver = nullptr;
    cFPGAMixer* mMixer = nullptr;
    // Filled as the rings are read, which a const reader may do.
    mutable std::vector<sWrite> mWrites;
};
