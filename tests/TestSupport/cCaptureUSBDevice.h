#pragma once
// A device for a hardware manager in tests: keeps every packet written (one entry per
// Write call) and answers reads from a script of replies, then from a fill byte.
// Header-only: a test that uses it links the hardware manager's library.
#include "cUSBDevice.h"

#include <algorithm>
#include <deque>
#include <vector>

class cCaptureUSBDevice : public cUSBDevice
{
public:
    explicit cCaptureUSBDevice(UBYTE fill = 0x00) : mFill(fill) {}

    size_t Write(const UBYTE* bytes, size_t length) override
    {
        if (mFailWrites)
            return 0;
        mPackets.emplace_back(bytes, bytes + length);
        return length;
    }
    bool Flush() override { return true; }
    size_t Read(UBYTE* bytes, size_t length) override
    {
        ++mReads;
        if (!mScript.empty())
        {
            const std::vector<UBYTE> reply = mScript.front();
            mScript.pop_front();
            std::fill(bytes, bytes + length, mFill);
            std::copy_n(reply.begin(), std::min(length, reply.size()), bytes);
            return length;
        }
        std::fill(bytes, bytes + length, mFill);
        return length;
    }
    const char* ErrorText() const override { return "capture device"; }

    std::vector<std::vector<UBYTE>> mPackets;
    std::deque<std::vector<UBYTE>> mScript;
    UBYTE mFill;
    int mReads = 0;
    bool mFailWrites = false;
};
