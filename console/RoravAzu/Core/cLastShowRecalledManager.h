#pragma once
// "Last Show Recalled Manager": remembers the name of the show last recalled into the
// console and keeps it across restarts in a one-line file. The show file manager reports
// each completed recall here (4096, passed on to every other subscriber) or sets the name
// (4097), and learns the stored name when it subscribes to 4097.
//
// Names are UTF-8 text, in messages and in the file alike. The file is replaced whole
// through a temporary file, so a failed write leaves the previous name on disk; the name
// in memory changes either way.
//
// Thread rules: message thread only (construction and deletion under the poll lock, by the
// rack engine root); the file is written on the message thread. No lock of its own.
#include "cNetObject.h"

#include <QString>

class cLastShowRecalledManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Last Show Recalled Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    static constexpr UWORD P_SHOW_RECALLED = PARAMETER_BASE;
    static constexpr UWORD P_LAST_SHOW_NAME = PARAMETER_BASE + 1;
    // A new subscriber of 4097 gets the name in a field of this many bytes, then a NUL.
    static constexpr int NAME_FIELD_BYTES = 16;

    cLastShowRecalledManager();
    ~cLastShowRecalledManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void ReadLastShowRecalled();
    void WriteLastShowRecalled(const QString& name);
    const QString& GetLastShowRecalled() const { return mLastShowRecalled; }

private:
    // The NUL-terminated name at `offset`; false (logged) when the message holds none.
    bool TakeName(const cVQNetMessage& message, int offset);

    QString mLastShowRecalled;
};
