#pragma once
// Rewrites a MIDI byte stream so that every channel message carries its own status byte:
// a data byte that begins a new message under running status gets the running status put
// back in front of it. Real-time bytes (0xF8 to 0xFF) pass in place and count as nothing.
// The state carries over from one call to the next, so a stream may come in pieces, down
// to one byte at a time.
//
// Result codes: 0 nothing special; 2 a real-time byte passed; 3 both a start of exclusive
// and a system status byte came in this call, and the system bytes of the call are handed
// back. Otherwise the system-byte list is left empty.
//
// Thread rules: no locks; one owner, one thread.
#include "VQTypes.h"

#include <vector>

class cMIDIRunningStatusFixer
{
public:
    static const int RESULT_NONE = 0;
    static const int RESULT_REALTIME = 2;
    static const int RESULT_SYSTEM_MESSAGE = 3;

    int FixRunningStatus(const std::vector<UBYTE>& in, std::vector<UBYTE>& out, std::vector<UBYTE>& systemBytes);
    // The same with the system bytes and the result dropped.
    void FixRunningStatus(const std::vector<UBYTE>& in, std::vector<UBYTE>& out);
    // One byte: appends what it yields to `out` (not cleared); returns true for a
    // real-time byte.
    bool FixByte(UBYTE byte, std::vector<UBYTE>& out);

    static bool IsSystemRealTime(UBYTE byte) { return byte > 0xF7; }

    UBYTE GetRunningStatus() const { return mRunningStatus; }
    bool IsInSysex() const { return mInSysex; }

private:
    // What a byte does to the state, and whether it also belongs to the system bytes.
    enum class eByteKind : UBYTE
    {
        REALTIME,
        SYSEX_START,
        CHANNEL_STATUS,
        SYSTEM_STATUS,
        SYSTEM_DATA,
        CHANNEL_DATA
    };
    eByteKind Fix(UBYTE byte, std::vector<UBYTE>& out);
    // A system status: no running status until the next channel status.
    void EndRunningStatus(bool inSysex);

    UBYTE mRunningStatus = 0;
    int mExpectedDataBytes = -1;
    int mDataByteCount = 0;
    bool mInSysex = false;
    std::vector<UBYTE> mScratch;
};
