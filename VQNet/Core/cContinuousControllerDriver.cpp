#include "cContinuousControllerDriver.h"

#include "cContinuousController.h"

#include <cmath>

cContinuousControllerDriver::cContinuousControllerDriver(const char* name, UWORD minimum, UWORD maximum,
                                                         bool levelType, bool createObject)
    : cContinuousControllerDriver(sNoController{}, minimum, maximum, levelType)
{
    if (name && createObject)
        mAudioObject = new cContinuousController(name, this, NUMBER_OF_CONTROLLER_PARAMETERS);
}

cContinuousControllerDriver::cContinuousControllerDriver(sNoController, UWORD minimum, UWORD maximum, bool levelType)
    : mMinimum(0)
    , mMaximum(0)
    , mSpan(0)
    , mLevelType(false)
    , mFaderNULL(false)
{
    StoreRange(minimum, maximum, levelType);
}

cContinuousControllerDriver::~cContinuousControllerDriver()
{
    DestroyAudioObject();
}

cContinuousController* cContinuousControllerDriver::GetController() const
{
    return static_cast<cContinuousController*>(mAudioObject);
}

const char* cContinuousControllerDriver::ControllerName() const
{
    return mAudioObject ? mAudioObject->GetName() : nullptr;
}

void cContinuousControllerDriver::StoreRange(UWORD minimum, UWORD maximum, bool levelType)
{
    mMinimum = minimum;
    mMaximum = maximum;
    mSpan = maximum > minimum ? static_cast<UWORD>(maximum - minimum) : 0;
    mLevelType = levelType;
}

void cContinuousControllerDriver::LinkRange(const char* name, UWORD parameter, UBYTE remove)
{
    if (const char* controller = ControllerName())
        AddLinkCommand(name, parameter, controller, M_CONTINUOUS_CONTROLLER_RANGE, remove, 1, false);
}

void cContinuousControllerDriver::Link(const char* name, UWORD parameter, UBYTE remove, bool bidirectional)
{
    if (const char* controller = ControllerName())
        AddLinkCommand(name, parameter, controller, M_CONTINUOUS_CONTROLLER_VALUE, remove, 1, bidirectional);
}

void cContinuousControllerDriver::ReverseLinkRange(const char* name, UWORD parameter, UBYTE remove)
{
    if (const char* controller = ControllerName())
        AddLinkCommand(controller, M_CONTINUOUS_CONTROLLER_RANGE, name, parameter, remove, 1, false);
}

void cContinuousControllerDriver::ReverseLink(const char* name, UWORD parameter, UBYTE remove, bool bidirectional)
{
    if (const char* controller = ControllerName())
        AddLinkCommand(controller, M_CONTINUOUS_CONTROLLER_VALUE, name, parameter, remove, 1, bidirectional);
}

void cContinuousControllerDriver::WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType)
{
    StoreRange(minimum, maximum, levelType);
}

void cContinuousControllerDriver::WriteControllerFaderNULL(bool faderNull)
{
    mFaderNULL = faderNull;
}

void cContinuousControllerDriver::PostContinuousControllerValue(UWORD value)
{
    if (cContinuousController* controller = GetController())
        controller->PostContinuousControllerValue(value);
}

void cContinuousControllerDriver::PostContinuousControllerRangeAndValue(UWORD minimum, UWORD maximum, UWORD value)
{
    if (cContinuousController* controller = GetController())
        controller->PostContinuousControllerRangeAndValue(minimum, maximum, value);
}

UWORD cContinuousControllerDriver::ClampValue(int value) const
{
    const UWORD minimum = mMinimum;
    const UWORD maximum = mMaximum;
    if (value > maximum)
        return maximum;
    if (value < minimum)
        return minimum;
    return static_cast<UWORD>(value);
}

UWORD cContinuousControllerDriver::EncodeLevelTypeValue(const UWORD& value) const
{
    return mLevelType && value == mMinimum ? 0 : value;
}

UWORD cContinuousControllerDriver::DecodeLevelTypeValue(const UWORD& value) const
{
    return mLevelType && value == 0 ? static_cast<UWORD>(mMinimum) : value;
}

float cContinuousControllerDriver::GetFloatForUWORD(UWORD value) const
{
    const UWORD span = mSpan;
    if (span == 0)
        return 0.0f;
    return static_cast<float>(ClampValue(value) - mMinimum) / static_cast<float>(span);
}

UWORD cContinuousControllerDriver::GetUWORDForFloat(float position) const
{
    // Written so that NaN counts as the bottom of the range.
    float x = position > 0.0f ? position : 0.0f;
    if (x > 1.0f)
        x = 1.0f;
    if (x == 0.0f && mLevelType)
        return 0;
    return static_cast<UWORD>(mMinimum + static_cast<int>(roundf(static_cast<float>(mSpan) * x)));
}
