#pragma once
// The rack's global metering sources as a show area.
//
// Thread rules: message thread only.
#include "cStatusArchiverRestorer.h"

class cMeteringSourcesGlobalArchiverRestorer : public cStatusArchiverRestorer
{
public:
    static constexpr const char* OBJECT_NAME = "Metering Sources Global Archiver Restorer";
    static constexpr const char* TARGET_NAME = "Global Metering Sources";
    static constexpr const char* METERING_SOURCES_GLOBAL_SUBDIRECTORY = "MeteringSourcesGlobal";
    static constexpr const char* METERING_SOURCES_GLOBAL_FILE_NAME = "MeteringSourcesGlobal.dat";

    // `rackPrefix`: the rack's object-name prefix (host name and slash, or empty in process).
    explicit cMeteringSourcesGlobalArchiverRestorer(const char* rackPrefix);
};
