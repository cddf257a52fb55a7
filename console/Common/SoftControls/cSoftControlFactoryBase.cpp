#include "cSoftControlFactoryBase.h"

#include "DebugTrace.h"

#include <cstdio>

using namespace nSoftKey;

cSoftControlFactoryBase::~cSoftControlFactoryBase() = default;

std::string cSoftControlFactoryBase::ControlName(const char* prefix, bool ledOnly, UWORD id,
                                                 const cSoftSetting& setting)
{
    char name[64];
    std::snprintf(name, sizeof(name), "%s Soft %s Control %d : Function ID %d", prefix ? prefix : "",
                  ledOnly ? "LED" : "Switch", id, static_cast<int>(setting.GetFunction()));
    return name;
}

bool cSoftControlFactoryBase::RefuseArguments(const cSoftSetting* setting, const cSoftControlAssignmentHelpers* helpers)
{
    if (!setting)
    {
        DEBUG_ERR("SoftSetting cannot be NULL");
        return true;
    }
    if (!helpers)
    {
        DEBUG_ERR("SoftControlAssignmentHelpers cannot be NULL");
        return true;
    }
    return false;
}

cSoftControl* cSoftControlFactoryBase::FromSoftSetting(const cSoftSetting* setting, UWORD id, bool ledOnly,
                                                       cSoftLEDCallback* callback, const char* prefix,
                                                       cSoftControlAssignmentHelpers* helpers)
{
    if (RefuseArguments(setting, helpers))
        return nullptr;
    const std::string name = ControlName(prefix, ledOnly, id, *setting);
    switch (setting->GetFunction())
    {
    case NO_FUNCTION:
    // The common functions' own controls are built elsewhere; until they are, their keys
    // keep the setting and do nothing.
    case ON_FUNCTION:
    case MUTE_FUNCTION:
    case MUTE_GROUP_FUNCTION:
    case MUTE_GROUP_ON_FUNCTION:
    case PAFL_FUNCTION:
    case LEVEL_UP_FUNCTION:
    case LEVEL_DOWN_FUNCTION:
    case SEND_LEVEL_UP_FUNCTION:
    case SEND_LEVEL_DOWN_FUNCTION:
    case TALKBACK_ASSIGN_FUNCTION:
    case TAP_TEMPO_FUNCTION:
    case SCENE_RECALL_FUNCTION:
    case CUSTOM_MIDI_FUNCTION:
    case PAFL_CLEAR_FUNCTION:
    case AMM_FUNCTION:
    case FADER_ON_OFF_FUNCTION:
    case FADER_START_FUNCTION:
    case STATIC_LED_FUNCTION:
    case SEND_ASSIGN_FUNCTION:
    case SEND_ASSIGN_INVERT_FUNCTION:
    case SOLO_IN_PLACE_FUNCTION:
    case TALKBACK_GROUP_FUNCTION: break;
    default: DEBUG_ERR("Unhandled soft funtion: %d", static_cast<int>(setting->GetFunction())); break;
    }
    return new cUnusedSoftControl(name.c_str(), setting, id, ledOnly, callback);
}
