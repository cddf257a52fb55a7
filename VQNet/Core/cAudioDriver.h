#pragma once
// Base of every driver that owns one net object (controllers, switches, LEDs, meters, the
// engines' processing drivers). The driver belongs to whoever owns the control and lives on
// that owner's thread; the net object it owns runs on the message thread.
//
// Thread rules: the owned object registers (and joins the tick list) inside the driver's
// constructor, so build drivers on the message thread or under the registry's poll lock;
// DestroyAudioObject takes the poll lock itself, so the message thread is never inside the
// object while it goes. A concrete driver whose object calls back into it (a tick reading
// the control) must destroy the object in its own destructor, before its own part is gone;
// the base destructors are only the safety net.
#include "VQTypes.h"

class cNetObject;

class cAudioDriver
{
public:
    cAudioDriver();
    // Reports an owned object still alive and destroys it, so no object that points at a
    // dead driver stays in the registry or the tick list.
    virtual ~cAudioDriver();
    cAudioDriver(const cAudioDriver&) = delete;
    cAudioDriver& operator=(const cAudioDriver&) = delete;

    // Unregisters and deletes the owned object; nothing when there is none.
    void DestroyAudioObject();
    cNetObject* GetAudioObject() const { return mAudioObject; }

    // Queues one link with the system builder (datagram 0, no completion callback).
    static void AddLinkCommand(const char* sourcePath, UWORD sourceParameter, const char* destinationPath,
                               UWORD destinationParameter, UBYTE remove, UBYTE sync, bool bidirect);

protected:
    cNetObject* mAudioObject;
};
