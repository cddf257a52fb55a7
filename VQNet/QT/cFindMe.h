#pragma once
// The answering side of unit discovery, run by a unit: once a second it announces itself
// with a version-2 datagram to the broadcast address of each of its IPv4 networks, and,
// when asked to listen, it answers a bare legacy request for its find string with its name.
// Ports and targets come from sMultiUnitFinderSettings (by default the process settings).
//
// Thread: lives on the thread that creates it (the GUI thread); its slots run there.
#include "sMultiUnitFinderSettings.h"

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUdpSocket>

class cFindMe : public QObject
{
    Q_OBJECT
public:
    static const int ANNOUNCE_PERIOD_MS = 1000;

    cFindMe(const QString& findString, const QString& unitName, const QString& details, QObject* parent, bool listen,
            const sMultiUnitFinderSettings& settings = sMultiUnitFinderSettings::GetProcessSettings());

    // Also rebuilds the legacy answer and the announcement.
    void SetUnitName(const QString& name);
    void SetDatagram();

    const QString& GetFindString() const { return mFindString; }
    const QString& GetUnitName() const { return mUnitName; }
    const QString& GetDetails() const { return mDetails; }
    const QByteArray& GetDatagram() const { return mDatagram; }
    const QByteArray& GetLegacyAnswer() const { return mLegacyAnswer; }
    // The port the legacy requests are heard on; 0 when not listening.
    quint16 GetListenPort() const;
    // The announce timer can be stopped so that a test drives TimerFired itself.
    QTimer* GetAnnounceTimer() { return mAnnounceTimer; }

public slots:
    void UDPRead();
    void TimerFired();

private:
    void Announce(const QHostAddress& target);

    QString mFindString;
    QString mUnitName;
    QByteArray mLegacyAnswer;
    QString mDetails;
    QUdpSocket* mListenSocket;
    QUdpSocket* mSendSocket;
    QHostAddress mBroadcastAddress;
    QTimer* mAnnounceTimer;
    QByteArray mDatagram;
    QByteArray mReceiveBuffer;
    bool mListen;
    sMultiUnitFinderSettings mSettings;
};
