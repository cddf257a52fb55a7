#include "cSpillsSoftControl.h"

#include "SoftControlLinks.h"
#include "SurfaceSoftControlNames.h"
#include "VQConvert.h"

using namespace nSurfaceSoftControlNames;

cSpillsSoftControl::cSpillsSoftControl(const char* name, const cSoftSetting* setting, UWORD id, bool ledOnly,
                                       cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, NUMBER_OF_PARAMETERS, setting, id, ledOnly, callback), mSpillState(false)
{
    const std::string manager = Prefixed(helpers, BANK_SWITCHER_MANAGER);
    QueueSoftControlLink(GetName(), manager.c_str(), BSM_SPILL_ACTIVE, GetName(), P_SPILL, 1, true);
    mAssigned = true;
}

cSpillsSoftControl::~cSpillsSoftControl()
{
    Unregister();
}

void cSpillsSoftControl::SwitchStateChangedAction(bool pressed)
{
    if (!pressed)
        return;
    mSpillState = !mSpillState;
    SetLEDState(mSpillState);
    InformBytes(P_SPILL, {BoolToUBYTE(mSpillState)});
}

void cSpillsSoftControl::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod != P_SPILL)
    {
        cSoftControl::EntrypointMessage(message);
        return;
    }
    if (!HasPayloadLength(message, 1))
        return;
    mSpillState = UBYTEToBool(message.GetDataBufferUBYTE(0));
    SetLEDState(mSpillState);
}
