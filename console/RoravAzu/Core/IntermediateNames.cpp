#include "IntermediateNames.h"

#include <cstdio>

const sIntermediateNames INPUT_INTERMEDIATE_NAMES[NUMBER_OF_INPUT_INTERMEDIATE_KINDS] = {
    {"Virtual Sound Check Input Channel %02d - Intermediate", nullptr},
    {"Stereo Image Input Channel %02d - Intermediate", nullptr},
    {"Preamp Model Input Channel %02d - Intermediate", "Preamp Model Input Channel %02d"},
    {"Highpass Filter Input Channel %02d - Intermediate", "Highpass Filter Input Channel %02d"},
    {"Lowpass Filter Input Channel %02d - Intermediate", "Lowpass Filter Input Channel %02d"},
    {"SCF Gate, Input Channel %02d - Intermediate", "SCF Gate, Input Channel %02d"},
    {"Gate, Input Channel %02d - Intermediate", "Gate, Input Channel %02d"},
    {"SC Select Gate, Input Channel %02d - Intermediate", "Gate side chain source, Input Channel %02d"},
    {"Parametric EQ, Input Channel %02d - Intermediate", "Parametric EQ, Input Channel %02d"},
    {"Compressor, Input Channel %02d - Intermediate", "Compressor, Input Channel %02d"},
    {"SC Select Compressor, Input Channel %02d - Intermediate", "Compressor side chain source, Input Channel %02d"},
    {"Insert 1, Input Channel %02d - Intermediate", "Insert 1, Input Channel %02d"},
    {"Insert 2, Input Channel %02d - Intermediate", "Insert 2, Input Channel %02d"},
    {"Delay, Input Channel %02d - Intermediate", "Delay, Input Channel %02d"},
};

const sIntermediateNames MIX_INTERMEDIATE_NAMES[NUMBER_OF_MIX_INTERMEDIATE_KINDS] = {
    {"Parametric EQ, Mix Channel %02d - Intermediate", "Parametric EQ, %s Channel %02d %s"},
    {"Graphic EQ, Mix Channel %02d - Intermediate", "Graphic EQ, %s Channel %02d %s"},
    {"Compressor, Mix Channel %02d - Intermediate", "Compressor, %s Channel %02d %s"},
    {"SC Select Compressor, Mix Channel %02d - Intermediate", "Compressor side chain source, %s Channel %02d %s"},
    {"Insert, Mix Channel %02d - Intermediate", "Insert, %s Channel %02d %s"},
    {"Delay, Mix Channel %02d - Intermediate", "Mix Delay, %s Channel %02d %s"},
};

const eInputIntermediateKind MONO_INPUT_ORDER[NUMBER_OF_MONO_INPUT_INTERMEDIATES] = {
    IIK_VIRTUAL_SOUND_CHECK, IIK_PREAMP_MODEL,   IIK_HIGH_PASS,  IIK_LOW_PASS,
    IIK_GATE_SIDE_CHAIN_FILTER, IIK_PARAMETRIC_EQ, IIK_GATE,     IIK_GATE_SIDE_CHAIN_SOURCE,
    IIK_COMPRESSOR,          IIK_COMPRESSOR_SIDE_CHAIN_SOURCE, IIK_INSERT_1, IIK_INSERT_2,
    IIK_DELAY,
};

const eInputIntermediateKind STEREO_INPUT_ORDER[NUMBER_OF_STEREO_INPUT_INTERMEDIATES] = {
    IIK_VIRTUAL_SOUND_CHECK, IIK_STEREO_IMAGE,  IIK_PREAMP_MODEL, IIK_HIGH_PASS,
    IIK_LOW_PASS,            IIK_GATE_SIDE_CHAIN_FILTER, IIK_GATE, IIK_GATE_SIDE_CHAIN_SOURCE,
    IIK_PARAMETRIC_EQ,       IIK_COMPRESSOR,    IIK_COMPRESSOR_SIDE_CHAIN_SOURCE, IIK_INSERT_1,
    IIK_INSERT_2,            IIK_DELAY,
};

const char* const STEREO_IMAGE_OBJECT = "Stereo Image Input Channel %02d";
const char* const FX_RETURN_PEQ_INTERMEDIATE = "Parametric EQ, FX Return %02d - Intermediate";
const char* const FX_RETURN_PEQ_OBJECT = "Parametric EQ, FX Channel %02d";
const char* const TALKBACK_HPF_INTERMEDIATE = "Talkback Highpass Filter - Intermediate";
const char* const TALKBACK_HPF_OBJECT = "Talkback Highpass Filter";
const char* const INPUT_ATTENUATOR_OBJECT = "Digital Attenuator Input Channel %02d";
const char* const INPUT_PROCESSING_ORDER_OBJECT = "Processing Ordering Select, Input Channel %02d";
const char* const MIX_ATTENUATOR_OBJECT = "Digital Attenuator, %s Channel %02d %s";

namespace nIntermediateNames
{
std::string Numbered(const char* pattern, int number)
{
    char name[128];
    snprintf(name, sizeof(name), pattern, number);
    return name;
}

std::string MixNumbered(const char* pattern, const char* kind, int number, const char* side)
{
    char name[128];
    snprintf(name, sizeof(name), pattern, kind, number, side);
    return name;
}
} // namespace nIntermediateNames
