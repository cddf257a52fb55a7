#include "cSurfaceMIDIManager.h"

#include "cMasterMIDIStripMatcher.h"

cSurfaceMIDIManager::cSurfaceMIDIManager()
    : cMIDIManager(NAME, nullptr, NUMBER_OF_BASE_PARAMETERS),
      mMIDIStripMatcher(std::make_unique<cMasterMIDIStripMatcher>())
{
}

cSurfaceMIDIManager::~cSurfaceMIDIManager()
{
    Unregister();
    mMIDIStripMatcher.reset();
}

bool cSurfaceMIDIManager::ProcessMessage(UBYTE byte)
{
    mMIDIStripMatcher->ProcessByte(byte);
    return cMIDIManager::ProcessMessage(byte);
}

void cSurfaceMIDIManager::OffNodeMessage(const cVQNetMessage& message)
{
    const UBYTE* data = message.GetDataBuffer();
    for (UWORD i = 0; i < message.GetLength(); ++i)
        mMIDIStripMatcher->ProcessByte(data[i]);
    cMIDIManager::OffNodeMessage(message);
}
