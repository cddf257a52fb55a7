#pragma once
// Small disk helpers. Any thread.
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
