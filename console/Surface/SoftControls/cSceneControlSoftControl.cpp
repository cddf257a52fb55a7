#include "cSceneControlSoftControl.h"

#include "DebugTrace.h"
#include "SoftControlLinks.h"
#include "SurfaceSoftControlNames.h"
#include "VQConvert.h"
#include "cGlobalSoftSettings.h"
#include "cSoftControlAssignmentHelpers.h"

cSceneControlSoftControl::cSceneControlSoftControl(const char* name, const cSoftSetting* setting, UWORD id,
                                                   bool ledOnly, cSoftLEDCallback* callback,
                                                   cSoftControlAssignmentHelpers* helpers)
    : cSoftControl(name, NUMBER_OF_PARAMETERS, setting, id, ledOnly, callback), mTarget(0)
{
    if (const auto* go = dynamic_cast<const cSceneGoSoftSetting*>(mSetting))
        mTarget = go->mAutoIncrement ? GO_AUTO_INCREMENT : GO;
    else
        mTarget = GetSceneControlParameter(*mSetting);
    // An invalid mode has no parameter to link to.
    if (mTarget != 0)
    {
        const std::string select = nSurfaceSoftControlNames::Prefixed(helpers, nSurfaceSoftControlNames::SCENE_SELECT);
        QueueSoftControlLink(GetName(), GetName(), P_SWITCH, select.c_str(), mTarget, 0, true);
    }
    mAssigned = mTarget != 0;
}

cSceneControlSoftControl::~cSceneControlSoftControl()
{
    Unregister();
}

UWORD cSceneControlSoftControl::GetSceneControlParameter(const cSoftSetting& setting)
{
    const auto* control = dynamic_cast<const cSceneControlSoftSetting*>(&setting);
    if (control && control->mScreen >= nTouchScreen::Left && control->mScreen <= nTouchScreen::Other)
    {
        switch (control->mMode)
        {
        case cSceneControlSoftSetting::STORE_SCENE_MODE: return 4102;
        case cSceneControlSoftSetting::NEW_SCENE_MODE: return 4106;
        case cSceneControlSoftSetting::UPDATE_SCENE_MODE: return control->mScreen == nTouchScreen::Left ? 4104 : 4105;
        case cSceneControlSoftSetting::NEXT_SCENE_MODE: return 4099;
        case cSceneControlSoftSetting::PREVIOUS_SCENE_MODE: return 4100;
        default: break;
        }
    }
    DEBUG_ERR("Invalid scene control mode");
    return 0;
}

void cSceneControlSoftControl::SwitchStateChangedAction(bool pressed)
{
    InformBytes(P_SWITCH, {BoolToUBYTE(pressed)});
}

void cSceneControlSoftControl::EntrypointMessage(cVQNetMessage& message)
{
    // The scene select object's echo carries nothing this key shows.
    if (message.mMethod == P_SWITCH)
        return;
    cSoftControl::EntrypointMessage(message);
}
