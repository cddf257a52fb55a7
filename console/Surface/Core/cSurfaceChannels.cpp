#include "cSurfaceChannels.h"

#include "DebugTrace.h"
#include "InputConfigurationSettings.h"
#include "MixerConfigurationSettings.h"
#include "cChannelMapperBase.h"
#include "cRoravAzuDiscoveryObjectBase.h"
#include "cStripInputChannel.h"
#include "cStripMonitorChannel.h"
#include "cStripPendingChannel.h"
#include "cStripUnusedChannel.h"
#include "cSystemBuilder.h"

#include <cstdio>
#include <string>
#include <unordered_set>

namespace
{
// The strip table's groups in order, with their sizes.
struct sTableGroup
{
    eChannelStripType mType;
    UBYTE mSize;
};
const sTableGroup TABLE_GROUPS[] = {
    {INPUT_CHANNEL, 96},        {FX_RETURN_CHANNEL, 16},    {MONO_FX_SEND_CHANNEL, 16}, {STEREO_FX_SEND_CHANNEL, 16},
    {DCA_CHANNEL, 16},          {MONO_GROUP_CHANNEL, 56},   {STEREO_GROUP_CHANNEL, 28}, {MONO_AUX_CHANNEL, 56},
    {STEREO_AUX_CHANNEL, 28},   {MAIN_CHANNEL, 6},          {MONO_MATRIX_CHANNEL, 56},  {STEREO_MATRIX_CHANNEL, 28},
    {MIDI_STRIP, 32},
};
const size_t TABLE_SIZE = 450;

const char* const MIX_NAME_FORMAT = "Surface Strip, Mix Channel %s %02d";

std::string StripName(const char* format, int number)
{
    char name[64];
    std::snprintf(name, sizeof(name), format, number);
    return name;
}
std::string MixStripName(const char* kind, int number)
{
    char name[64];
    std::snprintf(name, sizeof(name), MIX_NAME_FORMAT, kind, number);
    return name;
}
bool IsStereoType(eChannelStripType type)
{
    return type == STEREO_GROUP_CHANNEL || type == STEREO_AUX_CHANNEL || type == STEREO_FX_SEND_CHANNEL ||
           type == STEREO_MATRIX_CHANNEL || type == FX_RETURN_CHANNEL;
}
} // namespace

cSurfaceChannels::cSurfaceChannels(cStripBankInterface* bank, const cRoravAzuDiscoveryObjectBase* rack,
                                   cNonVolatileStorageManager&, UBYTE paflNumber,
                                   const cPortBSocketType* const portB[2], const char*,
                                   cSurfacePermissionSource* permissions)
    : mManager(bank),
      mRack(rack),
      mMapper(nullptr),
      mPortB{portB ? portB[0] : nullptr, portB ? portB[1] : nullptr},
      mPermissions(permissions),
      mTable(TABLE_SIZE, nullptr),
      mSelectedBus(0),
      mPAFLNumber(paflNumber),
      mShowRecallDeferral(false)
{
    mUnusedStrip = std::make_unique<cStripUnusedChannel>(cStripUnusedChannel::OBJECT_NAME, sChannelStripKey(),
                                                         mManager, mRack);
    // The MIDI strips keep their settings in the memory image, in the bank switcher
    // manager's area of the surface image, once their class exists. Their ticks and the
    // DCA strips' come with their classes.
    for (UBYTE i = 0; i < NUMBER_OF_MIDI_STRIPS; ++i)
    {
        const sChannelStripKey key(MIDI_STRIP, i);
        mMIDIStrips.push_back(std::make_unique<cStripPendingChannel>(StripName("Surface Strip, MIDI %02d", i + 1).c_str(),
                                                                     MIDI_PARAMETERS, false, key, mManager, mRack,
                                                                     false, i));
        *Slot(MIDI_STRIP, i) = mMIDIStrips.back().get();
    }
}

cSurfaceChannels::~cSurfaceChannels()
{
    DestroyChannels();
    std::vector<cChannelStripControl*> rest{mUnusedStrip.get()};
    for (auto& strip : mMIDIStrips)
        rest.push_back(strip.get());
    DropPendingLinks(rest);
    for (auto& strip : mMIDIStrips)
        strip.reset();
    mUnusedStrip.reset();
}

cChannelStripControl** cSurfaceChannels::Slot(eChannelStripType type, UBYTE number) const
{
    size_t offset = 0;
    for (const sTableGroup& group : TABLE_GROUPS)
    {
        if (group.mType == type)
            return number < group.mSize ? &mTable[offset + number] : nullptr;
        offset += group.mSize;
    }
    return nullptr;
}

