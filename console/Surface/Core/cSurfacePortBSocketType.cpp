#include "cSurfacePortBSocketType.h"

#include "cAudioDriver.h"
#include "cSurfaceEngineInterface.h"

#include <cstdio>

const char* const cSurfacePortBSocketType::NAME_FORMAT = "Surface Port B Plus Socket Type, %02d";
const char* const cSurfacePortBSocketType::RACK_NAME_FORMAT = "Roravazu Port B Plus Socket Type, %02d";

std::string cSurfacePortBSocketType::NameOfSlot(UBYTE slot)
{
    char name[64];
    std::snprintf(name, sizeof(name), NAME_FORMAT, slot + 1);
    return name;
}

cSurfacePortBSocketType::cSurfacePortBSocketType(const char* name, cSurfaceEngineInterface* surface, UBYTE slot)
    : cPortBSocketType(name)
    , mSurface(surface)
    , mSlot(slot)
{
}

cSurfacePortBSocketType::~cSurfacePortBSocketType()
{
    Unregister();
}

void cSurfacePortBSocketType::InputSocketTypeChanging(UBYTE channel)
{
    if (mSurface)
        mSurface->PortBInputSocketTypeChanging(mSlot, channel);
}

void cSurfacePortBSocketType::InputSocketTypeChanged(UBYTE channel)
{
    if (mSurface)
        mSurface->PortBInputSocketTypeChanged(mSlot, channel);
}

void cSurfacePortBSocketType::CreateAssignments(const char* sourceName)
{
    for (UWORD channel = 0; channel < NUMBER_OF_CHANNELS; ++channel)
        cAudioDriver::AddLinkCommand(sourceName, PARAMETER_BASE + channel, GetName(), PARAMETER_BASE + channel, 0, 1,
                                     false);
}
