#pragma once
// The syscall interface: free functions that create and remove the registry and the
// system builder and send messages from any thread, plus the poll lock for code on other
// threads that creates, destroys or calls into net objects.
#include "VQTypes.h"
#include "cVQNetMessage.h"

class cSystemBuilder;
class QWaitCondition;

enum eConnectionTerminatedBehaviour : SLONG
{
    CTB_REMOVE_UNIT_LINKS = 0,
    CTB_ABORT_ALL_LINKS = 1,
};

extern cSystemBuilder* gSystemBuilder;
// The message thread's wait condition; exists while a cSyscallThread does.
extern QWaitCondition* gSyscallWaitCondition;

void InitialiseSyscall(eConnectionTerminatedBehaviour behaviour, bool createSystemBuilder);
void SetSystemBuilder(cSystemBuilder* builder);
void UninitialiseSyscall();

// Connection 0: into the registry's queue with a wake-up; otherwise over the unit's TCP
// link (or UDP for the datagram form).
void SyscallSendMessage(cVQNetMessage& message);
void SyscallSendDatagramMessage(const cVQNetMessage& message);
// Wakes the message thread; safe against a wake-up arriving just before it waits.
void SyscallWakeUp();

void SyscallMessagesPollLock();
void SyscallMessagesPollUnLock();
bool SyscallGetStartTicks();
void SyscallSetStartTicks(bool start);
ULONG SyscallGetNumberOfMessagesInBuffer();

// Scoped poll lock for code outside the message thread.
class cSyscallPollLocker
{
public:
    cSyscallPollLocker() { SyscallMessagesPollLock(); }
    ~cSyscallPollLocker() { SyscallMessagesPollUnLock(); }
    cSyscallPollLocker(const cSyscallPollLocker&) = delete;
    cSyscallPollLocker& operator=(const cSyscallPollLocker&) = delete;
};
