#pragma once
// The offline rack engine for benchmarks: built and deleted under the poll lock, as the
// offline start and stop do (the MIDI-over-TCP server thread goes first).
#include "Syscall.h"
#include "cKZBox.h"

#include <memory>

inline std::unique_ptr<cKZBox> BuildRackEngine()
{
    cSyscallPollLocker lock;
    return std::make_unique<cKZBox>(nullptr);
}

inline void DeleteRackEngine(std::unique_ptr<cKZBox>& box)
{
    if (!box)
        return;
    box->DestroyTCPMIDIServerThread();
    cSyscallPollLocker lock;
    box.reset();
}
