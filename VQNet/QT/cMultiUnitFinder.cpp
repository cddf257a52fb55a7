#include "cMultiUnitFinder.h"

#include <QDebug>
#include <QMutexLocker>

const char* const cMultiUnitFinder::UNIT_FINDER_V2_DISCOVERY_SENTINEL = "VQ_UFV2";

cMultiUnitFinder* gMultiUnitFinder = nullptr;

namespace
{
int RegisterUnitMetaType()
{
    return qRegisterMetaType<sUnit>("sUnit");
}
} // namespace

cMultiUnitFinder::cMultiUnitFinder(QObject* parent, const sMultiUnitFinderSettings& settings)
    : QObject(parent), mSettings(settings), mDiscoverySocket(new QUdpSocket(this)), mAgeingTimer(new QTimer(this))
{
    RegisterUnitMetaType();
    connect(mDiscoverySocket, &QUdpSocket::readyRead, this, &cMultiUnitFinder::DiscoveryPortUDPRead);
    // A failed bind is retried by every ageing period.
    BindDiscoverySocket();
    connect(mAgeingTimer, &QTimer::timeout, this, &cMultiUnitFinder::TimerFired);
    mAgeingTimer->start(AGEING_PERIOD_MS);
}

cMultiUnitFinder::~cMultiUnitFinder() = default;

