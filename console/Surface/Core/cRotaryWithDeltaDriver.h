#pragma once
// An endless encoder that is both a value and a source of steps (the soft rotaries): each
// tick its controller first takes the encoder's steps as a delta (4100), then reads the
// value those steps moved. A turn also reads as touched (4097) for exactly that tick.
//
// Thread rules: message thread only (the controller's tick); built and destroyed under the
// poll lock. The step source must outlive the driver.
#include "cContinuousControllerWithDeltaDriver.h"
#include "cEncoderSteps.h"

class cRotaryDeltaSource;

class cRotaryWithDeltaDriver : public cContinuousControllerWithDeltaDriver
{
public:
    cRotaryWithDeltaDriver(const char* name, UWORD minimum, UWORD maximum, cRotaryDeltaSource* source, UBYTE encoder,
                           bool enabled);
    ~cRotaryWithDeltaDriver() override;

    bool ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    void WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType) override;
    SWORD ReadControllerDelta() override { return mSteps.TakeLastDelta(); }
    // Steps from the network have no encoder to move.
    void WriteControllerDelta(SWORD) override {}

    // Disabling drops the steps not yet read; later steps still pass on as deltas.
    void SetEnabled(bool enabled) { mSteps.SetEnabled(enabled); }
    void CalculateRotaryScaleFactor() { mSteps.SetScale(GetSpan()); }

    UWORD GetValue() const { return mSteps.mValue; }
    UWORD GetRotaryScaleFactor() const { return mSteps.mScaleFactor; }

private:
    static constexpr UBYTE TOUCHED_PULSE = 0xFF;

    cEncoderSteps mSteps;
    UBYTE mTouchedPulse;
};
