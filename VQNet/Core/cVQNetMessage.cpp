#include "cVQNetMessage.h"

#include "VQNetMethods.h"

#include <QByteArray>

#include <cstring>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KT_MARK_SPARE_BYTES 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(KT_MARK_SPARE_BYTES)
#define KT_MARK_SPARE_BYTES 1
#endif
#ifdef KT_MARK_SPARE_BYTES
#include <sanitizer/asan_interface.h>
#endif

cVQNetMessage::cVQNetMessage()
    : mConnectionId(INVALID_CONNECTION_ID)
    , mDestination(INVALID_HANDLE)
    , mSource(0)
    , mMethod(M_INVALID_MESSAGE)
    , mLength(0)
    , mCapacity(0)
    , mDataBuffer(nullptr)
{
}

cVQNetMessage::cVQNetMessage(UWORD length)
    : mConnectionId(INVALID_CONNECTION_ID)
    , mDestination(INVALID_HANDLE)
    , mSource(0)
    , mMethod(M_INVALID_MESSAGE)
    , mLength(length)
    , mCapacity(length)
    // Zeroed: a payload byte the sender never wrote reads as 0, never as whatever the heap
    // held (a list message with only some entries set would otherwise differ run to run).
    , mDataBuffer(length ? new UBYTE[length]() : nullptr)
{
}

cVQNetMessage::cVQNetMessage(const cVQNetMessage& other)
    : mConnectionId(other.mConnectionId)
    , mDestination(other.mDestination)
    , mSource(other.mSource)
    , mMethod(other.mMethod)
    , mLength(other.mLength)
    , mCapacity(other.mLength)
    , mDataBuffer(other.mLength ? new UBYTE[other.mLength] : nullptr)
{
    if (mLength)
        memcpy(mDataBuffer, other.mDataBuffer, mLength);
}

cVQNetMessage& cVQNetMessage::operator=(const cVQNetMessage& other)
{
    if (this == &other)
        return *this;
    mConnectionId = other.mConnectionId;
    mDestination = other.mDestination;
    mSource = other.mSource;
    mMethod = other.mMethod;
    if (mCapacity < other.mLength)
    {
        FreeBuffer();
        mDataBuffer = new UBYTE[other.mLength];
        mCapacity = other.mLength;
    }
    mLength = other.mLength;
    MarkSpareBytes();
    if (mLength)
        memcpy(mDataBuffer, other.mDataBuffer, mLength);
    return *this;
}

cVQNetMessage::~cVQNetMessage()
{
    FreeBuffer();
}

void cVQNetMessage::SetLength(UWORD length)
{
    if (mCapacity < length)
    {
        FreeBuffer();
        mDataBuffer = new UBYTE[length]();
        mCapacity = length;
    }
    mLength = length;
    MarkSpareBytes();
}

void cVQNetMessage::Reserve(UWORD capacity)
{
    if (mCapacity >= capacity)
        return;
    UBYTE* buffer = new UBYTE[capacity]();
    if (mLength)
        memcpy(buffer, mDataBuffer, mLength);
    FreeBuffer();
    mDataBuffer = buffer;
    mCapacity = capacity;
    MarkSpareBytes();
}

void cVQNetMessage::MarkSpareBytes()
{
#ifdef KT_MARK_SPARE_BYTES
    if (mDataBuffer)
    {
        ASAN_UNPOISON_MEMORY_REGION(mDataBuffer, mLength);
        ASAN_POISON_MEMORY_REGION(mDataBuffer + mLength, mCapacity - mLength);
    }
#endif
}

void cVQNetMessage::FreeBuffer()
{
#ifdef KT_MARK_SPARE_BYTES
    if (mDataBuffer)
        ASAN_UNPOISON_MEMORY_REGION(mDataBuffer, mCapacity);
#endif
    delete[] mDataBuffer;
    mDataBuffer = nullptr;
}

void cVQNetMessage::SetDataBufferUWORD(UWORD value, int offset)
{
    mDataBuffer[offset] = static_cast<UBYTE>(value >> 8);
    mDataBuffer[offset + 1] = static_cast<UBYTE>(value);
}

UWORD cVQNetMessage::GetDataBufferUWORD(int offset) const
{
    return static_cast<UWORD>((mDataBuffer[offset] << 8) | mDataBuffer[offset + 1]);
}

void cVQNetMessage::SetDataBufferULONG(ULONG value, int offset)
{
    mDataBuffer[offset] = static_cast<UBYTE>(value >> 24);
    mDataBuffer[offset + 1] = static_cast<UBYTE>(value >> 16);
    mDataBuffer[offset + 2] = static_cast<UBYTE>(value >> 8);
    mDataBuffer[offset + 3] = static_cast<UBYTE>(value);
}

ULONG cVQNetMessage::GetDataBufferULONG(int offset) const
{
    return (static_cast<ULONG>(mDataBuffer[offset]) << 24) | (static_cast<ULONG>(mDataBuffer[offset + 1]) << 16)
         | (static_cast<ULONG>(mDataBuffer[offset + 2]) << 8) | static_cast<ULONG>(mDataBuffer[offset + 3]);
}

void cVQNetMessage::SetDataBufferString(const char* text, int offset)
{
    memcpy(mDataBuffer + offset, text, strlen(text) + 1);
}

void cVQNetMessage::SetDataBufferQString(const QString& text, int offset)
{
    const QByteArray utf8 = text.toUtf8();
    memcpy(mDataBuffer + offset, utf8.constData(), static_cast<size_t>(utf8.size()) + 1);
}

int cVQNetMessage::GetQStringLength(const QString& text)
{
    return text.toUtf8().size() + 1;
}

bool cVQNetMessage::IsStringTerminated(int offset) const
{
    if (offset < 0 || offset >= mLength)
        return false;
    return memchr(mDataBuffer + offset, '\0', static_cast<size_t>(mLength - offset)) != nullptr;
}
