#pragma once
// The worker of a connection this process opens to a unit, by dotted address or by the
// name a unit announced.
//
// Thread rules: owned by its connection thread (see cConnectionThreadWorkerBase). The
// attempt state (finished flag, connected flag) is guarded by mAttemptMutex with its
// wait condition; the caller of the connection table waits on it from its own thread.
// The attempt error and the resolved flag are written before the attempt finishes and
// read only after it.
// Lock order: as cConnectionThreadWorkerBase; mAttemptMutex is taken alone.
#include "cConnectionThreadWorkerBase.h"

#include <QTcpSocket>

#include <condition_variable>

class cClientConnectionThreadWorker : public cConnectionThreadWorkerBase
{
    Q_OBJECT
public:
    // Finds a unit's address by the name it announced; the unit finder installs one.
    typedef QHostAddress (*tUnitAddressResolver)(const std::string& unitName);
    static void SetUnitAddressResolver(tUnitAddressResolver resolver);

    cClientConnectionThreadWorker(UWORD connectionId, const std::string& hostName);
    ~cClientConnectionThreadWorker() override;

    // False when the time ran out before the attempt ended.
    bool WaitForSocketAttemptingConnection(int timeoutMs);
    bool IsSocketConnected();
    int GetSocketErrorValue() const { return mAttemptError; }
    bool DidHostNameResolve() const { return mHostNameResolved; }

signals:
    void AbortPendingConnectionAttemptRequested();

public slots:
    void InitOnThread() override;
    void TCPSocketConnected();
    void TCPSocketError(QAbstractSocket::SocketError error);
    void RemoteUDPPortReceived(UWORD UDPPort);
    void AbortPendingConnectionAttempt();

private:
    QHostAddress Resolve(const std::string& hostName);
    void FinishAttempt();
    bool IsAttemptFinished();

    QTcpSocket* mSocket;
    std::mutex mAttemptMutex;
    std::condition_variable mAttemptCondition;
    bool mAttemptFinished;
    bool mSocketConnected;
    int mAttemptError;
    bool mHostNameResolved;
};
