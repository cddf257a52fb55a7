#pragma once
// A soft key that toggles the DCA spill mode of the bank switcher manager (4096, linked
// both ways to its 4117) and shows it.
//
// Thread rules: message thread.
#include "cSoftControl.h"

class cSoftControlAssignmentHelpers;

class cSpillsSoftControl : public cSoftControl
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD P_SPILL = PARAMETER_BASE;

    cSpillsSoftControl(const char* name, const cSoftSetting* setting, UWORD id, bool ledOnly,
                       cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cSpillsSoftControl() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void SwitchStateChangedAction(bool pressed) override;
    bool GetSpillState() const { return mSpillState; }

private:
    bool mSpillState;
};
