#pragma once
// The external devices' area of a show ("External Device Manager Archiver Restorer"):
// asks the rack's "External Device Manager" for its status block and writes it as
// "ExternalDeviceManager/ExternalDeviceManager.dat" (a version line "1", then every byte
// in decimal followed by a comma); restoring sends the bytes read back as a set status.
// The file is written beside its final name and renamed, so a failed store never leaves
// half a file.
//
// Thread rules: message thread only (the show manager calls Archive and Restore from its
// own message handling; replies arrive there too).
#include "cArchiverRestorerSeekObjectBase.h"

#include <QDir>

class cExternalDeviceManagerArchiverRestorer : public cArchiverRestorerSeekObjectBase
{
public:
    static constexpr const char* OBJECT_NAME = "External Device Manager Archiver Restorer";
    static constexpr const char* TARGET_NAME = "External Device Manager";
    static constexpr const char* FOLDER_NAME = "ExternalDeviceManager";
    static constexpr const char* EXTERNAL_DEVICE_MANAGER_FILE_NAME = "ExternalDeviceManager.dat";
    static constexpr int FILE_VERSION = 1;

    // `prefix`: the rack's object-name prefix (host name and slash, or empty in process).
    explicit cExternalDeviceManagerArchiverRestorer(const char* prefix);

    bool GetArchiveComplete() const override { return mArchiveComplete; }
    void Archive(QDir folder) override;
    void Restore(QDir folder, UBYTE version) override;
    void EntrypointMessage(cVQNetMessage& message) override;
    void GetStatus();

private:
    void StoreStatus(const cVQNetMessage& reply);

    QDir mFolder;
    bool mArchiveComplete;
    int mState;
    cVQNetMessage mRequest;
};
