#pragma once
// The external devices' area of a show ("External Device Manager Archiver Restorer"): the
// status block of the rack's "External Device Manager" as
// "ExternalDeviceManager/ExternalDeviceManager.dat", in the status-file form.
//
// Thread rules: message thread only (the show manager calls Archive and Restore from its
// own message handling; replies arrive there too).
#include "cStatusArchiverRestorer.h"

class cExternalDeviceManagerArchiverRestorer : public cStatusArchiverRestorer
{
public:
    static constexpr const char* OBJECT_NAME = "External Device Manager Archiver Restorer";
    static constexpr const char* TARGET_NAME = "External Device Manager";
    static constexpr const char* FOLDER_NAME = "ExternalDeviceManager";
    static constexpr const char* EXTERNAL_DEVICE_MANAGER_FILE_NAME = "ExternalDeviceManager.dat";

    // `prefix`: the rack's object-name prefix (host name and slash, or empty in process).
    explicit cExternalDeviceManagerArchiverRestorer(const char* prefix);
};
