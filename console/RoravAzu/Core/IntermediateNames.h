#pragma once
// The names of the per-channel intermediates, of the processing objects they link to and
// of the leg links' ends, as fixed patterns (1-based two-digit numbers), and the order in
// which one channel's intermediates are made (the order in which they register).
#include "VQTypes.h"

#include <string>

enum eInputIntermediateKind
{
    IIK_VIRTUAL_SOUND_CHECK,
    IIK_STEREO_IMAGE,
    IIK_PREAMP_MODEL,
    IIK_HIGH_PASS,
    IIK_LOW_PASS,
    IIK_GATE_SIDE_CHAIN_FILTER,
    IIK_GATE,
    IIK_GATE_SIDE_CHAIN_SOURCE,
    IIK_PARAMETRIC_EQ,
    IIK_COMPRESSOR,
    IIK_COMPRESSOR_SIDE_CHAIN_SOURCE,
    IIK_INSERT_1,
    IIK_INSERT_2,
    IIK_DELAY,
    NUMBER_OF_INPUT_INTERMEDIATE_KINDS,
};

enum eMixIntermediateKind
{
    MIK_PARAMETRIC_EQ,
    MIK_GRAPHIC_EQ,
    MIK_COMPRESSOR,
    MIK_COMPRESSOR_SIDE_CHAIN_SOURCE,
    MIK_INSERT,
    MIK_DELAY,
    NUMBER_OF_MIX_INTERMEDIATE_KINDS,
};

struct sIntermediateNames
{
    const char* mIntermediate; // one %02d
    const char* mLinked;       // inputs: one %02d; mixes: "%s Channel %02d %s"; null: none
};

const int NUMBER_OF_MONO_INPUT_INTERMEDIATES = 13;
const int NUMBER_OF_STEREO_INPUT_INTERMEDIATES = 14;

extern const sIntermediateNames INPUT_INTERMEDIATE_NAMES[NUMBER_OF_INPUT_INTERMEDIATE_KINDS];
extern const sIntermediateNames MIX_INTERMEDIATE_NAMES[NUMBER_OF_MIX_INTERMEDIATE_KINDS];
extern const eInputIntermediateKind MONO_INPUT_ORDER[NUMBER_OF_MONO_INPUT_INTERMEDIATES];
extern const eInputIntermediateKind STEREO_INPUT_ORDER[NUMBER_OF_STEREO_INPUT_INTERMEDIATES];

extern const char* const STEREO_IMAGE_OBJECT;
extern const char* const FX_RETURN_PEQ_INTERMEDIATE;
extern const char* const FX_RETURN_PEQ_OBJECT;
extern const char* const TALKBACK_HPF_INTERMEDIATE;
extern const char* const TALKBACK_HPF_OBJECT;
extern const char* const INPUT_ATTENUATOR_OBJECT;
extern const char* const INPUT_PROCESSING_ORDER_OBJECT;
extern const char* const MIX_ATTENUATOR_OBJECT;

namespace nIntermediateNames
{
// `pattern` with one %02d.
std::string Numbered(const char* pattern, int number);
// `pattern` of the form "... %s Channel %02d %s": kind, number, side.
std::string MixNumbered(const char* pattern, const char* kind, int number, const char* side);
} // namespace nIntermediateNames
