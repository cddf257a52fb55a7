#pragma once
// One parameter link: when the source parameter changes, the destination receives it as
// mDestParam; optionally both ways, by UDP, starting with the current value, or the
// removal of such a link. Paths are object names, with "host/" in front for an object on
// another unit.
#include "VQTypes.h"

#include <functional>

struct sParameterLinkingCommand
{
    static const int PATH_SIZE = 128;

    sParameterLinkingCommand();
    // Copies the path into the fixed buffer (cut to 127 characters).
    void SetSourcePath(const char* path);
    void SetDestinationPath(const char* path);

    UWORD mSourceParam;
    UWORD mDestParam;
    char mSourcePath[PATH_SIZE];
    char mDestinationPath[PATH_SIZE];
    UBYTE mDataGram;
    UBYTE mSync;
    UBYTE mRemove;
    UBYTE mBidirect;
    // Called at most once, when the link cannot be made; then destroyed with the command.
    std::function<void(sParameterLinkingCommand*)> mCallBack;
};
