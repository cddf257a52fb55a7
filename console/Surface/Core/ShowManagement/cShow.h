#pragma once
// One show archive in one location's list: the file and the key the clients know it by
// (its name, the location, its size and the time it was last changed, read from the
// file).
//
// Thread rules: a value owned by the show file manager; message thread only.
#include "sShowKey.h"

#include <QFileInfo>
#include <QString>

class cShow
{
public:
    cShow(const QFileInfo& file, eShowLocation location);

    // Builds the key again from the file as it is now on disk.
    void CreateShowKey(eShowLocation location);
    // Renames the archive to `newName` in its folder; never replaces a file already there.
    // On failure the file and the key stay as they were.
    bool ReNameShowFile(const QString& newName);

    const sShowKey& GetShowKey() const { return mShowKey; }
    const QFileInfo& GetShowFile() const { return mShowFile; }

private:
    QFileInfo mShowFile;
    sShowKey mShowKey;
};
