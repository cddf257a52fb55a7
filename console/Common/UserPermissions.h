#pragma once
// The 49 user permissions that a user profile grants or refuses, with their display names
// and descriptions. The enumeration's values are stored in profile files and travel in
// profile messages, so they never change order; new permissions go at the end.
//
// Thread rules: constant tables, any thread. The translated texts need a
// QCoreApplication only for translation; without one they are the English texts.
#include <QObject>
#include <QString>

namespace nPermissions
{
Q_NAMESPACE

enum eUserPermissions
{
    AUDIO = 0,
    CONTROL,
    SHOW_MANAGER,
    LIBRARY_MANAGER,
    CONFIG,
    UTILITY,
    ROTARY_FUNCTION,
    CHANNEL_SELECT,
    CHANNEL_MIX,
    INPUT_NAME_AND_COLOUR,
    INPUT_PREAMP,
    INPUT_DIGITAL_ATTENUATOR,
    INPUT_FILTERING,
    INPUT_DYNAMICS,
    INPUT_DELAY,
    INPUT_GANGING,
    MIX_NAME_AND_COLOUR,
    MIX_EXT_IN,
    MIX_PEQ,
    MIX_GEQ,
    MIX_COMPRESSOR,
    MIX_DELAY,
    MIX_GANGING,
    DCA_NAME_AND_COLOUR,
    DCA_OPTION,
    RACK_FX_NAME_AND_COLOUR,
    RACK_FX_PARAMETERS,
    CHANNEL_ASSIGNMENTS,
    DCA_ASSIGNMENTS,
    MAIN_PAN,
    INPUT_SOURCE,
    OUTPUT_INSERT_FX_ROUTING,
    LIBRARY,
    SCENE_EDIT,
    SCENE_STORE,
    SCENE_RECALL,
    MIDISTRIP_MIDI,
    MIDISTRIP_NAME_AND_COLOUR,
    LANGUAGE,
    MUTE_GROUP_ASSIGNMENT,
    TAVRENOR_PUSH,
    VIRTUAL_SOUNDCHECK,
    IP_CONTROLLER_SETUP,
    IP_CONTROLLER_SIMULATOR,
    SOURCE_SELECTOR,
    AMM_SETUP,
    AMM_CONFIGURATION,
    AMM_CONTROLS,
    ROLES,
    NUMBER_OF_PERMISSIONS
};
Q_ENUM_NS(eUserPermissions)

// Translated under "User Permission Names" and "User Permission Descriptions"; a line
// break in a description separates its items. A value outside 0 to 48 is logged and
// gives an empty text.
QString GetUserPermissionName(eUserPermissions permission);
QString GetUserPermissionDescription(eUserPermissions permission);
} // namespace nPermissions
