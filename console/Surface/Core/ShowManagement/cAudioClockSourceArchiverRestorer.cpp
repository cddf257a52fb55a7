#include "cAudioClockSourceArchiverRestorer.h"


namespace
{
const cStatusArchiverRestorer::sArea AREA = {
    cAudioClockSourceArchiverRestorer::OBJECT_NAME, "cAudioClockSourceArchiverRestorer",
    cAudioClockSourceArchiverRestorer::SUB_FOLDER_NAME, cAudioClockSourceArchiverRestorer::AUDIO_CLOCK_SOURCE_FILE_NAME};
}

cAudioClockSourceArchiverRestorer::cAudioClockSourceArchiverRestorer(const char* rackPrefix)
    : cStatusArchiverRestorer(AREA, RackName(rackPrefix, TARGET_NAME))
{
}
