#include "cVQNetTCPServer.h"

#include "DebugTrace.h"
#include "cNetworkConnection.h"
#include "cNetworkSettings.h"

#include <QTcpSocket>

cVQNetTCPServer::cVQNetTCPServer(QObject* parent)
    : QTcpServer(parent)
{
    const UWORD port = cNetworkSettings::GetTCPPort();
    // Without the listening port no unit can reach this process: say so.
    if (!listen(cNetworkSettings::GetListenAddress(), port))
        DEBUG_ERR("Unable to listen on TCP port %d: %s", port, errorString().toLocal8Bit().constData());
}

void cVQNetTCPServer::incomingConnection(qintptr socketDescriptor)
{
    if (cNetworkConnection* table = cNetworkConnection::GetCurrent())
    {
        table->IncomingRemoteConnection(socketDescriptor);
        return;
    }
    QTcpSocket socket;
    if (socket.setSocketDescriptor(socketDescriptor))
        socket.abort();
}
