#include "cLEDBrightnessNetObject.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "VQConvert.h"
#include "cLEDBrightnessUSBDriver.h"
#include "cNonVolatileStorageManager.h"

#include <cmath>

namespace
{
const UWORD DEFAULT_SETTINGS[cLEDBrightnessNetObject::NUMBER_OF_SETTINGS] = {512, 20, 512, 512, 512};
const UBYTE LINE_SWITCH_BACKLIGHT = 4;
const UWORD LINEAR_ABOVE = 800;
enum eSetting : UBYTE
{
    LED,
    SWITCH_BACKLIGHT,
    TFT,
    LED_STRIP,
    LED_STRIP_BALANCE,
};
} // namespace

cLEDBrightnessNetObject::cLEDBrightnessNetObject(cLEDBrightnessUSBDriver& driver, cNonVolatileStorageManager& storage)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, false, false)
    , mDriver(driver)
    , mStartSentinel(nullptr)
    , mSettings{}
    , mEndSentinel(nullptr)
    , mLineValues{}
    , mRecallFiltered(false)
    , mTracking(false)
    , mChanged(false)
    , mPWMEnabled(true)
{
    AllocateImage(storage);
    if (!storage.AreSentinelsCorrect(mStartSentinel, START_SENTINEL, mEndSentinel, END_SENTINEL, GetName()))
    {
        for (UBYTE i = 0; i < NUMBER_OF_SETTINGS; ++i)
            *mSettings[i] = DEFAULT_SETTINGS[i];
        *mStartSentinel = START_SENTINEL;
        *mEndSentinel = END_SENTINEL;
    }
    SetBrightnessArray();
}

cLEDBrightnessNetObject::~cLEDBrightnessNetObject()
{
    Unregister();
}

void cLEDBrightnessNetObject::AllocateImage(cNonVolatileStorageManager& storage)
{
    // Field by field, in this order: a kept image finds each where it was.
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    bool allocated = mStartSentinel != nullptr;
    for (UWORD*& setting : mSettings)
    {
        setting = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
        allocated = allocated && setting;
    }
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (allocated && mEndSentinel)
        return;
    // No room anywhere: the settings live for this run only.
    DEBUG_ERR("No memory image for \"%s\"", GetName());
    mFallbackImage.assign(NUMBER_OF_SETTINGS + 2, 0);
    mStartSentinel = &mFallbackImage[0];
    for (UBYTE i = 0; i < NUMBER_OF_SETTINGS; ++i)
        mSettings[i] = &mFallbackImage[1 + i];
    mEndSentinel = &mFallbackImage[NUMBER_OF_SETTINGS + 1];
}

UWORD cLEDBrightnessNetObject::DutyForValue(UBYTE line, UWORD value)
{
    if (value > MAXIMUM_DUTY)
        return MAXIMUM_DUTY;
    if (value < cLEDBrightnessUSBDriver::LineMinimum(line))
        return 0;
    if (line == LINE_SWITCH_BACKLIGHT || value > LINEAR_ABOVE)
        return value;
    const double x = value;
    return static_cast<UWORD>(0.25 * std::sqrt(x) + 0.00125 * x * x);
}

void cLEDBrightnessNetObject::SetBrightnessArray()
{
    const int strip = *mSettings[LED_STRIP];
    const int balance = *mSettings[LED_STRIP_BALANCE];
    int lines[NUMBER_OF_LINES];
    lines[0] = lines[1] = *mSettings[LED];
    lines[4] = *mSettings[SWITCH_BACKLIGHT];
    lines[5] = *mSettings[TFT];
    if (balance < BALANCE_CENTRE)
    {
        lines[2] = strip - strip * (BALANCE_CENTRE - balance) / BALANCE_CENTRE;
        lines[3] = strip;
    }
    else
    {
        lines[3] = strip - strip * (balance - BALANCE_CENTRE) / BALANCE_CENTRE;
        lines[2] = strip;
    }
    for (int line : {2, 3})
    {
        if (lines[line] < 0)
            lines[line] = 0;
        if (lines[line] > MAXIMUM_DUTY)
            lines[line] = MAXIMUM_DUTY;
    }
    for (UBYTE line = 0; line < NUMBER_OF_LINES; ++line)
    {
        // Compared with the value last computed, not with the duty: a duty is the value
        // converted, so comparing the two would skip a new value equal to the old duty.
        const UWORD value = static_cast<UWORD>(lines[line]);
        if (value == mLineValues[line])
            continue;
        mLineValues[line] = value;
        mDriver.SetDuty(line, DutyForValue(line, value));
    }
    mDriver.USBStart();
}

