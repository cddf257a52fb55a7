#include "cAudioClockSourceArchiverRestorer.h"

#include <string>

namespace
{
const cStatusArchiverRestorer::sArea AREA = {
    cAudioClockSourceArchiverRestorer::OBJECT_NAME, "cAudioClockSourceArchiverRestorer",
    cAudioClockSourceArchiverRestorer::SUB_FOLDER_NAME, cAudioClockSourceArchiverRestorer::AUDIO_CLOCK_SOURCE_FILE_NAME};
}

cAudioClockSourceArchiverRestorer::cAudioClockSourceArchiverRestorer(const char* rackPrefix)
    : cStatusArchiverRestorer(AREA, std::string(rackPrefix ? rackPrefix : "") + TARGET_NAME)
{
}
