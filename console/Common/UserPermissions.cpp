#include "UserPermissions.h"

#include "DebugTrace.h"

#include <QCoreApplication>

namespace
{
struct sPermissionTexts
{
    const char* mName;
    const char* mDescription;
};

// In enumeration order; the static assert below keeps the table and the enumeration in step.
const sPermissionTexts PERMISSION_TEXTS[] = {
    {QT_TRANSLATE_NOOP("User Permission Names", "Audio Settings"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "PAFL setup\nTalkback setup and assignment\nSignal Generator\n20-20k EQ option\nGlobal Direct Output source\nAudio Sync settings\nSolo In Place")}, // AUDIO
    {QT_TRANSLATE_NOOP("User Permission Names", "Control Setup"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Strip assignment\nName and Colour setup screen\nSoftKey setup\nCustom Rotary\nDisplay Parameter Values On LCD\nNo Sends On Faders\nLayer Link\nMIDI Channel setup\nPreamp on Surface setup\nCustom Meter setup\nSpills setup")}, // CONTROL
    {QT_TRANSLATE_NOOP("User Permission Names", "Show Manager"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Show Store, Recall and management")}, // SHOW_MANAGER
    {QT_TRANSLATE_NOOP("User Permission Names", "Library Manager"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Library Store and management")}, // LIBRARY_MANAGER
    {QT_TRANSLATE_NOOP("User Permission Names", "Configuration"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Bus configuration\nNetwork setup")}, // CONFIG
    {QT_TRANSLATE_NOOP("User Permission Names", "Utility"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Date and Time setup\nFirmware update")}, // UTILITY
    {QT_TRANSLATE_NOOP("User Permission Names", "Rotary Function Keys"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Gain, Pan, Custom key access")}, // ROTARY_FUNCTION
    {QT_TRANSLATE_NOOP("User Permission Names", "Sel keys"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Strip Sel key access")}, // CHANNEL_SELECT
    {QT_TRANSLATE_NOOP("User Permission Names", "Mix keys"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Strip Mix key access")}, // CHANNEL_MIX
    {QT_TRANSLATE_NOOP("User Permission Names", "Name and Colour"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Name and Colour edit")}, // INPUT_NAME_AND_COLOUR
    {QT_TRANSLATE_NOOP("User Permission Names", "Preamp"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Gain, Pad, 48V settings\nStereo Imaging")}, // INPUT_PREAMP
    {QT_TRANSLATE_NOOP("User Permission Names", "Trim"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Trim and Polarity settings")}, // INPUT_DIGITAL_ATTENUATOR
    {QT_TRANSLATE_NOOP("User Permission Names", "EQ"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Input Filter settings\nInput and Group PEQ settings\nGroup GEQ settings")}, // INPUT_FILTERING
    {QT_TRANSLATE_NOOP("User Permission Names", "Dynamics"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Input Gate settings\nInput and Group Compressor settings")}, // INPUT_DYNAMICS
    {QT_TRANSLATE_NOOP("User Permission Names", "Delay"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Input and Group Delay settings")}, // INPUT_DELAY
    {QT_TRANSLATE_NOOP("User Permission Names", "Input Ganging"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Input and Group Ganging setup")}, // INPUT_GANGING
    {QT_TRANSLATE_NOOP("User Permission Names", "Name and Colour"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Name and Colour edit")}, // MIX_NAME_AND_COLOUR
    {QT_TRANSLATE_NOOP("User Permission Names", "Ext Ip"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Preamp settings")}, // MIX_EXT_IN
    {QT_TRANSLATE_NOOP("User Permission Names", "PEQ"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Aux, Main and Matrix PEQ settings")}, // MIX_PEQ
    {QT_TRANSLATE_NOOP("User Permission Names", "GEQ"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Aux, Main and Matrix GEQ settings")}, // MIX_GEQ
    {QT_TRANSLATE_NOOP("User Permission Names", "Compressor"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Aux, Main and Matrix Compressor settings")}, // MIX_COMPRESSOR
    {QT_TRANSLATE_NOOP("User Permission Names", "Delay"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Aux, Main and Matrix Delay settings")}, // MIX_DELAY
    {QT_TRANSLATE_NOOP("User Permission Names", "Mix Ganging"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Aux, Main and Matrix Ganging setup")}, // MIX_GANGING
    {QT_TRANSLATE_NOOP("User Permission Names", "Name and Colour"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Name and Colour edit")}, // DCA_NAME_AND_COLOUR
    {QT_TRANSLATE_NOOP("User Permission Names", "DCA Option"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Force DCA fader to 0dB")}, // DCA_OPTION
    {QT_TRANSLATE_NOOP("User Permission Names", "Name and Colour"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "FX Send and Return Name and Colour edit")}, // RACK_FX_NAME_AND_COLOUR
    {QT_TRANSLATE_NOOP("User Permission Names", "Parameters"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "FX parameter screen access\nFX Unit PEQ")}, // RACK_FX_PARAMETERS
    {QT_TRANSLATE_NOOP("User Permission Names", "Channel Routing"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Input and Mix ON and Pre/Post assignment\nAux source setup\nFollow main pan setup")}, // CHANNEL_ASSIGNMENTS
    {QT_TRANSLATE_NOOP("User Permission Names", "Assignments"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "DCA Assignments")}, // DCA_ASSIGNMENTS
    {QT_TRANSLATE_NOOP("User Permission Names", "Channel Pan"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Input and Group to Main mix Pan settings")}, // MAIN_PAN
    {QT_TRANSLATE_NOOP("User Permission Names", "Input Patchbay"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Channel source patching")}, // INPUT_SOURCE
    {QT_TRANSLATE_NOOP("User Permission Names", "Output and FX Patchbay"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Output socket and port patching\nInsert assignment\nFX patching\nI/O Port patching\nMONITOR Port patching\nZU Stereo Linking")}, // OUTPUT_INSERT_FX_ROUTING
    {QT_TRANSLATE_NOOP("User Permission Names", "Libraries"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Library Store/Recall")}, // LIBRARY
    {QT_TRANSLATE_NOOP("User Permission Names", "Scene Edit"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Name and Description\nRecall Filter edit\nCue List edit\nDelete, Copy and Paste\nCrossfade Time edit\nEmbedded Recall edit\nLock Scene\nScene Options")}, // SCENE_EDIT
    {QT_TRANSLATE_NOOP("User Permission Names", "Scene Store"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Store scene\nNew scene\nUpdate scene range")}, // SCENE_STORE
    {QT_TRANSLATE_NOOP("User Permission Names", "Scene Recall"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Go\nUndo Go")}, // SCENE_RECALL
    {QT_TRANSLATE_NOOP("User Permission Names", "MIDI"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "MIDI settings")}, // MIDISTRIP_MIDI
    {QT_TRANSLATE_NOOP("User Permission Names", "Name and Colour"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Name and Colour edit")}, // MIDISTRIP_NAME_AND_COLOUR
    {QT_TRANSLATE_NOOP("User Permission Names", "Language"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Change UI language")}, // LANGUAGE
    {QT_TRANSLATE_NOOP("User Permission Names", "Assignment"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Mute Group Assignments")}, // MUTE_GROUP_ASSIGNMENT
    {QT_TRANSLATE_NOOP("User Permission Names", "Remote Setup"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Push settings from Tavrenor")}, // TAVRENOR_PUSH
    {QT_TRANSLATE_NOOP("User Permission Names", "Virtual SoundCheck"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Virtual SoundCheck settings and controls")}, // VIRTUAL_SOUNDCHECK
    {QT_TRANSLATE_NOOP("User Permission Names", "Setup"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "IP Controller configuration and settings")}, // IP_CONTROLLER_SETUP
    {QT_TRANSLATE_NOOP("User Permission Names", "Simulator"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "IP Controller Simulator controls")}, // IP_CONTROLLER_SIMULATOR
    {QT_TRANSLATE_NOOP("User Permission Names", "Source Select"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Source Select setup")}, // SOURCE_SELECTOR
    {QT_TRANSLATE_NOOP("User Permission Names", "Setup"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "AMM Setup")}, // AMM_SETUP
    {QT_TRANSLATE_NOOP("User Permission Names", "Configuration"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "AMM Input assign and number of AMMs configuration")}, // AMM_CONFIGURATION
    {QT_TRANSLATE_NOOP("User Permission Names", "Controls"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "AMM Controls")}, // AMM_CONTROLS
    {QT_TRANSLATE_NOOP("User Permission Names", "Roles"),
     QT_TRANSLATE_NOOP("User Permission Descriptions", "Select current role\nRename role\nChange allowed scene range\nRole Safes")}, // ROLES
};
static_assert(sizeof(PERMISSION_TEXTS) / sizeof(PERMISSION_TEXTS[0]) == nPermissions::NUMBER_OF_PERMISSIONS,
              "one name and description per permission");

const sPermissionTexts* FindTexts(nPermissions::eUserPermissions permission)
{
    const int value = static_cast<int>(permission);
    if (value < 0 || value >= nPermissions::NUMBER_OF_PERMISSIONS)
    {
        DEBUG_ERR("Unknown user permission %d", value);
        return nullptr;
    }
    return &PERMISSION_TEXTS[value];
}
} // namespace

namespace nPermissions
{
QString GetUserPermissionName(eUserPermissions permission)
{
    const sPermissionTexts* texts = FindTexts(permission);
    return texts ? QCoreApplication::translate("User Permission Names", texts->mName) : QString();
}

QString GetUserPermissionDescription(eUserPermissions permission)
{
    const sPermissionTexts* texts = FindTexts(permission);
    return texts ? QCoreApplication::translate("User Permission Descriptions", texts->mDescription) : QString();
}
} // namespace nPermissions
