// The processing links of a gang: which objects and parameters are tied for each flag, and
// the mixer copies made when a gang is linked.
#include "cChannelGangingBase.h"

#include "DebugTrace.h"
#include "IntermediateNames.h"
#include "cAudioDriver.h"
#include "cInputMixer.h"
#include "cMixMixer.h"
#include "cProcessingObjectCatalog.h"
#include "cSystemBuilder.h"

#include <string>
#include <vector>

namespace
{
struct sLinkedParameter
{
    UWORD mParameter;
    bool mSync;
};
typedef std::vector<sLinkedParameter> tLinkSet;

void AddRange(tLinkSet& set, int first, int last, bool sync)
{
    for (int parameter = first; parameter <= last; ++parameter)
        set.push_back({static_cast<UWORD>(parameter), sync});
}

const tLinkSet TRIM = {{4096, true}};
const tLinkSet POLARITY = {{4097, true}};
const tLinkSet HIGH_PASS = {{4096, false}, {4099, true}};
const tLinkSet GATE = {{4096, true}, {4097, true}, {4100, true}, {4098, true},
                       {4101, true}, {4099, true}, {4102, true}};
const tLinkSet DELAY = {{4096, true}, {4097, true}};

tLinkSet ParametricEQ(int bands)
{
    tLinkSet set;
    AddRange(set, 4099, 4098 + bands, false);
    set.push_back({4097, true});
    return set;
}

tLinkSet SideChainEQ(int bands)
{
    tLinkSet set;
    AddRange(set, 4100, 4099 + bands, false);
    set.push_back({4099, true});
    return set;
}

tLinkSet Compressor()
{
    tLinkSet set = {{4111, true}};
    AddRange(set, 4096, 4103, true);
    AddRange(set, 4131, 4133, true);
    AddRange(set, 4112, 4130, true);
    set.push_back({4138, false});
    set.push_back({4139, false});
    set.push_back({4137, true});
    return set;
}

tLinkSet GraphicEQ()
{
    tLinkSet set;
    AddRange(set, 4105, 4132, false);
    set.push_back({4096, false});
    set.push_back({4103, false});
    set.push_back({4102, true});
    return set;
}

struct sMixKind
{
    eChannelStripType mType;
    const char* mName;
    bool mStereo;
};
const sMixKind MIX_KINDS[] = {
    {MONO_GROUP_CHANNEL, "Mono Group", false},   {STEREO_GROUP_CHANNEL, "Stereo Group", true},
    {MONO_AUX_CHANNEL, "Mono Aux", false},       {STEREO_AUX_CHANNEL, "Stereo Aux", true},
    {MONO_MATRIX_CHANNEL, "Mono Matrix", false}, {STEREO_MATRIX_CHANNEL, "Stereo Matrix", true},
};

// Queues the set between two objects; nothing when either is not built by this engine or
// there is no builder (a bare registry).
void QueueLinkSet(bool remove, const std::string& first, const std::string& second, const tLinkSet& set)
{
    if (!gSystemBuilder || !cProcessingObjectCatalog::IsBuilt(first) || !cProcessingObjectCatalog::IsBuilt(second))
        return;
    for (const sLinkedParameter& entry : set)
        cAudioDriver::AddLinkCommand(first.c_str(), entry.mParameter, second.c_str(), entry.mParameter,
                                     remove ? 1 : 0, entry.mSync ? 1 : 0, true);
}
} // namespace

bool cChannelGangingBase::IsMixGangMemberUsable(const sChannelGang& gang, UBYTE member) const
{
    return mMixerConfiguration.DoesMixChannelExist(gang.mChannelStripType, member);
}

