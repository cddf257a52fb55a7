#pragma once
// The constant catalogue behind cFXProgramDefine, kept in one file per program family:
// each program record lists its 72 parameter slots, slot 0 first (slots not listed are
// empty), and the parameter-type table has one row per type number.
#include "VQFXTypes.h"

namespace nFXProgramTables
{
// One slot: type, sub-type, control mode, fixed value.
constexpr sVQFXCCParameter P(int type, int subType = 0, ULONG mode = 0, ULONG fixed = 0)
{
    return {static_cast<eVQFXParameterType>(type), static_cast<eVQFXParameterSubType>(subType), mode, fixed};
}
// The empty slot.
constexpr sVQFXCCParameter NONE = {FX_PARAMETER_NULL, FX_SUBTYPE_NULL, 0, 0};

extern const sFXProgramDefinition REVERB_CLASSIC;
extern const sFXProgramDefinition REVERB_HALL;
extern const sFXProgramDefinition REVERB_EMT;
extern const sFXProgramDefinition REVERB_ROOM;
extern const sFXProgramDefinition GATED_VERB;

extern const sFXProgramDefinition FLANGER;
extern const sFXProgramDefinition CHORUS;
extern const sFXProgramDefinition DOUBLER;
extern const sFXProgramDefinition SYMPHONIC;
extern const sFXProgramDefinition PHASER;
extern const sFXProgramDefinition ROTARY_SPEAKER;
extern const sFXProgramDefinition DIMENSION_CHORUS;

extern const sFXProgramDefinition DEESSER;
extern const sFXProgramDefinition DYNAMIC_EQ4;
extern const sFXProgramDefinition MULTIBAND_COMP4;
extern const sFXProgramDefinition MULTIBAND_COMP3;
extern const sFXProgramDefinition TRANSIENT_CONTROLLER;

extern const sFXProgramDefinition SUB_HARMONIC_SYNTH;
extern const sFXProgramDefinition VOCAL_SHIFT;
extern const sFXProgramDefinition PITCH_DOUBLER;
extern const sFXProgramDefinition BUCKET_BRIGADE_DELAY;
extern const sFXProgramDefinition STEREO_BEAT_DELAY;
extern const sFXProgramDefinition ECHO;

// Indexed by program number, 0 to 28.
extern const sFXProgramDefinition* const PROGRAMS[FX_PROGRAM_COUNT];
// Indexed by type number, 0 to 153.
extern const sVQFXParameterType PARAMETER_TYPES[FX_PARAMETER_TYPE_COUNT];
// The user interface's name of each sub-type, 0 to 58.
extern const char* const SUB_TYPE_NAMES[FX_SUBTYPE_COUNT];
} // namespace nFXProgramTables