void cLEDBrightnessNetObject::SetPWMEnable(bool enabled)
{
    mPWMEnabled = enabled;
    if (enabled)
        SetBrightnessArray();
    else
    {
        for (UBYTE line = 0; line < NUMBER_OF_LINES; ++line)
        {
            mLineValues[line] = 0;
            if (mDriver.GetDuty(line) != 0)
                mDriver.SetDuty(line, 0);
        }
    }
    mDriver.LEDPWMEnable(enabled);
}

void cLEDBrightnessNetObject::PackStatus(cVQNetMessage& message) const
{
    message.SetLength(STATUS_LENGTH);
    message.SetDataBufferUBYTE(STATUS_VERSION, 0);
    for (UBYTE i = 0; i < NUMBER_OF_SETTINGS; ++i)
        message.SetDataBufferUWORD(*mSettings[i], 1 + 2 * i);
    message.SetDataBufferUBYTE(0, 11);
    message.SetDataBufferUBYTE(0, 12);
}

void cLEDBrightnessNetObject::InformSetting(UBYTE index)
{
    cVQNetMessage inform(2);
    inform.mMethod = static_cast<UWORD>(PARAMETER_BASE + index);
    inform.SetDataBufferUWORD(*mSettings[index], 0);
    InformAllSubscribers(*this, inform);
}

void cLEDBrightnessNetObject::SetStatus(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, STATUS_MINIMUM_LENGTH))
        return;
    if (message.GetDataBufferUBYTE(0) == STATUS_VERSION)
    {
        for (UBYTE i = 0; i < NUMBER_OF_SETTINGS; ++i)
        {
            const UWORD value = message.GetDataBufferUWORD(1 + 2 * i);
            if (value == *mSettings[i])
                continue;
            *mSettings[i] = value;
            InformSetting(i);
        }
        mChanged = true;
    }
    else
        DEBUG_ERR("Version mismatch");
    SetBrightnessArray();
}

void cLEDBrightnessNetObject::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= P_LED && method <= P_LED_STRIP_BALANCE)
    {
        if (!HasPayloadLength(message, 2))
            return;
        mChanged = true;
        *mSettings[method - P_LED] = message.GetDataBufferUWORD(0);
        SetBrightnessArray();
        InformOtherObjects(message);
        return;
    }
    switch (method)
    {
    case P_PWM_ENABLE:
        if (HasPayloadLength(message, 1))
            SetPWMEnable(message.GetDataBufferUBYTE(0) != 0);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (mRecallFiltered)
            return;
        [[fallthrough]];
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (mTracking && !mChanged)
        {
            cVQNetMessage reply(0);
            AnswerNewSubscriber(reply, message.mConnectionId, message.mSource, M_REPLY_FAIL);
            return;
        }
        [[fallthrough]];
    case M_ALL_GET_CURRENT_STORE:
    {
        cVQNetMessage reply(STATUS_LENGTH);
        PackStatus(reply);
        AnswerNewSubscriber(reply, message.mConnectionId, message.mSource, M_REPLY_OK);
        return;
    }
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (HasPayloadLength(message, 1))
        {
            mTracking = message.GetDataBufferUBYTE(0) != 0;
            mChanged = false;
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cLEDBrightnessNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    cVQNetMessage answer(2);
    if (sourceMethod >= P_LED && sourceMethod <= P_LED_STRIP_BALANCE)
        answer.SetDataBufferUWORD(*mSettings[sourceMethod - P_LED], 0);
    else if (sourceMethod == P_PWM_ENABLE)
    {
        answer.SetLength(1);
        answer.SetDataBufferUBYTE(BoolToUBYTE(mPWMEnabled), 0);
    }
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AnswerNewSubscriber(answer, connectionId, handle, destinationMethod);
}
