#pragma once
// The address (connection id and handle) of an object that a seek found, for clients that
// send to it from several threads. An answer of "not found" (either word 0xFFFF) changes
// nothing, so a client never takes the unset address for a found one.
//
// Thread rules: any thread; guarded by its own mutex, which is never held while calling out.
#include "VQTypes.h"

#include <mutex>

class cFoundObjectAddress
{
public:
    // False (and nothing kept) for an answer that names no object.
    bool Set(UWORD connectionId, UWORD handle);
    // True with the address once found; false (both words 0xFFFF) before.
    bool Get(UWORD& connectionId, UWORD& handle) const;
    bool IsFound() const;
    // Forgets the address when it lies behind `connectionId`, a link that ended (the
    // process's own connection never ends); true when it did.
    bool ForgetConnection(UWORD connectionId);

private:
    mutable std::mutex mMutex;
    bool mFound = false;
    UWORD mConnectionId = 0xFFFF;
    UWORD mHandle = 0xFFFF;
};
