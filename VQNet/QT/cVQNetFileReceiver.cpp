#include "cVQNetFileReceiver.h"

cVQNetFileReceiver::cVQNetFileReceiver(const char* name, const QString& folder)
    : cNetObject(name, 0)
    , mFolder(folder)
{
}

cVQNetFileReceiver::~cVQNetFileReceiver() { Unregister(); }

void cVQNetFileReceiver::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod != FILE_METHOD)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!mTransfer)
        mTransfer.reset(cVQNetFileTransfer::Construct());
    const bool unpacked = mTransfer->UnpackMessage(message, mFolder, QString(), nullptr);
    SendReply(message, unpacked);
    // A refused header leaves an unused transfer: start afresh with the next header.
    if (mTransfer->IsFinished() || !mTransfer->IsHeaderDone())
        mTransfer.reset();
}

void cVQNetFileReceiver::ConnectionTerminated(UWORD connectionId, bool lost)
{
    if (mTransfer && mTransfer->IsBoundTo(connectionId))
        mTransfer.reset();
    cNetObject::ConnectionTerminated(connectionId, lost);
}

void cVQNetFileReceiver::SendReply(cVQNetMessage& message, bool success)
{
    cNetObject::SendReply(message, success ? M_REPLY_OK : M_REPLY_FAIL);
}