cChannelStripControl* cSurfaceChannels::GetChannel(const sChannelStripKey& key) const
{
    return GetChannel(key.mChannelStripType, key.mChannelStripTypeNumber);
}

cChannelStripControl* cSurfaceChannels::GetChannel(eChannelStripType type, UBYTE number) const
{
    switch (type)
    {
    case UNUSED_CHANNEL:
        return mUnusedStrip.get();
    case MONO_WEDGE_CHANNEL:
        return mMonoWedge;
    case STEREO_IEM_CHANNEL:
        return mStereoIEM;
    default:
        break;
    }
    if (type < UNUSED_CHANNEL || type > MIDI_STRIP)
    {
        DEBUG_ERR("Unknown eChannelStripType 0x%X", static_cast<unsigned>(type));
        return nullptr;
    }
    cChannelStripControl** slot = Slot(type, number);
    return slot ? *slot : nullptr;
}

cStripInputChannel* cSurfaceChannels::GetInputStrip(UBYTE input) const
{
    return static_cast<cStripInputChannel*>(GetChannel(INPUT_CHANNEL, input));
}

template <typename tStrip, typename... tArgs>
tStrip* cSurfaceChannels::Add(eChannelStripType type, UBYTE number, tArgs&&... args)
{
    tStrip* strip = new tStrip(std::forward<tArgs>(args)...);
    *Slot(type, number) = strip;
    return strip;
}

void cSurfaceChannels::CreatePending(eChannelStripType type, UBYTE count, const char* format, const char* kind,
                                     UWORD parameters, bool ticked, bool mix)
{
    const sMixerConfigurationSettings& mixes = mRack ? mRack->GetMixerConfiguration() : sMixerConfigurationSettings();
    for (UBYTE n = 0; n < count; ++n)
    {
        const std::string name = kind ? MixStripName(kind, n + 1) : StripName(format, n + 1);
        UBYTE channel = n;
        if (type == FX_RETURN_CHANNEL)
            channel = static_cast<UBYTE>(2 * n);
        else if (mix)
            channel = mixes.GetBusNumberForMix(type, n);
        cChannelStripControl* strip = Add<cStripPendingChannel>(type, n, name.c_str(), parameters, ticked,
                                                                sChannelStripKey(type, n), mManager, mRack,
                                                                IsStereoType(type), channel);
        if (mix)
            mMixStrips.push_back(strip);
    }
}

void cSurfaceChannels::CreateMains()
{
    const sMixerConfigurationSettings& mixes = mRack->GetMixerConfiguration();
    const bool linked = mixes.mMainStereo;
    std::vector<UBYTE> mains;
    switch (mixes.mMainMixMode)
    {
    case 1:
        mains = linked ? std::vector<UBYTE>{0} : std::vector<UBYTE>{0, 1};
        break;
    case 2:
    case 3:
    case 4:
    case 6:
        mains = linked ? std::vector<UBYTE>{0, 2} : std::vector<UBYTE>{0, 1, 2};
        break;
    case 5:
        mains = linked ? std::vector<UBYTE>{0, 2, 3, 4} : std::vector<UBYTE>{0, 1, 2, 3, 4, 5};
        break;
    default:
        break;
    }
    for (UBYTE n : mains)
    {
        // A linked main strip serves a left and right pair (mains 1 and 2, 5 and 6).
        const bool stereo = linked && (n == 0 || n == 4);
        mMixStrips.push_back(Add<cStripPendingChannel>(MAIN_CHANNEL, n, MixStripName("Main", n + 1).c_str(),
                                                       MAIN_PARAMETERS, false, sChannelStripKey(MAIN_CHANNEL, n),
                                                       mManager, mRack, stereo,
                                                       mixes.GetBusNumberForMix(MAIN_CHANNEL, n)));
    }
}

