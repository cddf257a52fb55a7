#include "cDateTimeNTPClient.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "cNetworkConnection.h"
#include "cNetworkSettings.h"
#include "cSystemBuilder.h"

#include <QRandomGenerator>
#include <QThread>

#include <cstring>

namespace
{
const int HOST_NAME_LIMIT = 16;
const int ORIGINATE_OFFSET = 24;
const int TRANSMIT_OFFSET = 40;
const UBYTE MODE_MASK = 0x07;
const UBYTE MODE_SERVER = 4;
const char* const MANAGER_NAME = "Date Time Manager";

quint64 ReadStamp(const QByteArray& bytes, int offset)
{
    quint64 stamp = 0;
    for (int index = 0; index < 8; ++index)
        stamp = (stamp << 8) | static_cast<UBYTE>(bytes[offset + index]);
    return stamp;
}

bool IsUnsetRackYear(int year) { return year == 1970 || year == 2015; }
} // namespace

cDateTimeNTPClient::cDateTimeNTPClient(const char* name, const char* rackPrefix, bool setRackClock)
    : cSeekObject(name, 1, false, 0)
    , mManagerFound(false)
    , mManagerConnectionId(INVALID_CONNECTION_ID)
    , mManagerHandle(INVALID_HANDLE)
    , mOffsetMs(0)
    , mSyncTimer(new QTimer(this))
    , mSetRackClock(setRackClock)
    , mFirstReply(true)
    , mLastRequestStamp(0)
{
    const QString prefix = QString::fromUtf8(rackPrefix ? rackPrefix : "");
    const std::string hostName = prefix.section('/', 0, 0).left(HOST_NAME_LIMIT).toStdString();
    if (!hostName.empty() && cNetworkConnection::GetCurrent())
        mRackAddress = cNetworkConnection::GetCurrent()->GetRemoteAddressFromHostName(hostName);

    connect(this, &cDateTimeNTPClient::StartSyncTimerSignal, this, &cDateTimeNTPClient::StartSyncTimer,
            Qt::QueuedConnection);
    connect(&mSocket, &QUdpSocket::readyRead, this, &cDateTimeNTPClient::NTPReplyRecieved);
    connect(mSyncTimer, &QTimer::timeout, this, &cDateTimeNTPClient::SyncTimerFired);

    const QByteArray managerName = (prefix + MANAGER_NAME).toUtf8();
    if (gSystemBuilder)
    {
        sParameterLinkingCommand command;
        command.SetSourcePath(managerName.constData());
        command.SetDestinationPath(GetName());
        command.mSourceParam = PARAMETER_BASE;
        command.mDestParam = PARAMETER_BASE;
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
    SeekObject(managerName.constData());
    SyncTime();
}

cDateTimeNTPClient::~cDateTimeNTPClient() { Unregister(); }

void cDateTimeNTPClient::DestroyDrivers() { Unregister(); }

qint64 cDateTimeNTPClient::RackTimeFromTransmitStamp(ULONG seconds, ULONG fraction)
{
    const qint64 fractionMs = static_cast<qint64>((static_cast<quint64>(fraction) * 1000) >> 32);
    return static_cast<qint64>(seconds) * 1000 + fractionMs - NTP_TO_UNIX_EPOCH_MS;
}

void cDateTimeNTPClient::SyncTime()
{
    if (QThread::currentThread() != thread())
        QMetaObject::invokeMethod(this, "SendRequestOnOwnThread", Qt::QueuedConnection);
    else
        SendRequestOnOwnThread();
}

void cDateTimeNTPClient::SendRequestOnOwnThread()
{
    if (!mRackAddress.isNull())
    {
        QByteArray request(NTP_PACKET_LENGTH, '\0');
        request[0] = static_cast<char>(0xE3);
        request[1] = 0;
        request[2] = 6;
        request[3] = static_cast<char>(0xEC);
        // A transmit time the rack must echo: the local time with unpredictable low bits,
        // so a stray or forged datagram cannot pass for the answer.
        const quint64 seconds =
            static_cast<quint64>((QDateTime::currentMSecsSinceEpoch() + NTP_TO_UNIX_EPOCH_MS) / 1000);
        mLastRequestStamp = (seconds << 32) | QRandomGenerator::global()->generate();
        for (int index = 0; index < 8; ++index)
            request[TRANSMIT_OFFSET + index] = static_cast<char>(mLastRequestStamp >> (56 - 8 * index));
        mSocket.writeDatagram(request, mRackAddress, cNetworkSettings::GetNTPPort());
    }
    emit TimeUpdated();
}

void cDateTimeNTPClient::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE)
        return;
    {
        QMutexLocker lock(&mManagerMutex);
        mManagerConnectionId = connectionId;
        mManagerHandle = handle;
        mManagerFound = true;
    }
    emit StartSyncTimerSignal();
}