void cMultiUnitFinder::BindDiscoverySocket()
{
    mDiscoverySocket->bind(mSettings.mDiscoveryBindAddress, mSettings.mDiscoveryPort,
                           QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
}

void cMultiUnitFinder::StartFindingUnits(const QString& findString, bool legacy)
{
    {
        QMutexLocker seenLock(&mSeenMutex);
        if (mFindStrings.contains(findString))
            return;
    }
    if (legacy)
    {
        cUnitFinder* finder = new cUnitFinder(findString, mSettings, this);
        connect(finder, &cUnitFinder::UnitSeen, this, [this](sUnit unit, bool) { UnitSeen(unit); });
        QMutexLocker finderLock(&mFinderMutex);
        mLegacyFinders.append(finder);
    }
    QMutexLocker seenLock(&mSeenMutex);
    mFindStrings.insert(findString);
}

void cMultiUnitFinder::StopFindingUnits(const QString& findString)
{
    QMutexLocker finderLock(&mFinderMutex);
    for (int i = 0; i < mLegacyFinders.size(); ++i)
    {
        if (mLegacyFinders[i]->GetFindString() == findString)
        {
            delete mLegacyFinders.takeAt(i);
            break;
        }
    }
    {
        // Finder mutex before seen mutex is safe here only because Start/Stop run on the
        // finder's own thread, which is also the thread of every version-2 read.
        QMutexLocker seenLock(&mSeenMutex);
        mFindStrings.remove(findString);
        for (int i = 0; i < mSeen.size();)
        {
            if (mSeen[i].mUnit.mFindString == findString)
                mSeen.removeAt(i);
            else
                ++i;
        }
    }
    QList<sUnit> lost;
    for (const sUnit& unit : mFoundUnits)
        if (unit.mFindString == findString)
            lost.append(unit);
    for (const sUnit& unit : lost)
    {
        mFoundUnits.removeOne(unit);
        finderLock.unlock();
        emit UnitLost(unit);
        finderLock.relock();
    }
}

void cMultiUnitFinder::StopFindingAllUnits()
{
    for (;;)
    {
        QString findString;
        {
            QMutexLocker seenLock(&mSeenMutex);
            if (mFindStrings.isEmpty())
                return;
            findString = *mFindStrings.constBegin();
        }
        StopFindingUnits(findString);
    }
}

QList<sUnit> cMultiUnitFinder::GetFoundUnits() const
{
    QMutexLocker finderLock(&mFinderMutex);
    return mFoundUnits;
}

QList<sUnit> cMultiUnitFinder::GetFoundUnitsOfFindString(const QString& findString) const
{
    QMutexLocker finderLock(&mFinderMutex);
    QList<sUnit> units;
    for (const sUnit& unit : mFoundUnits)
        if (unit.mFindString == findString)
            units.append(unit);
    return units;
}

QHostAddress cMultiUnitFinder::GetHostAddressByUnitName(const QString& findString, const QString& unitName) const
{
    QMutexLocker finderLock(&mFinderMutex);
    for (const sUnit& unit : mFoundUnits)
        if (unit.mFindString == findString && unit.mName == unitName)
            return unit.mAddress;
    return QHostAddress();
}

QHostAddress cMultiUnitFinder::GetIPv4AddressOfUnitName(const QString& unitName) const
{
    QMutexLocker finderLock(&mFinderMutex);
    for (const sUnit& unit : mFoundUnits)
    {
        if (unit.mName != unitName)
            continue;
        // A socket bound to Any reports IPv4 senders in their IPv6-mapped form.
        bool isIPv4 = false;
        const quint32 ipv4 = unit.mAddress.toIPv4Address(&isIPv4);
        return isIPv4 ? QHostAddress(ipv4) : unit.mAddress;
    }
    return QHostAddress();
}

QHostAddress cMultiUnitFinder::ResolveUnitAddress(const std::string& unitName)
{
    cMultiUnitFinder* finder = gMultiUnitFinder;
    if (!finder)
        return QHostAddress();
    return finder->GetIPv4AddressOfUnitName(QString::fromStdString(unitName));
}

bool cMultiUnitFinder::TakeStringFromDatagram(const QByteArray& datagram, int& position, QString& text)
{
    if (position < 0 || position >= datagram.size())
        return false;
    int end = datagram.indexOf('\0', position);
    const int next = end < 0 ? datagram.size() : end + 1;
    if (end < 0)
        end = datagram.size();
    text = QString::fromUtf8(datagram.constData() + position, end - position);
    position = next;
    return true;
}

void cMultiUnitFinder::DiscoveryPortUDPRead()
{
    while (mDiscoverySocket->hasPendingDatagrams())
    {
        const qint64 size = mDiscoverySocket->pendingDatagramSize();
        QByteArray datagram(static_cast<int>(size < 0 ? 0 : size), '\0');
        QHostAddress sender;
        const qint64 read = mDiscoverySocket->readDatagram(datagram.data(), datagram.size(), &sender);
        if (read < 0)
            continue;
        datagram.truncate(static_cast<int>(read));
        ProcessDiscoveryDatagram(datagram, sender);
    }
}

void cMultiUnitFinder::ProcessDiscoveryDatagram(const QByteArray& datagram, const QHostAddress& sender)
{
    QMutexLocker seenLock(&mSeenMutex);
    int position = 0;
    QString sentinel;
    QString findString;
    QString name;
    QString details;
    if (!TakeStringFromDatagram(datagram, position, sentinel) || sentinel != UNIT_FINDER_V2_DISCOVERY_SENTINEL)
        return;
    if (!TakeStringFromDatagram(datagram, position, findString) || !mFindStrings.contains(findString))
        return;
    // The details field must be present, even if empty: a datagram cut after the name is
    // not one a unit sends.
    if (!TakeStringFromDatagram(datagram, position, name) || !TakeStringFromDatagram(datagram, position, details))
        return;
    UnitSeen(sUnit{sender, name, findString, details});
}

void cMultiUnitFinder::UnitSeen(sUnit Unit)
{
    for (sSeenRecord& record : mSeen)
    {
        if (record.mUnit == Unit)
        {
            record.mAge = AGE_ON_SIGHTING;
            return;
        }
    }
    if (mSeen.size() >= MAX_SEEN_RECORDS)
        return;
    mSeen.append(sSeenRecord{Unit, AGE_ON_SIGHTING});
    UnitFoundInternal(Unit);
}

void cMultiUnitFinder::UnitFoundInternal(const sUnit& unit)
{
    {
        QMutexLocker finderLock(&mFinderMutex);
        mFoundUnits.append(unit);
    }
    emit UnitFound(unit);
}

void cMultiUnitFinder::UnitLostInternal(const sUnit& unit)
{
    {
        QMutexLocker finderLock(&mFinderMutex);
        mFoundUnits.removeOne(unit);
    }
    emit UnitLost(unit);
}

void cMultiUnitFinder::TimerFired()
{
    if (mDiscoverySocket->state() != QAbstractSocket::BoundState)
    {
        qDebug() << "cMultiUnitFinder - TimerFired, not bound. attempting to bind socket...";
        BindDiscoverySocket();
    }
    for (cUnitFinder* finder : mLegacyFinders)
        finder->TimerFired();
    for (int i = 0; i < mSeen.size();)
    {
        if (--mSeen[i].mAge <= 0)
        {
            const sUnit unit = mSeen[i].mUnit;
            mSeen.removeAt(i);
            UnitLostInternal(unit);
        }
        else
        {
            ++i;
        }
    }
}
