#pragma once
// The frame codec shared by the TCP and UDP links. It turns a message into a frame for the
// wire and cuts a received byte stream back into messages and utility messages. It owns no
// socket: the links derive from it and implement the virtual operations.
//
// Message frame: F0, connection id, destination, source, method, length n (big-endian
// words), n payload bytes, F7. Utility frame: E0, length n, n bytes, E7.
//
// Thread rules: belongs to its link's worker thread; nothing here is locked.
#include "cVQNetMessage.h"

const UBYTE FRAME_MESSAGE_START = 0xF0;
const UBYTE FRAME_MESSAGE_END = 0xF7;
const UBYTE FRAME_UTILITY_START = 0xE0;
const UBYTE FRAME_UTILITY_END = 0xE7;
const UWORD FRAME_MESSAGE_OVERHEAD = 12;
const UWORD FRAME_UTILITY_OVERHEAD = 4;

class cConnectionBase
{
public:
    enum eReceivingMessageType : SLONG
    {
        RMT_NOTHING = 0,
        RMT_MESSAGE = 1,
        RMT_UTILITY = 2,
    };

    cConnectionBase();
    virtual ~cConnectionBase();

    virtual bool SendMessage(const cVQNetMessage& message) = 0;
    virtual bool SendMessage(const UBYTE* data, UWORD length) = 0;
    // The received message is reused for the next frame: keep a copy, not a reference.
    virtual void VQNetMessageReceived(cVQNetMessage& message) = 0;
    virtual void UtilMessageReceived(UBYTE* data, UWORD length) = 0;
    virtual void CheckDisconnectMessage(UBYTE* data, UWORD length) = 0;

    // Builds the frame in the transmit buffer and returns its length (payload + 12).
    // A payload too long to frame gives 0 and an error: no frame is built.
    UWORD PackageMessage(const cVQNetMessage& message);
    // Writes the message frame into `out`, which holds at least length + 12 bytes; the
    // payload must be at most MAX_LINK_PAYLOAD_LENGTH.
    static void WriteMessageFrame(const cVQNetMessage& message, UBYTE* out);
    const UBYTE* GetTransmitBuffer() const { return mTransmitBuffer; }

    // Feeds received bytes to the parser; frames may be split over any number of calls.
    void MessageReceived(const UBYTE* data, ULONG count);

    ULONG GetNumberOfFramesReceived() const { return mFramesReceived; }
    UWORD GetNumberOfBytesDiscarded() const { return mBytesDiscarded; }
    void SetConnectionId(UWORD connectionId) { mConnectionId = connectionId; }
    UWORD GetConnectionId() const { return mConnectionId; }

protected:
    void CreateSpaceForUtilMessData();

private:
    // Parses one byte; false when the byte must be parsed again in the reset state.
    bool ParseByte(UBYTE byte);
    bool ParseMessageByte(UBYTE byte);
    bool ParseUtilityByte(UBYTE byte);

    eReceivingMessageType mReceivingMessageType;
    // Counted in 32 bits: a 65535-byte payload runs the counter past 65535.
    ULONG mByteCounter;
    cVQNetMessage mReceivedMessage;
    UWORD mReceivedLength;
    UBYTE* mTransmitBuffer;
    ULONG mTransmitCapacity;
    UBYTE* mUtilityBuffer;
    UWORD mUtilityCapacity;
    UWORD mUtilityLength;
    ULONG mFramesReceived;
    UWORD mBytesDiscarded;
    UWORD mConnectionId;
};
