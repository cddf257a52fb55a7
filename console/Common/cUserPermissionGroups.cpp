#include "cUserPermissionGroups.h"

#include "DebugTrace.h"

#include <QCoreApplication>

using namespace nPermissions;

namespace
{
struct sGroup
{
    const char* mName;
    QList<eUserPermissions> mPermissions;
};

const sGroup& Group(int group)
{
    static const sGroup GROUPS[UPG_NUMBER_OF_GROUPS] = {
        {QT_TRANSLATE_NOOP("User Permission Groups", "Setup"),
         {UTILITY, CONFIG, CONTROL, ROTARY_FUNCTION, CHANNEL_SELECT, CHANNEL_MIX, AUDIO, SOURCE_SELECTOR}},
        {QT_TRANSLATE_NOOP("User Permission Groups", "Memories"),
         {SHOW_MANAGER, LIBRARY_MANAGER, LIBRARY, SCENE_EDIT, SCENE_STORE, SCENE_RECALL}},
        {QT_TRANSLATE_NOOP("User Permission Groups", "Routing"),
         {INPUT_SOURCE, OUTPUT_INSERT_FX_ROUTING, CHANNEL_ASSIGNMENTS, VIRTUAL_SOUNDCHECK}},
        {QT_TRANSLATE_NOOP("User Permission Groups", "Input/Grp"),
         {INPUT_NAME_AND_COLOUR, INPUT_PREAMP, INPUT_FILTERING, INPUT_DYNAMICS, INPUT_DELAY, INPUT_GANGING}},
        {QT_TRANSLATE_NOOP("User Permission Groups", "Mix"),
         {MIX_NAME_AND_COLOUR, MIX_EXT_IN, MIX_PEQ, MIX_GEQ, MIX_COMPRESSOR, MIX_DELAY, MIX_GANGING}},
        {QT_TRANSLATE_NOOP("User Permission Groups", "FX"), {RACK_FX_NAME_AND_COLOUR, RACK_FX_PARAMETERS}},
        {QT_TRANSLATE_NOOP("User Permission Groups", "DCA"), {DCA_NAME_AND_COLOUR, DCA_ASSIGNMENTS, DCA_OPTION}},
        {QT_TRANSLATE_NOOP("User Permission Groups", "MIDI\nStrip"), {MIDISTRIP_MIDI, MIDISTRIP_NAME_AND_COLOUR}},
        {QT_TRANSLATE_NOOP("User Permission Groups", "Mute\nGroup"), {MUTE_GROUP_ASSIGNMENT}},
        {QT_TRANSLATE_NOOP("User Permission Groups", "IP\nController"), {IP_CONTROLLER_SETUP, IP_CONTROLLER_SIMULATOR}},
        {QT_TRANSLATE_NOOP("User Permission Groups", "AMM"), {AMM_SETUP, AMM_CONFIGURATION, AMM_CONTROLS}},
    };
    return GROUPS[group];
}

bool IsValidGroup(eUserPermissionGroups group)
{
    if (static_cast<int>(group) < 0 || group >= UPG_NUMBER_OF_GROUPS)
    {
        DEBUG_ERR("Invalid pemission %d", static_cast<int>(group));
        return false;
    }
    return true;
}
} // namespace

QList<eUserPermissions> cUserPermissionGroups::GetPermissionListForGroup(eUserPermissionGroups group)
{
    return IsValidGroup(group) ? Group(group).mPermissions : QList<eUserPermissions>();
}

QString cUserPermissionGroups::GetPermissionGroupName(eUserPermissionGroups group)
{
    return IsValidGroup(group) ? QCoreApplication::translate("User Permission Groups", Group(group).mName) : QString();
}
