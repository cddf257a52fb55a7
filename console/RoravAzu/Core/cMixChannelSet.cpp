#include "cMixChannelSet.h"

#include "MixerConfigurationSettings.h"
#include "cMixChannel.h"
#include "cNameColourManagerSet.h"
#include "cNetObject.h"
#include "cNonVolatileStorageManager.h"
#include "cParametricEQDriver.h"
#include "cProcessingObjectCatalog.h"
#include "cSystemBuilder.h"
#include "cAudioDriver.h"
#include "cCompressorDriver.h"
#include "cDigitalAttenuatorDriver.h"
#include "cGraphicEQDriver.h"
#include "cInsertDriver.h"
#include "cMixDelayDriver.h"
#include "cSendSourceSelect.h"
#include "cSendSourceSelectDriver.h"
#include "cSideChainSelectDriver.h"

#include <cstring>
#include <unordered_set>

namespace
{
const char* const SELECT_PATTERN = "Send Source Select, %s %02d %s";
const char* const SELECT_PREFIX = "Send Source Select, ";

bool SameText(const char* a, const char* b)
{
    return a == b || (a && b && std::strcmp(a, b) == 0);
}

// FX sends have no mix channel of their own: their selects tell one send from another.
bool SamePosition(const nMixChannelLayout::sPosition& a, const nMixChannelLayout::sPosition& b)
{
    return SameText(a.mKind, b.mKind) && a.mTypeNumber == b.mTypeNumber && SameText(a.mSuffix, b.mSuffix)
           && SameText(a.mSelectorKind, b.mSelectorKind) && a.mSelectorNumber == b.mSelectorNumber
           && SameText(a.mSelectorSuffix, b.mSelectorSuffix);
}
} // namespace

cMixChannelSet::cMixChannelSet(cNonVolatileStorageManager& store, cNameColourManagerSet* names,
                               cFPGAMixProc* frontEnd, cFPGADelayUnit* delayUnit, cChannelMapper* mapper,
                               cInputMixerDriver* inputMixer, const sMixerConfigurationSettings& configuration)
    : mStore(store), mNames(names), mFrontEnd(frontEnd), mDelayUnit(delayUnit), mMapper(mapper),
      mInputMixer(inputMixer), mMark(store.GetNextFreeAddress())
{
    Create(configuration, NUMBER_OF_MIX_CHANNELS);
}

cMixChannelSet::~cMixChannelSet()
{
    Destroy();
}

UBYTE cMixChannelSet::FirstChangedPosition(const sMixerConfigurationSettings& old,
                                           const sMixerConfigurationSettings& now)
{
    const nMixChannelLayout::tLayout before = nMixChannelLayout::Layout(old);
    const nMixChannelLayout::tLayout after = nMixChannelLayout::Layout(now);
    for (UBYTE p = 0; p < NUMBER_OF_MIX_CHANNELS; ++p)
        if (!SamePosition(before[p], after[p]))
            return p;
    return NUMBER_OF_MIX_CHANNELS;
}

void cMixChannelSet::NewMixerConfiguration(const sMixerConfigurationSettings& old,
                                           const sMixerConfigurationSettings& now)
{
    Destroy();
    // Every position takes the same blocks again.
    mStore.SetNextFreeAddress(mMark);
    Create(now, FirstChangedPosition(old, now));
}

