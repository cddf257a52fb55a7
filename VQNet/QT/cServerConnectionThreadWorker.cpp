#include "cServerConnectionThreadWorker.h"

#include "DebugTrace.h"
#include "cNetworkSettings.h"
#include "cTCPConnection.h"
#include "cUDPConnection.h"

cServerConnectionThreadWorker::cServerConnectionThreadWorker(UWORD connectionId, qintptr socketDescriptor)
    : cConnectionThreadWorkerBase(connectionId)
    , mSocketDescriptor(socketDescriptor)
    , mSocket(nullptr)
{
    SetHostName("ServerSide");
}

cServerConnectionThreadWorker::~cServerConnectionThreadWorker()
{
    DestroyLinks();
    DEBUG_DIAG("%s Disconnected (VQNet)", GetHostDescription().c_str());
}

std::string cServerConnectionThreadWorker::GetHostDescription()
{
    std::lock_guard<std::mutex> lock(mDescriptionMutex);
    return mDescription + " - Server Side";
}

void cServerConnectionThreadWorker::InitOnThread()
{
    mSocket = new QTcpSocket(this);
    if (!mSocket->setSocketDescriptor(mSocketDescriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite))
    {
        SetSocketError(mSocket->error());
        emit CallDisconnectedSignal();
        return;
    }
    connect(mSocket, &QAbstractSocket::errorOccurred, this,
            &cServerConnectionThreadWorker::TCPSocketError);
    const std::string peer = mSocket->peerAddress().toString().toStdString();
    SetHostName(peer);
    mSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    {
        std::lock_guard<std::mutex> lock(mDescriptionMutex);
        mDescription = peer;
    }
    DEBUG_DIAG("Connection made from %s (VQNet)", GetHostDescription().c_str());
    cTCPConnection* link = new cTCPConnection(*mSocket, GetConnectionID());
    InitTCPConnection(link, mSocket);
    connect(link, &cTCPConnection::HelloReceived, this, &cServerConnectionThreadWorker::RemoteUDPPortReceived,
            Qt::DirectConnection);
    // Bytes that arrived before the link existed are not announced again.
    if (mSocket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(link, "Receive", Qt::QueuedConnection);
}

void cServerConnectionThreadWorker::RemoteUDPPortReceived(UWORD UDPPort)
{
    cTCPConnection* link = GetTCPConnection();
    if (!link)
        return;
    if (GetUDPConnection())
    {
        DEBUG_ERR("Repeated HELLO ignored, ConnId: %d", GetConnectionID());
        return;
    }
    const UWORD localPort = static_cast<UWORD>(cNetworkSettings::GetUDPBasePort() + GetConnectionID());
    cUDPConnection* udp = new cUDPConnection(GetConnectionID(), mSocket->peerAddress(), localPort);
    InitUDPConnection(udp);
    udp->SetRemotePortNumber(UDPPort, GetRegisterForLostComms());
    link->SendHelloAck(udp->GetLocalPortNumber());
}

void cServerConnectionThreadWorker::TCPSocketError(QAbstractSocket::SocketError error)
{
    if (error == QAbstractSocket::TemporaryError)
        return;
    SetSocketError(error);
    cTCPConnection* link = GetTCPConnection();
    if (link)
        link->SetSendFailed();
    // A socket that failed or was closed by the peer can carry nothing more: end the
    // connection now rather than keep a dead entry until the keep-alive runs out.
    emit CallDisconnectedSignal();
}
