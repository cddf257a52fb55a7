#pragma once
// The high-pass filter of one logical input ("Highpass Filter Input Channel %02d -
// Intermediate"): bypass, frequency, slope and the full data (the computed words), which
// the first filter reports and the second takes over as they are.
//
// Thread rules: as cIntermediate.
#include "cIntermediate.h"

class cHighPassFilterIntermediate : public cIntermediate
{
public:
    static const UWORD NUMBER_OF_PARAMETERS = 4;
    static const UWORD P_FULL_DATA = 4099;
    cHighPassFilterIntermediate(const char* name, const char* first, const char* second);

protected:
    bool ForwardsOnlyWhenChanged(UWORD parameter) const override { return parameter < P_FULL_DATA; }
    bool IsPassedOnOnly(UWORD parameter) const override { return parameter == P_FULL_DATA; }
};
