#pragma once
// The rack's mixer configuration as a show area ("MixConfig/MixConfig.dat", the record's
// stream form). A restore does nothing here: the show file manager extracts the show's
// configuration first, checks it and sends it to the rack itself, falling back to the
// rack's present configuration when the show's cannot be used.
//
// Thread rules: message thread only.
#include "MixerConfigurationSettings.h"
#include "cArchiverRestorerBase.h"

class cRoravAzuDiscoveryObjectBase;

class cMixConfigurationArchiverRestorer : public cArchiverRestorerBase
{
public:
    static constexpr const char* SUB_FOLDER_NAME = "MixConfig";
    static constexpr const char* FILE_NAME = "MixConfig.dat";
    // The stream form: version, eleven counts, sentinel.
    static constexpr int STREAM_LENGTH = 13;

    // `rack`: the rack's discovery object, which holds the configuration stored.
    explicit cMixConfigurationArchiverRestorer(cRoravAzuDiscoveryObjectBase* rack);

    bool GetArchiveFailed() const override { return mArchiveFailed; }
    void Archive(QDir folder) override;
    void Restore(QDir, UBYTE) override {}

    // The show's configuration. False (logged) when the show holds none that can be used:
    // no file, an unreadable or short one, another version or sentinel, or a layout the
    // rack cannot hold; `settings` is then all zero (no mixes) and must not be sent.
    static bool ExtractMixerConfigurationSettings(const QDir& folder, sMixerConfigurationSettings& settings);

private:
    cRoravAzuDiscoveryObjectBase* mRack;
    bool mArchiveFailed;
};
