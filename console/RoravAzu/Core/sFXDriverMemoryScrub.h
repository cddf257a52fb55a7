#pragma once
// The memory scrub of a program load (program 25): starts the scrub of the slot's DSP
// memory in both DSP channels. It has no parameters.
//
// Thread rules: the message thread (the FX manager's tick).
struct sFXDriverData;

struct sFXDriverMemoryScrub
{
    static void MemoryScrubConstIni(sFXDriverData& data);
};
