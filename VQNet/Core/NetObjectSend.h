#pragma once
// The three ways the generic controller objects send a parameter value. Each fills the
// addressing of a message whose method and payload the caller has set.
//
// Thread rules: InformAllSubscribers and SendToSubscriber run on the message thread (they
// read the object's subscriber lists); PostToSelf only touches the registry's queue and
// may run on any thread.
#include "cNetObject.h"

// A value the object produced itself: connection id and destination 0xFFFF match no
// subscriber, so none is taken for the origin and every subscriber of the method (a
// parameter) receives it.
void InformAllSubscribers(cNetObject& object, cVQNetMessage& message);
// One message to one subscriber (the answer to a synchronised subscription): over the
// unit's link when the connection id is not 0, else through the registry's queue.
void SendToSubscriber(const cNetObject& object, cVQNetMessage& message, UWORD connectionId, UWORD handle,
                      UWORD destinationMethod);
// Queues the message to the object itself, so a value set on another thread is handled on
// the message thread like one from the network.
void PostToSelf(const cNetObject& object, cVQNetMessage& message);
