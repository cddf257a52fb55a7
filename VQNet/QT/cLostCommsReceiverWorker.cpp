#include "cLostCommsReceiverWorker.h"

#include "DebugTrace.h"
#include "cNetworkConnection.h"
#include "cNetworkSettings.h"

namespace
{
bool IsValidId(UWORD id)
{
    return id >= 1 && id <= MAX_CONNECTION_ID;
}
} // namespace

cLostCommsReceiverWorker::cLostCommsReceiverWorker()
    : mTimer(nullptr)
{
    for (sRecord& record : mRecords)
        record = sRecord{0, true, false};
}

void cLostCommsReceiverWorker::SetReportLostComms(UWORD ConnectionId, bool report)
{
    if (!IsValidId(ConnectionId))
        return;
    std::lock_guard<std::mutex> lock(mReportMutex);
    mRecords[ConnectionId - 1].mReport = report;
}

bool cLostCommsReceiverWorker::GetReportLostComms(UWORD ConnectionId)
{
    if (!IsValidId(ConnectionId))
        return false;
    std::lock_guard<std::mutex> lock(mReportMutex);
    return mRecords[ConnectionId - 1].mReport;
}

void cLostCommsReceiverWorker::InitOnThread()
{
    mTimer = new QTimer(this);
    connect(mTimer, &QTimer::timeout, this, &cLostCommsReceiverWorker::TimerFired);
    mTimer->start(cNetworkSettings::GetKeepAlivePeriodMs());
}

void cLostCommsReceiverWorker::NewUDPConnectionSlot(UWORD ConnectionId)
{
    if (!IsValidId(ConnectionId))
        return;
    sRecord& record = mRecords[ConnectionId - 1];
    if (record.mTimeToLive != 0)
    {
        DEBUG_ERR("Lost Comms Receiver Unit Already in Use, ConnectionId %d", ConnectionId);
        return;
    }
    record.mTimeToLive = cNetworkSettings::GetTimeToLive();
    std::lock_guard<std::mutex> lock(mReportMutex);
    record.mReport = true;
}

void cLostCommsReceiverWorker::ReceivedMessageSlot(UWORD LocalConnectionId)
{
    if (IsValidId(LocalConnectionId) && mRecords[LocalConnectionId - 1].mTimeToLive != 0)
        mRecords[LocalConnectionId - 1].mTimeToLive = cNetworkSettings::GetTimeToLive();
}

void cLostCommsReceiverWorker::ConnectionClosedSlot(UWORD ConnectionId)
{
    if (IsValidId(ConnectionId))
        mRecords[ConnectionId - 1].mTimeToLive = 0;
}

void cLostCommsReceiverWorker::TimerFired()
{
    AgeTTL();
}

void cLostCommsReceiverWorker::AgeTTL()
{
    const UBYTE low = cNetworkSettings::GetLowTimeToLive();
    for (UWORD id = 1; id <= MAX_CONNECTION_ID; ++id)
    {
        sRecord& record = mRecords[id - 1];
        if (record.mTimeToLive == 0)
            continue;
        --record.mTimeToLive;
        if (record.mTimeToLive <= low && !record.mLow)
        {
            record.mLow = true;
            emit UnitLowTTLWarning(id, true);
        }
        else if (record.mTimeToLive > low && record.mLow)
        {
            record.mLow = false;
            emit UnitLowTTLWarning(id, false);
        }
        if (record.mTimeToLive == 0)
        {
            LogLostComms(id);
            if (cNetworkConnection* table = cNetworkConnection::GetCurrent())
                table->LostCommsForConnectionID(id);
        }
    }
}

void cLostCommsReceiverWorker::LogLostComms(UWORD ConnectionId)
{
    if (!GetReportLostComms(ConnectionId))
        return;
    std::string description;
    if (cNetworkConnection* table = cNetworkConnection::GetCurrent())
        description = table->GetHostStringFromConnectionID(ConnectionId);
    DEBUG_HISTORY("Communication lost to unit - %s", description.c_str());
}
