#pragma once
// One value of a multi-controller: a continuous controller driver (with its own controller
// object) whose value moves by the parent's encoder steps while it is the active child.
//
// Thread rules: all operations on the message thread; owned by its parent.
#include "cContinuousControllerDriver.h"

class cMultiContinuousControllerDriverBase;

class cMultiCCDriverChild : public cContinuousControllerDriver
{
public:
    static const UWORD MAX_ROTARY_SCALE_FACTOR = 256;

    // Range 0..0xFFFF, no level type, its own controller object named `name`.
    cMultiCCDriverChild(cMultiContinuousControllerDriverBase* parent, UBYTE index, const char* name);
    ~cMultiCCDriverChild() override;

    bool ReadControllerTouched() override { return false; }
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    void WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType) override;

    void SetRange(UWORD minimum, UWORD maximum, bool levelType);
    // About 3/256 of the range per encoder step, at least 1 and at most 256.
    void CalculateRotaryScaleFactor();
    void SetNumberOfLEDBarLEDs(UBYTE count) { mNumberOfLEDBarLEDs = count; }

    UBYTE GetIndex() const { return mIndex; }
    UWORD GetValue() const { return mValue; }
    void SetValue(UWORD value) { mValue = value; }
    UWORD GetRotaryScaleFactor() const { return mRotaryScaleFactor; }
    UBYTE GetNumberOfLEDBarLEDs() const { return mNumberOfLEDBarLEDs; }

private:
    cMultiContinuousControllerDriverBase* mParent;
    UBYTE mIndex;
    UWORD mValue;
    UWORD mRotaryScaleFactor;
    UBYTE mNumberOfLEDBarLEDs;
};