void cMixChannelSet::Create(const sMixerConfigurationSettings& configuration, UBYTE firstResetIndex)
{
    const nMixChannelLayout::tLayout layout = nMixChannelLayout::Layout(configuration);
    for (UBYTE p = 0; p < NUMBER_OF_MIX_CHANNELS; ++p)
    {
        const nMixChannelLayout::sPosition& at = layout[p];
        auto makeSelect = [&]() {
            const std::string name = cMixChannel::BlockName(SELECT_PATTERN, at.mSelectorKind, at.mSelectorNumber,
                                                            at.mSelectorSuffix);
            mSelects[p] = std::make_unique<cSendSourceSelectDriver>(name.c_str(), p, mStore, mInputMixer, false);
        };
        if (at.mSelectorKind && at.mSelectorFirst)
            makeSelect();
        cNameColourManager* manager =
            mNames && !at.mRightHalf && at.mStripType != UNUSED_CHANNEL ? mNames->GetManager(at.mStripType) : nullptr;
        mChannels[p] = std::make_unique<cMixChannel>(p, manager, mStore, at.mTypeNumber, at.mKind, mFrontEnd,
                                                     mDelayUnit, mMapper, firstResetIndex, at.mSuffix);
        if (at.mSelectorKind && !at.mSelectorFirst)
            makeSelect();
        for (const char* pattern : cMixChannel::BLOCK_NAME_PATTERNS)
        {
            // "<block>, <kind> Channel": the start that every name of the kind shares.
            std::string prefix = cMixChannel::BlockName(pattern, at.mKind, 0, "");
            prefix.resize(prefix.rfind(" Channel ") + std::strlen(" Channel"));
            mCatalogPrefixes.insert(prefix);
        }
    }
    for (UBYTE row = 0; row < NUMBER_OF_MIX_CHANNELS; ++row)
        if (!mSelects[row])
            mSelects[row] = std::make_unique<cSendSourceSelectDriver>(
                cMixChannel::BlockName(SELECT_PATTERN, "Unused", row, "").c_str(), row, mStore, mInputMixer, true);
    mCatalogPrefixes.insert(SELECT_PREFIX);
    for (const std::string& prefix : mCatalogPrefixes)
        cProcessingObjectCatalog::Add(prefix);
}

void cMixChannelSet::Destroy()
{
    for (const std::string& prefix : mCatalogPrefixes)
        cProcessingObjectCatalog::Remove(prefix);
    mCatalogPrefixes.clear();
    std::unordered_set<std::string> names;
    for (const auto& channel : mChannels)
    {
        if (!channel)
            continue;
        const cAudioDriver* drivers[] = {channel->GetExternalInputTrim(), channel->GetParametricEQ(),
                                         channel->GetGraphicEQ(),         channel->GetCompressor(),
                                         channel->GetCompressorSource(),  channel->GetInsert(),
                                         channel->GetDelay()};
        for (const cAudioDriver* driver : drivers)
            if (driver && driver->GetAudioObject())
                names.insert(driver->GetAudioObject()->GetName());
    }
    for (const auto& select : mSelects)
        if (select && select->GetAudioObject())
            names.insert(select->GetAudioObject()->GetName());
    if (gSystemBuilder && !names.empty())
        gSystemBuilder->RemovePendingLinks(names);
    for (auto& channel : mChannels)
        channel.reset();
    for (auto& select : mSelects)
        select.reset();
}

cSendSourceSelectDriver* cMixChannelSet::GetSendSourceSelect(UBYTE row) const
{
    return row < NUMBER_OF_MIX_CHANNELS ? mSelects[row].get() : nullptr;
}

cMixChannel* cMixChannelSet::GetMixChannel(UBYTE mix) const
{
    return mix < NUMBER_OF_MIX_CHANNELS ? mChannels[mix].get() : nullptr;
}

void cMixChannelSet::NewInputStereoConfiguration()
{
    for (const auto& channel : mChannels)
        if (channel)
            channel->NewInputStereoConfiguration();
}

void cMixChannelSet::RecallFilterChanged(UBYTE mix, const sMixSceneSafeRecallFilter& filter)
{
    if (cMixChannel* channel = GetMixChannel(mix))
        channel->RecallFilterChanged(filter);
}

void cMixChannelSet::AssignInsert(UBYTE mix, bool assigned, bool digital)
{
    if (cMixChannel* channel = GetMixChannel(mix))
        channel->AssignInsert(assigned, digital);
}
