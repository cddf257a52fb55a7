#include "cMeterPeakHoldResetSoftControl.h"

#include "SoftControlLinks.h"
#include "SurfaceSoftControlNames.h"
#include "VQConvert.h"
#include "cSoftControlAssignmentHelpers.h"

cMeterPeakHoldResetSoftControl::cMeterPeakHoldResetSoftControl(const char* name, const cSoftSetting* setting,
                                                               UWORD id, bool ledOnly, cSoftLEDCallback* callback,
                                                               cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, NUMBER_OF_PARAMETERS, setting, id, ledOnly, callback), mArmed(false)
{
    const char* repeater = helpers ? helpers->GetMeteringRepeaterName() : "Metering Repeater";
    QueueSoftControlLink(GetName(), repeater, nSurfaceSoftControlNames::METER_PEAK_RESET, GetName(), P_RESET, 0, true);
    mAssigned = true;
}

cMeterPeakHoldResetSoftControl::~cMeterPeakHoldResetSoftControl()
{
    Unregister();
}

void cMeterPeakHoldResetSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!mArmed)
    {
        mArmed = true;
        return;
    }
    InformBytes(P_RESET, {BoolToUBYTE(pressed)});
}

void cMeterPeakHoldResetSoftControl::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod != P_RESET)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (HasPayloadLength(message, 1))
        SetLEDState(UBYTEToBool(message.GetDataBufferUBYTE(0)));
}
