#include "cSocketMIDISendReceiver.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "cMIDIManager.h"
#include "cSystemBuilder.h"
#include "sParameterLinkingCommand.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <algorithm>
#include <cstdio>
#include <cstring>

cSocketMIDISendReceiver::cSocketMIDISendReceiver(qintptr descriptor, UBYTE index, QObject* parent)
    : QObject(parent), mSocket(new QTcpSocket(this)), mSocketDescriptor(descriptor), mConnectionIndex(index),
      mMIDIManager(nullptr), mFinished(false), mDataAvailable(false), mReadPaused(false)
{
    mSocket->setSocketDescriptor(descriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite);
    mSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    mPeer = mSocket->peerAddress().toString();
    DEBUG_DIAG("Connection made from %s (Ext-Control)", mPeer.toUtf8().constData());

    connect(mSocket, &QTcpSocket::readyRead, this, &cSocketMIDISendReceiver::TCPReadReady);
    connect(mSocket, &QTcpSocket::stateChanged, this, &cSocketMIDISendReceiver::SocketStateChanged);
    connect(this, &cSocketMIDISendReceiver::MIDIDataToSend, this, &cSocketMIDISendReceiver::TCPSendReady,
            Qt::QueuedConnection);
    connect(this, &cSocketMIDISendReceiver::ResumeReading, this, &cSocketMIDISendReceiver::TCPReadReady,
            Qt::QueuedConnection);
    CreateMIDIManager();
    if (mSocket->state() != QAbstractSocket::ConnectedState)
        Disconnect();
}

cSocketMIDISendReceiver::~cSocketMIDISendReceiver()
{
    {
        cSyscallPollLocker lock;
        if (gSystemBuilder && mMIDIManager)
            gSystemBuilder->RemovePendingLinks({mMIDIManager->GetName()});
        delete mMIDIManager;
        mMIDIManager = nullptr;
    }
    // The socket goes with its parent; its state changes must not reach a half-gone object.
    mSocket->disconnect(this);
}

void cSocketMIDISendReceiver::CreateMIDIManager()
{
    char name[32];
    std::snprintf(name, sizeof(name), MANAGER_NAME_FORMAT, mConnectionIndex);
    {
        cSyscallPollLocker lock;
        mMIDIManager = new cMIDIManager(name, this, cMIDIManager::NUMBER_OF_BASE_PARAMETERS);
    }
    for (UWORD parameter : {cMIDIManager::P_MIDI_DATA, cMIDIManager::P_MIDI_DATA_BASE_ONLY})
    {
        sParameterLinkingCommand command;
        command.SetSourcePath(RACK_MIDI_MANAGER);
        command.SetDestinationPath(name);
        command.mSourceParam = parameter;
        command.mDestParam = parameter;
        command.mSync = 0;
        command.mDataGram = 0;
        command.mRemove = 0;
        if (gSystemBuilder)
            gSystemBuilder->AddLinkCommandToList(command, true);
    }
}

void cSocketMIDISendReceiver::TCPReadReady()
{
    if (mFinished.load())
        return;
    const qint64 available = mSocket->bytesAvailable();
    if (available < 0)
    {
        Disconnect();
        return;
    }
    std::lock_guard<std::mutex> lock(mReceiveMutex);
    const qint64 room = MAX_PENDING_RECEIVE - mReceivedData.size();
    if (room <= 0)
    {
        mReadPaused = true;
        return;
    }
    const QByteArray bytes = mSocket->read(std::min(available, room));
    mReceivedData.append(bytes);
    mReadPaused = mSocket->bytesAvailable() > 0;
    if (!mReceivedData.isEmpty())
        mDataAvailable.store(true);
}

int cSocketMIDISendReceiver::GetPendingReceiveCount()
{
    std::lock_guard<std::mutex> lock(mReceiveMutex);
    return mReceivedData.size();
}

UWORD cSocketMIDISendReceiver::GetData(UBYTE* buffer)
{
    if (!mDataAvailable.load())
        return 0;
    bool resume = false;
    UWORD count = 0;
    {
        std::lock_guard<std::mutex> lock(mReceiveMutex);
        count = static_cast<UWORD>(std::min<int>(mReceivedData.size(), MAX_READ));
        std::memcpy(buffer, mReceivedData.constData(), count);
        mReceivedData.remove(0, count);
        mDataAvailable.store(!mReceivedData.isEmpty());
        if (mReadPaused && mReceivedData.size() < MAX_PENDING_RECEIVE)
        {
            mReadPaused = false;
            resume = true;
        }
    }
    if (resume)
        emit ResumeReading();
    return count;
}

void cSocketMIDISendReceiver::SendData(const UBYTE* data, UWORD length)
{
    if (mFinished.load() || length == 0)
        return;
    {
        std::lock_guard<std::mutex> lock(mSendMutex);
        mDataToSend.append(reinterpret_cast<const char*>(data), length);
    }
    emit MIDIDataToSend();
}

void cSocketMIDISendReceiver::TCPSendReady()
{
    QByteArray bytes;
    {
        std::lock_guard<std::mutex> lock(mSendMutex);
        bytes.swap(mDataToSend);
    }
    if (bytes.isEmpty() || mFinished.load())
        return;
    const qint64 written = mSocket->write(bytes);
    if (written < bytes.size())
    {
        Disconnect();
        return;
    }
    // Never wait for the socket here: a client that does not read must not stall the
    // server thread, and one that falls too far behind is ended.
    if (mSocket->bytesToWrite() > MAX_UNSENT)
    {
        DEBUG_ERR("%s : more than %lld bytes unsent, connection ended", mPeer.toUtf8().constData(),
                  static_cast<long long>(MAX_UNSENT));
        Disconnect();
        mSocket->abort();
    }
}

void cSocketMIDISendReceiver::SocketStateChanged(QAbstractSocket::SocketState state)
{
    if (state == QAbstractSocket::UnconnectedState)
        Disconnect();
}

void cSocketMIDISendReceiver::Disconnect()
{
    if (mFinished.exchange(true))
        return;
    if (mMIDIManager)
        mMIDIManager->SetTransportClosed();
    DEBUG_DIAG("%s Disconnected (Ext-Control)", mPeer.toUtf8().constData());
    emit Finished(mConnectionIndex);
}
