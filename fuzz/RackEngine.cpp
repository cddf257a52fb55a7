#include "RackEngine.h"

#include "Syscall.h"
#include "cKZBox.h"
#include "cRegistryRouter.h"
#include "cSystemBuilderTKora.h"

void StartObjectNetwork()
{
    if (gRegistryRouter)
        return;
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
    cSyscallPollLocker lock;
    SetSystemBuilder(new cSystemBuilderTKora(nullptr));
}

std::unique_ptr<cKZBox> StartRackEngine()
{
    cSyscallPollLocker lock;
    return std::make_unique<cKZBox>(nullptr);
}

void StopRackEngine(std::unique_ptr<cKZBox>& box)
{
    box->DestroyTCPMIDIServerThread();
    cSyscallPollLocker lock;
    box.reset();
}

void Pump()
{
    gRegistryRouter->SyscallPoll();
}

std::vector<UWORD> RegisteredHandles()
{
    std::vector<UWORD> handles{REGISTRY_HANDLE};
    for (UWORD handle = 1; handle < NUMBER_OF_HANDLES; ++handle)
        if (gRegistryRouter->GetObject(handle))
            handles.push_back(handle);
    return handles;
}
