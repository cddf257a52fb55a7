#pragma once
// The board's SPI transaction frame, shared by every driver that reaches a device on the
// rack's SPI bus: a big-endian frame length (SPI byte count + 10), the transaction command
// 0x02, two zero bytes, the big-endian SPI byte count, the SPI setting byte and the device
// word (bit 0 of its high byte set for a write-only transaction), then the SPI bytes.
// Transfers longer than one frame continue in frames of [length][0x03][0x00][chunk].
#include "VQTypes.h"

#include <cstddef>
#include <vector>

namespace nUSBSPIFrame
{
const UBYTE SPI_TRANSACTION = 0x02;
const UBYTE SPI_CONTINUATION = 0x03;
const size_t HEADER_LENGTH = 10;
const size_t CONTINUATION_HEADER_LENGTH = 4;
const size_t MAX_FRAME_LENGTH = 522;
const size_t MAX_CONTINUATION_CHUNK = 512;

// The ten header bytes for `count` SPI bytes.
void AppendHeader(std::vector<UBYTE>& frame, size_t count, UBYTE setting, UWORD deviceWord, bool writeOnly);
inline void AppendWord(std::vector<UBYTE>& frame, UWORD value)
{
    frame.push_back(static_cast<UBYTE>(value >> 8));
    frame.push_back(static_cast<UBYTE>(value));
}
// The low `bytes` bytes of `value`, most significant first.
void AppendValue(std::vector<UBYTE>& frame, unsigned long long value, UBYTE bytes);
} // namespace nUSBSPIFrame
