#include "cFPGADynProc.h"

namespace
{
const cFPGAAudioProc::sConstant CONSTANTS[] = {
    {0xE000, 0x10000000}, {0xE003, 0x08000000}, {0xE004, 0x02000000}, {0xE001, 0xF0000000}, {0xE002, 0},
    {0xE00C, 0x10},       {0xE006, 0x04000000}, {0xE007, 0x40000000}, {0xE00A, 0x0FEAB8DD}, {0xE012, 0x13FF},
    {0xE017, 0x008E38E0}, {0xE018, 0x0F71C720}, {0xE00B, 0x084A},     {0xE00D, 0xFFE4BDA7}, {0xE00E, 0x0439AB40},
    {0xE00F, 0xFD156540}, {0xE010, 0x00E0A540}, {0xE013, 0x0FFFEF40}, {0xE014, 0x0FFBB960}, {0xE015, 0x07D3ED00},
    {0xE016, 0x02162860}, {0xE011, 0xFB651392}, {0xE008, 0x10},       {0xE009, 0x30},
};
} // namespace

cFPGADynProc::cFPGADynProc(cUSBDriverFDSP& driver)
    : cFPGAAudioProc(driver, FPGA_DYNAMICS_PROCESSOR, NUMBER_OF_UNITS), mUnitTables()
{
    for (UBYTE n = 0; n < NUMBER_OF_UNITS; ++n)
        FillUnitAddressTable(GetChannelBaseAddress(n), mUnitTables[n]);
    LoadProcessor(PROGRAM_NAME);
    WriteConstants(CONSTANTS);
    WriteMathsLookupTable();
}

void cFPGADynProc::FillUnitAddressTable(UWORD base, tUnitAddressTable& table)
{
    size_t entry = 0;
    const auto add = [&](int offset) { table[entry++] = static_cast<UWORD>(base + offset); };
    for (int k = 0; k < 26; ++k)
        add(k < 12 ? 104 + 5 * k : k < 16 ? 105 + 5 * k : 117 + 5 * k);
    for (int offset = 0; offset <= 103; ++offset)
        add(offset);
    for (int offset = 189; offset <= 196; ++offset)
        add(offset);
    for (int offset : {164, 185, 188, 187, 186})
        add(offset);
}
