#include "cNameColourManagerSet.h"

#include "MixerConfigurationSettings.h"
#include "NameColourManagerTable.h"
#include "cNameColourManager.h"
#include "cProcessingObjectCatalog.h"

namespace
{
const UBYTE WEDGE_CHANNEL = 0;
const UBYTE IEM_CHANNEL = 1;
const UBYTE LAST_DCA = 15;
} // namespace

cNameColourManagerSet::cNameColourManagerSet(cNonVolatileStorageManager& store) : mMonitor(nullptr)
{
    for (const sNameColourManagerEntry& entry : NAME_COLOUR_MANAGERS)
    {
        mManagers.push_back(std::make_unique<cNameColourManager>(entry.mName, entry.mNumberOfChannels,
                                                                 entry.mDefaultColour, "", store, 1));
        if (entry.mType == UNUSED_CHANNEL)
            mMonitor = mManagers.back().get();
        cProcessingObjectCatalog::Add(entry.mName);
    }
    mMonitor->SetDefaultChannelName(WEDGE_CHANNEL, "Wedge");
    mMonitor->SetDefaultChannelName(IEM_CHANNEL, "IEM");
}

cNameColourManagerSet::~cNameColourManagerSet()
{
    for (const sNameColourManagerEntry& entry : NAME_COLOUR_MANAGERS)
        cProcessingObjectCatalog::Remove(entry.mName);
    while (!mManagers.empty())
        mManagers.pop_back();
}

cNameColourManager* cNameColourManagerSet::GetManager(eChannelStripType type) const
{
    if (type < INPUT_CHANNEL || type > DCA_CHANNEL)
        return nullptr;
    for (int i = 0; i < NUMBER_OF_NAME_COLOUR_MANAGERS; ++i)
        if (NAME_COLOUR_MANAGERS[i].mType == type)
            return mManagers[static_cast<size_t>(i)].get();
    return nullptr;
}

cNameColourManager* cNameColourManagerSet::Find(eChannelStripType type, UBYTE number) const
{
    if (type == DCA_CHANNEL && number > LAST_DCA)
        return nullptr;
    return GetManager(type);
}

const char* cNameColourManagerSet::GetChannelName(eChannelStripType type, UBYTE number,
                                                  const sMixerConfigurationSettings* mixer) const
{
    cNameColourManager* manager = Find(type, number);
    if (!manager)
        return nullptr;
    if (type == MAIN_CHANNEL && mixer && mixer->mMainStereo && (number == 1 || number == 5))
        --number;
    return manager->GetChannelName(number);
}

void cNameColourManagerSet::SetChannelName(eChannelStripType type, UBYTE number, const char* name)
{
    if (cNameColourManager* manager = Find(type, number))
        manager->SetChannelName(number, name);
}

eRGBLEDColours cNameColourManagerSet::GetChannelColour(eChannelStripType type, UBYTE number) const
{
    cNameColourManager* manager = Find(type, number);
    return manager ? static_cast<eRGBLEDColours>(manager->GetChannelColour(number)) : RGB_LED_OFF;
}

void cNameColourManagerSet::SetChannelColour(eChannelStripType type, UBYTE number, UBYTE colour)
{
    if (colour >= NUMBER_OF_RGB_LED_COLOURS)
        return;
    if (cNameColourManager* manager = Find(type, number))
        manager->SetChannelColour(number, colour);
}
