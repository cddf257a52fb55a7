#pragma once
// The worker of a connection a unit opened to this process's TCP server.
//
// Thread rules: owned by its connection thread (see cConnectionThreadWorkerBase);
// mDescriptionMutex guards the description, which other threads read.
// Lock order: as cConnectionThreadWorkerBase; mDescriptionMutex is taken alone.
#include "cConnectionThreadWorkerBase.h"

#include <QTcpSocket>

class cServerConnectionThreadWorker : public cConnectionThreadWorkerBase
{
    Q_OBJECT
public:
    cServerConnectionThreadWorker(UWORD connectionId, qintptr socketDescriptor);
    ~cServerConnectionThreadWorker() override;

    std::string GetHostDescription() override;

public slots:
    void InitOnThread() override;
    void RemoteUDPPortReceived(UWORD UDPPort);
    void TCPSocketError(QAbstractSocket::SocketError error);

private:
    qintptr mSocketDescriptor;
    QTcpSocket* mSocket;
    std::mutex mDescriptionMutex;
    std::string mDescription;
};
