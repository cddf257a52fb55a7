#pragma once
// Front end of the dynamics processor (processor 3): 32 units of 256 addresses, 32 flag
// words, and per unit the 143-entry address table that the dynamics-unit drivers read.
//
// Thread rules: as cFPGAAudioProc.
#include "cFPGAAudioProc.h"

#include <array>

class cFPGADynProc : public cFPGAAudioProc
{
public:
    static constexpr UBYTE NUMBER_OF_UNITS = 32;
    static constexpr UWORD UNIT_STRIDE = 256;
    static constexpr size_t UNIT_TABLE_ENTRIES = 143;
    static constexpr const char* PROGRAM_NAME = "DynamicsProcessorProgram.bin";
    using tUnitAddressTable = std::array<UWORD, UNIT_TABLE_ENTRIES>;

    explicit cFPGADynProc(cUSBDriverFDSP& driver);

    void WriteMathsLookupTable() override { WriteDefaultMathsLookupTable(); }

    static UWORD GetChannelBaseAddress(UBYTE n) { return static_cast<UWORD>(n * UNIT_STRIDE); }
    // Null above unit 31.
    const tUnitAddressTable* GetUnitAddressTable(UBYTE n) const
    {
        return n < NUMBER_OF_UNITS ? &mUnitTables[n] : nullptr;
    }
    static UWORD GetListenUnitPtr(UBYTE n) { return static_cast<UWORD>(n + 29); }
    static UWORD GetListenPointPtr(UBYTE n) { return static_cast<UWORD>(n + 25); }

    static void FillUnitAddressTable(UWORD base, tUnitAddressTable& table);

private:
    std::array<tUnitAddressTable, NUMBER_OF_UNITS> mUnitTables;
};
