#include "cMultiCCDriverChild.h"

#include "RotaryScale.h"
#include "cMultiContinuousControllerDriverBase.h"

cMultiCCDriverChild::cMultiCCDriverChild(cMultiContinuousControllerDriverBase* parent, UBYTE index, const char* name)
    : cContinuousControllerDriver(name, 0, 0xFFFF, false, true)
    , mParent(parent)
    , mIndex(index)
    , mValue(0)
    , mRotaryScaleFactor(1)
    , mNumberOfLEDBarLEDs(0)
{
    CalculateRotaryScaleFactor();
}

cMultiCCDriverChild::~cMultiCCDriverChild()
{
    // The controller's tick reads through this child, so it goes before the child does.
    DestroyAudioObject();
}

UWORD cMultiCCDriverChild::ReadControllerValue()
{
    return mParent ? mParent->ReadControllerValue(mIndex) : mValue;
}

void cMultiCCDriverChild::WriteControllerValue(UWORD value)
{
    mValue = ClampValue(value);
}

void cMultiCCDriverChild::WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType)
{
    cContinuousControllerDriver::WriteControllerRange(minimum, maximum, levelType);
    CalculateRotaryScaleFactor();
}

void cMultiCCDriverChild::SetRange(UWORD minimum, UWORD maximum, bool levelType)
{
    WriteControllerRange(minimum, maximum, levelType);
}

void cMultiCCDriverChild::CalculateRotaryScaleFactor()
{
    mRotaryScaleFactor = nRotaryScale::ScaleFactor(GetSpan());
}
