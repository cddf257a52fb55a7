#pragma once
// A net object that turns MIDI bytes into messages and offers each complete message to an
// overridable hook; a hook returns true when it consumed the message. What no hook
// consumes is passed on unchanged: messages parsed from the object's own transport are
// relayed as raw MIDI bytes to the subscribers of its MIDI-data parameter (one block per
// tick), and messages that arrive in such a block from another manager are transmitted on
// the transport. The base consumes nothing, so a plain manager is a two-way relay between
// one transport and the object network; the rack's and the surface's managers override
// hooks.
//
// Parameters: 4096 the base MIDI channel (reported to new subscribers; the base accepts
// no new value), 4097 blocks of raw MIDI bytes both ways, 4098 blocks parsed by this
// class's own block walker even where a derived class overrides it.
//
// A status byte where data is due ends the message it interrupts, so no hook ever sees a
// data value of 0x80 or more; real-time bytes stand anywhere without touching the running
// status; what a block transmits starts with a status byte and uses running status only
// between consecutive transmitted messages; undefined system bytes are dropped rather than relayed, and after an end of
// exclusive, a tune request or a finished system common message there is no running
// status.
//
// Thread rules: message thread only (ticks, messages, calls from derived classes). The
// transport-closed flag is set from the transport's own thread and is atomic.
#include "VQNetMethods.h"
#include "cNetObject.h"

#include <atomic>
#include <vector>

class cAbstractMIDISendReceiver;

class cMIDIManager : public cNetObject
{
public:
    static const UWORD P_BASE_CHANNEL = PARAMETER_BASE;
    static const UWORD P_MIDI_DATA = PARAMETER_BASE + 1;
    static const UWORD P_MIDI_DATA_BASE_ONLY = PARAMETER_BASE + 2;
    static const UWORD NUMBER_OF_BASE_PARAMETERS = 3;
    static const UWORD BUFFER_SIZE = 1024;
    // A relay block never reaches this many bytes.
    static const UWORD MAX_BLOCK = 40000;
    static const UBYTE DEFAULT_BASE_CHANNEL = 11;

    // `transport` is not owned and may be null.
    cMIDIManager(const char* name, cAbstractMIDISendReceiver* transport, UWORD numberOfParameters);
    ~cMIDIManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The byte parser, for bytes from the transport.
    virtual bool ProcessMessage(UBYTE byte);
    // Walks a block relayed from another manager.
    virtual void OffNodeMessage(const cVQNetMessage& message);

    // Sends the bytes at once to the subscribers of 4097, apart from the pending block.
    void SendOffNodeMessage(const UBYTE* data, UWORD length);
    // Hands the bytes to the transport; nothing without one.
    virtual void TxMIDIData(const UBYTE* data, UWORD length);

    // Set by the transport when its connection goes away; never cleared.
    void SetTransportClosed() { mTransportClosed.store(true); }
    bool IsTransportClosed() const { return mTransportClosed.load(); }
    UBYTE GetBaseChannel() const { return mBaseChannel; }
    cAbstractMIDISendReceiver* GetTransport() const { return mMIDISendReceiver; }

    static UBYTE GetMIDIChannel(UBYTE status) { return status & 0x0F; }
    bool MIDIChannelIsBaseChannel(UBYTE status) const { return GetMIDIChannel(status) == mBaseChannel; }
    // Total length, status included, of a system common message; 0 for none.
    static UBYTE GetExpectedSysCommonLength(UBYTE status);
    // Data bytes of a channel message (1 or 2); 0 for anything else.
    static UBYTE GetChannelDataLength(UBYTE status);

protected:
    virtual bool ProcessNoteOff(UBYTE, UBYTE, UBYTE) { return false; }
    virtual bool ProcessNoteOn(UBYTE, UBYTE, UBYTE) { return false; }
    virtual bool ProcessPolyphonicKeyPressure(UBYTE, UBYTE, UBYTE) { return false; }
    virtual bool ProcessControlChange(UBYTE, UBYTE, UBYTE, bool) { return false; }
    // Only offered for the base channel.
    virtual bool ProcessProgramChange(UBYTE) { return false; }
    virtual bool ProcessChannelPressure(UBYTE, UBYTE) { return false; }
    virtual bool ProcessPitchChange(UBYTE, UBYTE, UBYTE) { return false; }
    virtual bool ProcessMTCQFrame(UBYTE) { return false; }
    virtual bool ProcessSongPositionPointer(UBYTE, UBYTE) { return false; }
    virtual bool ProcessSongSelect(UBYTE) { return false; }
    virtual bool TuneRequest() { return false; }
    virtual bool SystemRealtime(UBYTE) { return false; }
    // Reads mSysexBuffer (mSysexLength bytes, 0xF0 first and 0xF7 last).
    virtual bool ProcessSysex() { return false; }
    // Reads mMessageBuffer.
    virtual bool ProcessSysCommon();
    virtual bool MIDIChannelIsValid(UBYTE status) { return MIDIChannelIsBaseChannel(status); }

    // A message of `length` bytes on `method` for every subscriber of that parameter.
    cVQNetMessage InformMessage(UWORD method, UWORD length) const;
    // A message of `length` bytes for one new subscriber that asked for the current value.
    cVQNetMessage NewSubscriberMessage(UWORD connectionId, UWORD handle, UWORD method, UWORD length) const;
    // Appends the message being parsed to the pending relay block.
    void EchoOffNodeMessage();
    void SetBaseChannel(UBYTE channel) { mBaseChannel = channel; }

    UBYTE mSysexBuffer[BUFFER_SIZE];
    UWORD mSysexLength;
    UBYTE mMessageBuffer[BUFFER_SIZE];
    UWORD mMessageLength;

private:
    // Offers a complete channel message (status and its data bytes) to its hook.
    bool OfferChannelMessage(const UBYTE* message, bool fromOffNode);
    bool OfferSysCommon(UBYTE status, const UBYTE* data);
    void ClearStatus();
    void FlushOffNodeBlock();
    void WalkBlock(const UBYTE* data, UWORD length);
    // From the start of exclusive at data[index]; returns the index after the message, or
    // `length` when the walk must end.
    UWORD WalkSysex(const UBYTE* data, UWORD length, UWORD index);
    // Offers a real-time byte of a block; false (logged) for an undefined one, which ends
    // the walk.
    bool HandleBlockRealtime(UBYTE status);
    // Adds an unconsumed message of the block being walked to what is transmitted.
    void Transmit(const UBYTE* message, UWORD length);
    static bool IsUndefinedStatus(UBYTE status);

    cAbstractMIDISendReceiver* mMIDISendReceiver;
    bool mInSystemExclusive;
    bool mInSysCommon;
    UBYTE mExpectedSysCommonLength;
    std::atomic<bool> mTransportClosed;
    UBYTE mBaseChannel;
    std::vector<UBYTE> mOffNodeBlock;
    std::vector<UBYTE> mWalkOutput;
    UBYTE mWalkRunningStatus = 0;
    UBYTE mReceiveBuffer[BUFFER_SIZE];
};
