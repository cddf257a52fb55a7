#include "cChannelSelectorManager.h"

#include "DebugTrace.h"
#include "cChannelMapperBase.h"
#include "cKZIdentification.h"
#include "cProcessingObjectCatalog.h"
#include "cSystemBuilder.h"

#include <cstdio>

cChannelSelectorManager::cChannelSelectorManager(const char* prefix, const sChannelSelectorReferences& references,
                                                 const sMixerConfigurationSettings& mixes,
                                                 const sIPStereoConfigurationData& inputs)
    : cNetObject(OBJECT_NAME, 1, false, false), mPrefix(prefix ? prefix : ""), mReferences(references)
{
    cProcessingObjectCatalog::Add(OBJECT_NAME);
    for (UBYTE slot = 0; slot < NUMBER_OF_FIXED_SELECTORS; ++slot)
        CreateSelector(slot, mixes, inputs);
    if (mReferences.mMapper)
        mReferences.mMapper->SetChannelSelectorManager(this);
}

cChannelSelectorManager::~cChannelSelectorManager()
{
    if (mReferences.mMapper)
        mReferences.mMapper->SetChannelSelectorManager(nullptr);
    if (gSystemBuilder)
        gSystemBuilder->RemovePendingLinks({OBJECT_NAME});
    Unregister();
    for (UBYTE slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
        if (mSlots[slot].mSelector)
        {
            mSlots[slot].mSelector.reset();
            cProcessingObjectCatalog::Remove(SelectorName(slot));
        }
    cProcessingObjectCatalog::Remove(OBJECT_NAME);
}

std::string cChannelSelectorManager::SelectorName(UBYTE slot)
{
    char name[64];
    std::snprintf(name, sizeof(name), cChannelSelector::NAME_FORMAT, slot + 1);
    return name;
}

void cChannelSelectorManager::CreateSelector(UBYTE slot, const sMixerConfigurationSettings& mixes,
                                             const sIPStereoConfigurationData& inputs)
{
    const std::string name = SelectorName(slot);
    // Listed before it links, so objects linking to it by name find it built.
    cProcessingObjectCatalog::Add(name);
    mSlots[slot].mSelector =
        std::make_unique<cChannelSelector>(name.c_str(), mPrefix.c_str(), mixes, inputs, mReferences);
}

cChannelSelector* cChannelSelectorManager::GetSelector(UBYTE slot) const
{
    return slot < NUMBER_OF_SLOTS ? mSlots[slot].mSelector.get() : nullptr;
}

UWORD cChannelSelectorManager::GetSlotConnection(UBYTE slot) const
{
    return slot < NUMBER_OF_SLOTS ? mSlots[slot].mConnectionId : INVALID_CONNECTION_ID;
}

UBYTE cChannelSelectorManager::RequestSlot(UWORD connectionId)
{
    UBYTE slot = 0;
    while (slot < NUMBER_OF_SLOTS && mSlots[slot].mConnectionId != INVALID_CONNECTION_ID)
        ++slot;
    if (slot == NUMBER_OF_SLOTS)
        return NO_SLOT;
    if (!mSlots[slot].mSelector)
    {
        // A selector made on request takes the rack's current configurations, which only a
        // process running the rack engine has.
        if (!gKZIdentification)
        {
            DEBUG_ERR("%s - no rack configuration to build selector %d for connection %d", GetName(), slot + 1,
                      connectionId);
            return NO_SLOT;
        }
        CreateSelector(slot, gKZIdentification->GetMixerConfiguration(),
                       gKZIdentification->GetInputStereoConfiguration());
    }
    mSlots[slot].mConnectionId = connectionId;
    return slot;
}

void cChannelSelectorManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod != PARAMETER_BASE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cVQNetMessage answer(1);
    answer.SetDataBufferUBYTE(RequestSlot(connectionId), 0);
    AnswerNewSubscriber(answer, connectionId, handle, destinationMethod);
}

void cChannelSelectorManager::ConnectionTerminated(UWORD connectionId, bool lost)
{
    cNetObject::ConnectionTerminated(connectionId, lost);
    for (sSlot& slot : mSlots)
        if (slot.mConnectionId == connectionId)
            slot.mConnectionId = INVALID_CONNECTION_ID;
}

void cChannelSelectorManager::LinkInputMicPre(UBYTE channel, bool remove)
{
    for (sSlot& slot : mSlots)
        if (slot.mSelector)
            slot.mSelector->LinkInputMicPre(channel, remove ? 1 : 0);
}

void cChannelSelectorManager::LinkExternalInput(UBYTE mix, bool remove)
{
    for (sSlot& slot : mSlots)
        if (slot.mSelector)
            slot.mSelector->LinkExternalInput(mix, remove ? 1 : 0);
}

void cChannelSelectorManager::NewMixerConfigurationPart1(const sMixerConfigurationSettings& configuration)
{
    for (sSlot& slot : mSlots)
        if (slot.mSelector)
            slot.mSelector->NewMixerConfigurationPart1(configuration);
}

void cChannelSelectorManager::NewMixerConfigurationPart2()
{
    for (sSlot& slot : mSlots)
        if (slot.mSelector)
            slot.mSelector->NewMixerConfigurationPart2();
}

void cChannelSelectorManager::NewInputStereoConfiguration(const sIPStereoConfigurationData& configuration)
{
    for (sSlot& slot : mSlots)
        if (slot.mSelector)
            slot.mSelector->NewInputStereoConfiguration(configuration);
}

void cChannelSelectorManager::VorlixDeviceStatusChanging(eVorlixLocation location)
{
    for (sSlot& slot : mSlots)
        if (slot.mSelector)
            slot.mSelector->VorlixDeviceStatusChanging(location);
}

void cChannelSelectorManager::VorlixDeviceStatusChanged(eVorlixLocation location)
{
    for (sSlot& slot : mSlots)
        if (slot.mSelector)
            slot.mSelector->VorlixDeviceStatusChanged(location);
}
