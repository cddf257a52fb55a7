#include "cArchiverRestorerSeekObjectBase.h"

#include "VQNetMethods.h"

namespace
{
const UWORD NOT_FOUND = 0xFFFF;
}

cArchiverRestorerSeekObjectBase::cArchiverRestorerSeekObjectBase(const char* name)
    : cSeekObject(name, 0, false, 0), mFound(false), mTargetConnectionId(0), mTargetHandle(0)
{
}

cArchiverRestorerSeekObjectBase::~cArchiverRestorerSeekObjectBase()
{
    Unregister();
}

void cArchiverRestorerSeekObjectBase::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    if (connectionId == NOT_FOUND || handle == NOT_FOUND)
        return;
    mTargetConnectionId = connectionId;
    mTargetHandle = handle;
    mFound = true;
}

bool cArchiverRestorerSeekObjectBase::TakeLookupAnswer(cVQNetMessage& message)
{
    if (!IsSeekInProgress() || (message.mMethod != M_REPLY_OK && message.mMethod != M_REPLY_FAIL))
        return false;
    cSeekObject::EntrypointMessage(message);
    return true;
}

void cArchiverRestorerSeekObjectBase::SendToTarget(cVQNetMessage& message, UWORD method)
{
    SendTo(mTargetConnectionId, mTargetHandle, message, method);
}

void cArchiverRestorerSeekObjectBase::SendTo(UWORD connectionId, UWORD handle, cVQNetMessage& message, UWORD method)
{
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = GetHandle();
    message.mMethod = method;
    SendMessage(message);
}
