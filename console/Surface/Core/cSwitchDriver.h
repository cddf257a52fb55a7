#pragma once
// One key of the key-and-LED board, published by its switch object on parameter 4096, with
// the LED that shows its state. A toggling key flips on each press (after an optional hold),
// a momentary key is its key; a disabled driver neither reads the key nor drives the LED.
//
// Thread rules: message thread only (the switch object's tick and messages), created and
// destroyed under the poll lock. The board image is not owned and must outlive the driver.
#include "cSwitchBaseDriver.h"

class cSwitchLEDImage;

class cSwitchDriver : public cSwitchBaseDriver
{
public:
    cSwitchDriver(const char* name, cSwitchLEDImage& board, UBYTE keyByte, UBYTE keyBit, UWORD ledByte, UBYTE ledBit,
                  bool toggling, bool onOnly, bool invertedLED, UBYTE holdCount);
    // A key without an LED.
    cSwitchDriver(const char* name, cSwitchLEDImage& board, UBYTE keyByte, UBYTE keyBit, bool toggling, bool enabled);
    ~cSwitchDriver() override;

    // Sets every setting again and forgets the state, keeping the switch object.
    void Init(cSwitchLEDImage& board, UBYTE keyByte, UBYTE keyBit, UWORD ledByte, UBYTE ledBit, bool toggling,
              bool onOnly, bool invertedLED, UBYTE holdCount, bool enabled);

    UBYTE ReadSwitch() override;
    void WriteSwitch(UBYTE state) override;

    void UpdateLED();
    // Lights or darkens the LED at once, whatever the state and polarity.
    void ShowLED(bool lit);
    void SetEnabled(bool enabled);

    bool GetState() const { return mState; }
    bool IsEnabled() const { return mEnabled; }
    bool IsToggling() const { return mToggling; }
    UBYTE GetKeyByte() const { return mKeyByte; }
    UBYTE GetKeyBit() const { return mKeyBit; }
    UWORD GetLedByte() const { return mLedByte; }
    UBYTE GetLedBit() const { return mLedBit; }

protected:
    bool IsPressed() const;
    void SetState(bool state) { mState = state; }

    cSwitchLEDImage* mBoard;
    UBYTE mKeyByte;
    UBYTE mKeyBit;
    UWORD mLedByte;
    UBYTE mLedBit;
    bool mToggling;
    bool mInvertedLED;
    bool mOnOnly;
    bool mEnabled;
    UBYTE mHoldCount;
    UBYTE mHoldCountdown;
    bool mState;
    bool mPressedLastTick;
};
