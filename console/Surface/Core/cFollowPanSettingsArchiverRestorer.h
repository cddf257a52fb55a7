#pragma once
// Carries the rack's follow-pan list in a show ("Follow Pan Settings Archiver Restorer"):
// linked both ways to the rack's "Follow Pan Settings" parameter 4096, it keeps the
// rack's list, writes it as "FollowPanSettings/FollowPanSettings.dat" in a show folder
// (version line "1", then one "type,number,follow,invert" line per entry) and, restoring,
// informs the list read back to the rack, which applies, stores and republishes it.
//
// Thread rules: a net object whose messages run on the message thread; Archive and
// Restore are called by the show manager on its own thread. The list is shared between
// them under mListMutex (never held while calling out); Restore informs under the
// registry's poll lock.
#include "cFollowPanSettingsBase.h"
#include "cNetObject.h"

#include <QDir>

#include <mutex>

class cFollowPanSettingsArchiverRestorer : public cNetObject, public cFollowPanSettingsBase
{
public:
    static constexpr const char* OBJECT_NAME = "Follow Pan Settings Archiver Restorer";
    static constexpr const char* RACK_OBJECT_NAME = "Follow Pan Settings";
    static constexpr const char* FOLDER_NAME = "FollowPanSettings";
    static constexpr const char* FILE_NAME = "FollowPanSettings.dat";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    static constexpr int FILE_VERSION = 1;

    // `prefix`: the rack's object-name prefix (host name and slash, or empty in process).
    explicit cFollowPanSettingsArchiverRestorer(const char* prefix);
    ~cFollowPanSettingsArchiverRestorer() override;

    void EntrypointMessage(cVQNetMessage& message) override;

    void Archive(QDir dir);
    // `version` is not used: the file carries its own.
    void Restore(QDir dir, UBYTE version);
    void InformOtherObjectsOfSettings();

    containerType GetSettings() const;

private:
    void LinkToRoravazu(const char* prefix);

    mutable std::mutex mListMutex;
    containerType mSettings;
};
