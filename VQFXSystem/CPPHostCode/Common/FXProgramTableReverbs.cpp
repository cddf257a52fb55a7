// The four algorithmic reverbs share one slot layout; they differ in the per-program
// pre-delay and size sub-types, in the EMT's decay types and in the slots each leaves empty.
#include "FXProgramTables.h"

namespace nFXProgramTables
{
const sFXProgramDefinition REVERB_CLASSIC = {
    FX_PROGRAM_REVERB_CLASSIC,
    "Classic",
    {P(5), P(4), P(1, 9), P(2), P(3), P(16), P(6), P(7, 10), P(8), P(9), P(12, 5), P(11, 2), P(12, 6), P(11, 3),
     P(10, 7), P(10, 8), P(18), P(19), P(13), P(15), P(14), P(17), P(11, 1), P(11, 4)}};

const sFXProgramDefinition REVERB_HALL = {
    FX_PROGRAM_REVERB_HALL,
    "Hall",
    {P(5), P(4), P(1, 11), P(2), P(3), P(16), P(6), P(7, 12), NONE, P(9), P(12, 5), P(11, 2), P(12, 6), P(11, 3),
     P(10, 7), P(10, 8), P(18), P(19), P(13), P(15), P(14), P(17), P(11, 1), P(11, 4)}};

const sFXProgramDefinition REVERB_EMT = {
    FX_PROGRAM_REVERB_EMT,
    "EMT",
    {P(5), P(4), P(1, 13), P(21), P(3), P(16), NONE, NONE, P(20), NONE, P(12, 5), P(11, 2), P(12, 6), P(11, 3),
     P(10, 7), P(10, 8), P(18), P(19), P(13), P(15), P(14), P(17), P(11, 1), P(11, 4)}};

const sFXProgramDefinition REVERB_ROOM = {
    FX_PROGRAM_REVERB_ROOM,
    "Room",
    {P(5), P(4), P(1, 14), P(2), P(3), P(16), P(6), P(7, 15), NONE, P(9), P(12, 5), P(11, 2), P(12, 6), P(11, 3),
     P(10, 7), P(10, 8), P(18), P(19), P(13), P(15), P(14), P(17), P(11, 1), P(11, 4)}};

const sFXProgramDefinition GATED_VERB = {
    FX_PROGRAM_GATED_VERB, "GatedVerb", {P(39), P(40), P(41), P(42), P(43), P(44), P(45), P(47), P(46)}};
} // namespace nFXProgramTables
