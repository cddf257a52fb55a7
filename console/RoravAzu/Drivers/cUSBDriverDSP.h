#pragma once
// Driver of two plain DSPs on the rack's device: one ring of {command, data} pairs per DSP
// and one 26-byte frame per transfer carrying one command for each. A command word with bit
// 0x200000 asks its DSP for a data word back. No engine object creates one.
//
// Thread rules: SetDSPCommand on the message thread; the transfer runs inside a cycle; the
// recursive mutex serialises both.
#include "cUSBDriverBase.h"

#include <QMutex>

#include <cstddef>
#include <vector>

class cUSBDriverDSP : public cUSBDriverBase
{
public:
    static constexpr UBYTE PRIORITY = 16;
    static constexpr UBYTE NUMBER_OF_DSPS = 2;
    static constexpr UWORD RING_SIZE = 16384;
    static constexpr ULONG READ_BACK_BIT = 0x200000;
    static constexpr size_t FRAME_LENGTH = 26;

    cUSBDriverDSP(cUSBManager* manager, UBYTE deviceNumber);
    ~cUSBDriverDSP() override;

    // Appended while online; a DSP index above 1 or a full ring is refused with a trace.
    void SetDSPCommand(ULONG command, ULONG data, UBYTE dsp);
    // Builds (and with a device writes) the next frame; false when neither ring has work.
    bool CheckDSPCommandBuffers();
    void ExtractDSPCommandBuffer();
    ULONG GetDSPData(UBYTE dsp) const;

    bool USBSetup() override { return false; }
    void USBReturn() override { ExtractDSPCommandBuffer(); }
    void SetOffline(bool offline) override;

    const std::vector<UBYTE>& GetLastFrame() const { return mFrame; }
    UWORD Pending(UBYTE dsp) const;

private:
    struct sCommand
    {
        ULONG mCommand;
        ULONG mData;
    };
    static UWORD Next(UWORD index) { return static_cast<UWORD>((index + 1) % RING_SIZE); }

    mutable QMutex mMutex;
    UBYTE mDeviceNumber;
    std::vector<sCommand> mRings[NUMBER_OF_DSPS];
    UWORD mWriteIndex[NUMBER_OF_DSPS];
    UWORD mReadIndex[NUMBER_OF_DSPS];
    bool mSending[NUMBER_OF_DSPS];
    bool mReadExpected[NUMBER_OF_DSPS];
    ULONG mLastRead[NUMBER_OF_DSPS];
    bool mReplyExpected;
    bool mOnline;
    std::vector<UBYTE> mFrame;
};
