#pragma once
// The rack's AES sample rate as a show area; a show without it is noted in the diagnostics.
//
// Thread rules: message thread only.
#include "cStatusArchiverRestorer.h"

class cAESSampleRateArchiverRestorer : public cStatusArchiverRestorer
{
public:
    static constexpr const char* OBJECT_NAME = "AES Sample Rate Archiver Restorer";
    static constexpr const char* TARGET_NAME = "AES Sample Rate Setup";
    static constexpr const char* SUB_FOLDER_NAME = "AESSampleRate";
    static constexpr const char* AES_SAMPLE_RATE_FILE_NAME = "AESSampleRate.dat";

    // `rackPrefix`: the rack's object-name prefix (host name and slash, or empty in process).
    explicit cAESSampleRateArchiverRestorer(const char* rackPrefix);

protected:
    void RestoreFileMissing() override;
};
