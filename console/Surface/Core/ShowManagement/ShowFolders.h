#pragma once
// Where the shows of each location lie, what a show archive is called, and which show
// names may become file names.
//
// A location without a folder of its own (no USB drive, the invalid location, an unknown
// number) gives an empty path, and every caller refuses it: a path built from it would be
// relative and land wherever the process happens to run.
//
// Thread rules: none of their own; the show file manager calls them on the message thread
// and in its compression slot.
#include "ShowManagerTypes.h"

#include <QString>

class cUSBHotPlugFileManager;

namespace nShowFolders
{
// The one top folder of every show archive, and the staging folder's own name.
constexpr const char* SHOW_FOLDER = "Show";
constexpr const char* VERSION_FILE = "Version.dat";
constexpr const char* PRODUCT_SHOW_VERSION_PREFIX = "Zorvel-";
// A show name becomes a file name only with 1 to 16 bytes in UTF-8, the form the show
// key carries it, and without a path separator, a NUL, a control character or a leading dot.
constexpr int MAX_NAME_BYTES = 16;

// The folder of a location, ending with a separator; empty when it has none. `usb` is the
// application's USB watcher (none: no USB drive).
QString GetShowDirectory(eShowLocation location, const cUSBHotPlugFileManager* usb);
// The archive of show `name` in `location`; empty when the location has no folder.
QString GetShowFilePath(eShowLocation location, const QString& name, const cUSBHotPlugFileManager* usb);
// "tar.gz": the suffix of every show archive.
QString ShowArchiveSuffix();
// The staging folder in which every store and recall works.
QString StagingFolder();
bool IsValidShowName(const QString& name);
} // namespace nShowFolders
