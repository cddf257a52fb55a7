#include "cAESSampleRateArchiverRestorer.h"

#include "DebugTrace.h"


namespace
{
const cStatusArchiverRestorer::sArea AREA = {
    cAESSampleRateArchiverRestorer::OBJECT_NAME, "cAESSampleRateArchiverRestorer",
    cAESSampleRateArchiverRestorer::SUB_FOLDER_NAME, cAESSampleRateArchiverRestorer::AES_SAMPLE_RATE_FILE_NAME};
}

cAESSampleRateArchiverRestorer::cAESSampleRateArchiverRestorer(const char* rackPrefix)
    : cStatusArchiverRestorer(AREA, RackName(rackPrefix, TARGET_NAME))
{
}

void cAESSampleRateArchiverRestorer::RestoreFileMissing()
{
    DEBUG_DIAG("Skipping AES Sample Rate Restore");
}
