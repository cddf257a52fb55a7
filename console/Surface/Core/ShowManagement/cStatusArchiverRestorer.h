#pragma once
// An area that is one net object's status block: Archive asks the object for its status
// (11) and writes the reply as the area file (a version line "1", then every byte in
// decimal followed by a comma); Restore reads the file back and sends the bytes as a set
// status (10). The subclasses name the object, the sub-folder and the file.
//
// A store never stalls here: a missing target, a refused status or a file that cannot be
// written all end the archive as complete; the last two also mark it failed.
//
// Thread rules: message thread only (the show file manager calls Archive and Restore from
// its own handling; replies arrive through EntrypointMessage).
#include "cArchiverRestorerSeekObjectBase.h"

#include <QDir>
#include <QString>
#include <QTextStream>

class cStatusArchiverRestorer : public cArchiverRestorerSeekObjectBase
{
public:
    static constexpr int FILE_VERSION = 1;

    struct sArea
    {
        const char* mOwnName;   // this object's net-object name
        const char* mClassName; // the class's name in the seek failure text
        const char* mSubFolder;
        const char* mFileName;
    };

    // `target`: the object's full name (with the unit's prefix where it has one).
    cStatusArchiverRestorer(const sArea& area, const std::string& target);

    bool GetArchiveComplete() const override { return mArchiveComplete; }
    bool GetArchiveFailed() const override { return mArchiveFailed; }
    void Archive(QDir folder) override;
    void Restore(QDir folder, UBYTE version) override;
    void EntrypointMessage(cVQNetMessage& message) override;

    void GetStatus();
    void StoreStatus(cVQNetMessage& reply);
    void SetStatus(QTextStream& in);

protected:
    // Restore found no file for the area.
    virtual void RestoreFileMissing() {}
    // Restore opened the area file (whether or not its version was taken).
    virtual void RestoreFileOpened() {}

private:
    enum eState
    {
        IDLE = 0,
        WAITING_FOR_STATUS = 1,
    };

    sArea mArea;
    QDir mFolder;
    bool mArchiveComplete;
    bool mArchiveFailed;
    int mState;
    cVQNetMessage mRequest;
};
