#include "cConnectionBase.h"

#include "DebugTrace.h"
#include "VQNetMethods.h"

#include <cstring>

cConnectionBase::cConnectionBase()
    : mReceivingMessageType(RMT_NOTHING)
    , mByteCounter(0)
    , mReceivedLength(0)
    , mTransmitBuffer(nullptr)
    , mTransmitCapacity(0)
    , mUtilityBuffer(nullptr)
    , mUtilityCapacity(0)
    , mUtilityLength(0)
    , mFramesReceived(0)
    , mBytesDiscarded(0)
    , mConnectionId(INVALID_CONNECTION_ID)
{
    mReceivedMessage.mConnectionId = INVALID_CONNECTION_ID;
    mReceivedMessage.mDestination = INVALID_HANDLE;
}

cConnectionBase::~cConnectionBase()
{
    delete[] mTransmitBuffer;
    delete[] mUtilityBuffer;
}

UWORD cConnectionBase::PackageMessage(const cVQNetMessage& message)
{
    const UWORD length = message.GetLength();
    if (length > MAX_LINK_PAYLOAD_LENGTH)
    {
        DEBUG_ERR("Message too long to frame, Length: %d, Method: %d, mConnectionId = %d", length, message.mMethod,
                  mConnectionId);
        return 0;
    }
    const ULONG frameLength = static_cast<ULONG>(length) + FRAME_MESSAGE_OVERHEAD;
    if (mTransmitCapacity < frameLength)
    {
        delete[] mTransmitBuffer;
        mTransmitBuffer = new UBYTE[frameLength];
        mTransmitCapacity = frameLength;
    }
    WriteMessageFrame(message, mTransmitBuffer);
    return static_cast<UWORD>(frameLength);
}

void cConnectionBase::WriteMessageFrame(const cVQNetMessage& message, UBYTE* out)
{
    const UWORD length = message.GetLength();
    const UWORD words[5] = {message.mConnectionId, message.mDestination, message.mSource, message.mMethod, length};
    *out++ = FRAME_MESSAGE_START;
    for (UWORD word : words)
    {
        *out++ = static_cast<UBYTE>(word >> 8);
        *out++ = static_cast<UBYTE>(word);
    }
    if (length)
        memcpy(out, message.GetDataBuffer(), length);
    out[length] = FRAME_MESSAGE_END;
}

void cConnectionBase::MessageReceived(const UBYTE* data, ULONG count)
{
    ULONG index = 0;
    while (index < count)
    {
        // Payload bytes are copied as a run rather than one at a time.
        if (mReceivingMessageType == RMT_MESSAGE && mByteCounter >= 10
            && mByteCounter < static_cast<ULONG>(mReceivedLength) + 10)
        {
            const ULONG wanted = static_cast<ULONG>(mReceivedLength) + 10 - mByteCounter;
            const ULONG run = wanted < count - index ? wanted : count - index;
            memcpy(mReceivedMessage.GetDataBuffer() + (mByteCounter - 10), data + index, run);
            mByteCounter += run;
            index += run;
            continue;
        }
        if (ParseByte(data[index]))
            ++index;
    }
}

bool cConnectionBase::ParseByte(UBYTE byte)
{
    switch (mReceivingMessageType)
    {
    case RMT_NOTHING:
        if (byte == FRAME_MESSAGE_START)
        {
            mReceivingMessageType = RMT_MESSAGE;
            mByteCounter = 0;
        }
        else if (byte == FRAME_UTILITY_START)
        {
            mReceivingMessageType = RMT_UTILITY;
            mByteCounter = 0;
        }
        else
        {
            ++mBytesDiscarded;
        }
        return true;
    case RMT_MESSAGE:
        return ParseMessageByte(byte);
    case RMT_UTILITY:
        return ParseUtilityByte(byte);
    }
    DEBUG_ERR("Invalid mReceivingMessageType");
    return true;
}

bool cConnectionBase::ParseMessageByte(UBYTE byte)
{
    const ULONG counter = mByteCounter;
    if (counter < 8)
    {
        UWORD* words[4] = {&mReceivedMessage.mConnectionId, &mReceivedMessage.mDestination, &mReceivedMessage.mSource,
                           &mReceivedMessage.mMethod};
        UWORD& word = *words[counter / 2];
        word = (counter % 2 == 0) ? static_cast<UWORD>(byte << 8) : static_cast<UWORD>(word | byte);
    }
    else if (counter == 8)
    {
        mReceivedLength = static_cast<UWORD>(byte << 8);
    }
    else if (counter == 9)
    {
        mReceivedLength = static_cast<UWORD>(mReceivedLength | byte);
        mReceivedMessage.SetLength(mReceivedLength);
    }
    else if (counter < static_cast<ULONG>(mReceivedLength) + 10)
    {
        mReceivedMessage.SetDataBufferUBYTE(byte, static_cast<int>(counter - 10));
    }
    else
    {
        mReceivingMessageType = RMT_NOTHING;
        mByteCounter = 0;
        if (byte != FRAME_MESSAGE_END)
        {
            DEBUG_ERR("ERROR - Invalid VQNetMessage Data Packet! - No message delimiter mConnectionId = %d", mConnectionId);
            return false;
        }
        ++mFramesReceived;
        VQNetMessageReceived(mReceivedMessage);
        return true;
    }
    ++mByteCounter;
    return true;
}

bool cConnectionBase::ParseUtilityByte(UBYTE byte)
{
    const ULONG counter = mByteCounter;
    if (counter == 0)
    {
        mUtilityLength = static_cast<UWORD>(byte << 8);
    }
    else if (counter == 1)
    {
        mUtilityLength = static_cast<UWORD>(mUtilityLength | byte);
        CreateSpaceForUtilMessData();
    }
    else if (counter < static_cast<ULONG>(mUtilityLength) + 2)
    {
        mUtilityBuffer[counter - 2] = byte;
    }
    else
    {
        mReceivingMessageType = RMT_NOTHING;
        mByteCounter = 0;
        if (byte != FRAME_UTILITY_END)
        {
            DEBUG_ERR("ERROR - Invalid Util Data Packet! - No message delimiter, mConnectionId = %d", mConnectionId);
            return false;
        }
        CheckDisconnectMessage(mUtilityBuffer, mUtilityLength);
        return true;
    }
    ++mByteCounter;
    return true;
}

void cConnectionBase::CreateSpaceForUtilMessData()
{
    if (mUtilityBuffer && mUtilityCapacity >= mUtilityLength)
        return;
    delete[] mUtilityBuffer;
    // One byte at least, so an empty utility frame still hands over a valid pointer.
    mUtilityCapacity = mUtilityLength ? mUtilityLength : 1;
    mUtilityBuffer = new UBYTE[mUtilityCapacity];
}