void cChannelGangingBase::LinkGang(UBYTE gang, bool remove)
{
    if (mPreventLinking || !IsValidGang(gang))
        return;
    const sChannelGang& record = mGangs[gang];
    const bool inputGang = record.mChannelStripType == INPUT_CHANNEL;
    bool haveLeader = false;
    UBYTE leader = 0;
    for (int slot = 0; slot < sChannelGang::NUMBER_OF_MEMBERS; ++slot)
    {
        if (record.IsEmptySlot(slot))
            continue;
        const UBYTE member = record.mMembers[slot];
        // A channel is tied by the first gang that names it only: linked by two gangs, it
        // would close a ring of links round which every change would travel for ever.
        UBYTE owner = 0;
        const bool owned = FindGang(record.mChannelStripType, inputGang ? member % NUMBER_OF_INPUTS : member, inputGang,
                                    owner)
                           && owner == gang;
        const bool usable = owned && (inputGang || IsMixGangMemberUsable(record, member));
        if (!haveLeader)
        {
            if (!usable)
                continue;
            leader = member;
            haveLeader = true;
            continue;
        }
        if (!usable)
            continue;
        // A gang that names its leader again would link the leader's objects to themselves.
        if (inputGang ? member % NUMBER_OF_INPUTS == leader % NUMBER_OF_INPUTS : member == leader)
            continue;
        LinkProcessing(remove, record, leader, member);
        if (remove)
            continue;
        if (inputGang)
            SyncInputSettings(record, leader % NUMBER_OF_INPUTS, member % NUMBER_OF_INPUTS);
        else
            SyncMixSettings(record, leader, member);
    }
}

void cChannelGangingBase::SyncInputSettings(const sChannelGang& gang, UBYTE leader, UBYTE member)
{
    if (!mInputMixer)
        return;
    const sChannelGang::sAttributes& flags = gang.mAttributes;
    if (flags.gangedMainGain)
        mInputMixer->SyncMainGain(leader, member);
    if (flags.gangedMainMute)
        mInputMixer->SyncMainMute(leader, member);
    if (flags.gangedPans)
    {
        mInputMixer->SyncImageControl1(leader, member);
        mInputMixer->SyncImageControl2(leader, member);
        mInputMixer->SyncMainDivergence(leader, member);
        mInputMixer->SyncAuxPans(leader, member);
        mInputMixer->SyncMatrixPans(leader, member);
    }
    if (flags.gangedRouting)
        mInputMixer->SyncMainRouting(leader, member);
}

void cChannelGangingBase::SyncMixSettings(const sChannelGang& gang, UBYTE leader, UBYTE member)
{
    if (!mMixMixer)
        return;
    const UBYTE from = mMixerConfiguration.GetNumberOfMixChannel(gang.mChannelStripType, leader);
    const UBYTE to = mMixerConfiguration.GetNumberOfMixChannel(gang.mChannelStripType, member);
    if (from >= cMixMixer::NUMBER_OF_MIXES || to >= cMixMixer::NUMBER_OF_MIXES)
        return;
    const sChannelGang::sAttributes& flags = gang.mAttributes;
    if (flags.gangedMainGain)
        mMixMixer->SyncMainGain(from, to);
    if (flags.gangedMainMute)
        mMixMixer->SyncMainMute(from, to);
    // The pans are copied by the pan law's own synchronisation, which is still to come.
    const bool matrix =
        gang.mChannelStripType == MONO_MATRIX_CHANNEL || gang.mChannelStripType == STEREO_MATRIX_CHANNEL;
    if (flags.gangedRouting)
    {
        mMixMixer->SyncMainRouting(from, to);
        if (!matrix)
            mMixMixer->SyncMatrix(from, to);
    }
}

void cChannelGangingBase::LinkProcessing(bool remove, const sChannelGang& gang, UBYTE leader, UBYTE member)
{
    static const char* const LEFT = "Left";
    static const char* const NONE = "";
    switch (gang.mChannelStripType)
    {
    case INPUT_CHANNEL:
        LinkInputProcessing(remove, gang, leader % NUMBER_OF_INPUTS, member % NUMBER_OF_INPUTS);
        return;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        for (const sMixKind& kind : MIX_KINDS)
            if (kind.mType == gang.mChannelStripType)
            {
                // Stereo mixes are tied through their left-side objects only.
                const char* side = kind.mStereo ? LEFT : NONE;
                LinkMixProcessing(remove, gang, leader, member, kind.mName, side, side);
            }
        return;
    case MAIN_CHANNEL:
    {
        if (mMixerConfiguration.mMainMixMode == nMixerConfig::NONE)
            return;
        if (!mMixerConfiguration.mMainStereo)
        {
            LinkMixProcessing(remove, gang, leader, member, "Main", NONE, NONE);
            return;
        }
        // A combined stereo main is tied through its left-hand positions only.
        auto rightHand = [](UBYTE position) { return position == 1 || position == 5; };
        auto side = [](UBYTE position) { return position == 0 || position == 4 ? LEFT : NONE; };
        if (rightHand(leader) || rightHand(member))
            return;
        LinkMixProcessing(remove, gang, leader, member, "Main", side(leader), side(member));
        return;
    }
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        DEBUG_ERR("Unknown mChannelStripType = %d", static_cast<int>(gang.mChannelStripType));
        return;
    case UNUSED_CHANNEL:
    case FX_RETURN_CHANNEL:
    case DCA_CHANNEL:
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL:
        DEBUG_ERR("Channel type cannot be ganged mChannelStripType = %d", static_cast<int>(gang.mChannelStripType));
        return;
    default:
        DEBUG_ERR("Unknown mChannelStripType = %d", static_cast<int>(gang.mChannelStripType));
        return;
    }
}

