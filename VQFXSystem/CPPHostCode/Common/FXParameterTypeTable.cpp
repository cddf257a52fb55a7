// The parameter-type table (range and display format of every parameter type) and the
// sub-type names. Names repeat: a type or sub-type is identified by its number only.
#include "FXProgramTables.h"

namespace nFXProgramTables
{
namespace
{
constexpr eVQFXParameterFormat F(int format)
{
    return static_cast<eVQFXParameterFormat>(format);
}
} // namespace

const sVQFXParameterType PARAMETER_TYPES[FX_PARAMETER_TYPE_COUNT] = {
    {0, "Null", 0x0000, 0x0000, F(0)},
    {1, "Predelay", 0x8000, 0x8AA0, F(6)},
    {2, "Decay Time", 0x745E, 0xA2E9, F(12)},
    {3, "HF Decay", 0xA162, 0xDD2E, F(14)},
    {4, "HF Cut", 0xA162, 0xDD2E, F(14)},
    {5, "LF Cut", 0x29AA, 0x7797, F(16)},
    {6, "Diffusion", 0x8000, 0x8140, F(4)},
    {7, "Size", 0x8010, 0x80A0, F(4)},
    {8, "Shape", 0x8010, 0x8140, F(4)},
    {9, "Ref Detail", 0x8000, 0x8140, F(4)},
    {10, "Diffusion", 0x8000, 0x8140, F(4)},
    {11, "Level", 0x5800, 0x8000, F(20)},
    {12, "Echo Time", 0x8140, 0x8AA0, F(6)},
    {13, "LF Decay", 0x7F60, 0x8050, F(5)},
    {14, "Colour", 0x7F60, 0x8050, F(5)},
    {15, "LF XOver", 0x29CB, 0x8F63, F(14)},
    {16, "HF Slope", 0x8010, 0x80A0, F(5)},
    {17, "Colour Freq", 0x7D62, 0xD5B5, F(14)},
    {18, "Mod Depth", 0x8010, 0x8140, F(4)},
    {19, "Mod Speed", 0x8010, 0x8140, F(4)},
    {20, "Decay Delay", 0x8000, 0x8280, F(4)},
    {21, "Decay Time", 0x8260, 0x9AD6, F(12)},
    {22, "ModLFOSpeed", 0x8010, 0x8140, F(4)},
    {23, "ModLFOSelct", 0x8000, 0x8040, F(4)},
    {24, "ModLFOPhase", 0x8000, 0x8010, F(4)},
    {25, "ModPanSpeed", 0x8010, 0x8140, F(4)},
    {26, "ModPanDepth", 0x8000, 0x9400, F(21)},
    {27, "ModMltVoice", 0x8000, 0x8010, F(4)},
    {28, "Mod Depth", 0x8010, 0x8140, F(4)},
    {29, "ModPredelay", 0x8010, 0x8140, F(4)},
    {30, "Mod Width", 0x8000, 0x8140, F(4)},
    {31, "Mod Regen", 0x8010, 0x8140, F(4)},
    {32, "Mod Mode", 0x8000, 0x8040, F(4)},
    {33, "Mod Type", 0x8000, 0x8010, F(4)},
    {34, "Manual LFO", 0x0000, 0x0100, F(23)},
    {35, "IP Bell  G", 0x7FA0, 0x80C0, F(4)},
    {36, "Harmonic F", 0x4797, 0x61DB, F(14)},
    {37, "SubHarmLev", 0x8010, 0x8140, F(4)},
    {38, "SubHarmPh", 0x8000, 0x8010, F(4)},
    {39, "GVPredelay", 0x8000, 0x8AA0, F(6)},
    {40, "GV Ref Patt", 0x8000, 0x8020, F(4)},
    {41, "GV Attack", 0x8000, 0x9F40, F(6)},
    {42, "GV Hold", 0x8000, 0x9F40, F(6)},
    {43, "GV Release", 0x8000, 0x9F40, F(6)},
    {44, "GV Width", 0x8000, 0x8020, F(4)},
    {45, "GV Diffn", 0x8000, 0x80A0, F(4)},
    {46, "GV HF Cut", 0x7797, 0xDD2E, F(14)},
    {47, "GV LF Cut", 0x29AA, 0xBDE9, F(14)},
    {48, "PhaserFltrs", 0x8010, 0x8060, F(11)},
    {49, "PhaserDepth", 0x8000, 0xA000, F(4)},
    {50, "PhasrOffSet", 0x8030, 0x9680, F(4)},
    {51, "HPF Freq", 0x29CB, 0xC1EB, F(14)},
    {52, "LPF Freq", 0x7797, 0xD3EB, F(14)},
    {53, "DistortGain", 0x7100, 0x8000, F(19)},
    {54, "PhasrLFOSel", 0x8000, 0x8030, F(4)},
    {55, "PhasrLFOPha", 0x8000, 0x8010, F(4)},
    {56, "Cents", 0x7F9C, 0x8064, F(8)},
    {57, "Semitones", 0x7F40, 0x80C0, F(7)},
    {58, "Octave", 0x7FF0, 0x8010, F(4)},
    {59, "Delay", 0x0000, 0x04B0, F(24)},
    {60, "Level", 0x0000, 0x8000, F(22)},
    {61, "Width", 0x8010, 0x8140, F(4)},
    {62, "LFO Speed", 0x8010, 0x8140, F(4)},
    {63, "LFO Depth", 0x8000, 0x8640, F(4)},
    {64, "Link", 0x8000, 0x8010, F(4)},
    {65, "Mod On", 0x8000, 0x8010, F(4)},
    {66, "Reduction ", 0x8000, 0x8280, F(4)},
    {67, "LPF Freq", 0xABE9, 0xC562, F(18)},
    {68, "Response", 0x8010, 0x8140, F(4)},
    {69, "Link", 0x8000, 0x8010, F(4)},
    {70, "Null", 0x0000, 0x0000, F(0)},
    {71, "Filter Type", 0x0000, 0x0002, F(1)},
    {72, "Speed", 0x8010, 0x8140, F(4)},
    {73, "Mains Freq", 0x8000, 0x8010, F(4)},
    {74, "Mains Depth", 0x8010, 0x8140, F(4)},
    {75, "Balance", 0x8000, 0x8280, F(4)},
    {76, "Back Panel", 0x8000, 0x8010, F(4)},
    {77, "Width", 0x8010, 0x8140, F(4)},
    {78, "Deflectors", 0x8000, 0x8010, F(4)},
    {79, "Microphones", 0x8010, 0x8030, F(4)},
    {80, "Mic. Sep", 0x8010, 0xFFF0, F(4)},
    {81, "Motor STOP", 0x8000, 0x8010, F(4)},
    {82, "Drive", 0xB520, 0xBE80, F(4)},
    {83, "Drive By", 0x8000, 0x8010, F(4)},
    {84, "Width", 0x8000, 0x8200, F(4)},
    {85, "Frequency", 0x3BCB, 0xDA71, F(14)},
    {86, "Cut/Boost", 0x8000, 0x8300, F(4)},
    {87, "Threshold", 0x7CE0, 0x8120, F(4)},
    {88, "Above/Below", 0x8000, 0x8010, F(4)},
    {89, "Release", 0x8000, 0x8010, F(4)},
    {90, "Band In", 0x8000, 0x8010, F(4)},
    {91, "Bypass", 0x8000, 0x8010, F(4)},
    {92, "Null", 0x0000, 0x0000, F(0)},
    {93, "Dyn EQ Trim", 0x7E80, 0x8180, F(9)},
    {94, "SideChain", 0x8000, 0x8010, F(4)},
    {95, "Threshold", 0x7D20, 0x8120, F(4)},
    {96, "Attack", 0x39A7, 0x7F79, F(13)},
    {97, "Release", 0x6D5C, 0x92A5, F(13)},
    {98, "Gain", 0x7F40, 0x8240, F(9)},
    {99, "Ratio", 0x8000, 0x8340, F(4)},
    {100, "Freq 0", 0x29CB, 0xDA71, F(14)},
    {101, "Freq 1", 0x29CB, 0xDA71, F(14)},
    {102, "Freq 2", 0x29CB, 0xDA71, F(14)},
    {103, "Slope", 0x8000, 0x8020, F(4)},
    {104, "Null", 0x0000, 0x0000, F(0)},
    {105, "Type", 0x8000, 0x8050, F(4)},
    {106, "Soft Knee", 0x8000, 0x8010, F(4)},
    {107, "Bypass", 0x8000, 0x8010, F(4)},
    {108, "Band In", 0x8000, 0x8010, F(4)},
    {109, "Trim", 0x7E80, 0x8180, F(9)},
    {110, "Pre Gain", 0x7F10, 0x80F0, F(4)},
    {111, "Attack", 0x7F10, 0x80F0, F(4)},
    {112, "Sustain", 0x7E80, 0x8180, F(4)},
    {113, "Output Gain", 0x7F10, 0x80F0, F(4)},
    {114, "In", 0x8000, 0x8010, F(4)},
    {115, "Tran/Cont", 0x8000, 0x8010, F(4)},
    {116, "Stereo Link", 0x8000, 0x8010, F(4)},
    {117, "LockGlobal", 0x8000, 0x8010, F(4)},
    {118, "Delay V1", 0x0005, 0x0A8C, F(3)},
    {119, "Delay Regen", 0x8010, 0x81B0, F(4)},
    {120, "Delay Width", 0x8010, 0x8140, F(4)},
    {121, "DlyLink", 0x8000, 0x8010, F(4)},
    {122, "DelayInHPF", 0x29CB, 0xC562, F(14)},
    {123, "DelayInLPF", 0x7797, 0xDD2E, F(14)},
    {124, "HF DampFreq", 0x8F63, 0xDD2E, F(14)},
    {125, "LF DampFreq", 0x29CB, 0xC562, F(14)},
    {126, "Note V1", 0x8000, 0x80E0, F(4)},
    {127, "BPM/MS MODE", 0x8000, 0x8010, F(4)},
    {128, "DistMode", 0x8000, 0x8010, F(4)},
    {129, "EQ Mode", 0x8000, 0x8020, F(4)},
    {130, "NoteMode", 0x8000, 0x8010, F(4)},
    {131, "Delay", 0x0005, 0x0A8C, F(2)},
    {132, "Delay Mode", 0x8000, 0x8010, F(4)},
    {133, "Delay Regen", 0x8010, 0x8140, F(4)},
    {134, "Delay Width", 0x8010, 0x8140, F(4)},
    {135, "DelayInHPF", 0x29CB, 0xC562, F(14)},
    {136, "DelayInLPF", 0x7797, 0xDD2E, F(14)},
    {137, "DlyDampFreq", 0x8F63, 0xDD2E, F(14)},
    {138, "DlyDampSlpe", 0x8010, 0x80A0, F(4)},
    {139, "DlyLink", 0x8000, 0x8010, F(4)},
    {140, "Note", 0x8000, 0x80E0, F(4)},
    {141, "BPM/MS MODE", 0x8000, 0x8010, F(4)},
    {142, "NoteMode", 0x8000, 0x8010, F(4)},
    {143, "Input Gain", 0x7F10, 0x80F0, F(4)},
    {144, "Repeat Rate", 0x8000, 0x8640, F(4)},
    {145, "Mode Select", 0x8010, 0x8070, F(4)},
    {146, "Intensity", 0x8010, 0x8200, F(4)},
    {147, "Bass", 0x8000, 0x80A0, F(4)},
    {148, "Treble", 0x8000, 0x80A0, F(4)},
    {149, "Echo Volume", 0x7F10, 0x80F0, F(4)},
    {150, "Noise", 0x8000, 0x8010, F(4)},
    {151, "Mode", 0x8000, 0x8080, F(4)},
    {152, "Ins/SdRtn", 0x8000, 0x8010, F(4)},
    {153, "SDRAMStart", 0x8000, 0x8010, F(4)},
};

const char* const SUB_TYPE_NAMES[FX_SUBTYPE_COUNT] = {
    "Null SubParam", // 0
    "Ref Level", // 1
    "Echo 1 Level", // 2
    "Echo 2 Level", // 3
    "Decay Level", // 4
    "Echo 1", // 5
    "Echo 2", // 6
    "Body Diffusion", // 7
    "Tail Diffusion", // 8
    "Predelay", // 9
    "Size", // 10
    "Predelay", // 11
    "Size", // 12
    "Predelay", // 13
    "Predelay", // 14
    "Size", // 15
    "Flanger Depth", // 16
    "Chorus Depth", // 17
    "Doubler Depth", // 18
    "Flanger Speed", // 19
    "Chorus Speed", // 20
    "Doubler Speed", // 21
    "Flanger Predelay", // 22
    "Chorus Predelay", // 23
    "Doubler Predelay", // 24
    "Flanger Width", // 25
    "Chorus Width", // 26
    "Doubler Width", // 27
    "Unhandled SubParam", // 28
    "Symphonic Predly", // 29
    "Symphonic Speed", // 30
    "Symphonic Depth", // 31
    "SubHarm InfraLev", // 32
    "SubHarm SubLev", // 33
    "Phaser Regen", // 34
    "Phaser Filters A", // 35
    "Phaser Filters B", // 36
    "Positive", // 37
    "Negative", // 38
    "Phaser Speed", // 39
    "PitchShiftLeft", // 40
    "PitchShifRight", // 41
    "Deesser Ch1", // 42
    "Deesser Ch2", // 43
    "DynEQ4 Band 0", // 44
    "DynEQ4 Band 1", // 45
    "DynEQ4 Band 2", // 46
    "DynEQ4 Band 3", // 47
    "MultiBC Band 0", // 48
    "MultiBC Band 1", // 49
    "MultiBC Band 2", // 50
    "MultiBC Band 3", // 51
    "Chan 1", // 52
    "Chan 2", // 53
    "Left", // 54
    "Right", // 55
    "Left", // 56
    "Right", // 57
    "Invalid SubParam", // 58
};
} // namespace nFXProgramTables