void cSurfaceChannels::CreateChannels()
{
    if (!mRack)
        return;
    const sMixerConfigurationSettings& mixes = mRack->GetMixerConfiguration();
    const sInputConfigurationSettings& pairs = mRack->GetInputConfiguration();
    for (UBYTE input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        Add<cStripInputChannel>(INPUT_CHANNEL, input, StripName("Surface Strip, Input Channel %02d", input + 1).c_str(),
                                sChannelStripKey(INPUT_CHANNEL, input), mManager, mRack, mMapper, mPortB,
                                mPermissions);
        // One strip stands for a stereo pair: the right input has none.
        if (input % 2 == 0 && pairs.mInputPairIsStereo[input / 2] != 0)
            ++input;
    }
    CreatePending(MONO_FX_SEND_CHANNEL, mixes.mMonoFXSends, "Surface Strip, FX Send Mono Channel %02d", nullptr,
                  AUX_PARAMETERS, false, true);
    CreatePending(STEREO_FX_SEND_CHANNEL, mixes.mStereoFXSends, "Surface Strip, FX Send Stereo Channel %02d", nullptr,
                  AUX_PARAMETERS, false, true);
    CreatePending(FX_RETURN_CHANNEL, NUMBER_OF_FX_RETURNS, "Surface Strip, FX Return Channel %02d", nullptr,
                  FX_RETURN_PARAMETERS, false, false);
    CreatePending(MONO_GROUP_CHANNEL, mixes.mMonoGroups, nullptr, "Mono Group", GROUP_PARAMETERS, false, true);
    CreatePending(STEREO_GROUP_CHANNEL, mixes.mStereoGroups, nullptr, "Stereo Group", GROUP_PARAMETERS, false, true);
    CreatePending(MONO_AUX_CHANNEL, mixes.mMonoAuxes, nullptr, "Mono Aux", AUX_PARAMETERS, false, true);
    CreatePending(STEREO_AUX_CHANNEL, mixes.mStereoAuxes, nullptr, "Stereo Aux", AUX_PARAMETERS, false, true);
    CreateMains();
    CreatePending(MONO_MATRIX_CHANNEL, mixes.mMonoMatrices, nullptr, "Mono Matrix", MATRIX_PARAMETERS, false, true);
    CreatePending(STEREO_MATRIX_CHANNEL, mixes.mStereoMatrices, nullptr, "Stereo Matrix", MATRIX_PARAMETERS, false,
                  true);
    CreatePending(DCA_CHANNEL, NUMBER_OF_DCAS, "Surface Strip, DCA Group %02d", nullptr, DCA_PARAMETERS, false, false);
    mMonoWedge = new cStripMonitorChannel(MixStripName("Mono Wedge", 1).c_str(), sChannelStripKey(MONO_WEDGE_CHANNEL, 0),
                                          mManager, mRack);
    mStereoIEM = new cStripMonitorChannel(MixStripName("Stereo IEM", 1).c_str(), sChannelStripKey(STEREO_IEM_CHANNEL, 0),
                                          mManager, mRack);

    RePopulateAllChannelStripsVector();
    for (cChannelStripControl* strip : mAllStrips)
        strip->SelectMixChannel(mSelectedMix, mSelectedBus);
    LinkPAFLAndPreAmps();
}

void cSurfaceChannels::LinkPAFLAndPreAmps()
{
    for (cChannelStripControl* strip : mAllStrips)
        strip->CreatePAFLAssignments(0, mPAFLNumber);
    // Each input's gain rotary drives its source's preamp or trim from the start: the
    // patch changes later re-link it.
    for (UBYTE input = 0; input < NUMBER_OF_INPUTS; ++input)
        if (cStripInputChannel* strip = GetInputStrip(input))
            strip->LinkInputPreAmp(0);
}

void cSurfaceChannels::RePopulateAllChannelStripsVector()
{
    mAllStrips.clear();
    for (UBYTE input = 0; input < NUMBER_OF_INPUTS; ++input)
        if (cChannelStripControl* strip = *Slot(INPUT_CHANNEL, input))
            mAllStrips.push_back(strip);
    for (UBYTE n = 0; n < NUMBER_OF_FX_RETURNS; ++n)
        if (cChannelStripControl* strip = *Slot(FX_RETURN_CHANNEL, n))
            mAllStrips.push_back(strip);
    for (UBYTE n = 0; n < NUMBER_OF_DCAS; ++n)
        if (cChannelStripControl* strip = *Slot(DCA_CHANNEL, n))
            mAllStrips.push_back(strip);
    mAllStrips.insert(mAllStrips.end(), mMixStrips.begin(), mMixStrips.end());
    for (cChannelStripControl* monitor : {mMonoWedge, mStereoIEM})
        if (monitor)
            mAllStrips.push_back(monitor);
}

