#include "cFPGAMonitorProc.h"

namespace
{
const cFPGAAudioProc::sConstant CONSTANTS[] = {
    {0xE000, 0x40000000}, {0xE003, 0x20000000}, {0xE004, 0x08000000}, {0xE001, 0xC0000000}, {0xE002, 0},
    {0xE005, 0x10000000}, {0xE009, 0x00100000}, {0xE008, 0x80},       {0xE007, 0x0100},     {0xE006, 0x0200},
};
} // namespace

cFPGAMonitorProc::cFPGAMonitorProc(cUSBDriverFDSP& driver) : cFPGAAudioProc(driver, FPGA_MONITOR_PROCESSOR, 0)
{
    LoadProcessor(PROGRAM_NAME);
    WriteConstants(CONSTANTS);
}

std::array<UWORD, 6> cFPGAMonitorProc::GetSigGenParameterList(UBYTE n)
{
    return {At(n, 80), At(n, 81), At(n, 83), At(n, 85), At(n, 90), At(n, 84)};
}

void cFPGAMonitorProc::SetMonitorPFLUtilityCoef(UBYTE n, UWORD offset, ULONG coefficient)
{
    WriteCoefficientMemory(At(n, offset), coefficient);
}
