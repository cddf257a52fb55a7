#include "USBSPIFrame.h"

namespace nUSBSPIFrame
{
void AppendHeader(std::vector<UBYTE>& frame, size_t count, UBYTE setting, UWORD deviceWord, bool writeOnly)
{
    AppendWord(frame, static_cast<UWORD>(count + HEADER_LENGTH));
    frame.push_back(SPI_TRANSACTION);
    frame.push_back(0x00);
    frame.push_back(0x00);
    AppendWord(frame, static_cast<UWORD>(count));
    frame.push_back(setting);
    frame.push_back(static_cast<UBYTE>((deviceWord >> 8) | (writeOnly ? 1 : 0)));
    frame.push_back(static_cast<UBYTE>(deviceWord));
}

void AppendValue(std::vector<UBYTE>& frame, unsigned long long value, UBYTE bytes)
{
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        frame.push_back(static_cast<UBYTE>(value >> shift));
}
} // namespace nUSBSPIFrame
