#pragma once
// The intermediate scrub of a program load (program 26): clears the coefficient memory of
// both DSP channels of the slot, interleaved by address. The flags are left to the load's
// erase step. It has no parameters.
//
// Thread rules: the message thread (the FX manager's tick).
struct sFXDriverData;

struct sFXDriverIntermediateScrub
{
    static void IntermediateScrubConstIni(sFXDriverData& data);
};
