#include "cExternalDeviceManagerArchiverRestorer.h"


namespace
{
const cStatusArchiverRestorer::sArea AREA = {
    cExternalDeviceManagerArchiverRestorer::OBJECT_NAME, "cExternalDeviceManagerArchiverRestorer",
    cExternalDeviceManagerArchiverRestorer::FOLDER_NAME,
    cExternalDeviceManagerArchiverRestorer::EXTERNAL_DEVICE_MANAGER_FILE_NAME};
}

cExternalDeviceManagerArchiverRestorer::cExternalDeviceManagerArchiverRestorer(const char* prefix)
    : cStatusArchiverRestorer(AREA, RackName(prefix, TARGET_NAME))
{
}
