#pragma once
// A soft key that selects its strip as the current mix (and, pressed again, the default
// mix). It follows the bank switcher manager's mix selection (4096, both ways), and for a
// DCA strip the strip's mix LED (4097) and the spill mode (4098); in spill mode a DCA key
// only re-sends its own mix.
//
// Thread rules: message thread.
#include "ChannelStripTypes.h"
#include "cSoftControl.h"

class cSoftControlAssignmentHelpers;

class cMixSoftControl : public cSoftControl
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 3;
    static constexpr UWORD P_MIX_SELECTION = PARAMETER_BASE;
    static constexpr UWORD P_DCA_MIX_LED = PARAMETER_BASE + 1;
    static constexpr UWORD P_SPILL_ACTIVE = PARAMETER_BASE + 2;

    cMixSoftControl(const char* name, const cSoftSetting* setting, UWORD id, bool ledOnly,
                    cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cMixSoftControl() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void InputConfigurationChanged() override;
    void SwitchStateChangedAction(bool pressed) override;

    bool InSpillMode() const;
    bool Selected() const;
    void SendMixMessage(const sChannelStripKey& key);
    void SetSpillActive(bool active);

    const sChannelStripKey& GetStripKey() const { return mStripKey; }
    const sChannelStripKey& GetMixSelection() const { return mMixSelection; }

private:
    sChannelStripKey SettingStrip() const;

    cSoftControlAssignmentHelpers* mHelpers;
    sChannelStripKey mStripKey;
    sChannelStripKey mMixSelection;
    bool mSpillActive;
};
