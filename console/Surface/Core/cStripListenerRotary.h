#pragma once
// A physical strip's rotary and the controller it drives. The listener shows one of the
// controller's six rotary functions, the active one; a turn goes to the controller, and
// the controller's changes come back to every listener connected to it. The listener
// whose own rotary made a change (the origin) only updates its display: its rotary is
// already where the user left it.
//
// Thread rules: message thread only; no locks.
#include "StripListenerList.h"
#include "StripRotaryTypes.h"

class cBankRotaries;
class cStripDisplay;
class cStripListenerRotary;

class cStripListenerRotaryInterface
{
public:
    virtual ~cStripListenerRotaryInterface() = default;

    virtual sRotaryState GetRotaryState(UBYTE rotary) const = 0;
    virtual void SurfaceRotaryValue(UBYTE rotary, UWORD value, cStripListenerRotary* origin) = 0;
    virtual void NewRotaryMode(UBYTE rotary) = 0;
    virtual void UpdateRotaryState(cStripListenerRotary* origin, UBYTE rotary, const sRotaryState& state);
    virtual void UpdateRotaryValue(cStripListenerRotary* origin, UBYTE rotary, UWORD value);
    virtual void UpdateRotaryColour(cStripListenerRotary* origin, UBYTE rotary, eRGBLEDColours colour);

    // Appends the listener and shows it every rotary's present state.
    void Connect(cStripListenerRotary* listener);
    void Disconnect(cStripListenerRotary* listener) { mRotaryListeners.Remove(listener); }
    size_t GetNumberOfRotaryListeners() const { return mRotaryListeners.Size(); }

private:
    tStripListenerList<cStripListenerRotary> mRotaryListeners;
};

class cStripListenerRotary
{
public:
    // Connects to `controller` at once.
    cStripListenerRotary(UBYTE stripIndex, cStripListenerRotaryInterface* controller, cStripDisplay* display,
                         cBankRotaries* bank);
    virtual ~cStripListenerRotary() = default;

    // Giving the current controller again does nothing.
    void SetController(cStripListenerRotaryInterface* controller);
    cStripListenerRotaryInterface* GetController() const { return mController; }
    void SetActiveRotary(UBYTE rotary);
    UBYTE GetActiveRotary() const { return mActiveRotary; }
    UBYTE GetStripIndex() const { return mStripIndex; }
    // Shows the state (type and range, colour, value) on the display only.
    void ShowOnDisplay(const sRotaryState& state);
    void ShowValueOnDisplay(UWORD value);

    virtual sRotaryState GetRotaryState(UBYTE rotary) const;
    virtual void SurfaceRotaryValue(UBYTE rotary, UWORD value);
    virtual void UpdateRotaryState(UBYTE rotary, const sRotaryState& state, bool displayOnly);
    virtual void UpdateRotaryValue(UBYTE rotary, UWORD value, bool displayOnly);
    virtual void UpdateRotaryColour(UBYTE rotary, eRGBLEDColours colour);

private:
    cStripListenerRotaryInterface* mController;
    cStripDisplay* mDisplay;
    cBankRotaries* mBank;
    UBYTE mStripIndex;
    UBYTE mActiveRotary;
};
