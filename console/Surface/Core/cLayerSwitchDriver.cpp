#include "cLayerSwitchDriver.h"

#include "cLayerSwitchNetObject.h"

cLayerSwitchDriver::cLayerSwitchDriver(const char* name, cSwitchLEDImage& board, UBYTE keyByte, UBYTE keyBit,
                                       UWORD ledByte, UBYTE ledBit)
    // Toggling, so that a state written from the network reaches the key.
    : cSwitchDriver(nullptr, board, keyByte, keyBit, ledByte, ledBit, true, false, false, 0)
    , mLastReading(false)
    , mPressedEvent(false)
{
    if (name)
        mAudioObject = new cLayerSwitchNetObject(name, this);
}

cLayerSwitchDriver::~cLayerSwitchDriver()
{
    DestroyAudioObject();
}

UBYTE cLayerSwitchDriver::ReadSwitch()
{
    if (mEnabled)
    {
        const bool pressed = IsPressed();
        if (pressed && !mLastReading)
        {
            mPressedEvent = true;
            if (!mState)
            {
                mState = true;
                UpdateLED();
            }
        }
        mLastReading = pressed;
    }
    return mState ? 1 : 0;
}
