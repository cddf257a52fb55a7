#pragma once
// The scene safes or one role's recall filters of a unit as a show area: a binary file in
// "SceneSafes" (byte 0 the file version 1, byte 1 the target's status byte, then the filter
// record's own stream form). Archive asks the target for its status, which may come as
// several replies; the subclass collects them and packs the record back for the restore.
//
// A restore sends the record only when the file's version is 1 and the record was read
// whole; anything else is refused (logged, nothing sent, the restore marked failed).
//
// Thread rules: message thread only.
#include "VQNetMethods.h"
#include "cArchiverRestorerSeekObjectBase.h"

#include <QDir>
#include <QIODevice>
#include <QString>

class cSceneSafesArchiverRestorerBase : public cArchiverRestorerSeekObjectBase
{
public:
    static constexpr UBYTE FILE_VERSION = 1;
    static constexpr const char* SCENE_SAFES_SUBDIRECTORY = "SceneSafes";

    // `ownName`: this object's name; `target`: the target's full name (with the rack's
    // prefix for a rack target); `fileName`: the file's name in "SceneSafes".
    cSceneSafesArchiverRestorerBase(const char* ownName, const char* target, const QString& fileName);

    bool GetArchiveComplete() const override { return mArchiveComplete; }
    bool GetArchiveFailed() const override { return mArchiveFailed; }
    bool GetRestoreFailed() const override { return mRestoreFailed; }
    void Archive(QDir folder) override;
    void Restore(QDir folder, UBYTE version) override;
    void EntrypointMessage(cVQNetMessage& message) override;

    QString GetRelativePath() const { return QString::fromLatin1(SCENE_SAFES_SUBDIRECTORY); }
    QString GetRelativePathFilename() const;
    UBYTE GetStatusByte() const { return mStatusByte; }

protected:
    enum eCollect
    {
        COLLECT_MORE,    // further replies belong to the status
        COLLECT_DONE,    // the record is whole
        COLLECT_REFUSED, // a reply did not fit (logged by the subclass)
    };
    // Takes one reply to the status request.
    virtual eCollect GetSceneSafesOrRecallFilterFromVQNetMessage(const cVQNetMessage& reply) = 0;
    // Sends the record to the target as set status.
    virtual void AddSceneSafesOrRecallFilterToVQNetMessage() = 0;
    // The record in its stream form; false when a write failed.
    virtual bool WriteRecord(QIODevice& device) const = 0;
    // False (logged) when the record could not be read whole; what was read may be partial.
    virtual bool ReadRecord(QIODevice& device) = 0;
    // The whole file form, in both directions; ReadFromStream says whether the file was
    // of version 1 and its record read whole (logged otherwise, with `mUnitName`).
    bool WriteToStream(QIODevice& device) const;
    bool ReadFromStream(QIODevice& device);
    // A new status request starts again from its first reply.
    virtual void ResetCollection() {}
    void SetStatusByte(UBYTE status) { mStatusByte = status; }
    // Set status to the target; only called when it was found.
    void SendSetStatus(cVQNetMessage& message) { SendToTarget(message, M_ALL_SET_CURRENT_STORE); }

    // "RoravAzu" or "Surface", for the version failure text.
    const char* mUnitName = "";

private:
    enum eState
    {
        IDLE = 0,
        WAITING_FOR_STATUS = 1,
    };
    void StoreStatus(const cVQNetMessage& reply);
    void EndArchive(bool failed);

    QString mFileName;
    QDir mFolder;
    bool mArchiveComplete;
    bool mArchiveFailed;
    bool mRestoreFailed;
    int mState;
    UBYTE mStatusByte;
};
