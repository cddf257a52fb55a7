#pragma once
// Legacy requester for one find string: broadcasts the request from every local IPv4
// address and turns each answer into a sighting. Lives on the thread of its
// cMultiUnitFinder (the GUI thread); it has no timer of its own, the multi-finder drives it.
#include "sMultiUnitFinderSettings.h"
#include "sUnit.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QUdpSocket>

class cUnitFinder : public QObject
{
    Q_OBJECT
public:
    static const char* const UNIT_FINDER_V2FLAG;

    cUnitFinder(const QString& findString, const sMultiUnitFinderSettings& settings, QObject* parent);
    const QString& GetFindString() const { return mFindString; }
    // Collects pending answers, then sends the request once on every socket.
    void TimerFired();
    static bool IsLegacyFindString(const QString& findString);
    static QByteArray BuildRequest(const QString& findString);
    int GetNumberOfSockets() const { return mSockets.size(); }

signals:
    void UnitSeen(sUnit Unit, bool isV2);

public slots:
    void UDPRead();

private:
    void AddSocket(const QHostAddress& address);

    QList<QUdpSocket*> mSockets;
    QString mFindString;
    QByteArray mRequest;
    QHostAddress mTarget;
    quint16 mTargetPort;
};
