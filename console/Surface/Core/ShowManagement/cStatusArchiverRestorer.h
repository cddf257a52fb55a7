#pragma once
// An area that is one net object's status block: Archive asks the object for its status
// (11, or the area's own get command) and writes the reply as the area file (a version
// line "1", then every byte in decimal followed by a comma); Restore reads the file back
// and sends the bytes as a set status (10, or the area's own set command). The subclasses
// name the object, the sub-folder and the file, and may shape the file through the hooks.
//
// A store never stalls here: a missing target, a refused status or a file that cannot be
// written all end the archive as complete; the last two also mark it failed. A restore
// refuses a file of another version or with a value that is not a decimal number whole:
// nothing of it is sent, and the restore is marked failed.
//
// Thread rules: message thread only (the show file manager calls Archive and Restore from
// its own handling; replies arrive through EntrypointMessage).
#include "VQNetMethods.h"
#include "cArchiverRestorerSeekObjectBase.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTextStream>

#include <string>

class cStatusArchiverRestorer : public cArchiverRestorerSeekObjectBase
{
public:
    static constexpr int FILE_VERSION = 1;

    struct sArea
    {
        std::string mOwnName;   // this object's net-object name
        std::string mClassName; // the class's name in the seek failure text
        std::string mSubFolder;
        std::string mFileName;
        UWORD mGetMethod = M_ALL_GET_CURRENT_STORE;
        UWORD mSetMethod = M_ALL_SET_CURRENT_STORE;
        // Logged (one %s for the path) when the file exists but will not open.
        const char* mOpenFailure = "Could not open file %s";
    };

    // A rack object's full name: the rack's prefix (may be null) and the object's name.
    static std::string RackName(const char* rackPrefix, const char* name)
    {
        return std::string(rackPrefix ? rackPrefix : "") + name;
    }

    // `target`: the object's full name (with the unit's prefix where it has one).
    cStatusArchiverRestorer(const sArea& area, const std::string& target);

    bool GetArchiveComplete() const override { return mArchiveComplete; }
    bool GetArchiveFailed() const override { return mArchiveFailed; }
    bool GetRestoreFailed() const override { return mRestoreFailed; }
    void Archive(QDir folder) override;
    void Restore(QDir folder, UBYTE version) override;
    void EntrypointMessage(cVQNetMessage& message) override;

    void GetStatus();
    void StoreStatus(cVQNetMessage& reply);
    // False when the line was refused (nothing sent).
    bool SetStatus(QTextStream& in);

    const QString& GetFileName() const { return mFileName; }

protected:
    // The file's text for a status reply; false (logged by the override) refuses the reply:
    // no file, the area failed.
    virtual bool StatusFileText(const cVQNetMessage& reply, QString& text);
    // The set-status payload of the status line; false (logged) refuses the file.
    virtual bool StatusPayload(const QString& line, QByteArray& bytes);
    // After the status was sent: the rest of the file.
    virtual void RestoreRest(QTextStream&) {}
    // Restore found no file for the area.
    virtual void RestoreFileMissing() {}
    // Restore opened the area file (whether or not its contents were taken).
    virtual void RestoreFileOpened() {}
    void SetRestoreFailed() { mRestoreFailed = true; }
    const std::string& ClassName() const { return mArea.mClassName; }

private:
    enum eState
    {
        IDLE = 0,
        WAITING_FOR_STATUS = 1,
    };

    sArea mArea;
    QString mSubFolder;
    QString mFileName;
    QDir mFolder;
    bool mArchiveComplete;
    bool mArchiveFailed;
    bool mRestoreFailed;
    int mState;
    cVQNetMessage mRequest;
};
