#include "cSoftControl.h"

#include "NetObjectSend.h"
#include "cGlobalSoftSettings.h"

namespace
{
cSoftSetting* CopyOf(const cSoftSetting* setting)
{
    return setting ? setting->CreateNewCopy() : new cUnusedSoftSetting(RGB_LED_OFF);
}
} // namespace

cSoftControl::cSoftControl(const char* name, const cSoftSetting* setting, UWORD id, bool ledOnly,
                           cSoftLEDCallback* callback)
    : cSoftControl(name, 0, false, setting, id, ledOnly, callback)
{
}

cSoftControl::cSoftControl(const char* name, UWORD numberOfParameters, const cSoftSetting* setting, UWORD id,
                           bool ledOnly, cSoftLEDCallback* callback)
    : cSoftControl(name, numberOfParameters, false, setting, id, ledOnly, callback)
{
}

cSoftControl::cSoftControl(const char* name, UWORD numberOfParameters, bool tick, const cSoftSetting* setting,
                           UWORD id, bool ledOnly, cSoftLEDCallback* callback)
    : cNetObject(name, numberOfParameters, tick, false)
    , mSwitchState(false)
    , mLEDState(false)
    , mLEDOnly(ledOnly)
    , mPending(false)
    , mID(id)
    , mCallback(callback)
    , mLEDColour(RGB_LED_OFF)
    , mAssigned(false)
    , mSetting(CopyOf(setting))
{
    mLEDColour = mSetting->GetLEDColour();
}

cSoftControl::~cSoftControl()
{
    Unregister();
    if (mCallback && mLEDState)
        mCallback->SetLEDState(mID, RGB_LED_OFF);
    delete mSetting;
}

void cSoftControl::SwitchStateChanged(bool pressed)
{
    mSwitchState = pressed;
    SwitchStateChangedAction(pressed);
}

void cSoftControl::SetLEDState(bool on)
{
    if (!mCallback || on == mLEDState)
        return;
    mCallback->SetLEDState(mID, on ? mLEDColour : RGB_LED_OFF);
    mLEDState = on;
}

cUnusedSoftControl::cUnusedSoftControl(const char* name, const cSoftSetting* setting, UWORD id, bool ledOnly,
                                       cSoftLEDCallback* callback)
    : cSoftControl(name, setting, id, ledOnly, callback)
{
}

cUnusedSoftControl::~cUnusedSoftControl()
{
    Unregister();
}

void cSoftControl::InformBytes(UWORD method, std::initializer_list<UBYTE> bytes)
{
    cVQNetMessage message(static_cast<UWORD>(bytes.size()));
    message.mMethod = method;
    int offset = 0;
    for (UBYTE byte : bytes)
        message.SetDataBufferUBYTE(byte, offset++);
    InformAllSubscribers(*this, message);
}

void cSoftControl::InformWord(UWORD method, UWORD value)
{
    cVQNetMessage message(2);
    message.mMethod = method;
    message.SetDataBufferUWORD(value, 0);
    InformAllSubscribers(*this, message);
}