void cSurfaceChannels::DropPendingLinks(const std::vector<cChannelStripControl*>& strips)
{
    // A queued link to a strip that is gone would be sought on every tick and hold up
    // every link behind it.
    if (!gSystemBuilder || strips.empty())
        return;
    std::unordered_set<std::string> names;
    for (const cChannelStripControl* strip : strips)
        names.insert(strip->GetName());
    gSystemBuilder->RemovePendingLinks(names);
}

void cSurfaceChannels::DestroyChannels()
{
    DropPendingLinks(mAllStrips);
    for (cChannelStripControl* strip : mAllStrips)
        delete strip;
    mAllStrips.clear();
    mMixStrips.clear();
    mMonoWedge = nullptr;
    mStereoIEM = nullptr;
    // The MIDI strips stay; every other slot held a strip deleted above, so it is cleared
    // by its place in the table, never by reading the strip.
    cChannelStripControl** firstMIDI = Slot(MIDI_STRIP, 0);
    for (cChannelStripControl*& slot : mTable)
        if (&slot < firstMIDI)
            slot = nullptr;
}

void cSurfaceChannels::InitialEnquiryComplete(const cChannelMapperBase* mapper)
{
    mMapper = mapper;
    CreateChannels();
}

void cSurfaceChannels::SelectMixChannel(const sChannelStripKey& mix, UBYTE bus)
{
    mSelectedMix = mix;
    mSelectedBus = bus;
    for (cChannelStripControl* strip : mAllStrips)
        strip->SelectMixChannel(mix, bus);
}

void cSurfaceChannels::NewRotaryMode(UBYTE rotary)
{
    for (cChannelStripControl* strip : mAllStrips)
        strip->NewRotaryMode(rotary);
}

void cSurfaceChannels::ChannelColoursChanged()
{
    for (cChannelStripControl* strip : mAllStrips)
        strip->ChannelColoursChanged();
}

void cSurfaceChannels::PAFLNumberChanged(UBYTE number)
{
    // Each strip has one PAFL parameter per PAFL bus of the configuration: a larger number
    // would link the next channel's.
    const UBYTE buses = mRack ? mRack->GetMixerConfiguration().mStereoPAFLs : 0;
    if (number >= buses && !mShowRecallDeferral)
    {
        DEBUG_ERR("PAFL number %u refused: the configuration has %u PAFL buses", number, buses);
        return;
    }
    if (mShowRecallDeferral || mAllStrips.empty())
    {
        mPAFLNumber = number;
        return;
    }
    for (cChannelStripControl* strip : mAllStrips)
        strip->CreatePAFLAssignments(1, mPAFLNumber);
    mPAFLNumber = number;
    LinkPAFLAndPreAmps();
}

void cSurfaceChannels::NewInputConfiguration()
{
    mShowRecallDeferral = false;
    DestroyChannels();
    CreateChannels();
}

void cSurfaceChannels::NewMixerConfiguration(bool showRecalling)
{
    DestroyChannels();
    if (showRecalling)
        mShowRecallDeferral = true;
    else
        CreateChannels();
}

void cSurfaceChannels::LinkInputPreAmp(UBYTE input, UBYTE remove)
{
    if (cStripInputChannel* strip = input < NUMBER_OF_INPUTS ? GetInputStrip(input) : nullptr)
        strip->LinkInputPreAmp(remove);
}

void cSurfaceChannels::LinkExternalInput(UBYTE, UBYTE)
{
    // The mix strips are still placeholders without external-input links: nothing to take
    // down or make until they exist.
}

void cSurfaceChannels::UpdateInputPreAmps()
{
    for (UBYTE input = 0; input < NUMBER_OF_INPUTS; ++input)
        UpdateInputPreAmp(input);
}

void cSurfaceChannels::UpdateInputPreAmp(UBYTE input)
{
    if (cStripInputChannel* strip = input < NUMBER_OF_INPUTS ? GetInputStrip(input) : nullptr)
        strip->VirtualSoundCheckActiveChanged();
}

void cSurfaceChannels::CreatePortBAssignments(UBYTE slot, UBYTE socket, UBYTE remove)
{
    if (!mMapper || slot > 1)
        return;
    const eAudioSourceType type = slot == 0 ? SOURCE_IO_PORT_1_INPUT : SOURCE_IO_PORT_2_INPUT;
    for (UBYTE input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        const sAudioSource source = mMapper->GetInputChannelSource(input);
        if (source.mSourceType == type && source.mSourceNumber == socket)
            LinkInputPreAmp(input, remove);
    }
    // The mix strips' external inputs follow here once the mix strips exist.
}
