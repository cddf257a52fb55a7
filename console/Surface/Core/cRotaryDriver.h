#pragma once
// One endless encoder as a plain continuous value: each read takes the encoder's pending
// steps from the rotary board and moves the value by them within the range.
//
// Nothing on the surface builds one: the channel rotaries are multi-controllers and the
// screen and soft rotaries pass their steps on as deltas. It is kept for a surface whose
// encoder only needs a value.
//
// Thread rules: message thread only (the controller's tick reads it); built and destroyed
// under the poll lock. The step source must outlive the driver.
#include "cContinuousControllerDriver.h"
#include "cEncoderSteps.h"

class cRotaryDeltaSource;

class cRotaryDriver : public cContinuousControllerDriver
{
public:
    cRotaryDriver(const char* name, UWORD minimum, UWORD maximum, cRotaryDeltaSource* source, UBYTE encoder,
                  bool enabled, UBYTE spare);
    ~cRotaryDriver() override;

    bool ReadControllerTouched() override { return false; }
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    void WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType) override;

    // Disabling drops the steps not yet read.
    void SetEnabled(bool enabled) { mSteps.SetEnabled(enabled); }
    void CalculateRotaryScaleFactor() { mSteps.SetScale(GetSpan()); }

    UWORD GetValue() const { return mSteps.mValue; }
    UWORD GetRotaryScaleFactor() const { return mSteps.mScaleFactor; }
    UBYTE GetSpare() const { return mSpare; }

private:
    cEncoderSteps mSteps;
    UBYTE mSpare;
};
