#pragma once
// An LED callback that records every call, for the soft-control tests.
#include "cSoftLEDCallback.h"

#include <utility>
#include <vector>

class cRecordingLEDs : public cSoftLEDCallback
{
public:
    void SetLEDState(UWORD id, eRGBLEDColours colour) override { mCalls.emplace_back(id, colour); }
    std::vector<std::pair<UWORD, eRGBLEDColours>> mCalls;
};
