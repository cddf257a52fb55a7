#include "cBankSwitcherManagerArchiverRestorer.h"

namespace
{
const cStatusArchiverRestorer::sArea AREA = {
    cBankSwitcherManagerArchiverRestorer::OBJECT_NAME, "cBankSwitcherManagerArchiverRestorer",
    cBankSwitcherManagerArchiverRestorer::SUB_FOLDER_NAME, cBankSwitcherManagerArchiverRestorer::BANK_SWITCHER_FILE_NAME};
}

cBankSwitcherManagerArchiverRestorer::cBankSwitcherManagerArchiverRestorer()
    : cStatusArchiverRestorer(AREA, TARGET_NAME)
{
}

void cBankSwitcherManagerArchiverRestorer::ResetFreezeInLayers()
{
    if (!mFound)
        return;
    cVQNetMessage message(0);
    SendToTarget(message, RESET_FREEZE_IN_LAYERS);
}

void cBankSwitcherManagerArchiverRestorer::RestoreFileOpened()
{
    ResetFreezeInLayers();
}
