#pragma once
// The UDP side channel of one unit connection: datagram parameter links and the
// keep-alive. Deaf and mute until the handshake gives it the peer's port.
//
// Thread rules: created, read, written and destroyed on its connection worker's thread.
// SendMessage may be called from any thread holding the worker's UDP-link mutex; it only
// appends to the transmit queue. mRemotePort and mClosing are atomic because senders
// read them.
// Lock order: connection table lock -> worker UDP-link mutex -> transmit-queue mutex.
#include "cConnectionBaseQt.h"

#include <QHostAddress>
#include <QUdpSocket>

#include <atomic>

class cUDPConnection : public cConnectionBaseQt
{
    Q_OBJECT
public:
    static const UBYTE UTIL_KEEP_ALIVE = 0x03;

    cUDPConnection(UWORD connectionId, const QHostAddress& remoteAddress, UWORD localPort);
    ~cUDPConnection() override;

    void SetRemotePortNumber(UWORD port, bool registerWithLostComms);
    UWORD GetLocalPortNumber() const { return mLocalPort; }
    UWORD GetRemotePortNumber() const { return mRemotePort; }

    bool SendMessage(const cVQNetMessage& message) override;
    bool SendMessage(const UBYTE* data, UWORD length) override;
    void UDPDisconnect(bool lostComms);

    void VQNetMessageReceived(cVQNetMessage& message) override;
    void UtilMessageReceived(UBYTE* data, UWORD length) override;
    void CheckDisconnectMessage(UBYTE* data, UWORD length) override;

public slots:
    void Transmit() override;
    void ReadPendingDatagrams();

private:
    bool CanSend() const { return !mClosed && mRemotePort != 0; }

    QUdpSocket mSocket;
    QHostAddress mRemoteAddress;
    UWORD mLocalPort;
    std::atomic<UWORD> mRemotePort;
    std::atomic<bool> mClosed;
};
