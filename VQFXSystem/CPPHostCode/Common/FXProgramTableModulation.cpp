// Modulation programs: flanger, chorus, doubler, symphonic modulator, phaser, rotary
// speaker and dimension chorus. A slot with control mode 1 always reads its fixed word.
#include "FXProgramTables.h"

namespace nFXProgramTables
{
const sFXProgramDefinition FLANGER = {FX_PROGRAM_FLANGER,
                                      "Flanger",
                                      {P(23), P(24), P(22, 19), P(28, 16), P(30, 25), P(31), NONE, NONE, NONE, NONE,
                                       NONE, P(29, 22), P(34)}};

const sFXProgramDefinition CHORUS = {FX_PROGRAM_CHORUS,
                                     "Chorus",
                                     {P(23), P(24), P(22, 20), P(28, 17), P(30, 26), P(27), NONE, NONE, P(25), P(26),
                                      NONE, P(29, 23, 1, 0x8070)}};

const sFXProgramDefinition DOUBLER = {
    FX_PROGRAM_DOUBLER,
    "Doubler",
    {NONE, NONE, P(22, 21, 1, 0x8060), P(28, 18), P(30, 27), P(29, 24), P(27), P(25), P(26)}};

// Shown under the chorus's name.
const sFXProgramDefinition SYMPHONIC = {FX_PROGRAM_SYMPHONIC,
                                        "Chorus",
                                        {NONE, NONE, P(22, 30), P(28, 31), P(30, 28, 1, 0x8000), P(27, 0, 1, 0x8010),
                                         NONE, NONE, P(25, 0, 1, 0x8050), P(26, 0, 1, 0x8300), NONE,
                                         P(29, 29, 1, 0x8070)}};

const sFXProgramDefinition PHASER = {FX_PROGRAM_PHASER,
                                     "Phaser",
                                     {P(54), P(55), P(22, 39), NONE, NONE, NONE, NONE, P(31, 34), NONE, NONE, NONE,
                                      NONE, P(48, 35), P(48, 36), P(49), P(50), P(53, 37, 1, 0x7D00),
                                      P(53, 38, 1, 0x8000), P(51, 0, 1, 0x29CB), P(52, 0, 1, 0xA162)}};

const sFXProgramDefinition ROTARY_SPEAKER = {
    FX_PROGRAM_ROTARY_SPEAKER,
    "Rotator",
    {P(72), P(73), P(74), P(75), P(76), P(77), P(78), P(79), P(80), P(81), P(82), P(83)}};

const sFXProgramDefinition DIMENSION_CHORUS = {FX_PROGRAM_DIMENSION_CHORUS, "Dimension Chorus", {P(151), P(152)}};
} // namespace nFXProgramTables
