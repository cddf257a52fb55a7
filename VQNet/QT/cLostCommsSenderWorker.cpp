#include "cLostCommsSenderWorker.h"

#include "DebugTrace.h"
#include "RealTimeScheduling.h"
#include "cNetworkConnection.h"
#include "cNetworkSettings.h"
#include "cUDPConnection.h"

#include <cstring>

namespace
{
const int REAL_TIME_PRIORITY = 60;
}

cLostCommsSenderWorker::cLostCommsSenderWorker()
    : mTimer(nullptr)
{
    for (bool& active : mActive)
        active = false;
}

bool cLostCommsSenderWorker::SetRealTimeScheduling()
{
    return SetCallingThreadRealTimeRoundRobin(REAL_TIME_PRIORITY);
}

void cLostCommsSenderWorker::InitOnThread()
{
    // Keep-alives must leave on time even when the process is busy; without the right to
    // real-time scheduling the thread's high priority has to do.
    if (!SetRealTimeScheduling())
        DEBUG_DIAG("Unable to set LostCommsSender priority");
    mTimer = new QTimer(this);
    connect(mTimer, &QTimer::timeout, this, &cLostCommsSenderWorker::TimerFired);
    mTimer->start(cNetworkSettings::GetKeepAlivePeriodMs());
}

void cLostCommsSenderWorker::NewUDPConnectionSlot(UWORD ConnectionId)
{
    if (ConnectionId < 1 || ConnectionId > MAX_CONNECTION_ID)
        return;
    if (mActive[ConnectionId - 1])
    {
        DEBUG_ERR("Lost Comms Sender already active, ConnectionId %d", ConnectionId);
        return;
    }
    mActive[ConnectionId - 1] = true;
}

void cLostCommsSenderWorker::ConnectionClosedSlot(UWORD ConnectionId)
{
    if (ConnectionId >= 1 && ConnectionId <= MAX_CONNECTION_ID)
        mActive[ConnectionId - 1] = false;
}

void cLostCommsSenderWorker::TimerFired()
{
    cNetworkConnection* table = cNetworkConnection::GetCurrent();
    if (!table)
        return;
    const UBYTE keepAlive = cUDPConnection::UTIL_KEEP_ALIVE;
    for (UWORD id = 1; id <= MAX_CONNECTION_ID; ++id)
        if (mActive[id - 1])
            table->SendNetworkDatagramMessage(&keepAlive, 1, id);
}
