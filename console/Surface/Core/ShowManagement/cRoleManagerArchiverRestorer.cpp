#include "cRoleManagerArchiverRestorer.h"

#include "DebugTrace.h"
#include "ShowAreaFiles.h"
#include "VQNetMethods.h"


namespace
{
const UWORD NOT_FOUND = 0xFFFF;
} // namespace

cRoleManagerArchiverRestorer::cRoleManagerArchiverRestorer(const char* rackPrefix)
    : cArchiverRestorerSeekObjectBase(OBJECT_NAME),
      mSurfaceTargetName(SURFACE_TARGET_NAME),
      mState(IDLE),
      mArchiveFailed(false),
      mRestoreFailed(false)
{
    SeekObject((std::string(rackPrefix ? rackPrefix : "") + RACK_TARGET_NAME).c_str());
}

void cRoleManagerArchiverRestorer::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    if (connectionId == NOT_FOUND || handle == NOT_FOUND)
    {
        DEBUG_ERR("FoundObject %s Failed", name ? name : "");
        return;
    }
    sTarget& target = mRack.mFound ? mSurface : mRack;
    target.mConnectionId = connectionId;
    target.mHandle = handle;
    target.mFound = true;
    if (&target == &mRack)
    {
        // The answers would share this object's own handle, so the two look-ups follow
        // each other.
        mFound = true;
        SeekObject(mSurfaceTargetName.c_str());
    }
}

void cRoleManagerArchiverRestorer::Archive(QDir folder)
{
    mFolder = folder;
    mArchiveFailed = false;
    if (!mRack.mFound || !mSurface.mFound)
    {
        DEBUG_ERR("Seek Failed / Incomplete.");
        mState = IDLE;
        return;
    }
    mState = RACK_STATUS_REQUESTED;
    cVQNetMessage request(0);
    SendTo(mRack.mConnectionId, mRack.mHandle, request, M_ALL_GET_CURRENT_STORE);
}

void cRoleManagerArchiverRestorer::EntrypointMessage(cVQNetMessage& message)
{
    if (TakeLookupAnswer(message))
        return;
    if (message.mMethod == M_REPLY_FAIL)
    {
        DEBUG_ERR("M_REPLY_FAIL, in State %d", mState);
        if (mState == RACK_STATUS_REQUESTED || mState == SURFACE_STATUS_REQUESTED)
            mArchiveFailed = true;
        mState = IDLE;
        return;
    }
    if (message.mMethod == M_REPLY_OK && mState == RACK_STATUS_REQUESTED)
    {
        ArchiveStatus(message, RORAVAZU_ROLE_MANAGER_FILE_NAME);
        mState = SURFACE_STATUS_REQUESTED;
        cVQNetMessage request(0);
        SendTo(mSurface.mConnectionId, mSurface.mHandle, request, M_ALL_GET_CURRENT_STORE);
        return;
    }
    if (message.mMethod == M_REPLY_OK && mState == SURFACE_STATUS_REQUESTED)
    {
        ArchiveStatus(message, SURFACE_ROLE_MANAGER_FILE_NAME);
        mState = IDLE;
        return;
    }
    cArchiverRestorerSeekObjectBase::EntrypointMessage(message);
}

void cRoleManagerArchiverRestorer::ArchiveStatus(const cVQNetMessage& reply, const char* fileName)
{
    const QString text = nShowAreaFiles::StatusFileText(reply.GetDataBuffer(), reply.GetLength());
    if (!nShowAreaFiles::WriteAreaFile(mFolder, ROLE_MANAGER_SUBDIRECTORY, fileName, text.toUtf8(),
                                       "Could not create path %s", "Could not write to file %s"))
        mArchiveFailed = true;
}

void cRoleManagerArchiverRestorer::Restore(QDir folder, UBYTE)
{
    mFolder = folder;
    mRestoreFailed = false;
    mState = RESTORING_SURFACE;
    RestoreStatus();
    mState = RESTORING_RACK;
    RestoreStatus();
    mState = IDLE;
}

void cRoleManagerArchiverRestorer::RestoreStatus()
{
    const bool rack = mState == RESTORING_RACK;
    const QString path = nShowAreaFiles::FilePath(
        mFolder, ROLE_MANAGER_SUBDIRECTORY, rack ? RORAVAZU_ROLE_MANAGER_FILE_NAME : SURFACE_ROLE_MANAGER_FILE_NAME);
    QByteArray bytes;
    const nShowAreaFiles::eStatusFile read = nShowAreaFiles::ReadStatusFile(path, "Could not open file %s", bytes);
    if (read == nShowAreaFiles::STATUS_FILE_REFUSED)
        mRestoreFailed = true;
    if (read != nShowAreaFiles::STATUS_FILE_TAKEN)
        return;
    const sTarget& target = rack ? mRack : mSurface;
    if (!target.mFound)
        return;
    cVQNetMessage message;
    nShowAreaFiles::SetPayload(message, bytes);
    SendTo(target.mConnectionId, target.mHandle, message, M_ALL_SET_CURRENT_STORE);
}
