#include "cVQNetFileTransfer.h"

#include "DebugTrace.h"
#include "VQNetMethods.h"
#include "cVQNetMessage.h"

#include <QFileInfo>

namespace
{
// Hidden, and never a name a sender could choose for a finished file of its own.
const char* const TEMPORARY_PREFIX = ".kt-receiving-";
} // namespace

cVQNetFileTransfer* cVQNetFileTransfer::Construct(const QString& path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
    {
        DEBUG_ERR("Could not open file");
        return nullptr;
    }
    auto* transfer = new cVQNetFileTransfer(file.release());
    transfer->mBytesRemaining = static_cast<ULONG>(transfer->mFile->size());
    return transfer;
}

cVQNetFileTransfer* cVQNetFileTransfer::Construct() { return new cVQNetFileTransfer(); }

cVQNetFileTransfer::cVQNetFileTransfer(QFile* file)
    : mHeaderDone(false)
    , mFile(file)
    , mMessagesDone(0)
    , mTotalMessages(0)
    , mBytesRemaining(0)
    , mFinished(false)
    , mSenderConnectionId(INVALID_CONNECTION_ID)
    , mSenderHandle(INVALID_HANDLE)
{
}

cVQNetFileTransfer::cVQNetFileTransfer()
    : cVQNetFileTransfer(new QFile())
{
}

cVQNetFileTransfer::~cVQNetFileTransfer()
{
    // A receiving transfer dropped half way leaves nothing behind.
    if (!mFinalPath.isEmpty() && !mFinished)
        Abandon();
}

ULONG cVQNetFileTransfer::TotalMessagesFor(ULONG fileSize, ULONG headerLength)
{
    const quint64 bytes = static_cast<quint64>(fileSize) + headerLength;
    return static_cast<ULONG>((bytes + MAX_MESSAGE_LENGTH - 1) / MAX_MESSAGE_LENGTH);
}

bool cVQNetFileTransfer::IsAcceptableFileName(const QString& name)
{
    if (name.isEmpty() || name == "." || name == "..")
        return false;
    for (const QChar character : name)
    {
        const ushort code = character.unicode();
        if (code < 0x20 || code == 0x7F || code == '/' || code == '\\' || code == ':')
            return false;
    }
    return true;
}

float cVQNetFileTransfer::Progress() const
{
    return mTotalMessages == 0 ? 0.0f : static_cast<float>(mMessagesDone) / static_cast<float>(mTotalMessages);
}

bool cVQNetFileTransfer::PackMessage(cVQNetMessage& message)
{
    if (mFinished)
        return false;
    const bool packed = mHeaderDone ? PackBodyMessage(message) : PackHeaderMessage(message);
    if (!packed)
        return false;
    if (mMessagesDone == mTotalMessages)
    {
        mFile->close();
        mFinished = true;
    }
    return true;
}

bool cVQNetFileTransfer::PackHeaderMessage(cVQNetMessage& message)
{
    const QByteArray name = QFileInfo(mFile->fileName()).fileName().toUtf8();
    const ULONG headerLength = HEADER_FIXED_LENGTH + static_cast<ULONG>(name.size()) + 1;
    const ULONG fileSize = mBytesRemaining;
    const ULONG total = TotalMessagesFor(fileSize, headerLength);
    if (headerLength >= MAX_MESSAGE_LENGTH || total > 0xFFFF)
    {
        DEBUG_ERR("File too large to send: %s", name.constData());
        return false;
    }
    const ULONG length = std::min<quint64>(static_cast<quint64>(fileSize) + headerLength, MAX_MESSAGE_LENGTH);
    message.SetLength(static_cast<UWORD>(length));
    message.SetDataBufferUWORD(static_cast<UWORD>(headerLength), 0);
    message.SetDataBufferUWORD(static_cast<UWORD>(total), 2);
    message.SetDataBufferULONG(fileSize, 4);
    message.SetDataBufferString(name.constData(), HEADER_FIXED_LENGTH);
    const qint64 wanted = static_cast<qint64>(length - headerLength);
    if (wanted > 0 && mFile->read(reinterpret_cast<char*>(message.GetDataBuffer() + headerLength), wanted) != wanted)
    {
        DEBUG_ERR("File read failed while packing message");
        return false;
    }
    mBytesRemaining -= static_cast<ULONG>(wanted);
    mTotalMessages = static_cast<UWORD>(total);
    mHeaderDone = true;
    mMessagesDone = 1;
    return true;
}

bool cVQNetFileTransfer::PackBodyMessage(cVQNetMessage& message)
{
    const ULONG count = std::min<ULONG>(mBytesRemaining, MAX_MESSAGE_LENGTH);
    message.SetLength(static_cast<UWORD>(count));
    if (mFile->read(reinterpret_cast<char*>(message.GetDataBuffer()), count) != static_cast<qint64>(count))
    {
        DEBUG_ERR("File read failed while packing message");
        return false;
    }
    mBytesRemaining -= count;
    ++mMessagesDone;
    return true;
}

bool cVQNetFileTransfer::FromBoundSender(const cVQNetMessage& message) const
{
    return message.mConnectionId == mSenderConnectionId && message.mSource == mSenderHandle;
}

