#include "SoftControlLinks.h"

#include "cAudioDriver.h"
#include "cProcessingObjectCatalog.h"
#include "cSystemBuilder.h"

#include <cstring>

bool IsSoftControlLinkTarget(const char* name)
{
    if (!gSystemBuilder || !name || name[0] == '\0')
        return false;
    return std::strchr(name, '/') != nullptr || cProcessingObjectCatalog::IsBuilt(name);
}

void QueueSoftControlLink(const char* ownName, const char* source, UWORD sourceParameter, const char* destination,
                          UWORD destinationParameter, UBYTE sync, bool bidirect, UBYTE remove)
{
    const char* farEnd = std::strcmp(source, ownName) == 0 ? destination : source;
    if (!IsSoftControlLinkTarget(farEnd))
        return;
    cAudioDriver::AddLinkCommand(source, sourceParameter, destination, destinationParameter, remove, sync, bidirect);
}
