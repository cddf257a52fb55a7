#include "cDateTimeManager.h"

#include "DebugTrace.h"

cDateTimeManager::cDateTimeManager(const char* name)
    : cNetObject(name, 1)
    , mStoredSeconds(0)
{
}

cDateTimeManager::~cDateTimeManager() { Unregister(); }

void cDateTimeManager::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_SET_DATE_TIME:
        if (message.GetLength() < 4)
        {
            DEBUG_ERR("Set date time message too short: %d bytes", message.GetLength());
            return;
        }
        StoreDateTime(message.GetDataBufferULONG(0));
        InformOtherObjectsOfDateTimeChange();
        break;
    case P_DATE_TIME_CHANGED:
        InformOtherObjectsOfDateTimeChange();
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cDateTimeManager::StoreDateTime(ULONG seconds)
{
    DEBUG_DIAG("StoreDateTime(), NewTime is: %lu", static_cast<unsigned long>(seconds));
    mStoredSeconds = seconds;
}

void cDateTimeManager::InformOtherObjectsOfDateTimeChange()
{
    // The manager's own message, so the subscriber that asked is told as well.
    cVQNetMessage message(0);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mSource = GetHandle();
    message.mMethod = P_DATE_TIME_CHANGED;
    InformOtherObjects(message);
}
