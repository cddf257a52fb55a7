#pragma once
// A physical strip's motor fader and the controller it drives. The listener shows one
// fader type of its controller: the sends fader (the level of the send to the selected
// mix) when the controller has one and sends on faders are not hidden, else its own level;
// with neither the fader rests at the position of level 0. A move goes to the controller;
// the controller's changes come back to every listener connected to it, and the listener
// whose own fader made the change (the origin) only updates its display.
//
// Thread rules: message thread only; no locks.
#include "StripListenerList.h"
#include "StripRotaryTypes.h"

class cBankFader;
class cStripDisplay;
class cStripListenerFader;

// The positions the bank fader sends a fader to while the reset key is held: one for a
// move upward, one for a move downward.
struct sFaderResetValues
{
    UWORD mUp = 0;
    UWORD mDown = 0;
    bool mEnabled = false;
};

class cStripListenerFaderInterface
{
public:
    // No GEQ band.
    static constexpr UBYTE NO_GEQ_BAND = 28;

    virtual ~cStripListenerFaderInterface() = default;

    virtual sFaderState GetFaderState(eFaderType fader) const = 0;
    virtual UBYTE GetGEQBand() const { return NO_GEQ_BAND; }
    virtual void SurfaceFader(eFaderType fader, UWORD value, UWORD position, cStripListenerFader* origin) = 0;
    virtual void NoSendsOnFadersChanged(eFaderType fader) = 0;
    virtual sFaderResetValues ResetValues() const = 0;

    // Appends the listener and shows it the GEQ band and both fader types' states.
    void Connect(cStripListenerFader* listener);
    void Disconnect(cStripListenerFader* listener) { mFaderListeners.Remove(listener); }
    void UpdateFaderState(cStripListenerFader* origin, eFaderType fader, const sFaderState& state);
    void UpdateFaderValue(cStripListenerFader* origin, eFaderType fader, UWORD value, bool law);
    size_t GetNumberOfFaderListeners() const { return mFaderListeners.Size(); }

private:
    tStripListenerList<cStripListenerFader> mFaderListeners;
};

class cStripListenerFader
{
public:
    // Connects to `controller` at once.
    cStripListenerFader(UBYTE stripIndex, cStripListenerFaderInterface* controller, cStripDisplay* display,
                        cBankFader* bank);
    virtual ~cStripListenerFader() = default;

    // Always reconnects, so giving the current controller again refreshes the slot.
    void SetController(cStripListenerFaderInterface* controller);
    cStripListenerFaderInterface* GetController() const { return mController; }
    void SetHideSendsOnFaders(bool hide);
    bool GetHideSendsOnFaders() const { return mHideSendsOnFaders; }
    // Chooses the fader type shown, without output.
    void UpdateActiveFader();
    eFaderType GetActiveFader() const { return mActiveFader; }
    bool HasState() const { return mHasState; }
    UBYTE GetStripIndex() const { return mStripIndex; }

    void UpdateFaderState(eFaderType fader, const sFaderState& state, bool displayOnly);
    void SurfaceFader(UWORD value, UWORD position);
    sFaderResetValues ResetValues() const;
    void UpdateFaderRange(eFaderType fader, UWORD low, UWORD high, UWORD value, bool rangeFlag, bool displayOnly);
    void UpdateFaderValue(eFaderType fader, UWORD value, bool law, bool displayOnly);
    void UpdateGEQBand(UBYTE band);
    void ShowValueOnDisplay(UWORD value);

    // The motor-fader position (0 to 255) of a level, through the fader law.
    static UWORD PositionOfLevel(UWORD level);

private:
    cStripListenerFaderInterface* mController;
    cStripDisplay* mDisplay;
    cBankFader* mBank;
    UBYTE mStripIndex;
    bool mHideSendsOnFaders;
    eFaderType mActiveFader;
    bool mHasState;
};
