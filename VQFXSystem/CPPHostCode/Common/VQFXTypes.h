#pragma once
// The FX engine's shared vocabulary: program, parameter type, sub-type and display-format
// numbers, one parameter slot of a program, one program record and one parameter-type
// row. Numbers are what the system stores and sends; names exist only for readability.
#include "VQTypes.h"

#include <cstdint>

enum eVQFXProgramType : int32_t
{
    FX_PROGRAM_EMPTY_RACK = 0,
    FX_PROGRAM_BYPASS = 1,
    FX_PROGRAM_REVERB_CLASSIC = 2,
    FX_PROGRAM_REVERB_HALL = 3,
    FX_PROGRAM_REVERB_EMT = 4,
    FX_PROGRAM_REVERB_ROOM = 5,
    FX_PROGRAM_FLANGER = 6,
    FX_PROGRAM_CHORUS = 7,
    FX_PROGRAM_DOUBLER = 8,
    FX_PROGRAM_SYMPHONIC = 9,
    FX_PROGRAM_SUB_HARMONIC_SYNTH = 10,
    FX_PROGRAM_GATED_VERB = 11,
    FX_PROGRAM_PHASER = 12,
    FX_PROGRAM_DEESSER = 13,
    FX_PROGRAM_VOCAL_SHIFT = 14,
    FX_PROGRAM_PITCH_DOUBLER = 15,
    FX_PROGRAM_ROTARY_SPEAKER = 16,
    FX_PROGRAM_DYNAMIC_EQ4 = 17,
    FX_PROGRAM_MULTIBAND_COMP4 = 18,
    FX_PROGRAM_MULTIBAND_COMP3 = 19,
    FX_PROGRAM_TRANSIENT_CONTROLLER = 20,
    FX_PROGRAM_BUCKET_BRIGADE_DELAY = 21,
    FX_PROGRAM_STEREO_BEAT_DELAY = 22,
    FX_PROGRAM_ECHO = 23,
    FX_PROGRAM_DIMENSION_CHORUS = 24,
    FX_PROGRAM_MEMORY_SCRUB = 25,
    FX_PROGRAM_INTERMEDIATE_SCRUB = 26,
    FX_PROGRAM_SDRAM_TEST = 27,
    FX_PROGRAM_MUTE = 28,
    FX_PROGRAM_COUNT = 29,
};

// 0 to 153; only the types that code names are spelt out.
enum eVQFXParameterType : int32_t
{
    FX_PARAMETER_NULL = 0,
    FX_PARAMETER_LOCK_GLOBAL = 117,
    FX_PARAMETER_DELAY_V1 = 118,
    FX_PARAMETER_BB_DELAY_LINK = 121,
    FX_PARAMETER_BB_BPM_MS_MODE = 127,
    FX_PARAMETER_DELAY = 131,
    FX_PARAMETER_SBD_DELAY_LINK = 139,
    FX_PARAMETER_SBD_BPM_MS_MODE = 141,
    FX_PARAMETER_TYPE_COUNT = 154,
};

// 0 to 58.
enum eVQFXParameterSubType : int32_t
{
    FX_SUBTYPE_NULL = 0,
    FX_SUBTYPE_INVALID = 58,
    FX_SUBTYPE_COUNT = 59,
};

// 0 to 29: carried for the user interface, never interpreted by the engine.
enum eVQFXParameterFormat : int32_t
{
};

struct sVQFXCCParameter
{
    eVQFXParameterType mType;
    eVQFXParameterSubType mSubType;
    // 0 ordinary; 1 held at mFixedValue; 2 (reverbs only) handled as 0.
    ULONG mControlMode;
    ULONG mFixedValue; // a raw parameter word in the low half
};

struct sFXProgramDefinition
{
    static const int NAME_SIZE = 20;
    static const int SLOTS = 72;

    int32_t mProgramType;
    char mName[NAME_SIZE];
    sVQFXCCParameter mParameters[SLOTS];
};

struct sVQFXParameterType
{
    static const int NAME_SIZE = 12;

    int32_t mType;
    char mName[NAME_SIZE];
    UWORD mMin;
    UWORD mMax;
    eVQFXParameterFormat mFormat;
};

struct sSubTypeSlot
{
    eVQFXParameterSubType mSubType;
    UBYTE mSlot;
};
