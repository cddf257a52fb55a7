#pragma once
// The bank switcher manager of this process as a show area. After every restore whose file
// opened, also one whose version was refused, the layers' frozen state is cleared, so the
// strips show what the restored (or kept) banks hold.
//
// Thread rules: message thread only.
#include "cStatusArchiverRestorer.h"

class cBankSwitcherManagerArchiverRestorer : public cStatusArchiverRestorer
{
public:
    static constexpr const char* OBJECT_NAME = "Bank Switcher Manager Archiver Restorer";
    static constexpr const char* TARGET_NAME = "Bank Switcher Manager";
    static constexpr const char* SUB_FOLDER_NAME = "BankSwitcher";
    static constexpr const char* BANK_SWITCHER_FILE_NAME = "BankSwitcher.dat";

    static constexpr UWORD RESET_FREEZE_IN_LAYERS = 4102;

    cBankSwitcherManagerArchiverRestorer();
    // Clears the frozen layers of both bank switchers and reloads their strips.
    void ResetFreezeInLayers();

protected:
    void RestoreFileOpened() override;
};
