#pragma once
// The rack's word-clock output as a show area.
//
// Thread rules: message thread only.
#include "cStatusArchiverRestorer.h"

class cWordClockOutArchiverRestorer : public cStatusArchiverRestorer
{
public:
    static constexpr const char* OBJECT_NAME = "Word Clock Out Archiver Restorer";
    static constexpr const char* TARGET_NAME = "Word Clock Out";
    static constexpr const char* WORD_CLOCK_OUT_SUBDIRECTORY = "WordClockOut";
    static constexpr const char* WORD_CLOCK_OUT_FILE_NAME = "WordClockOut.dat";

    // `rackPrefix`: the rack's object-name prefix (host name and slash, or empty in process).
    explicit cWordClockOutArchiverRestorer(const char* rackPrefix);
};
