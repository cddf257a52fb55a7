#include "cContinuousController.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "cContinuousControllerDriver.h"

cContinuousController::cContinuousController(const char* name, cContinuousControllerDriver* driver,
                                             UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, true, false)
    , mDriver(driver)
    , mLastValue(0)
    , mLastTouched(0)
    , mFirstTick(true)
{
}

cContinuousController::~cContinuousController()
{
    Unregister();
}

bool cContinuousController::HasPayload(const cVQNetMessage& message, UWORD length) const
{
    if (message.GetLength() >= length)
        return true;
    DEBUG_ERR("Message too short for \"%s\": method %d, length %d, needs %d", GetName(), message.mMethod,
              message.GetLength(), length);
    return false;
}

void cContinuousController::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_CONTINUOUS_CONTROLLER_VALUE:
        if (!HasPayload(message, 2))
            return;
        ContinuousControllerValue(&message);
        InformOtherObjects(message);
        break;
    case M_CONTINUOUS_CONTROLLER_TOUCHED:
        DEBUG_ERR("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only");
        break;
    case M_CONTINUOUS_CONTROLLER_RANGE:
        if (!HasPayload(message, RANGE_LENGTH))
            return;
        ContinuousControllerRange(&message);
        InformOtherObjects(message);
        break;
    case M_CONTINUOUS_CONTROLLER_FADER_NULL:
        if (!HasPayload(message, 1))
            return;
        ContinuousControllerFaderNULL(&message);
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cContinuousController::ContinuousControllerValue(cVQNetMessage* message)
{
    if (!mDriver)
        return;
    mDriver->WriteControllerValue(message->GetDataBufferUWORD(0));
    // What the driver kept (it may clamp) is what the next tick compares against, so the
    // value is not sent again.
    mLastValue = mDriver->ReadControllerValue();
}

void cContinuousController::ContinuousControllerRange(cVQNetMessage* message)
{
    if (!mDriver)
        return;
    const UWORD lower = message->GetDataBufferUWORD(0);
    const UWORD upper = message->GetDataBufferUWORD(2);
    if (upper < lower)
    {
        DEBUG_ERR("ControllerRangeUpper = %d, is lower than ControllerRangeLower = %d", upper, lower);
        return;
    }
    UWORD value = mLastValue;
    mDriver->WriteControllerRange(lower, upper, message->GetDataBufferUBYTE(4) != 0);
    if (message->GetLength() >= RANGE_AND_VALUE_LENGTH)
        value = message->GetDataBufferUWORD(5);
    mDriver->WriteControllerValue(mDriver->ClampValue(value));
    mLastValue = mDriver->ReadControllerValue();
}

void cContinuousController::ContinuousControllerFaderNULL(cVQNetMessage* message)
{
    if (mDriver)
        mDriver->WriteControllerFaderNULL(message->GetDataBufferUBYTE(0) != 0);
}

void cContinuousController::ActionTick()
{
    if (!mDriver)
        return;
    if (mFirstTick)
    {
        // Whatever the control holds at start is the starting point, not a change.
        mFirstTick = false;
        mLastValue = mDriver->ReadControllerValue();
        mLastTouched = mDriver->ReadControllerTouched() ? 1 : 0;
        return;
    }
    const UWORD value = mDriver->ReadControllerValue();
    const UBYTE touched = mDriver->ReadControllerTouched() ? 1 : 0;
    if (value != mLastValue)
    {
        mLastValue = value;
        InformObjectsOfNewControllerValue();
    }
    if (touched != mLastTouched)
    {
        mLastTouched = touched;
        InformObjectsOfNewControllerTouched();
    }
}

void cContinuousController::InformObjectsOfNewControllerValue()
{
    cVQNetMessage message(2);
    message.mMethod = M_CONTINUOUS_CONTROLLER_VALUE;
    message.SetDataBufferUWORD(mLastValue, 0);
    InformAllSubscribers(*this, message);
}

void cContinuousController::InformObjectsOfNewControllerTouched()
{
    cVQNetMessage message(1);
    message.mMethod = M_CONTINUOUS_CONTROLLER_TOUCHED;
    message.SetDataBufferUBYTE(mLastTouched, 0);
    InformAllSubscribers(*this, message);
}

void cContinuousController::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                            UWORD sourceMethod)
{
    cVQNetMessage message;
    switch (sourceMethod)
    {
    case M_CONTINUOUS_CONTROLLER_VALUE:
        message.SetLength(2);
        message.SetDataBufferUWORD(mLastValue, 0);
        break;
    case M_CONTINUOUS_CONTROLLER_TOUCHED:
        message.SetLength(1);
        message.SetDataBufferUBYTE(mLastTouched, 0);
        break;
    case M_CONTINUOUS_CONTROLLER_RANGE:
        if (!mDriver)
            return;
        message.SetLength(RANGE_LENGTH);
        message.SetDataBufferUWORD(mDriver->GetMinimum(), 0);
        message.SetDataBufferUWORD(mDriver->GetMaximum(), 2);
        message.SetDataBufferUBYTE(mDriver->IsLevelType() ? 0xFF : 0x00, 4);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendToSubscriber(*this, message, connectionId, handle, destinationMethod);
}

void cContinuousController::PostContinuousControllerValue(UWORD value)
{
    if (!mDriver)
        return;
    const UWORD minimum = mDriver->GetMinimum();
    const UWORD maximum = mDriver->GetMaximum();
    if (value > maximum)
    {
        DEBUG_ERR("PostCCValue provided out of range value. Min:%d, Max:%d, Val:%d, \"%s\"", minimum, maximum, value,
                  GetName());
        value = maximum;
    }
    if (value < minimum)
    {
        DEBUG_ERR("PostCCValue provided out of range value. Min:%d, Max:%d, Val:%d, \"%s\"", minimum, maximum, value,
                  GetName());
        value = minimum;
    }
    cVQNetMessage message(2);
    message.mMethod = M_CONTINUOUS_CONTROLLER_VALUE;
    message.SetDataBufferUWORD(value, 0);
    PostToSelf(*this, message);
}

void cContinuousController::PostContinuousControllerRangeAndValue(UWORD minimum, UWORD maximum, UWORD value)
{
    if (!mDriver)
        return;
    if (value > maximum)
    {
        DEBUG_ERR("PostContinuousControllerRangeAndValue provided out of range values. Min:%d, Max:%d, Val:%d",
                  minimum, maximum, value);
        value = maximum;
    }
    if (value < minimum)
    {
        DEBUG_ERR("PostContinuousControllerRangeAndValue provided out of range values. Min:%d, Max:%d, Val:%d",
                  minimum, maximum, value);
        value = minimum;
    }
    cVQNetMessage range(RANGE_AND_VALUE_LENGTH);
    range.mMethod = M_CONTINUOUS_CONTROLLER_RANGE;
    range.SetDataBufferUWORD(minimum, 0);
    range.SetDataBufferUWORD(maximum, 2);
    range.SetDataBufferUBYTE(mDriver->IsLevelType() ? 0xFF : 0x00, 4);
    range.SetDataBufferUWORD(value, 5);
    PostToSelf(*this, range);

    cVQNetMessage valueMessage(2);
    valueMessage.mMethod = M_CONTINUOUS_CONTROLLER_VALUE;
    valueMessage.SetDataBufferUWORD(value, 0);
    PostToSelf(*this, valueMessage);
}
