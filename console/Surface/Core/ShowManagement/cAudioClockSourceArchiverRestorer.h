#pragma once
// The rack's audio clock source as a show area.
//
// Thread rules: message thread only.
#include "cStatusArchiverRestorer.h"

class cAudioClockSourceArchiverRestorer : public cStatusArchiverRestorer
{
public:
    static constexpr const char* OBJECT_NAME = "Audio Clock Source Archiver Restorer";
    static constexpr const char* TARGET_NAME = "Audio Clock Source";
    static constexpr const char* SUB_FOLDER_NAME = "AudioClockSource";
    static constexpr const char* AUDIO_CLOCK_SOURCE_FILE_NAME = "AudioClockSource.dat";

    // `rackPrefix`: the rack's object-name prefix (host name and slash, or empty in process).
    explicit cAudioClockSourceArchiverRestorer(const char* rackPrefix);
};
