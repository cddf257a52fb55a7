#include "cStringNetObject.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "Syscall.h"

#include <cstring>

cStringNetObject::cStringNetObject(const char* name)
    : QObject(nullptr)
    , cNetObject(name, 1, false, false)
{
}

cStringNetObject::~cStringNetObject()
{
    Unregister();
}

cVQNetMessage cStringNetObject::BuildStringMessage(const QString& text)
{
    QByteArray encoded = text.toLocal8Bit();
    // A message carries at most 0xFFFF bytes; the text is cut to fit with its NUL.
    if (encoded.size() > 0xFFFE)
    {
        DEBUG_ERR("String of %d bytes cut to fit one message", encoded.size());
        encoded.truncate(0xFFFE);
    }
    cVQNetMessage message(static_cast<UWORD>(encoded.size() + 1));
    message.mMethod = M_STRING_VALUE;
    std::memcpy(message.GetDataBuffer(), encoded.constData(), static_cast<size_t>(encoded.size()));
    message.SetDataBufferUBYTE(0, encoded.size());
    return message;
}

QString cStringNetObject::DecodeStringPayload(const cVQNetMessage& message)
{
    // Never past the payload, whether or not the sender put a NUL in it.
    const char* text = reinterpret_cast<const char*>(message.GetDataBuffer());
    const void* end = std::memchr(text, 0, message.GetLength());
    const int length = end ? static_cast<int>(static_cast<const char*>(end) - text) : message.GetLength();
    return QString::fromLocal8Bit(text, length);
}

void cStringNetObject::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod != M_STRING_VALUE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("Message too short for \"%s\": method %d, length %d, needs 1", GetName(), message.mMethod,
                  message.GetLength());
        return;
    }
    const QString text = DecodeStringPayload(message);
    {
        QMutexLocker lock(&mMutex);
        if (text == mString)
            return;
        mString = text;
    }
    emit StringChanged(text);
}

void cStringNetObject::SendStringMessage(const QString& text)
{
    {
        QMutexLocker lock(&mMutex);
        if (text == mString)
            return;
        mString = text;
    }
    cVQNetMessage message = BuildStringMessage(text);
    cSyscallPollLocker lock;
    InformAllSubscribers(*this, message);
}

void cStringNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != M_STRING_VALUE)
    {
        DEBUG_ERR("Method undefined at this level");
        return;
    }
    cVQNetMessage message;
    {
        QMutexLocker lock(&mMutex);
        message = BuildStringMessage(mString);
    }
    SendToSubscriber(*this, message, connectionId, handle, destinationMethod);
}

QString cStringNetObject::GetString() const
{
    QMutexLocker lock(&mMutex);
    return mString;
}
