#include "sParameterLinkingCommand.h"

#include "VQStrlcpy.h"

sParameterLinkingCommand::sParameterLinkingCommand()
    : mSourceParam(0)
    , mDestParam(0)
    , mDataGram(0)
    , mSync(0)
    , mRemove(0)
    , mBidirect(0)
{
    mSourcePath[0] = '\0';
    mDestinationPath[0] = '\0';
}

void sParameterLinkingCommand::SetSourcePath(const char* path)
{
    strlcpy(mSourcePath, path, sizeof(mSourcePath));
}

void sParameterLinkingCommand::SetDestinationPath(const char* path)
{
    strlcpy(mDestinationPath, path, sizeof(mDestinationPath));
}
