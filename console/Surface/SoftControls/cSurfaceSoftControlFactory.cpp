#include "cSurfaceSoftControlFactory.h"

#include "DebugTrace.h"
#include "cChannelSoftSettings.h"
#include "cGlobalSoftSettings.h"
#include "cMeterPeakHoldResetSoftControl.h"
#include "cMixSoftControl.h"
#include "cPAFLComboSoftControl.h"
#include "cSceneControlSoftControl.h"
#include "cSpillsSoftControl.h"

#include <typeinfo>

using namespace nSoftKey;

namespace
{
template <typename tSetting> bool Is(const cSoftSetting& setting)
{
    return typeid(setting) == typeid(tSetting);
}
} // namespace

cSoftControl* cSurfaceSoftControlFactory::FromSoftSetting(const cSoftSetting* setting, UWORD id, bool ledOnly,
                                                          cSoftLEDCallback* callback, const char* prefix,
                                                          cSoftControlAssignmentHelpers* helpers)
{
    if (RefuseArguments(setting, helpers))
        return nullptr;
    const std::string name = ControlName(prefix, ledOnly, id, *setting);
    const char* n = name.c_str();
    bool matches = true;
    switch (setting->GetFunction())
    {
    case MIX_FUNCTION:
        if ((matches = Is<cChannelBasedSoftSetting>(*setting)))
            return new cMixSoftControl(n, setting, id, ledOnly, callback, helpers);
        break;
    case PAFL_COMBO_FUNCTION:
    case PAFL_SCENE_COMBO_FUNCTION:
        if ((matches = Is<cPAFLComboSoftSetting>(*setting)))
            return new cPAFLComboSoftControl(n, setting, id, ledOnly, callback, helpers, mRoleId);
        break;
    case SCENE_GO_FUNCTION:
        if ((matches = Is<cSceneGoSoftSetting>(*setting)))
            return new cSceneControlSoftControl(n, setting, id, ledOnly, callback, helpers);
        break;
    case SCENE_CONTROL_FUNCTION:
        if ((matches = Is<cSceneControlSoftSetting>(*setting)))
            return new cSceneControlSoftControl(n, setting, id, ledOnly, callback, helpers);
        break;
    case SPILL_ACTIVE_FUNCTION:
        if ((matches = Is<cSpillsSoftSetting>(*setting)))
            return new cSpillsSoftControl(n, setting, id, ledOnly, callback, helpers);
        break;
    case GLOBAL_METER_PEAK_HOLD_RESET:
        if ((matches = Is<cMeterPeakHoldResetSoftSetting>(*setting)))
            return new cMeterPeakHoldResetSoftControl(n, setting, id, ledOnly, callback, helpers);
        break;
    // Their controls come with the common soft controls; the setting is kept meanwhile.
    case SCENE_RECALL_FUNCTION:
    case SURFACE_PAFL_NUMBER_FUNCTION:
    case SEL_FUNCTION: return new cUnusedSoftControl(n, setting, id, ledOnly, callback);
    default: return cSoftControlFactoryBase::FromSoftSetting(setting, id, ledOnly, callback, prefix, helpers);
    }
    if (!matches)
        DEBUG_ERR("Soft setting of function %d is not of its function's kind", static_cast<int>(setting->GetFunction()));
    return new cUnusedSoftControl(n, setting, id, ledOnly, callback);
}
