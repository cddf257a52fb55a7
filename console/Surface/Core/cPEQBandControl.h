#pragma once
// "PEQ Band Control %d": one of the twelve rotaries of a fader bank while its encoder
// function is set to the PEQ controls: the gain, width or frequency of one of the four
// parametric-EQ bands of the channel the bank's channel selector has selected.
//
// It mirrors the selector's value of its control (4096, both ways), the frequency range of
// its band (4097, frequency controls only) and, for bands 1 and 4, the band type (4098),
// which hides the controls that type does not use (a pass filter has no gain or width, a
// shelf no width). A turn is taken only while the turned function is in PEQ mode and the
// control is shown.
//
// Thread rules: a net object; message thread only, built and destroyed under the poll lock.
#include "ParametricEQTypes.h"
#include "cNetObject.h"
#include "cStripListenerRotary.h"

class cStripBankInterface;

class cPEQBandControl : public cNetObject, public cStripListenerRotaryInterface
{
public:
    static constexpr const char* NAME_FORMAT = "PEQ Band Control %d";
    static constexpr const char* NAME_PREFIX = "PEQ Band Control ";
    static constexpr UBYTE NUMBER_OF_CONTROLS = 12;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 3;
    static constexpr UWORD P_VALUE = PARAMETER_BASE;
    static constexpr UWORD P_RANGE = PARAMETER_BASE + 1;
    static constexpr UWORD P_BAND_TYPE = PARAMETER_BASE + 2;
    static constexpr UWORD NO_PARAMETER = 0;

    enum eControl
    {
        GAIN,
        WIDTH,
        FREQUENCY,
    };

    cPEQBandControl(const char* name, UBYTE channelSelector, UBYTE controlIndex, cStripBankInterface* bank);
    ~cPEQBandControl() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    // Links this control to its channel selector (band type, range, then value).
    void CreateAssignments();

    // cStripListenerRotaryInterface
    sRotaryState GetRotaryState(UBYTE function) const override;
    void SurfaceRotaryValue(UBYTE function, UWORD value, cStripListenerRotary* origin) override;
    void NewRotaryMode(UBYTE function) override;

    // No colour unless the function is in PEQ mode.
    bool GetRotaryColour(UBYTE function, eRGBLEDColours& colour) const;
    bool BandIsRelevantToBandType() const;
    void InformPEQControl();

    eControl GetControl() const;
    UWORD GetValue() const { return mValue; }
    UWORD GetMinimum() const { return mMinimum; }
    UWORD GetMaximum() const { return mMaximum; }
    nPEQ::eParametricEQType GetBandType() const { return mBandType; }
    UBYTE GetControlIndex() const { return mControlIndex; }

private:
    bool IsInPEQMode(UBYTE function) const;
    void ShowStateOnAllFunctions();

    cStripBankInterface* mBank;
    UBYTE mControlIndex;
    UBYTE mChannelSelector;
    UWORD mMinimum;
    UWORD mMaximum;
    UWORD mValue;
    nPEQ::eParametricEQType mBandType;
};
