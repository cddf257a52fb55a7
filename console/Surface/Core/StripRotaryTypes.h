#pragma once
// What a strip's rotaries and faders show: the rotary functions that the bank switcher
// manager sets per rotary, the display kinds of the channel displays, the pan kinds and
// one rotary's or fader's state. The numbers travel in status blocks and messages, so they
// never change.
//
// Thread rules: value types; any thread.
#include "RGBLEDColours.h"
#include "VQTypes.h"

namespace nRotaryMode
{
enum eRotaryMode : SLONG
{
    NONE = 0,
    GAIN_TRIM = 1,
    PAN_BALANCE = 2,
    SEND_ON_ROTARIES = 3,
    HPF = 4,
    DIRECT_OUT = 5,
    SEND_LEVEL = 6,
    COMPRESSOR_THRESHOLD = 7,
    CHANNEL_LEVEL = 8,
    AMM_PRIORITY = 9,
    PEQ_CONTROLS = 10,
    GATE_COMP_CONTROLS = 11,
    DIVERGENCE = 12,
};
} // namespace nRotaryMode

namespace nChannelLCD
{
enum eChannelRotaryType : SLONG
{
    ROTARY_TYPE_NONE = 0,
    ROTARY_TYPE_GAIN = 1,
    ROTARY_TYPE_TRIM = 2,
    ROTARY_TYPE_BALANCE = 3,
    ROTARY_TYPE_PAN = 4,
    ROTARY_TYPE_THRESHOLD = 5,
    ROTARY_TYPE_FREQUENCY = 6,
    ROTARY_TYPE_DIRECT_OUT = 7,
    ROTARY_TYPE_SEND = 8,
    ROTARY_TYPE_LEVEL = 9,
    ROTARY_TYPE_AMM_PRIORITY_LEVEL = 10,
    ROTARY_TYPE_MIDI = 11,
    ROTARY_TYPE_PEQ_BAND_GAIN = 12,
    ROTARY_TYPE_PEQ_BAND_WIDTH = 13,
    ROTARY_TYPE_PEQ_BAND_FREQUENCY = 14,
    ROTARY_TYPE_GATE_COMP_FIRST = 15,
    ROTARY_TYPE_GATE_COMP_LAST = 42,
    ROTARY_TYPE_DIVERGENCE = 43,
    FADER_TYPE_MIDI = 44,
};
} // namespace nChannelLCD

namespace nPanTypes
{
enum ePanType : SLONG
{
    None = 0,
    Main = 1,
    Aux = 2,
    StereoMatrix = 3,
    Input = 4,
    FXReturn = 5,
    Group = 6,
};
} // namespace nPanTypes

// The main fader and the sends fader of a strip.
enum eFaderType : SLONG
{
    FADER_MAIN = 0,
    FADER_SENDS = 1,
};

// One rotary's or fader's state; mValid false means the control has no function for the
// present selection (shown as range 0 to 0xFFFF, value 0, off, no type).
struct sRotaryState
{
    bool mValid = false;
    UWORD mLow = 0;
    UWORD mHigh = 0xFFFF;
    UWORD mValue = 0;
    bool mLaw = false;
    eRGBLEDColours mColour = RGB_LED_OFF;
    nChannelLCD::eChannelRotaryType mType = nChannelLCD::ROTARY_TYPE_NONE;

    static sRotaryState Make(UWORD low, UWORD high, UWORD value, bool law, eRGBLEDColours colour,
                             nChannelLCD::eChannelRotaryType type)
    {
        sRotaryState state;
        state.mValid = true;
        state.mLow = low;
        state.mHigh = high;
        state.mValue = value;
        state.mLaw = law;
        state.mColour = colour;
        state.mType = type;
        return state;
    }
};

// One fader's state; mValid false means the fader has no function for the present
// selection (shown as range 0 to 0xFFFF, value 0). mRangeFlag goes with the range to the
// bank fader; mFaderLaw marks a level that the bank fader turns into a fader position.
struct sFaderState
{
    bool mValid = false;
    UWORD mLow = 0;
    UWORD mHigh = 0xFFFF;
    UWORD mValue = 0;
    bool mRangeFlag = false;
    bool mFaderLaw = true;

    static sFaderState Make(UWORD low, UWORD high, UWORD value, bool rangeFlag, bool faderLaw)
    {
        sFaderState state;
        state.mValid = true;
        state.mLow = low;
        state.mHigh = high;
        state.mValue = value;
        state.mRangeFlag = rangeFlag;
        state.mFaderLaw = faderLaw;
        return state;
    }
};

// The number of rotaries of a strip.
static constexpr UBYTE NUMBER_OF_STRIP_ROTARIES = 6;
