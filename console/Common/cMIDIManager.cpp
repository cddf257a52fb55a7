#include "cMIDIManager.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "cAbstractMIDISendReceiver.h"
#include "cEventLogger.h"

#include <cstdio>
#include <cstring>

namespace
{
const UBYTE SYSEX_START = 0xF0;
const UBYTE SYSEX_END = 0xF7;
const UBYTE TUNE_REQUEST = 0xF6;
const UBYTE FIRST_REALTIME = 0xF8;

bool IsRealtime(UBYTE byte)
{
    return byte >= FIRST_REALTIME;
}

// An explicit error event; the trace functions when the logger is not running.
void ReportInvalidStatus(UBYTE status)
{
    char text[48];
    std::snprintf(text, sizeof(text), "Invalid MIDI status byte: 0x%X", status);
    if (cEventLogger* logger = cEventLogger::Instance())
        logger->EventLoggerReportExplicitErrorEvent(text);
    else
        DEBUG_ERR("%s", text);
}
} // namespace

cMIDIManager::cMIDIManager(const char* name, cAbstractMIDISendReceiver* transport, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, true, false), mSysexLength(0), mMessageLength(0),
      mMIDISendReceiver(transport), mInSystemExclusive(false), mInSysCommon(false), mExpectedSysCommonLength(0),
      mTransportClosed(false), mBaseChannel(DEFAULT_BASE_CHANNEL)
{
    std::memset(mSysexBuffer, 0, sizeof(mSysexBuffer));
    std::memset(mMessageBuffer, 0, sizeof(mMessageBuffer));
    std::memset(mReceiveBuffer, 0, sizeof(mReceiveBuffer));
    mOffNodeBlock.reserve(2048);
}

cMIDIManager::~cMIDIManager()
{
    Unregister();
}

UBYTE cMIDIManager::GetExpectedSysCommonLength(UBYTE status)
{
    switch (status)
    {
    case 0xF1:
    case 0xF3:
        return 2;
    case 0xF2:
        return 3;
    case TUNE_REQUEST:
        return 1;
    default:
        return 0;
    }
}

