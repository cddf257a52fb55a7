#include "cTCPConnection.h"

#include "DebugTrace.h"
#include "cNetworkSettings.h"

#include <cstring>

namespace
{
const int RECEIVE_CHUNK = 256;
const UWORD HANDSHAKE_LENGTH = 4;
} // namespace

cTCPConnection::cTCPConnection(QTcpSocket& socket, UWORD connectionId)
    : mSocket(socket)
    , mByeSent(false)
    , mByeReceived(false)
    , mSendFailed(false)
{
    SetConnectionId(connectionId);
    connect(&mSocket, &QTcpSocket::readyRead, this, &cTCPConnection::Receive);
}

cTCPConnection::~cTCPConnection()
{
    disconnect(&mSocket, nullptr, this, nullptr);
}

bool cTCPConnection::SendMessage(const cVQNetMessage& message)
{
    if (mByeSent || mSendFailed)
        return false;
    return AddMessageToTransmitQueue(message);
}

bool cTCPConnection::SendMessage(const UBYTE* data, UWORD length)
{
    if (mByeSent || mSendFailed)
        return false;
    return AddMessageToTransmitQueue(data, length);
}

void cTCPConnection::SendHandshake(UBYTE kind, UWORD localUdpPort)
{
    const UBYTE data[HANDSHAKE_LENGTH] = {kind, PROTOCOL_VERSION, static_cast<UBYTE>(localUdpPort >> 8),
                                          static_cast<UBYTE>(localUdpPort)};
    SendMessage(data, HANDSHAKE_LENGTH);
}

void cTCPConnection::SendHello(UWORD localUdpPort)
{
    SendHandshake(UTIL_HELLO, localUdpPort);
}

void cTCPConnection::SendHelloAck(UWORD localUdpPort)
{
    SendHandshake(UTIL_HELLO_ACK, localUdpPort);
}

void cTCPConnection::Receive()
{
    if (mByeReceived)
        return;
    UBYTE buffer[RECEIVE_CHUNK];
    for (;;)
    {
        const qint64 count = mSocket.read(reinterpret_cast<char*>(buffer), RECEIVE_CHUNK);
        if (count <= 0)
            break;
        MessageReceived(buffer, static_cast<ULONG>(count));
    }
}

void cTCPConnection::Transmit()
{
    if (mSendFailed || !mSocket.isOpen())
        return;
    LockTransmitQueue();
    tFrame frame;
    bool failed = false;
    while (GetNextTransmitQueueItem(frame))
    {
        qint64 written = 0;
        while (written < static_cast<qint64>(frame.second))
        {
            const qint64 result = mSocket.write(reinterpret_cast<const char*>(frame.first) + written,
                                                static_cast<qint64>(frame.second) - written);
            if (result < 0)
            {
                failed = true;
                break;
            }
            written += result;
        }
        delete[] frame.first;
        if (failed)
            break;
    }
    if (failed)
    {
        // Nothing queued on this link can ever be written now: drop it rather than let
        // frames pile up, and end the connection.
        mSendFailed = true;
        DiscardTransmitQueue();
    }
    UnlockTransmitQueue();
    if (failed)
    {
        DEBUG_ERR("TCP write failed, ending connection %d: %s", GetConnectionId(),
                  mSocket.errorString().toLocal8Bit().constData());
        emit TCPConnectionDisconnected();
    }
}

void cTCPConnection::VQNetMessageReceived(cVQNetMessage& message)
{
    DeliverReceivedMessage(message);
}

void cTCPConnection::CheckDisconnectMessage(UBYTE* data, UWORD length)
{
    if (length == 3 && memcmp(data, "BYE", 3) == 0)
    {
        mByeReceived = true;
        if (!mByeSent)
            TCPDisconnect(false);
        return;
    }
    UtilMessageReceived(data, length);
}

void cTCPConnection::UtilMessageReceived(UBYTE* data, UWORD length)
{
    if (length == 0)
    {
        DEBUG_ERR("Empty utility message dropped, ConnId: %d", GetConnectionId());
        return;
    }
    const UBYTE kind = data[0];
    if (kind != UTIL_HELLO && kind != UTIL_HELLO_ACK)
        return;
    if (length < HANDSHAKE_LENGTH)
    {
        DEBUG_ERR("Short handshake message dropped, Type: %d, Length: %d, ConnId: %d", kind, length,
                  GetConnectionId());
        return;
    }
    const UBYTE version = data[1];
    const UWORD port = static_cast<UWORD>((data[2] << 8) | data[3]);
    if (kind == UTIL_HELLO_ACK)
    {
        if (version == PROTOCOL_VERSION)
            emit HelloAckReceived(port);
        else
            DEBUG_ERR("CONNECTION HELLO received with version: %d should be %d", version, PROTOCOL_VERSION);
        return;
    }
    if (version == PROTOCOL_VERSION)
        emit HelloReceived(port);
    else
        DEBUG_DIAG("Connection attmepted from unit using protocol version %d, no UDP connection established", version);
}

void cTCPConnection::TCPDisconnect(bool lostComms)
{
    if (mClosing)
        return;
    mClosing = true;
    if (lostComms)
    {
        if (mSocket.isOpen())
            mSocket.close();
    }
    else
    {
        if (mSocket.state() == QAbstractSocket::ConnectedState && !mSendFailed)
        {
            // Frames queued before the goodbye still go out, ahead of it.
            Transmit();
            const QByteArray bye = GetByeMessage();
            mSocket.write(bye);
            mSocket.waitForBytesWritten(cNetworkSettings::GetByeWaitMs());
        }
        mByeSent = true;
    }
    emit TCPConnectionDisconnected();
}
