// The program table: the utility programs, which have no parameters beyond the SDRAM
// test's start switch, and every program record in program-number order.
#include "FXProgramTables.h"

namespace nFXProgramTables
{
namespace
{
const sFXProgramDefinition EMPTY_RACK = {FX_PROGRAM_EMPTY_RACK, "Empty Rack", {}};
const sFXProgramDefinition BYPASS = {FX_PROGRAM_BYPASS, "Bypass", {}};
const sFXProgramDefinition MEMORY_SCRUB = {FX_PROGRAM_MEMORY_SCRUB, "Memory Scrub", {}};
const sFXProgramDefinition INTERMEDIATE_SCRUB = {FX_PROGRAM_INTERMEDIATE_SCRUB, "Intermediate Scrub", {}};
const sFXProgramDefinition SDRAM_TEST = {FX_PROGRAM_SDRAM_TEST, "SDRAM Test", {P(153)}};
// Its number field holds 0, as stored records have it.
const sFXProgramDefinition MUTE = {0, "Mute", {}};
} // namespace

const sFXProgramDefinition* const PROGRAMS[FX_PROGRAM_COUNT] = {
    &EMPTY_RACK,         &BYPASS,         &REVERB_CLASSIC,     &REVERB_HALL,         &REVERB_EMT,
    &REVERB_ROOM,        &FLANGER,        &CHORUS,             &DOUBLER,             &SYMPHONIC,
    &SUB_HARMONIC_SYNTH, &GATED_VERB,     &PHASER,             &DEESSER,             &VOCAL_SHIFT,
    &PITCH_DOUBLER,      &ROTARY_SPEAKER, &DYNAMIC_EQ4,        &MULTIBAND_COMP4,     &MULTIBAND_COMP3,
    &TRANSIENT_CONTROLLER, &BUCKET_BRIGADE_DELAY, &STEREO_BEAT_DELAY, &ECHO,         &DIMENSION_CHORUS,
    &MEMORY_SCRUB,       &INTERMEDIATE_SCRUB, &SDRAM_TEST,     &MUTE};
} // namespace nFXProgramTables
