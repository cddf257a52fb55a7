#pragma once
// The surface's copy of the socket types of one port-B slot: linked one way and
// synchronised from the rack's object, it tells the surface engine before and after a
// socket changes type so the strips showing that channel rebuild their links.
//
// Thread rules: message thread only.
#include "cPortBSocketType.h"

#include <string>

class cSurfaceEngineInterface;

class cSurfacePortBSocketType : public cPortBSocketType
{
public:
    // "Surface Port B Plus Socket Type, %02d" of the slot number (slot index + 1).
    static const char* const NAME_FORMAT;
    static const char* const RACK_NAME_FORMAT;
    // The surface's object name for a slot index (0 or 1).
    static std::string NameOfSlot(UBYTE slot);

    cSurfacePortBSocketType(const char* name, cSurfaceEngineInterface* surface, UBYTE slot);
    ~cSurfacePortBSocketType() override;

    void InputSocketTypeChanging(UBYTE channel) override;
    void InputSocketTypeChanged(UBYTE channel) override;

    // One synchronised link per socket from the rack's object of the same slot.
    void CreateAssignments(const char* sourceName);
    UBYTE GetSlot() const { return mSlot; }

private:
    cSurfaceEngineInterface* mSurface;
    UBYTE mSlot;
};
