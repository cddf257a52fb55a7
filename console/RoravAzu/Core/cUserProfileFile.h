#pragma once
// The text file of one user profile: 55 lines, each ended by a line feed: the format
// version "1", the user name, the password value (unsigned decimal), active ("1" or
// "0"), the comment, the scene recall number (65535 for none), then one line per
// permission 0 to 48 ("1" granted, "0" refused).
//
// Files are written whole under a temporary name and renamed, readable and writable by
// the owner only: they hold password values.
//
// Thread rules: no state; any thread, one caller per file at a time.
#include "cUserProfile.h"

#include <QByteArray>
#include <QString>

class cUserProfileFile
{
public:
    static constexpr int FILE_VERSION = 1;
    static constexpr int NUMBER_OF_LINES = 6 + nPermissions::NUMBER_OF_PERMISSIONS;

    // The whole file text of a profile.
    static QByteArray Format(const cUserProfile& profile);
    // Logs "Could not open file %s" when the file cannot be written.
    static bool Write(const QString& path, const cUserProfile& profile);
    // A missing file gives true and leaves `profile` untouched. A file that cannot be
    // opened ("Could not open file %s") or has a version other than 1 ("Bad version number
    // %d. User profile file is corrupt") gives false. Permission lines that are empty or
    // missing at the end of the file grant their permission: files written before a
    // permission existed keep working.
    static bool Read(const QString& path, cUserProfile& profile);
    // Reads the file text itself (without the missing-file rule).
    static bool Parse(const QByteArray& text, cUserProfile& profile);
};
