#pragma once
// An endless encoder beside a touch screen: a value and a source of steps like the soft
// rotaries, on the controller that also reports (4101) whether anything listens to it, so
// the screen's rotary LED lights exactly while some control is linked. It never reads as
// touched.
//
// Thread rules: message thread only (the controller's tick); built and destroyed under the
// poll lock. The step source must outlive the driver.
#include "cContinuousControllerWithDeltaAndInformWatch.h"
#include "cEncoderSteps.h"

class cRotaryDeltaSource;

class cRotaryWithDeltaAndInformWatchDriver : public cContinuousControllerWithDeltaAndInformWatchDriver
{
public:
    cRotaryWithDeltaAndInformWatchDriver(const char* name, UWORD minimum, UWORD maximum, cRotaryDeltaSource* source,
                                         UBYTE encoder, bool enabled);
    ~cRotaryWithDeltaAndInformWatchDriver() override;

    bool ReadControllerTouched() override { return false; }
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    void WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType) override;
    SWORD ReadControllerDelta() override { return mSteps.TakeLastDelta(); }
    void WriteControllerDelta(SWORD) override {}

    void SetEnabled(bool enabled) { mSteps.SetEnabled(enabled); }
    void CalculateRotaryScaleFactor() { mSteps.SetScale(GetSpan()); }

    UWORD GetValue() const { return mSteps.mValue; }
    UWORD GetRotaryScaleFactor() const { return mSteps.mScaleFactor; }

private:
    cEncoderSteps mSteps;
};
