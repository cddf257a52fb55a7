#include "cFindMe.h"

#include "DebugTrace.h"
#include "LocalIPv4Networks.h"
#include "cMultiUnitFinder.h"


cFindMe::cFindMe(const QString& findString, const QString& unitName, const QString& details, QObject* parent,
                 bool listen, const sMultiUnitFinderSettings& settings)
    : QObject(parent), mFindString(findString), mDetails(details), mListenSocket(nullptr), mSendSocket(nullptr),
      mAnnounceTimer(nullptr), mListen(listen), mSettings(settings)
{
    SetUnitName(unitName);
    if (mListen)
    {
        mListenSocket = new QUdpSocket(this);
        connect(mListenSocket, &QUdpSocket::readyRead, this, &cFindMe::UDPRead);
        // Announcements still go out without it; only the legacy requesters miss the unit.
        if (!mListenSocket->bind(mSettings.mResponderListenAddress, mSettings.mLegacyFindPort))
            DEBUG_ERR("cFindMe: cannot listen for \"%s\" on port %d: %s", qPrintable(mFindString),
                      mSettings.mLegacyFindPort, qPrintable(mListenSocket->errorString()));
    }
    mAnnounceTimer = new QTimer(this);
    connect(mAnnounceTimer, &QTimer::timeout, this, &cFindMe::TimerFired);
    mAnnounceTimer->start(ANNOUNCE_PERIOD_MS);
    mSendSocket = new QUdpSocket(this);
}

void cFindMe::SetUnitName(const QString& name)
{
    mUnitName = name;
    mLegacyAnswer = name.toLatin1();
    mLegacyAnswer.append('\0');
    SetDatagram();
}

void cFindMe::SetDatagram()
{
    mDatagram.clear();
    for (const QByteArray& text : {QByteArray(cMultiUnitFinder::UNIT_FINDER_V2_DISCOVERY_SENTINEL),
                                   mFindString.toUtf8(), mUnitName.toUtf8(), mDetails.toUtf8()})
    {
        mDatagram.append(text);
        mDatagram.append('\0');
    }
}

quint16 cFindMe::GetListenPort() const
{
    return mListenSocket ? mListenSocket->localPort() : 0;
}

void cFindMe::UDPRead()
{
    while (mListenSocket->hasPendingDatagrams())
    {
        const qint64 size = mListenSocket->pendingDatagramSize();
        mReceiveBuffer.resize(static_cast<int>(size < 0 ? 0 : size));
        QHostAddress sender;
        quint16 senderPort = 0;
        const qint64 read = mListenSocket->readDatagram(mReceiveBuffer.data(), mReceiveBuffer.size(), &sender, &senderPort);
        if (read < 0)
            continue;
        mReceiveBuffer.truncate(static_cast<int>(read));
        const int end = mReceiveBuffer.indexOf('\0');
        const QString text = QString::fromUtf8(mReceiveBuffer.constData(), end < 0 ? mReceiveBuffer.size() : end);
        // A version-2-flagged request is longer than its find string: the requester also
        // hears the announcements, so it gets no legacy answer.
        if (text == mFindString && mReceiveBuffer.size() == mFindString.size())
            mListenSocket->writeDatagram(mLegacyAnswer, sender, senderPort);
    }
}

void cFindMe::Announce(const QHostAddress& target)
{
    mBroadcastAddress = target;
    mSendSocket->writeDatagram(mDatagram, mBroadcastAddress, mSettings.mDiscoveryPort);
}

void cFindMe::TimerFired()
{
    if (!mSettings.mAnnounceTargets.isEmpty())
    {
        for (const QHostAddress& target : mSettings.mAnnounceTargets)
            Announce(target);
        return;
    }
    // Enumerated every time, so that a network that comes up later is announced on.
    for (const QNetworkAddressEntry& entry : LocalIPv4NetworkEntries())
    {
        if (!entry.broadcast().isNull())
            Announce(entry.broadcast());
    }
}
