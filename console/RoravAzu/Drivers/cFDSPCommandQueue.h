#pragma once
// The bounded first-in-first-out queue of an FX DSP's control-bus writes in queued mode.
// Commands are kept only while the owner's link has a device: offline the queue stays
// empty, so nothing ever waits on it. A command beyond the entry limit is refused with a
// trace, and a block that does not fit whole is refused whole (one trace).
//
// Thread rules: every operation takes the owning engine's recursive mutex.
#include "FDSPTypes.h"

#include <cstddef>
#include <deque>

class cFDSP;

class cFDSPCommandQueue
{
public:
    cFDSPCommandQueue(ULONG entryLimit, bool flag, cFDSP& owner);
    virtual ~cFDSPCommandQueue() = default;

    bool Add(const FPGAControlBus::sAddressDataPair& pair, UBYTE bytesPerWord, UWORD burstLength, bool flag1,
             bool needsRoom);
    bool AddBlock(const FPGAControlBus::sAddressDataBlockPair& block, UBYTE bytesPerWord, UWORD burstLength,
                  bool flag1, bool needsRoom);
    // The head, removed; an empty queue traces and answers a default command.
    FDSP::sCommand Get();
    const FDSP::sCommand* Peek() const;
    bool IsEmpty() const;
    size_t Size() const;
    ULONG GetLongestLengthSeen() const { return mLongest; }
    void ResetLongestLengthSeen() { mLongest = 0; }

private:
    ULONG mEntryLimit;
    bool mFlag;
    cFDSP& mOwner;
    std::deque<FDSP::sCommand> mCommands;
    ULONG mLongest;
};