void cChannelGangingBase::LinkInputProcessing(bool remove, const sChannelGang& gang, UBYTE a, UBYTE b)
{
    using nIntermediateNames::Numbered;
    auto link = [&](const char* pattern, const tLinkSet& set) {
        QueueLinkSet(remove, Numbered(pattern, a + 1), Numbered(pattern, b + 1), set);
    };
    const sChannelGang::sAttributes& flags = gang.mAttributes;
    if (flags.gangedGainTrim)
        link(INPUT_ATTENUATOR_OBJECT, TRIM);
    if (flags.gangedPolarity)
        link(INPUT_ATTENUATOR_OBJECT, POLARITY);
    if (flags.gangedFilter)
    {
        link(INPUT_INTERMEDIATE_NAMES[IIK_HIGH_PASS].mLinked, HIGH_PASS);
        link(INPUT_INTERMEDIATE_NAMES[IIK_LOW_PASS].mLinked, ParametricEQ(1));
    }
    if (flags.gangedGate)
    {
        link(INPUT_INTERMEDIATE_NAMES[IIK_GATE_SIDE_CHAIN_FILTER].mLinked, SideChainEQ(2));
        link(INPUT_INTERMEDIATE_NAMES[IIK_GATE].mLinked, GATE);
    }
    if (flags.gangedPEQ)
        link(INPUT_INTERMEDIATE_NAMES[IIK_PARAMETRIC_EQ].mLinked, ParametricEQ(4));
    if (flags.gangedCompressor)
        link(INPUT_INTERMEDIATE_NAMES[IIK_COMPRESSOR].mLinked, Compressor());
    if (flags.gangedDelay)
        link(INPUT_INTERMEDIATE_NAMES[IIK_DELAY].mLinked, DELAY);
}

void cChannelGangingBase::LinkMixProcessing(bool remove, const sChannelGang& gang, UBYTE a, UBYTE b, const char* kind,
                                            const char* sideA, const char* sideB)
{
    using nIntermediateNames::MixNumbered;
    auto link = [&](const char* pattern, const tLinkSet& set) {
        QueueLinkSet(remove, MixNumbered(pattern, kind, a + 1, sideA), MixNumbered(pattern, kind, b + 1, sideB), set);
    };
    const sChannelGang::sAttributes& flags = gang.mAttributes;
    if (flags.gangedGainTrim)
        link(MIX_ATTENUATOR_OBJECT, TRIM);
    if (flags.gangedPolarity)
        link(MIX_ATTENUATOR_OBJECT, POLARITY);
    if (flags.gangedPEQ)
        link(MIX_INTERMEDIATE_NAMES[MIK_PARAMETRIC_EQ].mLinked, ParametricEQ(4));
    if (flags.gangedCompressor)
        link(MIX_INTERMEDIATE_NAMES[MIK_COMPRESSOR].mLinked, Compressor());
    if (flags.gangedGEQ)
        link(MIX_INTERMEDIATE_NAMES[MIK_GRAPHIC_EQ].mLinked, GraphicEQ());
    if (flags.gangedDelay)
        link(MIX_INTERMEDIATE_NAMES[MIK_DELAY].mLinked, DELAY);
}
