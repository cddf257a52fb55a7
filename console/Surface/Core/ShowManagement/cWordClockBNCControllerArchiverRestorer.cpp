#include "cWordClockBNCControllerArchiverRestorer.h"

namespace
{
const cStatusArchiverRestorer::sArea AREA = {cWordClockBNCControllerArchiverRestorer::OBJECT_NAME, "cWordClockBNCControllerArchiverRestorer", cWordClockBNCControllerArchiverRestorer::WORD_CLOCK_BNC_CONTROLLER_SUBDIRECTORY, cWordClockBNCControllerArchiverRestorer::RORAVAZU_WORD_CLOCK_BNC_CONTROLLER_FILE_NAME};
}

cWordClockBNCControllerArchiverRestorer::cWordClockBNCControllerArchiverRestorer(const char* rackPrefix)
    : cStatusArchiverRestorer(AREA, RackName(rackPrefix, TARGET_NAME))
{
}
