#pragma once
// Queues one link of a soft control or helper. The link is left out when there is no
// system builder, or when its far end is an object of this process that nothing builds
// (not in the processing-object catalog): the builder would wait for it for ever. Far ends
// on other units ("host/name") are always linked.
//
// Thread rules: as cSystemBuilder::AddLinkCommandToList (any thread).
#include "VQTypes.h"

// `ownName` is the end that belongs to the caller; the other one is checked.
void QueueSoftControlLink(const char* ownName, const char* source, UWORD sourceParameter, const char* destination,
                          UWORD destinationParameter, UBYTE sync, bool bidirect, UBYTE remove = 0);
// True when a link to that far end may be queued.
bool IsSoftControlLinkTarget(const char* name);
