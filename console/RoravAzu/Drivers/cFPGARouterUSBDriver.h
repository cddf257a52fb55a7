#pragma once
// Channel-routing driver of an FPGA router on a port-B card. It keeps its channel count and
// configuration and lays sequence tables out across SPI frames; on this system it sends
// none of its transfers.
//
// Thread rules: message thread, as the card that owns it.
#include "cUSBDriverBase.h"

#include <cstddef>
#include <vector>

class cFPGARouterUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE PRIORITY = 32;
    static constexpr size_t FRAME_LENGTH = 522;
    static constexpr size_t FIRST_ENTRY_BYTE = 14;
    static constexpr size_t CONTINUATION_PAYLOAD = 512;

    cFPGARouterUSBDriver(cUSBManager* manager, UWORD channels, UBYTE configuration1, UBYTE configuration2,
                         UWORD value, bool header, UBYTE configuration3);
    ~cFPGARouterUSBDriver() override;

    // An index at or above the channel count is traced; nothing is written either way.
    void WriteChannelMap(UWORD index, ULONG value);
    // Lays the table's two-byte entries out across frames; answers the number of frames.
    size_t UpdateSequenceRAM(const std::vector<UWORD>& table);
    void RunTransaction() {}
    void WriteCoeffRAM() {}
    bool USBSetup() override { return false; }
    void USBReturn() override {}

    UBYTE GetHeaderLength() const { return mHeaderLength; }
    bool IsFrameAligned() const { return mFrameAligned; }

private:
    UWORD mChannels;
    UBYTE mConfiguration1;
    UBYTE mConfiguration2;
    UWORD mValue;
    bool mHeader;
    UBYTE mConfiguration3;
    UBYTE mHeaderLength;
    bool mFrameAligned;
};
