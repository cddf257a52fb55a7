#pragma once
// Small disk helpers. Any thread.
#include <QByteArray>
#include <QString>

// Bytes available to the user on the volume that holds `path` (or its nearest existing
// parent); 0, with an error logged, when that cannot be found out, so that callers that
// check for room refuse rather than overfill the disk.
qint64 DetermineFreeDiskSpace(const QString& path);

// Deletes `folder` with everything in it. Links inside are removed as links, never
// followed; a `folder` that is itself a link is refused. When `root` is given, the
// parents of `folder` that are left empty are removed as well, walking upwards but never
// reaching `root` itself or anything above or beside it.
void RecursivelyRemoveDirectory(const QString& folder, const QString& root = QString());

// Flushes file-system buffers after a file was written. Nothing to do on this platform:
// files the user depends on are written through QSaveFile, which syncs before renaming.
void SyncFS();

// Writes `contents` as the whole file under a temporary name beside it and renames it into
// place; false on any failure, and then an earlier file stays as it was. Writes go
// unbuffered, so a short write (a full disk, a size limit) is seen: a buffered save file
// reports such a write as done and would rename a cut file into place.
bool WriteFileWhole(const QString& path, const QByteArray& contents);
