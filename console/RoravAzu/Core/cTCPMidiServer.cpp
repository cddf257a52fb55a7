#include "cTCPMidiServer.h"

#include "DebugTrace.h"
#include "cNetworkSettings.h"
#include "cSocketMIDISendReceiver.h"

#include <QHostAddress>
#include <QTcpSocket>

cTCPMidiServer::cTCPMidiServer(QObject* parent) : QTcpServer(parent), mConnections{}
{
    const UWORD port = cNetworkSettings::GetMIDIPort();
    if (!listen(QHostAddress::AnyIPv4, port))
        DEBUG_ERR("TCP MIDI server cannot listen on port %d: %s", port, errorString().toUtf8().constData());
}

cTCPMidiServer::~cTCPMidiServer()
{
    close();
    for (cSocketMIDISendReceiver*& connection : mConnections)
    {
        delete connection;
        connection = nullptr;
    }
}

int cTCPMidiServer::GetNumberOfConnections() const
{
    int count = 0;
    for (const cSocketMIDISendReceiver* connection : mConnections)
        if (connection)
            ++count;
    return count;
}

UBYTE cTCPMidiServer::GetNextSpareConnection()
{
    for (cSocketMIDISendReceiver*& connection : mConnections)
        if (connection && connection->GetFinished())
        {
            delete connection;
            connection = nullptr;
        }
    for (UBYTE index = 0; index < NUMBER_OF_CONNECTIONS; ++index)
        if (!mConnections[index])
            return index;
    return NUMBER_OF_CONNECTIONS;
}

void cTCPMidiServer::incomingConnection(qintptr descriptor)
{
    const UBYTE index = GetNextSpareConnection();
    if (index >= NUMBER_OF_CONNECTIONS)
    {
        // Not served: closed at once rather than left hanging.
        QTcpSocket refused;
        refused.setSocketDescriptor(descriptor);
        DEBUG_DIAG("Connection refused from %s (Ext-Control): all %d slots taken",
                   refused.peerAddress().toString().toUtf8().constData(), NUMBER_OF_CONNECTIONS);
        refused.abort();
        return;
    }
    mConnections[index] = new cSocketMIDISendReceiver(descriptor, index);
    connect(mConnections[index], &cSocketMIDISendReceiver::Finished, this, &cTCPMidiServer::ReapConnection,
            Qt::QueuedConnection);
}

void cTCPMidiServer::ReapConnection(int index)
{
    if (index < 0 || index >= NUMBER_OF_CONNECTIONS || !mConnections[index] || !mConnections[index]->GetFinished())
        return;
    delete mConnections[index];
    mConnections[index] = nullptr;
}
