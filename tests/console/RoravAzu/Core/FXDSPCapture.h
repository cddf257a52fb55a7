#pragma once
// An FX DSP's SPI link on a capture device, and the control-bus pattern writes read back out
// of the frames it sent: what the FX FPGA receives once the command queue has been drained.
#include "cCaptureUSBDevice.h"
#include "cFDSPFx.h"
#include "cUSBManager.h"

#include <gtest/gtest.h>

#include <vector>

class cFXDSPCapture
{
public:
    static constexpr size_t HEADER = 10;

    // One control-bus write as the FX FPGA receives it.
    struct sBusWrite
    {
        UWORD mAddress;
        uint64_t mValue;
        UBYTE mBytes;
        bool operator==(const sBusWrite& other) const
        {
            return mAddress == other.mAddress && mValue == other.mValue && mBytes == other.mBytes;
        }
    };

    static void Drain(cFDSPFx& dsp)
    {
        for (int i = 0; i < 100000 && dsp.DoNextTransaction(); ++i)
        {
        }
        ASSERT_TRUE(dsp.IsCommandQueueEmpty());
    }
    // The pattern writes of every frame sent since the last call.
    std::vector<sBusWrite> PatternWrites()
    {
        std::vector<sBusWrite> writes;
        for (const std::vector<UBYTE>& packet : mDevice.mPackets)
        {
            const size_t at = HEADER + mPrefix;
            if (packet.size() < at + 2 || packet[2] != 0x02 || (packet[at] & 3) != 3)
                continue;
            const UBYTE bytes = static_cast<UBYTE>(((packet[at] >> 2) & 7) + 1);
            for (size_t i = at + 2; i + 2 + bytes <= packet.size(); i += 2 + bytes)
            {
                sBusWrite write{static_cast<UWORD>(packet[i] << 8 | packet[i + 1]), 0, bytes};
                for (UBYTE b = 0; b < bytes; ++b)
                    write.mValue = write.mValue << 8 | packet[i + 2 + b];
                writes.push_back(write);
            }
        }
        mDevice.mPackets.clear();
        return writes;
    }
    static std::vector<sBusWrite> WritesTo(const std::vector<sBusWrite>& writes, UWORD address)
    {
        std::vector<sBusWrite> result;
        for (const sBusWrite& write : writes)
            if (write.mAddress == address)
                result.push_back(write);
        return result;
    }

    cCaptureUSBDevice mDevice;
    cUSBManager mManager{"/dev/test", "v", &mDevice};
    size_t mPrefix = 1; // the chip-select byte before each frame's body
};
