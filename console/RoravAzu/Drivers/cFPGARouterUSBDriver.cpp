#include "cFPGARouterUSBDriver.h"

#include "DebugTrace.h"

cFPGARouterUSBDriver::cFPGARouterUSBDriver(cUSBManager* manager, UWORD channels, UBYTE configuration1,
                                           UBYTE configuration2, UWORD value, bool header, UBYTE configuration3)
    : cUSBDriverBase(manager), mChannels(channels), mConfiguration1(configuration1), mConfiguration2(configuration2),
      mValue(value), mHeader(header), mConfiguration3(configuration3), mHeaderLength(static_cast<UBYTE>(4 + header)),
      mFrameAligned(true)
{
    AddDriver(PRIORITY, 0);
}

cFPGARouterUSBDriver::~cFPGARouterUSBDriver()
{
    RemoveDriver();
}

void cFPGARouterUSBDriver::WriteChannelMap(UWORD index, ULONG)
{
    if (index >= mChannels)
        DEBUG_ERR("WriteChannelMap Index %d out of range.", index);
}

size_t cFPGARouterUSBDriver::UpdateSequenceRAM(const std::vector<UWORD>& table)
{
    // Start: entries from byte 14 (+1 with the header) to 521 at most; middle and end frames
    // carry 512 bytes of entries each.
    const size_t firstBytes = FRAME_LENGTH - (FIRST_ENTRY_BYTE + (mHeader ? 1 : 0));
    size_t bytes = table.size() * 2;
    size_t frames = 1;
    size_t inFrame = bytes < firstBytes ? bytes : firstBytes;
    bytes -= inFrame;
    while (bytes)
    {
        inFrame = bytes < CONTINUATION_PAYLOAD ? bytes : CONTINUATION_PAYLOAD;
        bytes -= inFrame;
        ++frames;
    }
    mFrameAligned = inFrame % 2 == 0;
    return frames;
}
