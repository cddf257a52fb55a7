#include "cMeteringSourcesGlobalArchiverRestorer.h"

namespace
{
const cStatusArchiverRestorer::sArea AREA = {cMeteringSourcesGlobalArchiverRestorer::OBJECT_NAME, "cMeteringSourcesGlobalArchiverRestorer", cMeteringSourcesGlobalArchiverRestorer::METERING_SOURCES_GLOBAL_SUBDIRECTORY, cMeteringSourcesGlobalArchiverRestorer::METERING_SOURCES_GLOBAL_FILE_NAME};
}

cMeteringSourcesGlobalArchiverRestorer::cMeteringSourcesGlobalArchiverRestorer(const char* rackPrefix)
    : cStatusArchiverRestorer(AREA, RackName(rackPrefix, TARGET_NAME))
{
}