UBYTE cMIDIManager::GetChannelDataLength(UBYTE status)
{
    if (status < 0x80 || status > 0xEF)
        return 0;
    const UBYTE kind = status & 0xF0;
    return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

bool cMIDIManager::IsUndefinedStatus(UBYTE status)
{
    return status == 0xF4 || status == 0xF5 || status == 0xF9 || status == 0xFD;
}

void cMIDIManager::ClearStatus()
{
    mMessageBuffer[0] = 0;
    mMessageLength = 0;
    mInSystemExclusive = false;
    mInSysCommon = false;
}

void cMIDIManager::ActionTick()
{
    if (mTransportClosed.load() || !mMIDISendReceiver)
        return;
    UWORD count = mMIDISendReceiver->GetData(mReceiveBuffer);
    if (count > BUFFER_SIZE)
        count = BUFFER_SIZE;
    for (UWORD i = 0; i < count; ++i)
        ProcessMessage(mReceiveBuffer[i]);
    FlushOffNodeBlock();
}

cVQNetMessage cMIDIManager::InformMessage(UWORD method, UWORD length) const
{
    cVQNetMessage message(length);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = GetHandle();
    message.mMethod = method;
    return message;
}

cVQNetMessage cMIDIManager::NewSubscriberMessage(UWORD connectionId, UWORD handle, UWORD method, UWORD length) const
{
    cVQNetMessage message(length);
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = GetHandle();
    message.mMethod = method;
    return message;
}

void cMIDIManager::FlushOffNodeBlock()
{
    if (mOffNodeBlock.empty())
        return;
    cVQNetMessage message = InformMessage(P_MIDI_DATA, static_cast<UWORD>(mOffNodeBlock.size()));
    std::memcpy(message.GetDataBuffer(), mOffNodeBlock.data(), mOffNodeBlock.size());
    mOffNodeBlock.clear();
    InformOtherObjects(message);
}

void cMIDIManager::EchoOffNodeMessage()
{
    if (mOffNodeBlock.size() + mMessageLength >= MAX_BLOCK)
        FlushOffNodeBlock();
    mOffNodeBlock.insert(mOffNodeBlock.end(), mMessageBuffer, mMessageBuffer + mMessageLength);
}

void cMIDIManager::SendOffNodeMessage(const UBYTE* data, UWORD length)
{
    if (length == 0)
        return;
    cVQNetMessage message = InformMessage(P_MIDI_DATA, length);
    std::memcpy(message.GetDataBuffer(), data, length);
    InformOtherObjects(message);
}

void cMIDIManager::TxMIDIData(const UBYTE* data, UWORD length)
{
    if (mMIDISendReceiver && length)
        mMIDISendReceiver->SendData(data, length);
}

bool cMIDIManager::ProcessMessage(UBYTE byte)
{
    if (IsRealtime(byte))
    {
        // Undefined real-time bytes are dropped: relayed, they end a receiver's block.
        if (IsUndefinedStatus(byte))
            return false;
        if (!SystemRealtime(byte))
            SendOffNodeMessage(&byte, 1);
        return true;
    }
    if (byte >= 0x80 && byte <= 0xEF)
    {
        ClearStatus();
        mMessageBuffer[0] = byte;
        mMessageLength = 1;
        return true;
    }
    if (byte == SYSEX_START)
    {
        ClearStatus();
        mMessageBuffer[0] = byte;
        mMessageLength = 1;
        mInSystemExclusive = true;
        return true;
    }
    if (byte == SYSEX_END)
    {
        // Only an exclusive being collected ends here; a stray end byte is dropped.
        if (mInSystemExclusive && mMessageLength < BUFFER_SIZE)
        {
            mMessageBuffer[mMessageLength++] = byte;
            std::memcpy(mSysexBuffer, mMessageBuffer, mMessageLength);
            mSysexLength = mMessageLength;
            if (!ProcessSysex())
                EchoOffNodeMessage();
        }
        ClearStatus();
        return true;
    }
    if (byte > SYSEX_START && byte < SYSEX_END)
    {
        ClearStatus();
        if (IsUndefinedStatus(byte))
            return true;
        mMessageBuffer[0] = byte;
        mMessageLength = 1;
        mExpectedSysCommonLength = GetExpectedSysCommonLength(byte);
        if (mExpectedSysCommonLength <= 1)
        {
            // A tune request has no data: relayed at once, no hook sees it.
            EchoOffNodeMessage();
            ClearStatus();
            return true;
        }
        mInSysCommon = true;
        return true;
    }

    // A data byte.
    if (mMessageBuffer[0] == 0 || mMessageLength == 0 || mMessageLength >= BUFFER_SIZE)
        return false;
    mMessageBuffer[mMessageLength++] = byte;
    if (mInSystemExclusive)
    {
        if (mMessageLength >= BUFFER_SIZE)
            ClearStatus();
        return true;
    }
    if (mInSysCommon)
    {
        if (mMessageLength == mExpectedSysCommonLength)
        {
            if (!ProcessSysCommon())
                EchoOffNodeMessage();
            ClearStatus();
        }
        return true;
    }
    const UBYTE dataLength = GetChannelDataLength(mMessageBuffer[0]);
    if (dataLength == 0)
    {
        ClearStatus();
        return false;
    }
    if (mMessageLength == dataLength + 1)
    {
        if (!OfferChannelMessage(mMessageBuffer, false))
            EchoOffNodeMessage();
        mMessageLength = 1;
    }
    return true;
}

bool cMIDIManager::OfferChannelMessage(const UBYTE* message, bool fromOffNode)
{
    const UBYTE status = message[0];
    const UBYTE channel = GetMIDIChannel(status);
    switch (status & 0xF0)
    {
    case 0x80:
        return MIDIChannelIsValid(status) && ProcessNoteOff(channel, message[1], message[2]);
    case 0x90:
        return MIDIChannelIsValid(status) && ProcessNoteOn(channel, message[1], message[2]);
    case 0xA0:
        return MIDIChannelIsValid(status) && ProcessPolyphonicKeyPressure(channel, message[1], message[2]);
    case 0xB0:
        return MIDIChannelIsValid(status) && ProcessControlChange(channel, message[1], message[2], fromOffNode);
    case 0xC0:
        return channel == mBaseChannel && ProcessProgramChange(message[1]);
    case 0xD0:
        return MIDIChannelIsValid(status) && ProcessChannelPressure(channel, message[1]);
    case 0xE0:
        return MIDIChannelIsValid(status) && ProcessPitchChange(channel, message[1], message[2]);
    default:
        return false;
    }
}

bool cMIDIManager::OfferSysCommon(UBYTE status, const UBYTE* data)
{
    switch (status)
    {
    case 0xF1:
        return ProcessMTCQFrame(data[0]);
    case 0xF2:
        return ProcessSongPositionPointer(data[0], data[1]);
    case 0xF3:
        return ProcessSongSelect(data[0]);
    case TUNE_REQUEST:
        return TuneRequest();
    default:
        return false;
    }
}

bool cMIDIManager::ProcessSysCommon()
{
    return OfferSysCommon(mMessageBuffer[0], mMessageBuffer + 1);
}

void cMIDIManager::OffNodeMessage(const cVQNetMessage& message)
{
    if (mTransportClosed.load() || message.GetLength() == 0)
        return;
    // What no hook consumes leaves as one write per block.
    mWalkOutput.clear();
    mWalkRunningStatus = 0;
    WalkBlock(message.GetDataBuffer(), message.GetLength());
    if (!mWalkOutput.empty())
        TxMIDIData(mWalkOutput.data(), static_cast<UWORD>(mWalkOutput.size()));
    mWalkOutput.clear();
}

bool cMIDIManager::HandleBlockRealtime(UBYTE status)
{
    if (IsUndefinedStatus(status))
    {
        ReportInvalidStatus(status);
        return false;
    }
    if (!SystemRealtime(status))
        Transmit(&status, 1);
    return true;
}

void cMIDIManager::Transmit(const UBYTE* message, UWORD length)
{
    const UBYTE status = message[0];
    const bool channel = status >= 0x80 && status <= 0xEF;
    // Running status only straight after a transmitted message of the same status, so the
    // transmitted stream never leans on a message that was consumed or dropped.
    const UWORD skip = (channel && status == mWalkRunningStatus) ? 1 : 0;
    mWalkOutput.insert(mWalkOutput.end(), message + skip, message + length);
    mWalkRunningStatus = channel ? status : 0;
}

UWORD cMIDIManager::WalkSysex(const UBYTE* data, UWORD length, UWORD index)
{
    UWORD stored = 0;
    bool tooLong = false;
    for (UWORD i = index; i < length; ++i)
    {
        const UBYTE byte = data[i];
        if (IsRealtime(byte))
        {
            if (!HandleBlockRealtime(byte))
                return length;
            continue;
        }
        if (byte >= 0x80 && byte != SYSEX_END && i != index)
            return i; // an unfinished exclusive is dropped; the status starts the next message
        if (stored < BUFFER_SIZE)
            mSysexBuffer[stored++] = byte;
        else
            tooLong = true;
        if (byte == SYSEX_END)
        {
            if (tooLong)
            {
                DEBUG_ERR("%s : system exclusive message of more than %d bytes dropped", GetName(), BUFFER_SIZE);
                return static_cast<UWORD>(i + 1);
            }
            mSysexLength = stored;
            if (!ProcessSysex())
                Transmit(mSysexBuffer, mSysexLength);
            return static_cast<UWORD>(i + 1);
        }
    }
    // A truncated exclusive at the end of the block is dropped.
    return length;
}

void cMIDIManager::WalkBlock(const UBYTE* data, UWORD length)
{
    UBYTE status = 0;
    UWORD i = 0;
    while (i < length)
    {
        const UBYTE byte = data[i];
        if (IsRealtime(byte) || IsUndefinedStatus(byte))
        {
            if (!HandleBlockRealtime(byte))
                return;
            ++i;
            continue;
        }
        if (byte == SYSEX_END)
        {
            status = 0;
            ++i;
            continue;
        }
        if (byte == SYSEX_START)
        {
            status = 0;
            i = WalkSysex(data, length, i);
            continue;
        }
        if (byte == TUNE_REQUEST)
        {
            status = 0;
            if (!TuneRequest())
                Transmit(&byte, 1);
            ++i;
            continue;
        }
        if (byte >= 0x80)
        {
            status = byte;
            ++i;
        }
        else if (status == 0)
        {
            return; // data with no status: the rest of the block means nothing
        }

        const bool common = status > SYSEX_START;
        const UBYTE dataLength = common ? static_cast<UBYTE>(GetExpectedSysCommonLength(status) - 1)
                                        : GetChannelDataLength(status);
        UBYTE message[3] = {status, 0, 0};
        UBYTE collected = 0;
        while (collected < dataLength)
        {
            if (i >= length)
                return; // truncated at the end of the block
            const UBYTE value = data[i];
            if (IsRealtime(value))
            {
                if (!HandleBlockRealtime(value))
                    return;
                ++i;
                continue;
            }
            if (value >= 0x80)
                break; // a status where data is due ends this message unoffered
            message[1 + collected++] = value;
            ++i;
        }
        if (collected < dataLength)
        {
            status = 0;
            continue;
        }
        const bool consumed = common ? OfferSysCommon(status, message + 1) : OfferChannelMessage(message, true);
        if (!consumed)
            Transmit(message, static_cast<UWORD>(dataLength + 1));
        if (common)
            status = 0;
    }
}

void cMIDIManager::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_BASE_CHANNEL:
        // The base class keeps its channel.
        break;
    case P_MIDI_DATA:
    case P_MIDI_DATA_BASE_ONLY:
        if (message.GetLength() == 0)
        {
            DEBUG_ERR("%s : empty MIDI block on method %d dropped", GetName(), message.mMethod);
            break;
        }
        if (message.mMethod == P_MIDI_DATA)
            OffNodeMessage(message);
        else
            cMIDIManager::OffNodeMessage(message);
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cMIDIManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != P_BASE_CHANNEL)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cVQNetMessage message = NewSubscriberMessage(connectionId, handle, destinationMethod, 1);
    message.SetDataBufferUBYTE(mBaseChannel, 0);
    SyscallSendMessage(message);
}
