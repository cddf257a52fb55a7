#pragma once
// A soft key that resets the displayed meter peaks through the metering repeater (4096,
// linked both ways to its 6723). The first switch change after construction only arms it,
// so a key held while the control is rebuilt does not reset the peaks.
//
// Thread rules: message thread.
#include "cSoftControl.h"

class cSoftControlAssignmentHelpers;

class cMeterPeakHoldResetSoftControl : public cSoftControl
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD P_RESET = PARAMETER_BASE;

    cMeterPeakHoldResetSoftControl(const char* name, const cSoftSetting* setting, UWORD id, bool ledOnly,
                                   cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cMeterPeakHoldResetSoftControl() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void SwitchStateChangedAction(bool pressed) override;

private:
    bool mArmed;
};
