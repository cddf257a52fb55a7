#pragma once
// The role managers of rack and surface as one show area, a status file for each. Archive
// asks the rack's role manager, then the surface's; a restore sets the surface's first and
// then the rack's. Only when both were found is anything stored.
//
// Thread rules: message thread only.
#include "cArchiverRestorerSeekObjectBase.h"

#include <QString>

#include <string>

class cRoleManagerArchiverRestorer : public cArchiverRestorerSeekObjectBase
{
public:
    static constexpr const char* OBJECT_NAME = "Role Manager Archiver Restorer";
    static constexpr const char* RACK_TARGET_NAME = "Role Manager";
    static constexpr const char* SURFACE_TARGET_NAME = "Surface Role Manager";
    static constexpr const char* ROLE_MANAGER_SUBDIRECTORY = "RoleManager";
    static constexpr const char* RORAVAZU_ROLE_MANAGER_FILE_NAME = "RoravAzuRoleManagerData.dat";
    static constexpr const char* SURFACE_ROLE_MANAGER_FILE_NAME = "SurfaceRoleManagerData.dat";

    enum eState
    {
        IDLE = 0,
        RACK_STATUS_REQUESTED = 1,
        SURFACE_STATUS_REQUESTED = 2,
        RESTORING_RACK = 3,
        RESTORING_SURFACE = 4,
    };

    // `rackPrefix`: the rack's object-name prefix (host name and slash, or empty in process).
    explicit cRoleManagerArchiverRestorer(const char* rackPrefix);

    bool GetArchiveComplete() const override { return mState == IDLE; }
    bool GetArchiveFailed() const override { return mArchiveFailed; }
    bool GetRestoreFailed() const override { return mRestoreFailed; }
    void Archive(QDir folder) override;
    void Restore(QDir folder, UBYTE version) override;
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    void EntrypointMessage(cVQNetMessage& message) override;

    bool IsSurfaceFound() const { return mSurface.mFound; }

private:
    struct sTarget
    {
        bool mFound = false;
        UWORD mConnectionId = 0;
        UWORD mHandle = 0;
    };

    void ArchiveStatus(const cVQNetMessage& reply, const char* fileName);
    void RestoreStatus();

    std::string mSurfaceTargetName;
    sTarget mRack;
    sTarget mSurface;
    QDir mFolder;
    int mState;
    bool mArchiveFailed;
    bool mRestoreFailed;
};
