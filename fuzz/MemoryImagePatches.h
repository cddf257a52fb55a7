#pragma once
// The memory-image fuzz target's input form, shared with the seed writer: a list of
// patches laid over a good image of the rack engine, each
//   offset (3 bytes, big-endian, modulo the part of the image the engine uses)
//   length (1 byte)
//   bytes  (that many, fewer at the end of input)
#include <cstdint>
#include <vector>

namespace nMemoryImagePatches
{
inline void Append(std::vector<uint8_t>& out, uint32_t offset, const std::vector<uint8_t>& bytes)
{
    out.push_back(static_cast<uint8_t>(offset >> 16));
    out.push_back(static_cast<uint8_t>(offset >> 8));
    out.push_back(static_cast<uint8_t>(offset));
    out.push_back(static_cast<uint8_t>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.begin() + (bytes.size() < 256 ? bytes.size() : 255));
}
} // namespace nMemoryImagePatches
