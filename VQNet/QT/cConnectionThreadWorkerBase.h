#pragma once
// The worker of one unit connection: lives on the connection's own thread and owns the
// TCP socket and the two links.
//
// Thread rules: owned by the connection's thread (created by the controller, moved there,
// deleted there when the thread ends). The controller and the connection table call the
// accessors from other threads; every field they touch has its own mutex:
// mHostNameMutex (host name), mFlagsMutex (lost-comms, register, socket-error fields),
// mTCPMutex (the TCP link pointer), mUDPMutex (the UDP link pointer).
// Lock order: poll lock -> connection table lock -> mTCPMutex / mUDPMutex -> a link's
// transmit-queue mutex. No worker code takes the table lock.
#include "cThreadController.h"
#include "cVQNetMessage.h"

#include <QAbstractSocket>
#include <QHostAddress>

#include <mutex>
#include <string>

class cTCPConnection;
class cUDPConnection;

class cConnectionThreadWorkerBase : public cThreadWorker
{
    Q_OBJECT
public:
    explicit cConnectionThreadWorkerBase(UWORD connectionId);
    ~cConnectionThreadWorkerBase() override;

    UWORD GetConnectionID() const { return mConnectionId; }
    virtual std::string GetHostDescription();
    std::string GetHostName();
    void SetHostName(const std::string& hostName);

    void SetHasLostComms(bool lost);
    bool GetHasLostComms();
    void DontRegisterForLostComms();
    bool GetRegisterForLostComms();
    bool WasSocketErrorReported();
    QAbstractSocket::SocketError GetSocketError();
    void SetSocketError(QAbstractSocket::SocketError error);

    // Callable from any thread: the links only append to their queues.
    void SendNetworkMessage(const cVQNetMessage& message);
    void SendNetworkDatagramMessage(const cVQNetMessage& message);
    void SendNetworkDatagramMessage(const UBYTE* data, UWORD length);
    QHostAddress GetRemoteAddress();
    // For tests and diagnostics: the UDP link's bound port, 0 without one.
    UWORD GetLocalUDPPort();

signals:
    void ConnectionThreadDisconnected(UWORD ConnectionID);
    void CallDisconnectedSignal();

public slots:
    void CallDisconnectedSlot();

protected:
    void InitTCPConnection(cTCPConnection* link, QAbstractSocket* socket);
    void InitUDPConnection(cUDPConnection* link);
    void DestroyTCPConnection(bool lostComms);
    void DestroyUDPConnection(bool lostComms);
    // Closes both links; derived destructors call it while their socket still exists.
    void DestroyLinks();
    cTCPConnection* GetTCPConnection();
    cUDPConnection* GetUDPConnection();

private:
    const UWORD mConnectionId;
    std::mutex mHostNameMutex;
    std::string mHostName;
    std::mutex mFlagsMutex;
    bool mHasLostComms;
    bool mRegisterForLostComms;
    bool mSocketErrorReported;
    QAbstractSocket::SocketError mSocketError;
    std::mutex mTCPMutex;
    cTCPConnection* mTCPConnection;
    QAbstractSocket* mTCPSocket;
    std::mutex mUDPMutex;
    cUDPConnection* mUDPConnection;
    bool mDisconnectReported;
};
