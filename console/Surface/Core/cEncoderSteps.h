#pragma once
// What every rotary driver keeps of its encoder: the step source and the encoder's slot,
// the value the steps move, the steps per encoder step, the last steps read and whether the
// value may move. The drivers differ only in their controller and in when they take the
// steps; each holds one of these.
//
// Thread rules: message thread only (the controllers' ticks). The step source must outlive
// it.
#include "VQTypes.h"

class cRotaryDeltaSource;

class cEncoderSteps
{
public:
    cEncoderSteps(cRotaryDeltaSource* source, UBYTE encoder, bool enabled);

    // The encoder's pending steps, taken from its slot (0 for an encoder without a slot).
    SBYTE TakeSlot();
    // TakeSlot, remembered as the last steps.
    SWORD TakeLastDelta();
    // Moves the value by `delta` when enabled; true when steps were applied.
    bool Apply(SWORD delta, UWORD minimum, UWORD maximum);
    // Applies the remembered steps once and forgets them.
    bool ApplyLastDelta(UWORD minimum, UWORD maximum);
    void SetEnabled(bool enabled);
    void SetScale(UWORD span);

    UWORD mValue;
    UWORD mScaleFactor;

private:
    bool HasSlot() const;

    cRotaryDeltaSource* mSource;
    UBYTE mEncoder;
    SWORD mLastDelta;
    bool mEnabled;
};
