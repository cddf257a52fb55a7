#include "cFPGADelayUnit.h"

#include "DebugTrace.h"
#include "cUSBDriverFDSP.h"

UWORD cFPGADelayUnit::GetChannelAddress(UWORD line)
{
    if (line < 96)
        return line;
    if (line < 128)
        return static_cast<UWORD>(line + 32);
    if (line < NUMBER_OF_LINES)
        return static_cast<UWORD>(line + 64);
    return NO_LINE_ADDRESS;
}

ULONG cFPGADelayUnit::GetDelayLimit(UWORD line)
{
    return GetChannelAddress(line) / BLOCK_SIZE < 2 ? 32767 : 65535;
}

void cFPGADelayUnit::WriteDelayAmount(UWORD line, ULONG samples)
{
    if (line >= NUMBER_OF_LINES)
    {
        DEBUG_ERR("ChannelNumber out of range");
        return;
    }
    if (samples > GetDelayLimit(line))
    {
        DEBUG_ERR("Delay value too high");
        return;
    }
    mDriver.SetDSPCommand(FPGA_DELAY_PROCESSOR, GetChannelAddress(line), &samples, 1);
}

void cFPGADelayUnit::StartSDRAMInitSequence()
{
    const ULONG zero = 0;
    mDriver.SetDSPCommand(FPGA_DELAY_PROCESSOR, 0xE000, &zero, 1);
}
