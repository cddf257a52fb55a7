#include "cSwitchDriver.h"

#include "cSwitchLEDImage.h"

cSwitchDriver::cSwitchDriver(const char* name, cSwitchLEDImage& board, UBYTE keyByte, UBYTE keyBit, UWORD ledByte,
                             UBYTE ledBit, bool toggling, bool onOnly, bool invertedLED, UBYTE holdCount)
    : cSwitchBaseDriver(name, true)
    , mBoard(&board)
    , mKeyByte(keyByte)
    , mKeyBit(keyBit)
    , mLedByte(ledByte)
    , mLedBit(ledBit)
    , mToggling(toggling)
    , mInvertedLED(invertedLED)
    , mOnOnly(onOnly)
    , mEnabled(true)
    , mHoldCount(holdCount)
    , mHoldCountdown(0)
    , mState(false)
    , mPressedLastTick(false)
{
}

cSwitchDriver::cSwitchDriver(const char* name, cSwitchLEDImage& board, UBYTE keyByte, UBYTE keyBit, bool toggling,
                             bool enabled)
    : cSwitchDriver(name, board, keyByte, keyBit, cSwitchLEDImage::NO_LED, 0, toggling, false, false, 0)
{
    mEnabled = enabled;
}

cSwitchDriver::~cSwitchDriver()
{
    // The switch object's tick reads this driver, so it goes before the driver's own part.
    DestroyAudioObject();
}

void cSwitchDriver::Init(cSwitchLEDImage& board, UBYTE keyByte, UBYTE keyBit, UWORD ledByte, UBYTE ledBit,
                         bool toggling, bool onOnly, bool invertedLED, UBYTE holdCount, bool enabled)
{
    mBoard = &board;
    mKeyByte = keyByte;
    mKeyBit = keyBit;
    mLedByte = ledByte;
    mLedBit = ledBit;
    mToggling = toggling;
    mOnOnly = onOnly;
    mInvertedLED = invertedLED;
    mHoldCount = holdCount;
    mEnabled = enabled;
    mHoldCountdown = 0;
    mState = false;
    mPressedLastTick = false;
}

bool cSwitchDriver::IsPressed() const
{
    return mBoard->GetSwitchValue(mKeyByte, mKeyBit);
}

UBYTE cSwitchDriver::ReadSwitch()
{
    if (!mEnabled)
        return mState ? 1 : 0;
    const bool pressed = IsPressed();
    if (!mToggling)
    {
        mState = pressed;
        UpdateLED();
        return mState ? 1 : 0;
    }
    if (!pressed)
    {
        mPressedLastTick = false;
        return mState ? 1 : 0;
    }
    if (mPressedLastTick)
    {
        // Held: only a running hold countdown can still flip the key.
        if (mHoldCountdown != 0 && --mHoldCountdown == 0)
        {
            mState = !mState;
            UpdateLED();
        }
    }
    else if (mState && mOnOnly)
    {
    }
    else if (mHoldCount != 0)
    {
        mHoldCountdown = mHoldCount;
    }
    else
    {
        mState = !mState;
        UpdateLED();
    }
    mPressedLastTick = true;
    return mState ? 1 : 0;
}

void cSwitchDriver::WriteSwitch(UBYTE state)
{
    // A momentary key is its key; the network cannot hold it down.
    if (!mToggling)
        return;
    mState = state != 0;
    UpdateLED();
}

void cSwitchDriver::UpdateLED()
{
    if (mEnabled)
        ShowLED(mState != mInvertedLED);
}

void cSwitchDriver::ShowLED(bool lit)
{
    mBoard->SetLedValue(mLedByte, mLedBit, lit);
}

void cSwitchDriver::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    if (enabled)
        UpdateLED();
    else
        ShowLED(false);
}
