#include "cRackSocketSet.h"

#include "DebugTrace.h"
#include "cAnalogueInput.h"
#include "cDigitalInput.h"
#include "cDigitalOutput.h"
#include "cProcessingObjectCatalog.h"

#include <cstdio>
#include <cstring>

// Other units build the same strings to link, irregular spelling included.
const cRackSocketSet::sNames cRackSocketSet::NAMES[NUMBER_OF_RACK_SOCKET_PLACES] = {
    {"RoravAzu Analogue Input, Number %02d", "RoravAzu Digital Input", nullptr},
    {"RoravAzu WJ Analogue Input, Number %02d", "RoravAzu WJ Digital Input, Number %02d",
     "RoravAzu WJ Digital Output, Number %02d"},
    {"RoravAzu Port B Analogue Input, Slot 1, Number %02d", "RoravAzu Port B Digital Input, Slot 1, Number %02d",
     "RoravAzu port B Digital Output, Slot 1, Number %02d"},
    {"RoravAzu Port B Analogue Input, Slot 2 Number %02d", "RoravAzu Port B Digital Input, Slot 2, Number %02d",
     "RoravAzu port B Digital Output, Slot 2, Number %02d"},
};

std::string cRackSocketSet::Name(const char* format, UWORD index)
{
    if (!std::strstr(format, "%02d"))
        return format;
    char name[64];
    std::snprintf(name, sizeof(name), format, index + 1);
    return name;
}

const cRackSocketSet::sNames& cRackSocketSet::PlaceNames(ePlace place)
{
    if (place >= 0 && place < NUMBER_OF_RACK_SOCKET_PLACES)
        return NAMES[place];
    DEBUG_ERR("Unknown rack socket place %d", static_cast<int>(place));
    static const sNames NONE = {nullptr, nullptr, nullptr};
    return NONE;
}

UWORD cRackSocketSet::PlaceAnalogueInputs(ePlace place)
{
    return place == RSP_RORAVAZU ? RORAVAZU_ANALOGUE_INPUTS : PORT_ANALOGUE_INPUTS;
}

cRackSocketSet::cRackSocketSet(cNonVolatileStorageManager& store, ePlace place, cInputDriverBase* inputDriver,
                               cOutputDriverBase* outputDriver)
    : cRackSocketSet(store, PlaceNames(place), PlaceAnalogueInputs(place), inputDriver, outputDriver)
{
}

cRackSocketSet::cRackSocketSet(cNonVolatileStorageManager& store, const sNames& names, UWORD analogueInputs,
                               cInputDriverBase* inputDriver, cOutputDriverBase* outputDriver)
{
    if (!names.mAnalogueInput || !names.mDigitalInput)
    {
        DEBUG_ERR("Rack socket set without names");
        return;
    }
    const bool paired = names.mDigitalOutput != nullptr;
    // The order is the memory-image layout.
    for (UWORD i = 0; i < analogueInputs; ++i)
    {
        mAnalogueInputs.push_back(
            std::make_unique<cAnalogueInput>(store, inputDriver, i, Name(names.mAnalogueInput, i).c_str()));
        if (!paired || i % 2 != 0)
            continue;
        const UWORD pair = static_cast<UWORD>(i / 2);
        mDigitalInputs.push_back(
            std::make_unique<cDigitalInput>(store, inputDriver, pair, Name(names.mDigitalInput, pair).c_str()));
        mDigitalOutputs.push_back(
            std::make_unique<cDigitalOutput>(store, outputDriver, pair, Name(names.mDigitalOutput, pair).c_str()));
    }
    if (!paired)
        mDigitalInputs.push_back(
            std::make_unique<cDigitalInput>(store, inputDriver, 0, Name(names.mDigitalInput, 0).c_str()));
    AddToCatalog(names.mAnalogueInput);
    AddToCatalog(names.mDigitalInput);
    if (paired)
        AddToCatalog(names.mDigitalOutput);
}

cRackSocketSet::~cRackSocketSet()
{
    for (const std::string& prefix : mCatalogPrefixes)
        cProcessingObjectCatalog::Remove(prefix);
}

void cRackSocketSet::AddToCatalog(const char* format)
{
    // The fixed start of the names: up to the number, or the whole name without one.
    const char* number = std::strstr(format, "%02d");
    const std::string prefix = number ? std::string(format, number) : std::string(format);
    cProcessingObjectCatalog::Add(prefix);
    mCatalogPrefixes.push_back(prefix);
}

cAnalogueInput* cRackSocketSet::GetAnalogueInput(UWORD index) const
{
    if (index < mAnalogueInputs.size())
        return mAnalogueInputs[index].get();
    DEBUG_ERR("Invalid Port Number %d", index);
    return nullptr;
}

cDigitalInput* cRackSocketSet::GetDigitalInput(UWORD index) const
{
    if (index < mDigitalInputs.size())
        return mDigitalInputs[index].get();
    DEBUG_ERR("Invalid digital input %d", index);
    return nullptr;
}

cDigitalOutput* cRackSocketSet::GetDigitalOutput(UWORD index) const
{
    if (index < mDigitalOutputs.size())
        return mDigitalOutputs[index].get();
    DEBUG_ERR("Invalid digital output %d", index);
    return nullptr;
}

void cRackSocketSet::SetHardwareOffline(bool offline)
{
    for (const auto& input : mAnalogueInputs)
        input->SetOffline(offline);
}
