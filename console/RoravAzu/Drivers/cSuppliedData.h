#pragma once
// Fixed payloads that the boards are loaded with (processor microcode and programs, FPGA
// images) are data supplied with the program, not part of its source. They are read from
// the "FPGA" folder of the factory-data folder; a missing or short file gives zeros of the
// expected length, reported once per name, and such a stand-in is never sent to an open
// device.
//
// Thread rules: any thread; the once-only report is guarded.
#include "VQTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct sSuppliedData
{
    std::vector<UBYTE> mBytes;
    bool mPresent = false; // false: zeros stand in
};

class cSuppliedData
{
public:
    static constexpr const char* FOLDER = "FPGA";

    static sSuppliedData Load(const char* name, size_t length);
    // A program of `words` 48-bit words, stored as 6 bytes each, most significant first.
    static std::vector<uint64_t> LoadProgram(const char* name, size_t words, bool& present);
};
