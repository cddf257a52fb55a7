#include "ParameterLinkUtilities.h"

#include "DebugTrace.h"
#include "cSystemBuilder.h"

#include <cstring>

namespace
{
bool PathFits(const char* path)
{
    const char* text = path ? path : "";
    if (std::strlen(text) < static_cast<size_t>(sParameterLinkingCommand::PATH_SIZE))
        return true;
    DEBUG_ERR("Link path of %zu characters refused (at most %d): %.40s...", std::strlen(text),
              sParameterLinkingCommand::PATH_SIZE - 1, text);
    return false;
}

bool FillLinkingCommand(sParameterLinkingCommand& command, const char* sourcePath, UWORD sourceParameter,
                        const char* destinationPath, UWORD destinationParameter, bool bidirectional, UBYTE remove,
                        UBYTE sync)
{
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationParameter;
    command.mDataGram = 0;
    command.mSync = sync;
    command.mRemove = remove;
    command.mBidirect = bidirectional ? 1 : 0;
    const bool sourceFits = PathFits(sourcePath);
    const bool destinationFits = PathFits(destinationPath);
    if (!sourceFits || !destinationFits)
        return false;
    command.SetSourcePath(sourcePath ? sourcePath : "");
    command.SetDestinationPath(destinationPath ? destinationPath : "");
    return true;
}
} // namespace

void CreateAssignmentsUtility(const char* sourcePath, UWORD sourceParameter, const char* destinationPath,
                              UWORD destinationParameter, bool bidirectional, UBYTE remove, UBYTE sync)
{
    sParameterLinkingCommand command;
    if (!FillLinkingCommand(command, sourcePath, sourceParameter, destinationPath, destinationParameter,
                            bidirectional, remove, sync))
        return;
    if (!gSystemBuilder)
    {
        DEBUG_ERR("No link maker for the link %s -> %s", command.mSourcePath, command.mDestinationPath);
        return;
    }
    gSystemBuilder->AddLinkCommandToList(command, bidirectional);
}

sParameterLinkingCommand CreateLinkingCommand(const char* sourcePath, UWORD sourceParameter,
                                              const char* destinationPath, UWORD destinationParameter,
                                              bool bidirectional, UBYTE remove, UBYTE sync)
{
    sParameterLinkingCommand command;
    if (!FillLinkingCommand(command, sourcePath, sourceParameter, destinationPath, destinationParameter,
                            bidirectional, remove, sync))
    {
        // A link maker that is handed the refused record anyway gives it up when it finds
        // no object of an empty name, instead of seeking it for ever.
        command.mCallBack = [](sParameterLinkingCommand*) {};
    }
    return command;
}
