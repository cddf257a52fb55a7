#include "cTestDottedIPAddress.h"

#include "cConnectionBaseQt.h"
#include "cNetworkSettings.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <cstring>

cTestDottedIPAddress::cTestDottedIPAddress(const char* dottedAddress, QObject* parent)
    : QObject(parent)
    , mFinished(false)
    , mReachable(false)
    , mSocket(nullptr)
{
    mAddress[0] = '\0';
    if (!dottedAddress || strlen(dottedAddress) > MAX_ADDRESS_LENGTH)
    {
        mFinished = true;
        return;
    }
    strcpy(mAddress, dottedAddress);
    mSocket = new QTcpSocket(this);
    connect(mSocket, &QTcpSocket::connected, this, &cTestDottedIPAddress::TcpPingConnected);
    connect(mSocket, &QTcpSocket::disconnected, this, &cTestDottedIPAddress::TcpPingDisconnected);
    connect(this, &cTestDottedIPAddress::StartSignal, this, &cTestDottedIPAddress::Start, Qt::QueuedConnection);
    // The test runs on the main thread whichever thread created it.
    if (!parent)
        if (QCoreApplication* application = QCoreApplication::instance())
            moveToThread(application->thread());
    emit StartSignal();
}

cTestDottedIPAddress::~cTestDottedIPAddress() = default;

void cTestDottedIPAddress::Start()
{
    if (!mSocket)
        return;
    mSocket->connectToHost(QString::fromLatin1(mAddress), cNetworkSettings::GetTCPPort(),
                           QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    QTimer::singleShot(PING_TIMEOUT_MS, this, &cTestDottedIPAddress::AbortTcpPing);
}

void cTestDottedIPAddress::TcpPingConnected()
{
    if (!mSocket)
        return;
    mSocket->write(cConnectionBaseQt::GetByeMessage());
    mSocket->disconnectFromHost();
    mReachable = true;
}

void cTestDottedIPAddress::TcpPingDisconnected()
{
    if (!mSocket)
        return;
    mSocket->deleteLater();
    mSocket = nullptr;
    mFinished = true;
}

void cTestDottedIPAddress::AbortTcpPing()
{
    if (!mSocket)
        return;
    delete mSocket;
    mSocket = nullptr;
    mFinished = true;
}
