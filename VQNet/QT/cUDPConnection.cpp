#include "cUDPConnection.h"

#include "DebugTrace.h"
#include "cNetworkConnection.h"

#include <QNetworkDatagram>

cUDPConnection::cUDPConnection(UWORD connectionId, const QHostAddress& remoteAddress, UWORD localPort)
    : mRemoteAddress(remoteAddress)
    , mLocalPort(0)
    , mRemotePort(0)
    , mClosed(false)
{
    SetConnectionId(connectionId);
    if (!mSocket.bind(QHostAddress(QHostAddress::Any), localPort))
    {
        DEBUG_DIAG("UDP Bind on %d Failed. Trying to use ephemeral port", localPort);
        if (!mSocket.bind(QHostAddress(QHostAddress::Any), 0))
            DEBUG_ERR("UDP Bind Failed.");
    }
    mLocalPort = mSocket.localPort();
    connect(&mSocket, &QUdpSocket::readyRead, this, &cUDPConnection::ReadPendingDatagrams);
}

cUDPConnection::~cUDPConnection()
{
    mClosed = true;
    disconnect(&mSocket, nullptr, this, nullptr);
}

void cUDPConnection::SetRemotePortNumber(UWORD port, bool registerWithLostComms)
{
    mRemotePort = port;
    if (registerWithLostComms)
        if (cNetworkConnection* table = cNetworkConnection::GetCurrent())
            table->RegisterConnectionWithLostComms(GetConnectionId());
}

bool cUDPConnection::SendMessage(const cVQNetMessage& message)
{
    if (!CanSend())
        return false;
    return AddMessageToTransmitQueue(message);
}

bool cUDPConnection::SendMessage(const UBYTE* data, UWORD length)
{
    if (!CanSend())
        return false;
    return AddMessageToTransmitQueue(data, length);
}

void cUDPConnection::ReadPendingDatagrams()
{
    while (mSocket.hasPendingDatagrams())
    {
        const QNetworkDatagram datagram = mSocket.receiveDatagram(mSocket.pendingDatagramSize());
        if (mClosed || mRemotePort == 0)
            continue;
        bool ok = false;
        const quint32 sender = datagram.senderAddress().toIPv4Address(&ok);
        if (!ok || sender != mRemoteAddress.toIPv4Address() || datagram.senderPort() != mRemotePort)
            continue;
        const QByteArray data = datagram.data();
        MessageReceived(reinterpret_cast<const UBYTE*>(data.constData()), static_cast<ULONG>(data.size()));
    }
}

void cUDPConnection::Transmit()
{
    LockTransmitQueue();
    tFrame frame;
    while (GetNextTransmitQueueItem(frame))
    {
        if (!mClosed)
        {
            const qint64 result = mSocket.writeDatagram(reinterpret_cast<const char*>(frame.first),
                                                        static_cast<qint64>(frame.second), mRemoteAddress,
                                                        mRemotePort);
            const QAbstractSocket::SocketError error = mSocket.error();
            if (result != static_cast<qint64>(frame.second) && error != QAbstractSocket::NetworkError
                && error != QAbstractSocket::TemporaryError)
                DEBUG_ERR("Error writing datagram %ld %lu %d", static_cast<long>(result),
                          static_cast<unsigned long>(frame.second), static_cast<int>(error));
        }
        delete[] frame.first;
    }
    UnlockTransmitQueue();
}

void cUDPConnection::UDPDisconnect(bool)
{
    if (mClosed)
        return;
    mClosed = true;
    disconnect(&mSocket, &QUdpSocket::readyRead, this, &cUDPConnection::ReadPendingDatagrams);
    if (mSocket.isOpen())
        mSocket.close();
}

void cUDPConnection::VQNetMessageReceived(cVQNetMessage& message)
{
    DeliverReceivedMessage(message);
}

void cUDPConnection::CheckDisconnectMessage(UBYTE* data, UWORD length)
{
    UtilMessageReceived(data, length);
}

void cUDPConnection::UtilMessageReceived(UBYTE* data, UWORD length)
{
    if (length == 0)
    {
        DEBUG_ERR("Empty utility message dropped, ConnId: %d", GetConnectionId());
        return;
    }
    if (data[0] == UTIL_KEEP_ALIVE)
    {
        if (cNetworkConnection* table = cNetworkConnection::GetCurrent())
            table->KeepAliveReceived(GetConnectionId());
        return;
    }
    DEBUG_ERR("Unknown Util Message Received Byte[0] %d", data[0]);
}
