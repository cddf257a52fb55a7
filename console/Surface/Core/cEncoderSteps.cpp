#include "cEncoderSteps.h"

#include "RotaryScale.h"
#include "cRotaryDeltaSource.h"
#include "cRotaryUSBDriver.h"

cEncoderSteps::cEncoderSteps(cRotaryDeltaSource* source, UBYTE encoder, bool enabled)
    : mValue(0), mScaleFactor(1), mSource(source), mEncoder(encoder), mLastDelta(0), mEnabled(enabled)
{
}

bool cEncoderSteps::HasSlot() const
{
    return mSource && mEncoder < cRotaryUSBDriver::NUMBER_OF_DELTA_SLOTS;
}

SBYTE cEncoderSteps::TakeSlot()
{
    return HasSlot() ? mSource->GetRotaryDelta(mEncoder) : 0;
}

SWORD cEncoderSteps::TakeLastDelta()
{
    mLastDelta = TakeSlot();
    return mLastDelta;
}

bool cEncoderSteps::Apply(SWORD delta, UWORD minimum, UWORD maximum)
{
    if (!mEnabled || delta == 0)
        return false;
    mValue = nRotaryScale::Step(mValue, delta, mScaleFactor, minimum, maximum);
    return true;
}

bool cEncoderSteps::ApplyLastDelta(UWORD minimum, UWORD maximum)
{
    if (!mEnabled || mLastDelta == 0)
        return false;
    const SWORD delta = mLastDelta;
    mLastDelta = 0;
    return Apply(delta, minimum, maximum);
}

void cEncoderSteps::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    if (HasSlot())
        mSource->ResetRotaryDelta(mEncoder);
}

void cEncoderSteps::SetScale(UWORD span)
{
    mScaleFactor = nRotaryScale::ScaleFactor(span);
}