bool cVQNetFileTransfer::UnpackMessage(cVQNetMessage& message, const QDir& folder, const QString& prefix,
                                       QString* receivedName)
{
    if (mFinished)
        return false;
    if (mHeaderDone && !FromBoundSender(message))
    {
        DEBUG_ERR("File transfer message from another sender refused (connection %d, handle %d)",
                  message.mConnectionId, message.mSource);
        return false;
    }
    if (message.GetLength() == 0)
    {
        if (mHeaderDone)
            Abandon();
        mFinished = true;
        return true;
    }
    if (!mHeaderDone)
    {
        if (!UnpackHeaderMessage(message, folder, prefix, receivedName))
            return false;
    }
    else if (!UnpackBodyMessage(message))
        return false;
    if (mMessagesDone == mTotalMessages)
        return CompleteReceived();
    return true;
}

bool cVQNetFileTransfer::UnpackHeaderMessage(cVQNetMessage& message, const QDir& folder, const QString& prefix,
                                             QString* receivedName)
{
    const UWORD length = message.GetLength();
    if (length < HEADER_FIXED_LENGTH + 1)
    {
        DEBUG_ERR("File transfer header too short: %d bytes", length);
        return false;
    }
    const UWORD headerLength = message.GetDataBufferUWORD(0);
    const UWORD total = message.GetDataBufferUWORD(2);
    const ULONG fileSize = message.GetDataBufferULONG(4);
    if (headerLength < HEADER_FIXED_LENGTH + 1 || headerLength > length)
    {
        DEBUG_ERR("File transfer header length %d does not fit its message of %d bytes", headerLength, length);
        return false;
    }
    // The name must fill its field exactly: a NUL before the end would hide the rest.
    const char* raw = message.GetDataBufferString(HEADER_FIXED_LENGTH);
    const int nameBytes = static_cast<int>(qstrnlen(raw, headerLength - HEADER_FIXED_LENGTH));
    if (nameBytes != headerLength - HEADER_FIXED_LENGTH - 1)
    {
        DEBUG_ERR("File transfer header name is not terminated at its header length");
        return false;
    }
    if (total == 0 || total != TotalMessagesFor(fileSize, headerLength))
    {
        DEBUG_ERR("File transfer header announces %d messages for %lu bytes", total, static_cast<unsigned long>(fileSize));
        return false;
    }
    const QString name = prefix + QString::fromUtf8(raw, nameBytes);
    if (!IsAcceptableFileName(name))
    {
        DEBUG_ERR("File transfer name refused: \"%s\"", name.toUtf8().constData());
        return false;
    }
    if (receivedName)
        *receivedName = name;
    mFinalPath = folder.absoluteFilePath(name);
    mFile->setFileName(folder.absoluteFilePath(TEMPORARY_PREFIX + name));
    if (!mFile->open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        DEBUG_ERR("Could not open file %s", name.toUtf8().constData());
        mFinalPath.clear();
        return false;
    }
    mSenderConnectionId = message.mConnectionId;
    mSenderHandle = message.mSource;
    mTotalMessages = total;
    mBytesRemaining = fileSize;
    mHeaderDone = true;
    mMessagesDone = 1;
    const ULONG count = std::min<ULONG>(length - headerLength, mBytesRemaining);
    return WriteReceived(message.GetDataBuffer() + headerLength, count);
}

bool cVQNetFileTransfer::UnpackBodyMessage(cVQNetMessage& message)
{
    ++mMessagesDone;
    if (mMessagesDone > mTotalMessages)
    {
        DEBUG_ERR("File transfer message beyond the announced %d", mTotalMessages);
        Abandon();
        return false;
    }
    return WriteReceived(message.GetDataBuffer(), std::min<ULONG>(message.GetLength(), mBytesRemaining));
}

bool cVQNetFileTransfer::WriteReceived(const UBYTE* data, ULONG count)
{
    if (count > 0 && mFile->write(reinterpret_cast<const char*>(data), count) != static_cast<qint64>(count))
    {
        DEBUG_ERR("File write failed while receiving %s: %s", qPrintable(QFileInfo(mFinalPath).fileName()),
                  qPrintable(mFile->errorString()));
        Abandon();
        return false;
    }
    mBytesRemaining -= count;
    return true;
}

bool cVQNetFileTransfer::CompleteReceived()
{
    const bool flushed = mFile->flush();
    mFile->close();
    const bool closed = flushed && mFile->error() == QFileDevice::NoError;
    if (!closed || mBytesRemaining != 0)
    {
        DEBUG_ERR("File flush failed while receiving %s", qPrintable(QFileInfo(mFinalPath).fileName()));
        Abandon();
        return false;
    }
    if (QFile::exists(mFinalPath) && !QFile::remove(mFinalPath))
    {
        DEBUG_ERR("Could not replace file %s", qPrintable(QFileInfo(mFinalPath).fileName()));
        Abandon();
        return false;
    }
    if (!mFile->rename(mFinalPath))
    {
        DEBUG_ERR("Could not rename received file %s", qPrintable(QFileInfo(mFinalPath).fileName()));
        Abandon();
        return false;
    }
    mFinished = true;
    return true;
}

void cVQNetFileTransfer::Abandon()
{
    mFile->close();
    if (!mFinalPath.isEmpty() && mFile->exists() && !mFile->remove())
        DEBUG_ERR("Could not remove partial file %s", qPrintable(mFile->fileName()));
    mFinished = true;
}
