#pragma once
// MIDI test pieces: an in-memory transport, a manager that records what its hooks are
// offered, and a checker for streams that must hold whole messages only.
#include "cAbstractMIDISendReceiver.h"
#include "cMIDIManager.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

using tBytes = std::vector<UBYTE>;

class cMemoryMIDITransport : public cAbstractMIDISendReceiver
{
public:
    UWORD GetData(UBYTE* buffer) override
    {
        const size_t count = std::min<size_t>(mIncoming.size(), MAX_READ);
        std::copy(mIncoming.begin(), mIncoming.begin() + static_cast<long>(count), buffer);
        mIncoming.erase(mIncoming.begin(), mIncoming.begin() + static_cast<long>(count));
        mReads.push_back(static_cast<UWORD>(count));
        return static_cast<UWORD>(count);
    }
    void SendData(const UBYTE* data, UWORD length) override
    {
        mSent.insert(mSent.end(), data, data + length);
        mWrites.emplace_back(data, data + length);
    }
    void Feed(const tBytes& bytes) { mIncoming.insert(mIncoming.end(), bytes.begin(), bytes.end()); }

    std::deque<UBYTE> mIncoming;
    tBytes mSent;
    std::vector<tBytes> mWrites;
    std::vector<UWORD> mReads;
};

// Records every hook call as text ("on 0 40 7f") and every value it was given.
class cHookRecordingManager : public cMIDIManager
{
public:
    explicit cHookRecordingManager(cAbstractMIDISendReceiver* transport, const char* name = "Recording MIDI Manager")
        : cMIDIManager(name, transport, NUMBER_OF_BASE_PARAMETERS)
    {
    }

    std::vector<std::string> mCalls;
    std::vector<UBYTE> mValues;
    std::vector<tBytes> mSysex;
    bool mConsume = false;
    // The next so many offers are consumed.
    int mConsumeNext = 0;
    int mBlockWalks = 0;

    void OffNodeMessage(const cVQNetMessage& message) override
    {
        ++mBlockWalks;
        cMIDIManager::OffNodeMessage(message);
    }

protected:
    bool Record(const char* what, std::initializer_list<UBYTE> values)
    {
        std::string text = what;
        char hex[4];
        for (UBYTE value : values)
        {
            std::snprintf(hex, sizeof(hex), " %02x", value);
            text += hex;
            mValues.push_back(value);
        }
        mCalls.push_back(text);
        if (mConsumeNext > 0)
        {
            --mConsumeNext;
            return true;
        }
        return mConsume;
    }
    bool ProcessNoteOff(UBYTE c, UBYTE n, UBYTE v) override { return Record("off", {c, n, v}); }
    bool ProcessNoteOn(UBYTE c, UBYTE n, UBYTE v) override { return Record("on", {c, n, v}); }
    bool ProcessPolyphonicKeyPressure(UBYTE c, UBYTE n, UBYTE v) override { return Record("poly", {c, n, v}); }
    bool ProcessControlChange(UBYTE c, UBYTE n, UBYTE v, bool off) override
    {
        return Record(off ? "cc-off" : "cc", {c, n, v});
    }
    bool ProcessProgramChange(UBYTE p) override { return Record("pc", {p}); }
    bool ProcessChannelPressure(UBYTE c, UBYTE p) override { return Record("press", {c, p}); }
    bool ProcessPitchChange(UBYTE c, UBYTE l, UBYTE m) override { return Record("bend", {c, l, m}); }
    bool ProcessMTCQFrame(UBYTE d) override { return Record("mtc", {d}); }
    bool ProcessSongPositionPointer(UBYTE a, UBYTE b) override { return Record("spp", {a, b}); }
    bool ProcessSongSelect(UBYTE s) override { return Record("song", {s}); }
    bool TuneRequest() override { return Record("tune", {}); }
    bool SystemRealtime(UBYTE s) override
    {
        mCalls.push_back("rt");
        (void)s;
        return mConsume;
    }
    bool ProcessSysex() override
    {
        mSysex.emplace_back(mSysexBuffer, mSysexBuffer + mSysexLength);
        mCalls.push_back("sysex");
        return mConsume;
    }
};

// True when `stream` is a sequence of whole messages that starts with a status byte; a
// channel message may use the status of the channel message just before it.
inline bool HoldsWholeMessages(const tBytes& stream, std::string* why = nullptr)
{
    size_t i = 0;
    UBYTE running = 0;
    auto fail = [&](const char* text) {
        if (why)
            *why = std::string(text) + " at " + std::to_string(i);
        return false;
    };
    while (i < stream.size())
    {
        UBYTE status = stream[i];
        size_t first = i + 1;
        if (status < 0x80)
        {
            if (!running)
                return fail("data byte without status");
            status = running;
            first = i;
        }
        if (status >= 0xF8 || status == 0xF6)
        {
            running = 0;
            ++i;
            continue;
        }
        running = 0;
        if (status == 0xF0)
        {
            size_t j = i + 1;
            while (j < stream.size() && stream[j] < 0x80)
                ++j;
            if (j >= stream.size() || stream[j] != 0xF7)
                return fail("unfinished exclusive");
            i = j + 1;
            continue;
        }
        size_t data = 0;
        if (status <= 0xEF)
            data = cMIDIManager::GetChannelDataLength(status);
        else if (status >= 0xF1 && status <= 0xF3)
            data = static_cast<size_t>(cMIDIManager::GetExpectedSysCommonLength(status) - 1);
        else
            return fail("undefined status");
        for (size_t k = 0; k < data; ++k)
            if (first + k >= stream.size() || stream[first + k] >= 0x80)
                return fail("short message");
        if (status <= 0xEF)
            running = status;
        i = first + data;
    }
    return true;
}
