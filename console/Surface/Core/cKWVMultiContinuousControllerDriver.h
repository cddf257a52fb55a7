#pragma once
// One physical rotary serving several controllers: each child is a continuous controller,
// and the selector object (through parameter 4096) picks which of them the rotary moves.
//
// Thread rules: message thread only, created and destroyed under the poll lock. The rotary
// source is not owned and must outlive the driver (or be absent: the rotary then never moves).
#include "cMultiContinuousControllerDriverBase.h"

class cRotaryDeltaSource;

class cKWVMultiContinuousControllerDriver : public cMultiContinuousControllerDriverBase
{
public:
    cKWVMultiContinuousControllerDriver(const char* name, UBYTE numberOfChildren, const char* selectorName,
                                        cRotaryDeltaSource* rotarySource, UBYTE rotaryIndex);
    ~cKWVMultiContinuousControllerDriver() override;

    SBYTE GetRotaryDelta() override;
    // A child number at or above the number of children does nothing.
    void SetNumberOfLEDBarLEDs(UBYTE child, UBYTE number);

    UBYTE GetRotaryIndex() const { return mRotaryIndex; }

private:
    UBYTE mRotaryIndex;
    cRotaryDeltaSource* mRotarySource;
};
