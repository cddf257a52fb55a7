#pragma once
// The client and server side of one object-network connection over loopback TCP, both in
// this process on a free port, and a bounded pump of the event loop and the registry.
#include "Syscall.h"
#include "cNetworkConnection.h"
#include "cNetworkSettings.h"
#include "cRegistryRouter.h"
#include "cVQNetTCPServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

namespace nBenchLoopback
{
const int WAIT_LIMIT_MS = 10000;

inline void Pump()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    gRegistryRouter->SyscallPoll();
}

template <typename tCondition> bool PumpUntil(tCondition condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition())
    {
        if (timer.elapsed() > WAIT_LIMIT_MS)
            return false;
        Pump();
    }
    return true;
}

struct sLoopbackLink
{
    sLoopbackLink()
    {
        cNetworkSettings::SetListenAddress(QHostAddress(QHostAddress::LocalHost));
        cNetworkSettings::SetTCPPort(0);
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
        mServer = std::make_unique<cVQNetTCPServer>();
        cNetworkSettings::SetTCPPort(mServer->serverPort());
        mClientId = cNetworkConnection::Instance()->OutgoingRemoteConnection("127.0.0.1");
        PumpUntil([] { return cNetworkConnection::Instance()->GetNumberOfConnections() == 2; });
    }
    ~sLoopbackLink()
    {
        mServer.reset();
        cNetworkConnection::DeleteInstance();
        UninitialiseSyscall();
        cNetworkSettings::Reset();
    }
    std::unique_ptr<cVQNetTCPServer> mServer;
    UWORD mClientId = INVALID_CONNECTION_ID;
};
} // namespace nBenchLoopback
