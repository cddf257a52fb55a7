#include "Syscall.h"

#include "DebugTrace.h"
#include "VQNetMethods.h"
#include "VQNetwork.h"
#include "cRegistryRouter.h"
#include "cSyscallThread.h"
#include "cSystemBuilder.h"

#include <QMutex>
#include <QWaitCondition>

#include <mutex>

cSystemBuilder* gSystemBuilder = nullptr;
QWaitCondition* gSyscallWaitCondition = nullptr;

namespace
{
std::mutex gStartTicksMutex;
bool gStartTicks = false;
} // namespace

void InitialiseSyscall(eConnectionTerminatedBehaviour behaviour, bool createSystemBuilder)
{
    gRegistryRouter = new cRegistryRouter();
    if (createSystemBuilder)
        gSystemBuilder = new cSystemBuilder("VQNet System Builder", 0, 40, behaviour, nullptr);
    NetworkInitialise();
}

void SetSystemBuilder(cSystemBuilder* builder)
{
    if (gSystemBuilder)
    {
        DEBUG_ERR("SystemBuilder allready set!");
        return;
    }
    gSystemBuilder = builder;
}

void UninitialiseSyscall()
{
    if (gSystemBuilder)
    {
        cSystemBuilder* builder = gSystemBuilder;
        {
            cSyscallPollLocker lock;
            builder->Unregister();
        }
        delete builder;
        gSystemBuilder = nullptr;
    }
    delete gRegistryRouter;
    gRegistryRouter = nullptr;
}

void SyscallWakeUp()
{
    cSyscallThread::WakeUp();
}

void SyscallSendMessage(cVQNetMessage& message)
{
    if (message.mConnectionId == LOCAL_CONNECTION_ID)
    {
        if (gRegistryRouter)
            gRegistryRouter->PostLocalMessage(message);
        return;
    }
    SendNetworkMessage(message);
}

void SyscallSendDatagramMessage(const cVQNetMessage& message)
{
    if (message.mConnectionId == LOCAL_CONNECTION_ID)
    {
        if (gRegistryRouter)
            gRegistryRouter->PostLocalMessage(message);
        return;
    }
    SendNetworkDatagramMessage(message);
}

void SyscallMessagesPollLock()
{
    if (gRegistryRouter)
        gRegistryRouter->MessagesPollLock();
}

void SyscallMessagesPollUnLock()
{
    if (gRegistryRouter)
        gRegistryRouter->MessagesPollUnLock();
}

bool SyscallGetStartTicks()
{
    std::lock_guard<std::mutex> lock(gStartTicksMutex);
    return gStartTicks;
}

void SyscallSetStartTicks(bool start)
{
    std::lock_guard<std::mutex> lock(gStartTicksMutex);
    gStartTicks = start;
}

ULONG SyscallGetNumberOfMessagesInBuffer()
{
    return gRegistryRouter ? gRegistryRouter->GetNumberOfMessagesInBuffer() : 0;
}