void cDateTimeNTPClient::StartSyncTimer() { mSyncTimer->start(SYNC_PERIOD_MS); }

void cDateTimeNTPClient::SyncTimerFired() { SyncTime(); }

QDateTime cDateTimeNTPClient::GetDateTime() { return QDateTime::currentDateTime().addMSecs(mOffsetMs); }

void cDateTimeNTPClient::SetDateTime(ULONG seconds)
{
    cVQNetMessage message(4);
    {
        QMutexLocker lock(&mManagerMutex);
        if (!mManagerFound)
            return;
        message.mConnectionId = mManagerConnectionId;
        message.mDestination = mManagerHandle;
    }
    message.mSource = GetHandle();
    message.mMethod = M_SET_DATE_TIME;
    message.SetDataBufferULONG(seconds, 0);
    SyscallSendMessage(message);
}

void cDateTimeNTPClient::SetHostAddress(const QHostAddress& address)
{
    mRackAddress = address;
    mOffsetMs = 0;
    SyncTime();
}

void cDateTimeNTPClient::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod == PARAMETER_BASE)
        SyncTime();
    else
        cSeekObject::EntrypointMessage(message);
}

bool cDateTimeNTPClient::IsBelievableReply(const QByteArray& datagram, const QHostAddress& from, quint16 port) const
{
    if (datagram.size() < NTP_PACKET_LENGTH)
        return false;
    if (mRackAddress.isNull() || !from.isEqual(mRackAddress, QHostAddress::TolerantConversion) ||
        port != cNetworkSettings::GetNTPPort())
        return false;
    if ((static_cast<UBYTE>(datagram[0]) & MODE_MASK) != MODE_SERVER)
        return false;
    return mLastRequestStamp != 0 && ReadStamp(datagram, ORIGINATE_OFFSET) == mLastRequestStamp;
}

void cDateTimeNTPClient::NTPReplyRecieved()
{
    while (mSocket.hasPendingDatagrams())
    {
        QByteArray datagram(static_cast<int>(std::max<qint64>(mSocket.pendingDatagramSize(), 0)), '\0');
        QHostAddress from;
        quint16 port = 0;
        const qint64 read = mSocket.readDatagram(datagram.data(), datagram.size(), &from, &port);
        if (read < 0)
            return;
        datagram.resize(static_cast<int>(read));
        if (!IsBelievableReply(datagram, from, port))
            continue;
        // One answer per request: a replayed copy of this reply is refused from now on.
        mLastRequestStamp = 0;
        const quint64 transmit = ReadStamp(datagram, TRANSMIT_OFFSET);
        HandleRackTime(RackTimeFromTransmitStamp(static_cast<ULONG>(transmit >> 32), static_cast<ULONG>(transmit)));
    }
}

void cDateTimeNTPClient::HandleRackTime(qint64 rackTimeMs)
{
    const int rackYear = QDateTime::fromMSecsSinceEpoch(rackTimeMs, Qt::UTC).date().year();
    const QDateTime local = QDateTime::currentDateTime();
    if (IsUnsetRackYear(rackYear) && local.date().year() >= 2016)
    {
        DEBUG_DIAG("Clock Skew Detected, Resetting Tar Nell Date/Time");
        if (mSetRackClock)
            SetDateTime(static_cast<ULONG>(QDateTime::currentDateTimeUtc().toSecsSinceEpoch()));
        mOffsetMs = 0;
        mFirstReply = false;
        return;
    }
    // The rack keeps wall-clock time without a zone: compare it with local wall time.
    const qint64 localWallMs = local.toMSecsSinceEpoch() + static_cast<qint64>(local.offsetFromUtc()) * 1000;
    if (mSetRackClock && mFirstReply)
    {
        mOffsetMs = 0;
        mFirstReply = false;
    }
    else
        mOffsetMs = rackTimeMs - localWallMs;
    emit TimeUpdated();
}
