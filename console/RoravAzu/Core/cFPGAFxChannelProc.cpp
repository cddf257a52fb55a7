#include "cFPGAFxChannelProc.h"

namespace
{
const cFPGAAudioProc::sConstant CONSTANTS[] = {
    {0xE000, 0x10000000}, {0xE003, 0x08000000}, {0xE001, 0xF0000000}, {0xE002, 0},
    {0xE007, 0x04000000}, {0xE006, 0x40000000}, {0xE008, 0x20000000},
};

struct sFixedBiquad
{
    UWORD mOffsets[4]; // one per filter chain
    ULONG mWords[cFPGAAudioProc::WORDS_PER_BIQUAD];
};

const sFixedBiquad SEND_RETURN_FILTERS[] = {
    {{8, 23, 61, 76}, {0x03D93E78, 0x000AAB5C, 0x03D93E78, 0xFE2093C6, 0x06EB3A68}},
    {{13, 28, 66, 81}, {0x0404DE68, 0x06992A30, 0x0404DE68, 0xF267B448, 0x06469B28}},
    {{18, 33, 71, 86}, {0x0B53BEF8, 0x05533160, 0x0B53BEF8, 0xF80EF208, 0x06656460}},
};
} // namespace

cFPGAFxChannelProc::cFPGAFxChannelProc(cUSBDriverFDSP& driver) : cFPGAAudioProc(driver, FPGA_FX_CHANNEL_PROCESSOR, 0)
{
    LoadProcessor(PROGRAM_NAME);
    WriteConstants(CONSTANTS);
    WriteSendRtnFilterCoefs();
}

void cFPGAFxChannelProc::WriteSendRtnFilterCoefs()
{
    for (UBYTE c = 0; c < NUMBER_OF_CHANNELS; ++c)
        for (const sFixedBiquad& biquad : SEND_RETURN_FILTERS)
            for (UWORD offset : biquad.mOffsets)
            {
                const ULONG* w = biquad.mWords;
                WriteOneBiquad(At(c, offset), w[0], w[1], w[2], w[3], w[4]);
            }
}
