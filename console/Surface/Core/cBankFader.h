#pragma once
// The motor faders of one bank ("<bank switcher> Fader"): parameter 4096 + s is the
// position (0 to 255) of strip s's fader, in from the motor fader and out to it, and
// 4108 + s its range (out). A move turns into a level through the fader law and goes to
// the strip listener of its slot; while the reset key is held, a move sends the fader to
// its controller's reset position instead.
//
// Thread rules: a net object; message thread only.
#include "cNetObject.h"
#include "cStripListenerFader.h"

#include <memory>
#include <vector>

class cStripDisplay;

class cBankFader : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 24;
    static constexpr UWORD P_POSITION_FIRST = PARAMETER_BASE;
    static constexpr UWORD P_RANGE_FIRST = PARAMETER_BASE + 12;
    static constexpr UWORD NO_POSITION = 0xFFFF;
    static constexpr const char* MOTOR_FADER_FORMAT = "Control Surface Motor Fader %02d";

    cBankFader(const char* name, cStripListenerFaderInterface* placeholder, cStripDisplay* const* displays,
               UBYTE strips, UBYTE firstStrip);
    ~cBankFader() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void InitialEnquiryComplete() { CreateAssignments(); }
    void CreateAssignments();
    void SetController(UBYTE strip, cStripListenerFaderInterface* controller);
    // Stores the position and moves the motor fader there; an unchanged position moves
    // nothing unless forced.
    void UpdateFaderValue(UBYTE strip, UWORD position, bool force);
    void UpdateFaderRange(UBYTE strip, UWORD low, UWORD high, bool flag);
    UWORD GetCurrentFaderValue(UBYTE strip) const;
    void HideSendsOnFadersChanged(bool hide);
    void ResetButtonPressed(bool held) { mResetHeld = held; }
    cStripListenerFader* GetListener(UBYTE strip) const;
    UBYTE GetNumberOfStrips() const { return mStrips; }

private:
    void SurfaceFader(cVQNetMessage& message);
    void InformPosition(UBYTE strip, UWORD position);

    UBYTE mStrips;
    UBYTE mFirstStrip;
    std::vector<UWORD> mPositions;
    std::vector<std::unique_ptr<cStripListenerFader>> mListeners;
    bool mResetHeld;
    cVQNetMessage mInform;
};
