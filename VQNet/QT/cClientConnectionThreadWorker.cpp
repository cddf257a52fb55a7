#include "cClientConnectionThreadWorker.h"

#include "DebugTrace.h"
#include "cNetworkSettings.h"
#include "cTCPConnection.h"
#include "cUDPConnection.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace
{
std::atomic<cClientConnectionThreadWorker::tUnitAddressResolver> gUnitAddressResolver{nullptr};
const int NO_ATTEMPT_ERROR = -2;
} // namespace

void cClientConnectionThreadWorker::SetUnitAddressResolver(tUnitAddressResolver resolver)
{
    gUnitAddressResolver = resolver;
}

cClientConnectionThreadWorker::cClientConnectionThreadWorker(UWORD connectionId, const std::string& hostName)
    : cConnectionThreadWorkerBase(connectionId)
    , mSocket(nullptr)
    , mAttemptFinished(false)
    , mSocketConnected(false)
    , mAttemptError(NO_ATTEMPT_ERROR)
    , mHostNameResolved(false)
{
    SetHostName(hostName);
    connect(this, &cClientConnectionThreadWorker::AbortPendingConnectionAttemptRequested, this,
            &cClientConnectionThreadWorker::AbortPendingConnectionAttempt);
}

cClientConnectionThreadWorker::~cClientConnectionThreadWorker()
{
    FinishAttempt();
    const bool wasConnected = IsSocketConnected();
    DestroyLinks();
    if (wasConnected)
        DEBUG_DIAG("%s Disconnected (VQNet)", GetHostDescription().c_str());
}

QHostAddress cClientConnectionThreadWorker::Resolve(const std::string& hostName)
{
    // Only a name of four dotted parts is taken as an address; anything else is a unit
    // name, which no name service knows.
    if (std::count(hostName.begin(), hostName.end(), '.') == 3)
    {
        QHostAddress address;
        if (address.setAddress(QString::fromStdString(hostName)) && address.protocol() == QAbstractSocket::IPv4Protocol)
            return address;
    }
    if (tUnitAddressResolver resolver = gUnitAddressResolver)
        return resolver(hostName);
    return QHostAddress();
}

void cClientConnectionThreadWorker::InitOnThread()
{
    mSocket = new QTcpSocket(this);
    connect(mSocket, &QTcpSocket::connected, this, &cClientConnectionThreadWorker::TCPSocketConnected);
    connect(mSocket, &QAbstractSocket::errorOccurred, this,
            &cClientConnectionThreadWorker::TCPSocketError);
    const QHostAddress address = Resolve(GetHostName());
    mHostNameResolved = !address.isNull();
    if (!mHostNameResolved)
    {
        FinishAttempt();
        return;
    }
    mSocket->connectToHost(address, cNetworkSettings::GetTCPPort(), QIODevice::ReadWrite);
}

void cClientConnectionThreadWorker::TCPSocketConnected()
{
    if (WasSocketErrorReported() || IsAttemptFinished())
        return;
    {
        std::lock_guard<std::mutex> lock(mAttemptMutex);
        mSocketConnected = true;
    }
    DEBUG_DIAG("Connection made to %s (VQNet)", GetHostDescription().c_str());
    mSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    cTCPConnection* link = new cTCPConnection(*mSocket, GetConnectionID());
    InitTCPConnection(link, mSocket);
    connect(link, &cTCPConnection::HelloAckReceived, this, &cClientConnectionThreadWorker::RemoteUDPPortReceived,
            Qt::DirectConnection);
    FinishAttempt();
    cUDPConnection* udp = new cUDPConnection(GetConnectionID(), mSocket->peerAddress(), 0);
    InitUDPConnection(udp);
    link->SendHello(udp->GetLocalPortNumber());
}

void cClientConnectionThreadWorker::RemoteUDPPortReceived(UWORD UDPPort)
{
    if (cUDPConnection* udp = GetUDPConnection())
        udp->SetRemotePortNumber(UDPPort, GetRegisterForLostComms());
}

void cClientConnectionThreadWorker::TCPSocketError(QAbstractSocket::SocketError error)
{
    DEBUG_DIAG("TCP Connection Failed: \"%s\" -- \"%s\"", mSocket->errorString().toLocal8Bit().constData(),
               GetHostName().c_str());
    mAttemptError = static_cast<int>(error);
    const bool connected = IsSocketConnected();
    // Also marks a failed attempt, so that a late "connected" is ignored.
    SetSocketError(error);
    FinishAttempt();
    if (connected)
        emit CallDisconnectedSignal();
}

void cClientConnectionThreadWorker::AbortPendingConnectionAttempt()
{
    if (IsAttemptFinished())
        return;
    if (mSocket)
        mSocket->abort();
    FinishAttempt();
}

void cClientConnectionThreadWorker::FinishAttempt()
{
    {
        std::lock_guard<std::mutex> lock(mAttemptMutex);
        mAttemptFinished = true;
    }
    mAttemptCondition.notify_all();
}

bool cClientConnectionThreadWorker::IsAttemptFinished()
{
    std::lock_guard<std::mutex> lock(mAttemptMutex);
    return mAttemptFinished;
}

bool cClientConnectionThreadWorker::IsSocketConnected()
{
    std::lock_guard<std::mutex> lock(mAttemptMutex);
    return mSocketConnected;
}

bool cClientConnectionThreadWorker::WaitForSocketAttemptingConnection(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(mAttemptMutex);
    return mAttemptCondition.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return mAttemptFinished; });
}
