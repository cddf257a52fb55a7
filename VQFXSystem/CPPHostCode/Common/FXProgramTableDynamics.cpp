// Dynamics programs: de-esser, four-band dynamic EQ, the two multiband compressors and the
// transient controller. Bands and channels are told apart by sub-type; the "Null" types
// hold places that the range enforcement forces to 0.
#include "FXProgramTables.h"

namespace nFXProgramTables
{
namespace
{
const int DYN_EQ_BAND = 0x2C;
const int MBC_BAND = 0x30;
const int MBC3_THIRD_BAND = 0x33;
const int CHAN_1 = 0x34;
const int CHAN_2 = 0x35;
} // namespace

const sFXProgramDefinition DEESSER = {FX_PROGRAM_DEESSER,
                                      "Deesser",
                                      {P(66, 0x2A), P(67, 0x2A), P(68, 0x2A), P(66, 0x2B), P(67, 0x2B), P(68, 0x2B),
                                       P(69), P(70, 0x2A), P(70, 0x2B), P(71)}};

#define KT_DYN_EQ_BANDS(type)                                                                                          \
    P(type, DYN_EQ_BAND), P(type, DYN_EQ_BAND + 1), P(type, DYN_EQ_BAND + 2), P(type, DYN_EQ_BAND + 3)
const sFXProgramDefinition DYNAMIC_EQ4 = {FX_PROGRAM_DYNAMIC_EQ4,
                                          "Dynamic EQ 4",
                                          {KT_DYN_EQ_BANDS(84), KT_DYN_EQ_BANDS(85), KT_DYN_EQ_BANDS(86),
                                           KT_DYN_EQ_BANDS(87), KT_DYN_EQ_BANDS(88), KT_DYN_EQ_BANDS(89),
                                           KT_DYN_EQ_BANDS(90), KT_DYN_EQ_BANDS(92), P(91), P(93), P(94)}};
#undef KT_DYN_EQ_BANDS

#define KT_MBC4_BANDS(type) P(type, MBC_BAND), P(type, MBC_BAND + 1), P(type, MBC_BAND + 2), P(type, MBC_BAND + 3)
const sFXProgramDefinition MULTIBAND_COMP4 = {
    FX_PROGRAM_MULTIBAND_COMP4,
    "MultiBC Four",
    {KT_MBC4_BANDS(95), KT_MBC4_BANDS(108), KT_MBC4_BANDS(98), KT_MBC4_BANDS(99), KT_MBC4_BANDS(104), P(100), P(101),
     P(102), P(103), P(109), P(105), P(106), P(107), KT_MBC4_BANDS(96), KT_MBC4_BANDS(97)}};
#undef KT_MBC4_BANDS

// The three-band compressor keeps the four-band layout with its bands 0, 1 and 3 in the
// first three places of each group and without the third crossover.
#define KT_MBC3_BANDS(type) P(type, MBC_BAND), P(type, MBC_BAND + 1), P(type, MBC3_THIRD_BAND), NONE
const sFXProgramDefinition MULTIBAND_COMP3 = {
    FX_PROGRAM_MULTIBAND_COMP3,
    "MultiBCThree",
    {KT_MBC3_BANDS(95), KT_MBC3_BANDS(108), KT_MBC3_BANDS(98), KT_MBC3_BANDS(99), KT_MBC3_BANDS(104), P(100), P(101),
     NONE, P(103), P(109), P(105), P(106), P(107), KT_MBC3_BANDS(96), KT_MBC3_BANDS(97)}};
#undef KT_MBC3_BANDS

const sFXProgramDefinition TRANSIENT_CONTROLLER = {
    FX_PROGRAM_TRANSIENT_CONTROLLER,
    "Transient",
    {P(110, CHAN_1), P(111, CHAN_1), P(112, CHAN_1), P(113, CHAN_1), P(114, CHAN_1), P(115, CHAN_1), P(110, CHAN_2),
     P(111, CHAN_2), P(112, CHAN_2), P(113, CHAN_2), P(114, CHAN_2), P(115, CHAN_2), P(116)}};
} // namespace nFXProgramTables
