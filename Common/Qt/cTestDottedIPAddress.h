#pragma once
// Checks whether a unit answers on the object network's TCP port at a dotted IPv4
// address: connect, say "BYE" so the unit drops the connection at once, and report.
//
// Thread rules: the object moves itself to the main thread, where its socket, timer and
// slots run. The owner may sit on another thread and reads only the two flags, each set
// once by the main thread (atomic). No locks.
#include <QObject>

#include <atomic>

class QTcpSocket;

class cTestDottedIPAddress : public QObject
{
    Q_OBJECT
public:
    static const int MAX_ADDRESS_LENGTH = 15;
    static const int PING_TIMEOUT_MS = 4000;

    explicit cTestDottedIPAddress(const char* dottedAddress, QObject* parent = nullptr);
    ~cTestDottedIPAddress() override;

    bool IsFinished() const { return mFinished; }
    bool IsReachable() const { return mReachable; }

    std::atomic<bool> mFinished;
    std::atomic<bool> mReachable;

signals:
    void StartSignal();

public slots:
    void Start();
    void TcpPingConnected();
    void TcpPingDisconnected();
    void AbortTcpPing();

private:
    QTcpSocket* mSocket;
    char mAddress[MAX_ADDRESS_LENGTH + 1];
};
