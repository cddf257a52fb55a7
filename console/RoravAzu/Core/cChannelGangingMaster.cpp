#include "cChannelGangingMaster.h"

#include "DebugTrace.h"
#include "cNonVolatileStorageManager.h"

namespace
{
// The start sentinel sits in a 4-byte head so that the gangs (32-bit strip types) stay
// aligned inside the image.
const size_t HEAD_SIZE = 4;
} // namespace

cChannelGangingMaster::cChannelGangingMaster(cNonVolatileStorageManager& store,
                                             const sMixerConfigurationSettings& mixerConfiguration,
                                             const sIPStereoConfigurationData& inputConfiguration)
    : cChannelGangingBase(mixerConfiguration, inputConfiguration)
{
    const size_t gangsSize = sizeof(sChannelGang) * NUMBER_OF_GANGS;
    UBYTE* block = store.AllocateBBSRAM(HEAD_SIZE + gangsSize + sizeof(UWORD));
    if (!block)
    {
        DEBUG_ERR("%s - no memory-image block; gangs are not kept", GetName());
        mFallbackGangs.resize(NUMBER_OF_GANGS);
        ResetGangs(mFallbackGangs.data());
        SetGangStorage(mFallbackGangs.data());
        return;
    }
    UWORD* start = reinterpret_cast<UWORD*>(block);
    sChannelGang* gangs = reinterpret_cast<sChannelGang*>(block + HEAD_SIZE);
    UWORD* end = reinterpret_cast<UWORD*>(block + HEAD_SIZE + gangsSize);
    if (!store.AreSentinelsCorrect(start, START_SENTINEL, end, END_SENTINEL, GetName()))
    {
        ResetGangs(gangs);
        *start = START_SENTINEL;
        *end = END_SENTINEL;
    }
    else
    {
        for (int gang = 0; gang < NUMBER_OF_GANGS; ++gang)
            if (const int changed = gangs[gang].NormaliseKeptValues())
                DEBUG_ERR("%s - gang %d's kept record held %d invalid flag or type values; they were made valid",
                          GetName(), gang, changed);
    }
    SetGangStorage(gangs);
}

cChannelGangingMaster::~cChannelGangingMaster() = default;
