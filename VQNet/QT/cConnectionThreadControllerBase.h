#pragma once
// The main-thread handle of one unit connection: owns the connection's thread and
// reaches its worker only through the worker's own mutexes.
//
// Thread rules: created on the thread that opens or accepts the connection and handed to
// the main thread; deleted on the main thread (or by the opener when the attempt fails).
// Its operations may be called from any thread while the connection table holds it.
// Lock order: connection table lock -> the worker's mutexes.
#include "cConnectionThreadWorkerBase.h"

class cConnectionThreadControllerBase : public cThreadController
{
    Q_OBJECT
public:
    cConnectionThreadControllerBase(cConnectionThreadWorkerBase* worker, QThread::Priority priority);
    ~cConnectionThreadControllerBase() override;

    void Start();
    void Quit();
    void Wait();

    UWORD GetConnectionID() const { return mWorker->GetConnectionID(); }
    void DontRegisterForLostComms() { mWorker->DontRegisterForLostComms(); }
    void SendNetworkMessage(const cVQNetMessage& message) { mWorker->SendNetworkMessage(message); }
    void SendNetworkDatagramMessage(const cVQNetMessage& message) { mWorker->SendNetworkDatagramMessage(message); }
    void SendNetworkDatagramMessage(const UBYTE* data, UWORD length) { mWorker->SendNetworkDatagramMessage(data, length); }
    std::string GetHostName() { return mWorker->GetHostName(); }
    std::string GetHostDescription() { return mWorker->GetHostDescription(); }
    QHostAddress GetRemoteAddress() { return mWorker->GetRemoteAddress(); }
    UWORD GetLocalUDPPort() { return mWorker->GetLocalUDPPort(); }
    void SetHasLostComms(bool lost) { mWorker->SetHasLostComms(lost); }
    bool WasSocketErrorReported() { return mWorker->WasSocketErrorReported(); }
    QAbstractSocket::SocketError GetSocketError() { return mWorker->GetSocketError(); }

signals:
    void ConnectionThreadDisconnected(UWORD ConnectionID);

protected:
    cConnectionThreadWorkerBase* mWorker;
};
