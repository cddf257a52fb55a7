#pragma once
// The rack's BNC word-clock controller as a show area.
//
// Thread rules: message thread only.
#include "cStatusArchiverRestorer.h"

class cWordClockBNCControllerArchiverRestorer : public cStatusArchiverRestorer
{
public:
    static constexpr const char* OBJECT_NAME = "RoravAzu Word Clock BNC Controller Archiver Restorer";
    static constexpr const char* TARGET_NAME = "RoravAzu Word Clock BNC controller";
    static constexpr const char* WORD_CLOCK_BNC_CONTROLLER_SUBDIRECTORY = "WordClockBNCController";
    static constexpr const char* RORAVAZU_WORD_CLOCK_BNC_CONTROLLER_FILE_NAME = "RoravAzuWordClockBNCController.dat";

    // `rackPrefix`: the rack's object-name prefix (host name and slash, or empty in process).
    explicit cWordClockBNCControllerArchiverRestorer(const char* rackPrefix);
};
