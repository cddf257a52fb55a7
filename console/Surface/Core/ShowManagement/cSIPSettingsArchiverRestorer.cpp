#include "cSIPSettingsArchiverRestorer.h"

#include "DebugTrace.h"

namespace
{
const UWORD GET_SIP_SETTINGS = 256;
const UWORD SET_SIP_SETTINGS = 257;
const char* INVALID = "Invalid";

struct sTargetNames
{
    const char* mOwnName;
    const char* mTargetName;
    const char* mFileName;
};
const sTargetNames TARGETS[] = {
    {"Input SIP Archiver Restorer", "Input Mixer", "InputSIPSettings.dat"},
    {"Mix SIP Archiver Restorer", "Mix Mixer", "MixSIPSettings.dat"},
    {"FX Return SIP Archiver Restorer", "FX Return Mixer", "FXSIPSettings.dat"},
};
const int NUMBER_OF_TARGETS = sizeof(TARGETS) / sizeof(TARGETS[0]);

const sTargetNames* Names(cSIPSettingsArchiverRestorer::eSIPArchiverRestorerTarget target)
{
    if (static_cast<int>(target) < 0 || static_cast<int>(target) >= NUMBER_OF_TARGETS)
    {
        DEBUG_ERR("Unhandled target! %d", static_cast<int>(target));
        return nullptr;
    }
    return &TARGETS[target];
}

cStatusArchiverRestorer::sArea Area(cSIPSettingsArchiverRestorer::eSIPArchiverRestorerTarget target)
{
    cStatusArchiverRestorer::sArea area{cSIPSettingsArchiverRestorer::GetOurNetObjectName(target),
                                        "cSIPSettingsArchiverRestorer",
                                        cSIPSettingsArchiverRestorer::SIP_SETTINGS_SUBDIRECTORY,
                                        cSIPSettingsArchiverRestorer::GetFileName(target).toStdString()};
    area.mGetMethod = cSIPSettingsArchiverRestorer::GetStatusParam(target);
    area.mSetMethod = cSIPSettingsArchiverRestorer::SetStatusParam(target);
    return area;
}
} // namespace

cSIPSettingsArchiverRestorer::cSIPSettingsArchiverRestorer(eSIPArchiverRestorerTarget target, const char* rackPrefix)
    : cStatusArchiverRestorer(Area(target), RackName(rackPrefix, GetTargetNetObjectName(target)))
{
}

const char* cSIPSettingsArchiverRestorer::GetOurNetObjectName(eSIPArchiverRestorerTarget target)
{
    const sTargetNames* names = Names(target);
    return names ? names->mOwnName : INVALID;
}

const char* cSIPSettingsArchiverRestorer::GetTargetNetObjectName(eSIPArchiverRestorerTarget target)
{
    const sTargetNames* names = Names(target);
    return names ? names->mTargetName : INVALID;
}

UWORD cSIPSettingsArchiverRestorer::GetStatusParam(eSIPArchiverRestorerTarget target)
{
    return Names(target) ? GET_SIP_SETTINGS : 0;
}

UWORD cSIPSettingsArchiverRestorer::SetStatusParam(eSIPArchiverRestorerTarget target)
{
    return Names(target) ? SET_SIP_SETTINGS : 0;
}

QString cSIPSettingsArchiverRestorer::GetFileName(eSIPArchiverRestorerTarget target)
{
    const sTargetNames* names = Names(target);
    return QString::fromLatin1(names ? names->mFileName : INVALID);
}
