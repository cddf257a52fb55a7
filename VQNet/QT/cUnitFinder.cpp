#include "cUnitFinder.h"

#include "LocalIPv4Networks.h"

const char* const cUnitFinder::UNIT_FINDER_V2FLAG = "V2";

namespace
{
// Units of these types only understand the bare request; every other type is asked with
// the version-2 flag.
const char* const LEGACY_FIND_STRINGS[] = {"YX Find",  "KP 1 Find", "KP 6 Find", "KP 8 Find", "GPIO-8 Find",
                                           "JT Find",  "W 1 Find",  "W 6 Find",  "W 8 Find",  "T88GPIO Find"};
} // namespace

bool cUnitFinder::IsLegacyFindString(const QString& findString)
{
    for (const char* legacy : LEGACY_FIND_STRINGS)
        if (findString == QLatin1String(legacy))
            return true;
    return false;
}

QByteArray cUnitFinder::BuildRequest(const QString& findString)
{
    QByteArray request = findString.toUtf8();
    if (IsLegacyFindString(findString))
        return request;
    request.append('\0');
    request.append(UNIT_FINDER_V2FLAG);
    request.append('\0');
    return request;
}

cUnitFinder::cUnitFinder(const QString& findString, const sMultiUnitFinderSettings& settings, QObject* parent)
    : QObject(parent), mFindString(findString), mRequest(BuildRequest(findString)), mTarget(settings.mLegacyTarget),
      mTargetPort(settings.mLegacyFindPort)
{
    if (!settings.mLegacySourceAddresses.isEmpty())
    {
        for (const QHostAddress& address : settings.mLegacySourceAddresses)
            AddSocket(address);
        return;
    }
    // Enumerated once: an address added later is used only by a new finder.
    for (const QNetworkAddressEntry& entry : LocalIPv4NetworkEntries())
        AddSocket(entry.ip());
}

void cUnitFinder::AddSocket(const QHostAddress& address)
{
    QUdpSocket* socket = new QUdpSocket(this);
    if (!socket->bind(address, 0))
    {
        socket->deleteLater();
        return;
    }
    connect(socket, &QUdpSocket::readyRead, this, &cUnitFinder::UDPRead);
    mSockets.append(socket);
}

void cUnitFinder::TimerFired()
{
    UDPRead();
    for (QUdpSocket* socket : mSockets)
        socket->writeDatagram(mRequest, mTarget, mTargetPort);
}

void cUnitFinder::UDPRead()
{
    for (QUdpSocket* socket : mSockets)
    {
        while (socket->hasPendingDatagrams())
        {
            const qint64 size = socket->pendingDatagramSize();
            QByteArray datagram(static_cast<int>(size < 0 ? 0 : size), '\0');
            QHostAddress sender;
            const qint64 read = socket->readDatagram(datagram.data(), datagram.size(), &sender);
            if (read < 0)
                continue;
            datagram.truncate(static_cast<int>(read));
            const int end = datagram.indexOf('\0');
            const QByteArray name = end < 0 ? datagram : datagram.left(end);
            emit UnitSeen(sUnit{sender, QString::fromUtf8(name), mFindString, QString()}, false);
        }
    }
}
