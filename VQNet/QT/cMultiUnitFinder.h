#pragma once
// Finds the units of the console family on the local network: version-2 announcements
// on the discovery port and, per find string started as legacy, a cUnitFinder. Keeps the
// units in view and reports each one found and lost.
//
// Thread: lives on the thread that creates it (the GUI thread); Start/Stop are called
// there. The queries may be called from any thread: the found units are guarded by the
// finder mutex. Lock order: seen mutex, then finder mutex.
#include "cUnitFinder.h"
#include "sMultiUnitFinderSettings.h"
#include "sUnit.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QUdpSocket>

#include <string>

class cMultiUnitFinder : public QObject
{
    Q_OBJECT
public:
    static const char* const UNIT_FINDER_V2_DISCOVERY_SENTINEL;
    static const int AGE_ON_SIGHTING = 5;
    static const int AGEING_PERIOD_MS = 1000;
    static const int MAX_SEEN_RECORDS = 256;

    explicit cMultiUnitFinder(QObject* parent = nullptr,
                              const sMultiUnitFinderSettings& settings = sMultiUnitFinderSettings::GetProcessSettings());
    ~cMultiUnitFinder() override;

    void StartFindingUnits(const QString& findString, bool legacy);
    void StopFindingUnits(const QString& findString);
    void StopFindingAllUnits();
    QList<sUnit> GetFoundUnits() const;
    QList<sUnit> GetFoundUnitsOfFindString(const QString& findString) const;
    QHostAddress GetHostAddressByUnitName(const QString& findString, const QString& unitName) const;
    // The IPv4 address of the first found unit with that name (exact), whatever its find
    // string; a null address when there is none.
    QHostAddress GetIPv4AddressOfUnitName(const QString& unitName) const;
    // The links' unit-name resolver: asks the program's finder, null without one.
    static QHostAddress ResolveUnitAddress(const std::string& unitName);

    static bool TakeStringFromDatagram(const QByteArray& datagram, int& position, QString& text);
    // Accepts one datagram as if it had arrived on the discovery port.
    void ProcessDiscoveryDatagram(const QByteArray& datagram, const QHostAddress& sender);
    int GetNumberOfSeenRecords() const { return mSeen.size(); }
    // The port actually bound (settings may ask for 0, any free port).
    quint16 GetDiscoveryPort() const { return mDiscoverySocket->localPort(); }
    bool IsDiscoveryPortBound() const { return mDiscoverySocket->state() == QAbstractSocket::BoundState; }
    // The ageing timer can be stopped so that a test drives TimerFired itself.
    QTimer* GetAgeingTimer() { return mAgeingTimer; }

signals:
    void UnitFound(sUnit Unit);
    void UnitLost(sUnit Unit);

public slots:
    void UnitSeen(sUnit Unit);
    void DiscoveryPortUDPRead();
    void TimerFired();

private:
    struct sSeenRecord
    {
        sUnit mUnit;
        qint32 mAge;
    };

    void BindDiscoverySocket();
    void UnitFoundInternal(const sUnit& unit);
    void UnitLostInternal(const sUnit& unit);

    sMultiUnitFinderSettings mSettings;
    QList<cUnitFinder*> mLegacyFinders;
    QList<sUnit> mFoundUnits;
    mutable QMutex mFinderMutex;
    mutable QMutex mSeenMutex;
    QUdpSocket* mDiscoverySocket;
    QList<sSeenRecord> mSeen;
    QTimer* mAgeingTimer;
    QSet<QString> mFindStrings;
};

// The program's one finder: made by the program entry before the user interface.
extern cMultiUnitFinder* gMultiUnitFinder;
