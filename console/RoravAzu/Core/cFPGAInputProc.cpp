#include "cFPGAInputProc.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cBiquadFunctions.h"

namespace
{
using sConstant = cFPGAAudioProc::sConstant;
const sConstant BEFORE_FILTERS[] = {
    {0xE000, 0x10000000}, {0xE001, 0xF0000000}, {0xE002, 0}, {0xE013, 0x10}, {0xE005, 0x04000000},
    {0xE01F, 0x40000000}, {0xE037, 0x002A71F9}, {0xE038, 0x000049CC}, {0xE039, 0x00011107}, {0xE03A, 0x00006D38},
    {0xE03B, 0x000443B2}, {0xE03C, 0x00006D38}, {0xE03D, 0x00B17217},
};
const sConstant AFTER_TABLE[] = {
    {0xE020, 0x60},       {0xE021, 0x320},      {0xE022, 0x340},      {0xE023, 0x10},       {0xE003, 0x08000000},
    {0xE011, 0x02000000}, {0xE014, 0x084A},     {0xE015, 0xFFE4BDA8}, {0xE016, 0x0439AB40}, {0xE017, 0xFD156540},
    {0xE018, 0x00E0A540}, {0xE01B, 0x0FFFEF40}, {0xE01C, 0x0FFBB960}, {0xE01D, 0x07D3ED00}, {0xE01E, 0x02162860},
    {0xE00C, 0x03D2F1A9}, {0xE00D, 0xFC2D0E57}, {0xE012, 0x08802392}, {0xE019, 0x0500},     {0xE01A, 0xFF4FFFFF},
    {0xE006, 0x02A791F5}, {0xE007, 0x02A791F5}, {0xE008, 0x0AB0DC15}, {0xE009, 0xF2A791F5}, {0xE00A, 0x0D586E0B},
    {0xE00B, 0x0AB0DC15}, {0xE00E, 0xF0020277}, {0xE00F, 0x0FFDFD89}, {0xE010, 0x0FFBFB11},
};
const UWORD HPF_CONSTANTS = 0x2D;
const UWORD LPF_CONSTANTS = 0x32;
const UWORD HPF_FREQUENCY_VALUE = 24099;
const UWORD LPF_FREQUENCY_VALUE = 56622;
const double FILTER_Q = 0.707106781187;
const double SAMPLE_RATE = 96000.0;
const UWORD SEND_SOURCE_CONSTANTS = 0x20;
const UWORD DIRECT_OUT_SOURCE_CONSTANT = 0x24;
const ULONG SEND_SOURCE_VALUES[cFPGAInputProc::NUMBER_OF_SEND_SOURCE_POINTS] = {96, 528, 784, 800, 832, 1456, 1488, 16};
} // namespace

cFPGAInputProc::cFPGAInputProc(cUSBDriverFDSP& driver)
    : cFPGAAudioProc(driver, FPGA_INPUT_PROCESSOR, NUMBER_OF_CHANNELS)
{
    LoadProcessor(PROGRAM_NAME);
    WriteConstants(BEFORE_FILTERS);
    WriteFilterConstants();
    WriteMathsLookupTable();
    WriteConstants(AFTER_TABLE);
}

void cFPGAInputProc::WriteFilterConstants()
{
    const double period = 1.0 / SAMPLE_RATE;
    double s[5];
    const auto write = [this](UWORD offset, const double s[5]) {
        // b2, b1, b0, -a2, -a1 in address order (the feedback terms come negated).
        const double order[5] = {s[2], s[1], s[0], s[4], s[3]};
        for (UWORD i = 0; i < 5; ++i)
            WriteConstantsMemoryAsULONG(static_cast<UWORD>(offset + i),
                                        cBiquadFunctions::ToCoefficientWord(order[i], FULL_SCALE));
    };
    cBiquadFunctions::HPF(FILTER_Q, UWORDToFreq(HPF_FREQUENCY_VALUE), 1.0, period, SAMPLE_RATE, s[0], s[1], s[2],
                          s[3], s[4]);
    write(HPF_CONSTANTS, s);
    cBiquadFunctions::LPF(FILTER_Q, UWORDToFreq(LPF_FREQUENCY_VALUE), 1.0, period, SAMPLE_RATE, s[0], s[1], s[2],
                          s[3], s[4]);
    write(LPF_CONSTANTS, s);
}

std::array<UWORD, 8> cFPGAInputProc::GetGateParameterList(UBYTE n)
{
    std::array<UWORD, 8> list{};
    for (UWORD i = 0; i < list.size(); ++i)
        list[i] = At(n, static_cast<UWORD>(45 + i));
    return list;
}

std::array<UWORD, 16> cFPGAInputProc::GetPreAmpModelParameterList(UBYTE n)
{
    static const UWORD OFFSETS[16] = {4, 8, 5, 6, 7, 9, 10, 11, 17, 12, 13, 14, 16, 15, 18, 19};
    std::array<UWORD, 16> list{};
    for (size_t i = 0; i < list.size(); ++i)
        list[i] = At(n, OFFSETS[i]);
    return list;
}

std::array<UWORD, 28> cFPGAInputProc::GetCompParameterList(UBYTE n)
{
    static const UWORD OFFSETS[28] = {65, 66, 67, 68, 71, 70, 79, 73, 74, 72, 75, 78, 80, 81,
                                      82, 84, 86, 88, 89, 90, 91, 87, 76, 69, 0,  77, 85, 83};
    std::array<UWORD, 28> list{};
    for (size_t i = 0; i < list.size(); ++i)
        list[i] = At(n, OFFSETS[i]);
    list[24] = 7;
    return list;
}

void cFPGAInputProc::SetMixSendSourcePoint(UBYTE send, UBYTE point)
{
    WriteSendSourcePoint(SEND_SOURCE_CONSTANTS, send, point, SEND_SOURCE_VALUES, NUMBER_OF_SEND_SOURCE_POINTS,
                         "Unknown Mix Send Source - Send %d");
}

void cFPGAInputProc::SetDirectOutSourcePoint(UBYTE point)
{
    WriteSendSourcePoint(DIRECT_OUT_SOURCE_CONSTANT, 0, point, SEND_SOURCE_VALUES, NUMBER_OF_SEND_SOURCE_POINTS,
                         "Unknown Direct Output Source");
}
