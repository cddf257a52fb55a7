#include "cFPGAMixProc.h"

#include "DebugTrace.h"
#include "cFPGAInputProc.h"

namespace
{
const cFPGAAudioProc::sConstant CONSTANTS[] = {
    {0xE000, 0x10000000}, {0xE001, 0xF0000000}, {0xE002, 0},          {0xE008, 0x10},       {0xE005, 0x04000000},
    {0xE013, 0x40000000}, {0xE018, 0x00100000}, {0xE019, 0x0100},     {0xE014, 0x40},       {0xE015, 0x50},
    {0xE016, 0x08E0},     {0xE017, 0x10},       {0xE003, 0x08000000}, {0xE006, 0x02000000}, {0xE007, 0x084A},
    {0xE009, 0xFFE4BDA8}, {0xE00A, 0x0439AB40}, {0xE00B, 0xFD156540}, {0xE00C, 0x00E0A540}, {0xE00F, 0x0FFFEF40},
    {0xE010, 0x0FFBB960}, {0xE011, 0x07D3ED00}, {0xE012, 0x02162860}, {0xE00D, 0x0500},     {0xE00E, 0xFF4FFFFF},
};
const UWORD SEND_SOURCE_CONSTANTS = 0x14;
const ULONG SEND_SOURCE_VALUES[cFPGAMixProc::NUMBER_OF_SEND_SOURCE_POINTS] = {64, 80, 368, 1888, 2272, 16};
// The mix compressor's addresses lie this far beyond the input compressor's.
const UWORD COMPRESSOR_OFFSET = 110;
const size_t COMPRESSOR_PLAIN_ENTRY = 24;
const UWORD MIX_COMPRESSOR_PLAIN_VALUE = 2;
} // namespace

cFPGAMixProc::cFPGAMixProc(cUSBDriverFDSP& driver)
    : cFPGAAudioProc(driver, FPGA_MIX_PROCESSOR, NUMBER_OF_MIXES)
{
    LoadProcessor(PROGRAM_NAME);
    WriteConstants(CONSTANTS);
}

std::array<UWORD, 28> cFPGAMixProc::GetCompParameterBase(UBYTE n)
{
    const std::array<UWORD, 28> input = cFPGAInputProc::GetCompParameterList(0);
    std::array<UWORD, 28> list{};
    for (size_t i = 0; i < list.size(); ++i)
        list[i] = At(n, static_cast<UWORD>(input[i] + COMPRESSOR_OFFSET));
    list[COMPRESSOR_PLAIN_ENTRY] = MIX_COMPRESSOR_PLAIN_VALUE;
    return list;
}

void cFPGAMixProc::SetMixDirectOutCoefficient(UBYTE n, ULONG coefficient)
{
    WriteCoefficientMemory(GetDirectOutCoefficientAddress(n), coefficient);
}

void cFPGAMixProc::SetMixSendSourcePoint(UBYTE send, UBYTE point)
{
    WriteSendSourcePoint(SEND_SOURCE_CONSTANTS, send, point, SEND_SOURCE_VALUES, NUMBER_OF_SEND_SOURCE_POINTS,
                         "Unknown Mix Send Source - SendPoint %d");
}
