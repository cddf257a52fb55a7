#pragma once
// One settings area of a show: Archive writes the area into a show folder, Restore reads
// it back and applies it. The show file manager polls completion and progress; an area
// that finishes inside Archive and Restore keeps the defaults.
//
// Thread rules: message thread only.
#include "VQTypes.h"

#include <QDir>

class cArchiverRestorerBase
{
public:
    virtual ~cArchiverRestorerBase() = default;

    virtual bool GetArchiveComplete() const { return true; }
    virtual bool GetRestoreComplete() const { return true; }
    virtual UWORD GetProgressSteps() const { return 1; }
    virtual UWORD GetArchiveProgress() const { return GetArchiveComplete() ? 1 : 0; }
    virtual UWORD GetRestoreProgress() const { return GetRestoreComplete() ? 1 : 0; }
    // The last Archive wrote no file, or an incomplete one, although the area exists (a
    // refused status, a folder or file that could not be made or written). An area that
    // has nothing to store is not failed. Cleared by Archive.
    virtual bool GetArchiveFailed() const { return false; }
    // The last Restore could not apply the area although the show holds it (a refused or
    // unreadable file, a target that answered with a failure). Cleared by Restore.
    virtual bool GetRestoreFailed() const { return false; }
    virtual void Archive(QDir folder) = 0;
    // `version`: the show's own version.
    virtual void Restore(QDir folder, UBYTE version) = 0;
};
