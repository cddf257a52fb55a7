#pragma once
// A physical strip's keys (mute, PAFL, mix, mix assign) with their lamps, the display's
// icons, and the controller they drive. Key presses go to the controller; the
// controller's changes come back to every listener connected to it, the lamps through
// the bank switches object, the icons to the display.
//
// Thread rules: message thread only; no locks.
#include "ChannelStripTypes.h"
#include "StripListenerList.h"

class cBankSwitcher;
class cBankSwitches;
class cStripDisplay;
class cStripListenerSwitches;

class cStripListenerSwitchesInterface
{
public:
    virtual ~cStripListenerSwitchesInterface() = default;

    virtual bool IsMuted() const = 0;
    virtual bool IsPAFLd() const = 0;
    virtual bool IsMutedByDCA() const = 0;
    virtual bool GetMixLEDOn() const = 0;
    virtual bool IsStereo() const = 0;
    virtual bool GetOnIcon() const = 0;
    virtual bool GetPreIcon() const = 0;
    virtual bool GetInDCAGroup() const = 0;
    virtual bool GetAMMInputActive() const = 0;
    virtual bool GetSafeIcon() const = 0;
    virtual void SurfaceMute(bool pressed, cStripListenerSwitches* origin) = 0;
    virtual void SurfacePAFL(bool pressed, cStripListenerSwitches* origin) = 0;
    virtual void SurfaceMix(bool pressed, cStripListenerSwitches* origin) = 0;
    virtual void SurfaceMixAssign(cStripListenerSwitches* origin) = 0;

    // Appends the listener and shows it the lamps and icons.
    void Connect(cStripListenerSwitches* listener);
    void Disconnect(cStripListenerSwitches* listener) { mSwitchesListeners.Remove(listener); }
    void UpdateMuted(bool on);
    void UpdatePAFLd(bool on);
    void UpdateMutedByDCA(bool on);
    void UpdateMixLEDOn(bool on);
    void UpdateStereo(bool) {}
    void UpdateOnIcon(bool on);
    void UpdatePreIcon(bool on);
    void UpdateInDCAGroup(bool on);
    void UpdateAMMInputActive(bool on);
    void UpdateSafeIcon(bool on);
    void SpillDCA(cStripListenerSwitches* listener, const sChannelStripKey& key, UBYTE number);
    size_t GetNumberOfSwitchesListeners() const { return mSwitchesListeners.Size(); }

private:
    template <typename tCall> void ForEach(tCall call);

    tStripListenerList<cStripListenerSwitches> mSwitchesListeners;
};

class cStripListenerSwitches
{
public:
    // Connects to `controller` at once.
    cStripListenerSwitches(UBYTE stripIndex, cStripListenerSwitchesInterface* controller, cStripDisplay* display,
                           cBankSwitches* switches, cBankSwitcher* bankSwitcher);
    virtual ~cStripListenerSwitches() = default;

    // Always reconnects, so giving the current controller again refreshes the slot.
    void SetController(cStripListenerSwitchesInterface* controller);
    cStripListenerSwitchesInterface* GetController() const { return mController; }
    UBYTE GetStripIndex() const { return mStripIndex; }

    bool IsMuted() const { return mController && mController->IsMuted(); }
    bool IsPAFLd() const { return mController && mController->IsPAFLd(); }
    bool IsMutedByDCA() const { return mController && mController->IsMutedByDCA(); }
    bool GetMixLEDOn() const { return mController && mController->GetMixLEDOn(); }
    bool IsStereo() const { return mController && mController->IsStereo(); }
    bool GetOnIcon() const { return mController && mController->GetOnIcon(); }
    bool GetPreIcon() const { return mController && mController->GetPreIcon(); }
    bool GetInDCAGroup() const { return mController && mController->GetInDCAGroup(); }
    bool GetAMMInputActive() const { return mController && mController->GetAMMInputActive(); }
    bool GetSafeIcon() const { return mController && mController->GetSafeIcon(); }

    void SurfaceMute(bool pressed);
    void SurfacePAFL(bool pressed);
    void SurfaceMix(bool pressed);
    void SurfaceMixAssign();

    void UpdateMuted(bool on);
    void UpdatePAFLd(bool on);
    void UpdateMutedByDCA(bool on);
    void UpdateMixLEDOn(bool on);
    void UpdateStereo(bool) {}
    void UpdateOnIcon(bool on);
    void UpdatePreIcon(bool on);
    void UpdateInDCAGroup(bool on);
    void UpdateAMMInputActive(bool on);
    void UpdateSafeIcon(bool on);
    void SpillDCA(const sChannelStripKey& key, UBYTE number);

private:
    cStripListenerSwitchesInterface* mController;
    cStripDisplay* mDisplay;
    cBankSwitches* mSwitches;
    cBankSwitcher* mBankSwitcher;
    UBYTE mStripIndex;
};
