#pragma once
// "LED Brightness": the five brightness settings of the surface's lamps and backlights and
// the PWM enable, turned into the six PWM duty values of the brightness board driver. The
// settings are kept in the memory image and travel in scenes as a 13-byte status block
// (version 1, the five settings as big-endian words, two zero bytes).
//
// Parameters: 4096 "LED", 4097 "Switch Backlight", 4098 "TFT", 4099 "LED Strip", 4100 "LED
// Strip Balance" (big-endian words), 4101 PWM enable (one byte, not kept in the image).
//
// PWM lines: 0 and 1 LED, 2 and 3 the strip (each reduced by the balance towards the
// other side), 4 switch backlight, 5 TFT. A line's duty follows the eye's response
// (a square-law curve below 800) except the switch backlight, which is linear.
//
// Thread rules: a net object; message thread only, built under the poll lock (which is
// when its memory-image block is taken). The driver owns it.
#include "cNetObject.h"

#include <vector>

class cLEDBrightnessUSBDriver;
class cNonVolatileStorageManager;

class cLEDBrightnessNetObject : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "LED Brightness";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 6;
    static constexpr UBYTE NUMBER_OF_SETTINGS = 5;
    static constexpr UBYTE NUMBER_OF_LINES = 6;
    static constexpr UWORD P_LED = PARAMETER_BASE;
    static constexpr UWORD P_SWITCH_BACKLIGHT = PARAMETER_BASE + 1;
    static constexpr UWORD P_TFT = PARAMETER_BASE + 2;
    static constexpr UWORD P_LED_STRIP = PARAMETER_BASE + 3;
    static constexpr UWORD P_LED_STRIP_BALANCE = PARAMETER_BASE + 4;
    static constexpr UWORD P_PWM_ENABLE = PARAMETER_BASE + 5;
    static constexpr UBYTE STATUS_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 13;
    // What a set-status block must hold: the version and the five settings.
    static constexpr UWORD STATUS_MINIMUM_LENGTH = 11;
    static constexpr UWORD START_SENTINEL = 64206;
    static constexpr UWORD END_SENTINEL = 44081;
    static constexpr UWORD MAXIMUM_DUTY = 1024;
    static constexpr UWORD BALANCE_CENTRE = 1024;

    cLEDBrightnessNetObject(cLEDBrightnessUSBDriver& driver, cNonVolatileStorageManager& storage);
    ~cLEDBrightnessNetObject() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Recomputes the six lines and hands every line whose value changed to the driver.
    void SetBrightnessArray();
    void SetRecallFilter(bool filtered) { mRecallFiltered = filtered; }
    bool GetRecallFilter() const { return mRecallFiltered; }

    UWORD GetSetting(UBYTE index) const { return index < NUMBER_OF_SETTINGS ? *mSettings[index] : 0; }
    UWORD GetLineValue(UBYTE line) const { return line < NUMBER_OF_LINES ? mLineValues[line] : 0; }
    bool IsPWMEnabled() const { return mPWMEnabled; }
    void PackStatus(cVQNetMessage& message) const;
    static UWORD DutyForValue(UBYTE line, UWORD value);

private:
    void AllocateImage(cNonVolatileStorageManager& storage);
    void SetStatus(const cVQNetMessage& message);
    void SetPWMEnable(bool enabled);
    void InformSetting(UBYTE index);

    cLEDBrightnessUSBDriver& mDriver;
    UWORD* mStartSentinel;
    UWORD* mSettings[NUMBER_OF_SETTINGS];
    UWORD* mEndSentinel;
    std::vector<UWORD> mFallbackImage;
    UWORD mLineValues[NUMBER_OF_LINES];
    bool mRecallFiltered;
    bool mTracking;
    bool mChanged;
    bool mPWMEnabled;
};
