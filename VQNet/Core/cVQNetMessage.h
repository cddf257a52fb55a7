#pragma once
// One message of the object network: four 16-bit header words and an owned byte payload.
// Multi-byte payload values are always big-endian, so a message means the same on every
// unit and can be copied onto a link byte for byte.
//
// The payload accessors do not check offsets: callers size the payload first
// (SetLength or the sized constructor) and stay inside it. Code that reads a payload that
// came from outside checks mLength before reading.
//
// Thread rules: a message is used by one thread at a time.
#include "VQTypes.h"

#include <QString>

class cVQNetMessage
{
public:
    cVQNetMessage();
    explicit cVQNetMessage(UWORD length);
    cVQNetMessage(const cVQNetMessage& other);
    cVQNetMessage& operator=(const cVQNetMessage& other);
    ~cVQNetMessage();

    UWORD GetLength() const { return mLength; }
    UWORD GetCapacity() const { return mCapacity; }
    // Growing takes a new buffer of exactly `length` bytes and drops the old contents;
    // shrinking keeps the buffer and its contents. New buffers start zeroed.
    void SetLength(UWORD length);
    // Grows the buffer to at least `capacity` bytes without changing the length.
    void Reserve(UWORD capacity);

    UBYTE* GetDataBuffer() { return mDataBuffer; }
    const UBYTE* GetDataBuffer() const { return mDataBuffer; }

    void SetDataBufferUBYTE(UBYTE value, int offset) { mDataBuffer[offset] = value; }
    UBYTE GetDataBufferUBYTE(int offset) const { return mDataBuffer[offset]; }
    void SetDataBufferSBYTE(SBYTE value, int offset) { mDataBuffer[offset] = static_cast<UBYTE>(value); }
    SBYTE GetDataBufferSBYTE(int offset) const { return static_cast<SBYTE>(mDataBuffer[offset]); }
    void SetDataBufferUWORD(UWORD value, int offset);
    UWORD GetDataBufferUWORD(int offset) const;
    void SetDataBufferSWORD(SWORD value, int offset) { SetDataBufferUWORD(static_cast<UWORD>(value), offset); }
    SWORD GetDataBufferSWORD(int offset) const { return static_cast<SWORD>(GetDataBufferUWORD(offset)); }
    void SetDataBufferULONG(ULONG value, int offset);
    ULONG GetDataBufferULONG(int offset) const;
    void SetDataBufferSLONG(SLONG value, int offset) { SetDataBufferULONG(static_cast<ULONG>(value), offset); }
    SLONG GetDataBufferSLONG(int offset) const { return static_cast<SLONG>(GetDataBufferULONG(offset)); }
    // Copies the string and its NUL.
    void SetDataBufferString(const char* text, int offset);
    // A pointer into the payload, no copy.
    const char* GetDataBufferString(int offset) const { return reinterpret_cast<const char*>(mDataBuffer + offset); }
    // UTF-8 followed by a NUL.
    void SetDataBufferQString(const QString& text, int offset);
    // Payload space SetDataBufferQString needs: the UTF-8 length plus the NUL.
    static int GetQStringLength(const QString& text);

    // True when the payload from `offset` holds a NUL before its end: the string there can
    // be read without running past the payload.
    bool IsStringTerminated(int offset) const;

    UWORD mConnectionId;
    UWORD mDestination;
    UWORD mSource;
    UWORD mMethod;

private:
    // Under AddressSanitizer the bytes between the length and the capacity are marked
    // unreadable, so a handler that reads past its payload is caught even in a reused,
    // larger buffer (the registry's pooled messages). Nothing otherwise.
    void MarkSpareBytes();
    void FreeBuffer();

    UWORD mLength;
    UWORD mCapacity;
    UBYTE* mDataBuffer;
};
