#include "cWordClockOutArchiverRestorer.h"

namespace
{
const cStatusArchiverRestorer::sArea AREA = {cWordClockOutArchiverRestorer::OBJECT_NAME, "cWordClockOutArchiverRestorer", cWordClockOutArchiverRestorer::WORD_CLOCK_OUT_SUBDIRECTORY, cWordClockOutArchiverRestorer::WORD_CLOCK_OUT_FILE_NAME};
}

cWordClockOutArchiverRestorer::cWordClockOutArchiverRestorer(const char* rackPrefix)
    : cStatusArchiverRestorer(AREA, RackName(rackPrefix, TARGET_NAME))
{
}
