#pragma once
// Front end of the delay unit (processor 4): 160 delay lines, one delay word each. It
// sends no microcode or program.
//
// Thread rules: message thread, as the front ends.
#include "VQTypes.h"

class cUSBDriverFDSP;

class cFPGADelayUnit
{
public:
    static constexpr UWORD NUMBER_OF_LINES = 160;
    static constexpr UWORD NO_LINE_ADDRESS = 256;
    static constexpr UWORD BLOCK_SIZE = 64;

    explicit cFPGADelayUnit(cUSBDriverFDSP& driver) : mDriver(driver) {}

    static UWORD GetChannelAddress(UWORD line);
    // The largest delay of the line's address block.
    static ULONG GetDelayLimit(UWORD line);
    // A line of 160 or above, or a delay beyond its block's limit, is traced and not written.
    void WriteDelayAmount(UWORD line, ULONG samples);
    void StartSDRAMInitSequence();

private:
    cUSBDriverFDSP& mDriver;
};
