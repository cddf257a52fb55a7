#pragma once
// The TCP link of one unit connection: ordinary messages, the HELLO handshake and the
// "BYE" disconnection.
//
// Thread rules: created, read, written and destroyed on its connection worker's thread.
// SendMessage may be called from any thread holding the worker's TCP-link mutex; it only
// appends to the transmit queue. The flags are touched on the owning thread only, except
// mByeSent, which senders read (atomic).
// Lock order: worker TCP-link mutex -> transmit-queue mutex.
#include "cConnectionBaseQt.h"

#include <QTcpSocket>

#include <atomic>

class cTCPConnection : public cConnectionBaseQt
{
    Q_OBJECT
public:
    static const UBYTE PROTOCOL_VERSION = 3;
    static const UBYTE UTIL_HELLO = 0x01;
    static const UBYTE UTIL_HELLO_ACK = 0x02;

    cTCPConnection(QTcpSocket& socket, UWORD connectionId);
    ~cTCPConnection() override;

    bool SendMessage(const cVQNetMessage& message) override;
    bool SendMessage(const UBYTE* data, UWORD length) override;
    void SendHello(UWORD localUdpPort);
    void SendHelloAck(UWORD localUdpPort);
    void TCPDisconnect(bool lostComms);
    void SetSendFailed() { mSendFailed = true; }
    bool HasSendFailed() const { return mSendFailed; }

    void VQNetMessageReceived(cVQNetMessage& message) override;
    void UtilMessageReceived(UBYTE* data, UWORD length) override;
    void CheckDisconnectMessage(UBYTE* data, UWORD length) override;

signals:
    void TCPConnectionDisconnected();
    void HelloReceived(UWORD RemoteUDPPort);
    void HelloAckReceived(UWORD RemoteUDPPort);

public slots:
    void Transmit() override;
    void Receive();

private:
    void SendHandshake(UBYTE kind, UWORD localUdpPort);

    QTcpSocket& mSocket;
    std::atomic<bool> mByeSent;
    bool mByeReceived;
    std::atomic<bool> mSendFailed;
};
