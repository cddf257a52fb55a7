#include "cAudioDriver.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "cNetObject.h"
#include "cSystemBuilder.h"

cAudioDriver::cAudioDriver()
    : mAudioObject(nullptr)
{
}

cAudioDriver::~cAudioDriver()
{
    if (mAudioObject)
    {
        DEBUG_ERR("ERROR - The audio object should have been destroyed by now");
        DestroyAudioObject();
    }
}

void cAudioDriver::DestroyAudioObject()
{
    if (!mAudioObject)
        return;
    cSyscallPollLocker lock;
    cNetObject* object = mAudioObject;
    mAudioObject = nullptr;
    object->Unregister();
    delete object;
}

void cAudioDriver::AddLinkCommand(const char* sourcePath, UWORD sourceParameter, const char* destinationPath,
                                  UWORD destinationParameter, UBYTE remove, UBYTE sync, bool bidirect)
{
    if (!sourcePath || !destinationPath)
    {
        DEBUG_ERR("Link without an object name");
        return;
    }
    if (!gSystemBuilder)
    {
        DEBUG_ERR("No system builder for the link %s:%d -> %s:%d", sourcePath, sourceParameter, destinationPath,
                  destinationParameter);
        return;
    }
    sParameterLinkingCommand command;
    command.SetSourcePath(sourcePath);
    command.mSourceParam = sourceParameter;
    command.SetDestinationPath(destinationPath);
    command.mDestParam = destinationParameter;
    command.mDataGram = 0;
    command.mSync = sync;
    command.mRemove = remove;
    command.mBidirect = bidirect ? 1 : 0;
    gSystemBuilder->AddLinkCommandToList(command, bidirect);
}
