#pragma once
// The strip keys and lamps of one bank ("<bank switcher> Switches"): the mute, PAFL, mix
// and mix-assign keys of each strip go to the strip listener of its slot (the mix and
// assign keys only with the user's permission), and the strip's state comes back as the
// keys' lamps. It also hears the assign, copy, paste and reset keys, and makes a PAFL
// press select the strip or its mix when the manager's follow settings ask for it.
//
// Parameters (s = strip): 4096 assign held, 4097 copy held, 4098 paste held (in) and the
// key of a strip whose mix key was pressed with copy, paste or reset held (out), 4099
// reset held; 4100 + s mute, 4112 + s PAFL, 4124 + s mix key, 4136 + s mix-assign key
// (in), 4148 + s assign icon, 4160 + s muted by DCA, 4172 + s in the selected DCA's
// group, 4184 + s mix lamp (out).
//
// Thread rules: a net object; message thread only.
#include "cNetObject.h"
#include "cStripListenerSwitches.h"

#include <memory>
#include <vector>

class cBankSwitcher;
class cBankSwitcherManager;
class cStripDisplay;
class cSurfacePermissionSource;

class cBankSwitches : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 100;
    static constexpr UWORD P_ASSIGN_HELD = PARAMETER_BASE;
    static constexpr UWORD P_COPY_HELD = PARAMETER_BASE + 1;
    static constexpr UWORD P_PASTE_HELD = PARAMETER_BASE + 2;
    static constexpr UWORD P_RESET_HELD = PARAMETER_BASE + 3;
    static constexpr UWORD P_MUTE_FIRST = PARAMETER_BASE + 4;
    static constexpr UWORD P_PAFL_FIRST = PARAMETER_BASE + 16;
    static constexpr UWORD P_MIX_FIRST = PARAMETER_BASE + 28;
    static constexpr UWORD P_MIX_ASSIGN_FIRST = PARAMETER_BASE + 40;
    static constexpr UWORD P_ASSIGN_ICON_FIRST = PARAMETER_BASE + 52;
    static constexpr UWORD P_DCA_MUTE_FIRST = PARAMETER_BASE + 64;
    static constexpr UWORD P_DCA_GROUP_FIRST = PARAMETER_BASE + 76;
    static constexpr UWORD P_MIX_LED_FIRST = PARAMETER_BASE + 88;
    static constexpr UBYTE BLOCK = 12;

    cBankSwitches(const char* name, cBankSwitcherManager* manager, cBankSwitcher* bank,
                  cStripListenerSwitchesInterface* placeholder, cStripDisplay* const* displays, UBYTE strips,
                  UBYTE firstStrip, cSurfacePermissionSource* permissions);
    ~cBankSwitches() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override {}

    void InitialEnquiryComplete() { CreateAssignments(); }
    void CreateAssignments();
    void SetController(UBYTE strip, cStripListenerSwitchesInterface* controller);
    cStripListenerSwitches* GetListener(UBYTE strip) const;

    void UpdateMainMute(UBYTE strip, bool on) { Inform(P_MUTE_FIRST, strip, on); }
    void UpdatePAFL(UBYTE strip, bool on) { Inform(P_PAFL_FIRST, strip, on); }
    void UpdateMixSwitch(UBYTE strip, bool on) { Inform(P_MIX_FIRST, strip, on); }
    void UpdateMixAssignIcon(UBYTE strip, bool on) { Inform(P_ASSIGN_ICON_FIRST, strip, on); }
    void UpdateDCAMute(UBYTE strip, bool on) { Inform(P_DCA_MUTE_FIRST, strip, on); }
    void UpdateDCAInGroup(UBYTE strip, bool on) { Inform(P_DCA_GROUP_FIRST, strip, on); }
    void UpdateMixLED(UBYTE strip, bool on) { Inform(P_MIX_LED_FIRST, strip, on); }

    void LinkPAFLToSel(bool on) { mSelectFollowsPAFL = on; }
    void LinkInputPAFLToMix(bool on) { mMixFollowsInputPAFL = on; }
    void LinkMixPAFLToMix(bool on) { mMixFollowsMixPAFL = on; }
    bool IsResetHeld() const { return mResetHeld; }

private:
    void Inform(UWORD first, UBYTE strip, bool on);
    bool Permitted(int permission) const;
    void SurfacePAFL(UBYTE strip, bool pressed);
    void SurfaceMix(UBYTE strip, bool pressed);

    cBankSwitcherManager* mManager;
    cBankSwitcher* mBank;
    cSurfacePermissionSource* mPermissions;
    UBYTE mStrips;
    UBYTE mFirstStrip;
    std::vector<std::unique_ptr<cStripListenerSwitches>> mListeners;
    bool mAssignHeld;
    bool mCopyHeld;
    bool mPasteHeld;
    bool mResetHeld;
    bool mSelectFollowsPAFL;
    bool mMixFollowsInputPAFL;
    bool mMixFollowsMixPAFL;
    cVQNetMessage mInform;
};
