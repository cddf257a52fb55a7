#include "cSurfaceFollowPanSettings.h"

cSurfaceFollowPanSettings::cSurfaceFollowPanSettings() : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS) {}

cSurfaceFollowPanSettings::~cSurfaceFollowPanSettings()
{
    Unregister();
}

void cSurfaceFollowPanSettings::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod == SETTINGS_PARAMETER)
        UnpackVQNetMessage(mSettings, message);
    else
        cNetObject::EntrypointMessage(message);
}
