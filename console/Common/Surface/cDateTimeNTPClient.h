#pragma once
// Keeps this program's clock in the rack's time: asks the rack over NTP (UDP, the port
// from cNetworkSettings::GetNTPPort, 123 by default), keeps the difference between the
// rack's clock and the local clock, and answers GetDateTime with the local clock corrected
// by it. It also subscribes to the rack's "Date Time Manager" and asks again whenever the
// rack's time is changed, and every five minutes once the manager has been found.
//
// Only a reply that comes from the rack's address and NTP port, in server mode, and that
// echoes the transmit time of the last request as its originate time is believed; anything
// else on the socket is dropped.
//
// Thread rules: the QObject side (socket, timer, reply slot) lives on the thread that
// creates the client (the main thread) and the socket is used only there: SyncTime called
// from another thread (a 4096 message on the message thread) is queued to it.
// EntrypointMessage and FoundObject run on the message thread; the timer is started
// through a queued signal. The offset is atomic: the main thread writes it and the event
// logger's thread reads it through GetDateTime. mManagerMutex guards the manager's address.
// Create under the poll lock; call DestroyDrivers before deleting.
#include "cDateTimeInterface.h"
#include "cSeekObject.h"

#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>

#include <atomic>

class cDateTimeNTPClient : public QObject, public cDateTimeInterface, public cSeekObject
{
    Q_OBJECT
public:
    static constexpr int NTP_PACKET_LENGTH = 48;
    static constexpr int SYNC_PERIOD_MS = 300000;
    static constexpr qint64 NTP_TO_UNIX_EPOCH_MS = 2208988800000LL;
    static constexpr UWORD M_SET_DATE_TIME = 256;

    cDateTimeNTPClient(const char* name, const char* rackPrefix, bool setRackClock);
    ~cDateTimeNTPClient() override;

    void SyncTime();
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    QDateTime GetDateTime() override;
    void SetDateTime(ULONG seconds) override;
    void SetHostAddress(const QHostAddress& address);
    void SetLocalClock(qint64) {}
    void EntrypointMessage(cVQNetMessage& message) override;
    void DestroyDrivers();

    qint64 GetOffsetMs() const { return mOffsetMs; }
    // The rack's time in milliseconds since 1970 from an NTP transmit time stamp.
    static qint64 RackTimeFromTransmitStamp(ULONG seconds, ULONG fraction);

signals:
    void TimeUpdated();
    void StartSyncTimerSignal();

public slots:
    void NTPReplyRecieved();
    void SyncTimerFired();
    void StartSyncTimer();

private:
    Q_INVOKABLE void SendRequestOnOwnThread();
    bool IsBelievableReply(const QByteArray& datagram, const QHostAddress& from, quint16 port) const;
    void HandleRackTime(qint64 rackTimeMs);

    QHostAddress mRackAddress;
    QUdpSocket mSocket;
    QMutex mManagerMutex;
    bool mManagerFound;
    UWORD mManagerConnectionId;
    UWORD mManagerHandle;
    std::atomic<qint64> mOffsetMs;
    QTimer* mSyncTimer;
    bool mSetRackClock;
    bool mFirstReply;
    // The transmit time stamp of the last request; a reply must echo it.
    quint64 mLastRequestStamp;
};
