#pragma once
// The rack's date-time object ("Date Time Manager"): takes a new time (method 256, the
// seconds since 1970 UTC as a big-endian ULONG), keeps it for the clock hardware and tells
// every subscriber of parameter 4096 that the time changed, so that their clients ask the
// rack's clock again. The desktop program has no clock hardware: the time is only kept.
//
// Thread rules: message thread, or another thread holding the poll lock.
#include "cNetObject.h"

class cDateTimeManager : public cNetObject
{
public:
    static constexpr UWORD M_SET_DATE_TIME = 256;
    static constexpr UWORD P_DATE_TIME_CHANGED = 4096;

    explicit cDateTimeManager(const char* name);
    ~cDateTimeManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    // Logs the new time and hands it to the clock (kept here when there is no hardware).
    void StoreDateTime(ULONG seconds);
    void SyncDateTime() {}
    void InformOtherObjectsOfDateTimeChange();

    ULONG GetStoredDateTime() const { return mStoredSeconds; }

private:
    ULONG mStoredSeconds;
};
