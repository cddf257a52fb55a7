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

cRackSocketSet::cRackSocketSet(cNonVolatileStorageManager& store, ePlace place, cInputDriverBase* inputDriver,
                               cOutputDriverBase* outputDriver)
{
    if (place < 0 || place >= NUMBER_OF_RACK_SOCKET_PLACES)
    {
        DEBUG_ERR("Unknown rack socket place %d", static_cast<int>(place));
        return;
    }
    const sNames& names = NAMES[place];
    if (place == RSP_RORAVAZU)
    {
        for (UWORD i = 0; i < RORAVAZU_ANALOGUE_INPUTS; ++i)
            mAnalogueInputs.push_back(std::make_unique<cAnalogueInput>(store, inputDriver, i,
                                                                       Name(names.mAnalogueInput, i).c_str()));
        mDigitalInputs.push_back(std::make_unique<cDigitalInput>(store, inputDriver, 0, names.mDigitalInput));
    }
    else
    {
        // Each pair of analogue sockets shares one digital input and one digital output.
        for (UWORD i = 0; i < PORT_ANALOGUE_INPUTS; ++i)
        {
            mAnalogueInputs.push_back(std::make_unique<cAnalogueInput>(store, inputDriver, i,
                                                                       Name(names.mAnalogueInput, i).c_str()));
            if (i % 2 != 0)
                continue;
            const UWORD pair = static_cast<UWORD>(i / 2);
            mDigitalInputs.push_back(
                std::make_unique<cDigitalInput>(store, inputDriver, pair, Name(names.mDigitalInput, pair).c_str()));
            mDigitalOutputs.push_back(std::make_unique<cDigitalOutput>(store, outputDriver, pair,
                                                                       Name(names.mDigitalOutput, pair).c_str()));
        }
    }
    AddToCatalog(names.mAnalogueInput);
    AddToCatalog(names.mDigitalInput);
    if (!mDigitalOutputs.empty())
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
