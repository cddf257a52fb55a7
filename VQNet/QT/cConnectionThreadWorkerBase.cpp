#include "cConnectionThreadWorkerBase.h"

#include "cTCPConnection.h"
#include "cUDPConnection.h"

cConnectionThreadWorkerBase::cConnectionThreadWorkerBase(UWORD connectionId)
    : mConnectionId(connectionId)
    , mHasLostComms(false)
    , mRegisterForLostComms(true)
    , mSocketErrorReported(false)
    , mSocketError(static_cast<QAbstractSocket::SocketError>(-1))
    , mTCPConnection(nullptr)
    , mTCPSocket(nullptr)
    , mUDPConnection(nullptr)
    , mDisconnectReported(false)
{
    connect(this, &cConnectionThreadWorkerBase::CallDisconnectedSignal, this,
            &cConnectionThreadWorkerBase::CallDisconnectedSlot, Qt::QueuedConnection);
}

cConnectionThreadWorkerBase::~cConnectionThreadWorkerBase()
{
    DestroyLinks();
}

std::string cConnectionThreadWorkerBase::GetHostDescription()
{
    return GetHostName();
}

std::string cConnectionThreadWorkerBase::GetHostName()
{
    std::lock_guard<std::mutex> lock(mHostNameMutex);
    return mHostName;
}

void cConnectionThreadWorkerBase::SetHostName(const std::string& hostName)
{
    std::lock_guard<std::mutex> lock(mHostNameMutex);
    mHostName = hostName;
}

void cConnectionThreadWorkerBase::SetHasLostComms(bool lost)
{
    std::lock_guard<std::mutex> lock(mFlagsMutex);
    mHasLostComms = lost;
}

bool cConnectionThreadWorkerBase::GetHasLostComms()
{
    std::lock_guard<std::mutex> lock(mFlagsMutex);
    return mHasLostComms;
}

void cConnectionThreadWorkerBase::DontRegisterForLostComms()
{
    std::lock_guard<std::mutex> lock(mFlagsMutex);
    mRegisterForLostComms = false;
}

bool cConnectionThreadWorkerBase::GetRegisterForLostComms()
{
    std::lock_guard<std::mutex> lock(mFlagsMutex);
    return mRegisterForLostComms;
}

bool cConnectionThreadWorkerBase::WasSocketErrorReported()
{
    std::lock_guard<std::mutex> lock(mFlagsMutex);
    return mSocketErrorReported;
}

QAbstractSocket::SocketError cConnectionThreadWorkerBase::GetSocketError()
{
    std::lock_guard<std::mutex> lock(mFlagsMutex);
    return mSocketError;
}

void cConnectionThreadWorkerBase::SetSocketError(QAbstractSocket::SocketError error)
{
    std::lock_guard<std::mutex> lock(mFlagsMutex);
    mSocketErrorReported = true;
    mSocketError = error;
}

void cConnectionThreadWorkerBase::SendNetworkMessage(const cVQNetMessage& message)
{
    std::lock_guard<std::mutex> lock(mTCPMutex);
    if (mTCPConnection)
        mTCPConnection->SendMessage(message);
}

void cConnectionThreadWorkerBase::SendNetworkDatagramMessage(const cVQNetMessage& message)
{
    std::lock_guard<std::mutex> lock(mUDPMutex);
    if (mUDPConnection)
        mUDPConnection->SendMessage(message);
}

void cConnectionThreadWorkerBase::SendNetworkDatagramMessage(const UBYTE* data, UWORD length)
{
    std::lock_guard<std::mutex> lock(mUDPMutex);
    if (mUDPConnection)
        mUDPConnection->SendMessage(data, length);
}

QHostAddress cConnectionThreadWorkerBase::GetRemoteAddress()
{
    std::lock_guard<std::mutex> lock(mTCPMutex);
    return mTCPConnection && mTCPSocket ? mTCPSocket->peerAddress() : QHostAddress();
}

UWORD cConnectionThreadWorkerBase::GetLocalUDPPort()
{
    std::lock_guard<std::mutex> lock(mUDPMutex);
    return mUDPConnection ? mUDPConnection->GetLocalPortNumber() : 0;
}

void cConnectionThreadWorkerBase::CallDisconnectedSlot()
{
    if (mDisconnectReported)
        return;
    mDisconnectReported = true;
    emit ConnectionThreadDisconnected(mConnectionId);
}

void cConnectionThreadWorkerBase::InitTCPConnection(cTCPConnection* link, QAbstractSocket* socket)
{
    {
        std::lock_guard<std::mutex> lock(mTCPMutex);
        mTCPConnection = link;
        mTCPSocket = socket;
    }
    connect(link, &cTCPConnection::TCPConnectionDisconnected, this,
            &cConnectionThreadWorkerBase::CallDisconnectedSlot, Qt::QueuedConnection);
}

void cConnectionThreadWorkerBase::InitUDPConnection(cUDPConnection* link)
{
    std::lock_guard<std::mutex> lock(mUDPMutex);
    mUDPConnection = link;
}

void cConnectionThreadWorkerBase::DestroyTCPConnection(bool lostComms)
{
    cTCPConnection* link = nullptr;
    {
        std::lock_guard<std::mutex> lock(mTCPMutex);
        link = mTCPConnection;
    }
    if (!link)
        return;
    // Disconnecting writes "BYE" and may wait for it: outside the mutex, so senders on
    // other threads are not held up meanwhile.
    link->TCPDisconnect(lostComms);
    {
        std::lock_guard<std::mutex> lock(mTCPMutex);
        mTCPConnection = nullptr;
        mTCPSocket = nullptr;
    }
    delete link;
}

void cConnectionThreadWorkerBase::DestroyUDPConnection(bool lostComms)
{
    cUDPConnection* link = nullptr;
    {
        std::lock_guard<std::mutex> lock(mUDPMutex);
        link = mUDPConnection;
    }
    if (!link)
        return;
    link->UDPDisconnect(lostComms);
    {
        std::lock_guard<std::mutex> lock(mUDPMutex);
        mUDPConnection = nullptr;
    }
    delete link;
}

void cConnectionThreadWorkerBase::DestroyLinks()
{
    const bool lost = GetHasLostComms();
    DestroyTCPConnection(lost);
    DestroyUDPConnection(lost);
}

cTCPConnection* cConnectionThreadWorkerBase::GetTCPConnection()
{
    std::lock_guard<std::mutex> lock(mTCPMutex);
    return mTCPConnection;
}

cUDPConnection* cConnectionThreadWorkerBase::GetUDPConnection()
{
    std::lock_guard<std::mutex> lock(mUDPMutex);
    return mUDPConnection;
}
