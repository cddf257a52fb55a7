// Delay and pitch programs: sub-harmonic synth, vocal shift, pitch doubler, bucket-brigade
// delay, stereo beat delay and tape echo. Left and right (or first and second voice) are
// told apart by sub-type.
#include "FXProgramTables.h"

namespace nFXProgramTables
{
namespace
{
const int VOICE_1 = 40;
const int VOICE_2 = 41;
const int BB_LEFT = 54;
const int BB_RIGHT = 55;
const int SBD_LEFT = 56;
const int SBD_RIGHT = 57;
} // namespace

const sFXProgramDefinition SUB_HARMONIC_SYNTH = {
    FX_PROGRAM_SUB_HARMONIC_SYNTH, "Sub Harmonic Synth", {P(35), P(37, 32), P(37, 33), P(36), P(38)}};

const sFXProgramDefinition VOCAL_SHIFT = {
    FX_PROGRAM_VOCAL_SHIFT,
    "VocalShift",
    {P(56, VOICE_1), P(57, VOICE_1), P(58, VOICE_1), P(56, VOICE_2), P(57, VOICE_2), P(58, VOICE_2), P(61), P(64),
     P(59, VOICE_1, 1, 0), P(59, VOICE_2, 1, 0), P(60, VOICE_1, 1, 0x8000), P(60, VOICE_2, 1, 0x8000),
     P(62, VOICE_1, 1, 0x8010), P(62, VOICE_2, 1, 0x8010), P(63, VOICE_1, 1, 0x8000), P(63, VOICE_2, 1, 0x8000),
     P(65, VOICE_1, 1, 0x8000), P(65, VOICE_2, 1, 0x8000)}};

const sFXProgramDefinition PITCH_DOUBLER = {
    FX_PROGRAM_PITCH_DOUBLER,
    "PitchDoubler",
    {P(59, VOICE_1), P(59, VOICE_2), P(60, VOICE_1), P(60, VOICE_2), P(62, VOICE_1), P(62, VOICE_2), P(63, VOICE_1),
     P(63, VOICE_2), P(61), P(64, 0, 1, 0x8000), P(65, VOICE_1), P(65, VOICE_2), P(56, VOICE_1), P(56, VOICE_2),
     P(57, VOICE_1, 1, 0x8000), P(57, VOICE_2, 1, 0x8000), P(58, VOICE_1, 1, 0x8000), P(58, VOICE_2, 1, 0x8000)}};

const sFXProgramDefinition BUCKET_BRIGADE_DELAY = {
    FX_PROGRAM_BUCKET_BRIGADE_DELAY,
    "Bucket Brigade",
    {P(118, BB_LEFT), P(118, BB_RIGHT), P(119), P(120), P(121), P(122), P(123), P(124), P(125), NONE, P(128),
     P(129, BB_LEFT), P(129, BB_RIGHT), P(127), P(126, BB_LEFT), P(126, BB_RIGHT), P(117), P(130)}};

const sFXProgramDefinition STEREO_BEAT_DELAY = {
    FX_PROGRAM_STEREO_BEAT_DELAY,
    "Delay",
    {P(131, SBD_LEFT), P(131, SBD_RIGHT), P(132), P(133), P(134), P(135), P(136), P(137), P(138), P(139), P(117),
     P(140, SBD_LEFT), P(140, SBD_RIGHT), P(141), P(142)}};

const sFXProgramDefinition ECHO = {FX_PROGRAM_ECHO,
                                   "Echo",
                                   {P(143), P(144), P(145), P(146), P(147), P(148), P(149), P(150)}};
} // namespace nFXProgramTables
