#include "cChannelIntermediates.h"

#include "cProcessingObjectCatalog.h"

#include "DebugTrace.h"
#include "Syscall.h"
#include "cAudioDriver.h"
#include "cCompressorIntermediate.h"
#include "cDelayIntermediate.h"
#include "cGateIntermediate.h"
#include "cGraphicEqIntermediate.h"
#include "cHighPassFilterIntermediate.h"
#include "cInsertIntermediate.h"
#include "cParametricEQIntermediate.h"
#include "cPreampModelIntermediate.h"
#include "cSideChainPEQIntermediate.h"
#include "cSideChainSelectIntermediate.h"
#include "cStereoImageIntermediate.h"
#include "cSystemBuilder.h"
#include "cVirtualSoundCheckIntermediate.h"

#include <string>
#include <unordered_set>

using nIntermediateNames::MixNumbered;
using nIntermediateNames::Numbered;

namespace
{
const UBYTE CHANNEL_EQ_BANDS = 4;
const UBYTE LOW_PASS_BANDS = 1;
const UBYTE GATE_SIDE_CHAIN_BANDS = 2;
const UBYTE TALKBACK_HPF_BANDS = 1;
// Attenuation, phase, mute and gain tracking: the right leg takes each of them.
const UWORD ATTENUATOR_FIRST_PARAMETER = 4096;
const UWORD ATTENUATOR_LAST_PARAMETER = 4099;
const UWORD PROCESSING_ORDER_PARAMETER = 4096;

const char* SideOf(bool stereo, bool right)
{
    if (!stereo)
        return "";
    return right ? "Right" : "Left";
}
} // namespace

cChannelIntermediates::cChannelIntermediates() = default;

cChannelIntermediates::~cChannelIntermediates()
{
    DestroyInputIntermediates();
    DestroyMixIntermediates();
    DestroyFXReturnPEQIntermediate();
    DestroyTalkbackHPFIntermediate();
    // The engine's processing objects go with it; leg links still waiting for them could
    // never be made and would hold up every later command.
    if (gSystemBuilder)
        gSystemBuilder->RemovePendingLinks(mLegLinkEnds);
}

void cChannelIntermediates::ReportMissingBuilder()
{
    if (!gSystemBuilder)
        DEBUG_ERR("No system builder: the channel intermediates stay unlinked");
}

void cChannelIntermediates::QueueLegLink(const std::string& left, const std::string& right, UWORD parameter,
                                         UBYTE remove)
{
    if (!gSystemBuilder)
        return;
    // Both ends are processing objects; a link to one the engine does not build would only wait.
    if (!cProcessingObjectCatalog::IsBuilt(left) || !cProcessingObjectCatalog::IsBuilt(right))
        return;
    mLegLinkEnds.insert(left);
    mLegLinkEnds.insert(right);
    // Synchronised, so the right leg takes the left leg's value when the link is made.
    cAudioDriver::AddLinkCommand(left.c_str(), parameter, right.c_str(), parameter, remove, cIntermediate::LINK_SYNC,
                                 false);
}

void cChannelIntermediates::Destroy(const std::vector<std::unique_ptr<cIntermediate>*>& owners)
{
    std::unordered_set<std::string> names;
    for (std::unique_ptr<cIntermediate>* slot : owners)
        if (*slot)
            names.insert((*slot)->GetName());
    if (names.empty())
        return;
    if (gSystemBuilder)
        gSystemBuilder->RemovePendingLinks(names);
    cSyscallPollLocker lock;
    for (std::unique_ptr<cIntermediate>* slot : owners)
        slot->reset();
}

void cChannelIntermediates::CreateInputIntermediate(eInputIntermediateKind kind, UBYTE n, bool stereo)
{
    const sIntermediateNames& names = INPUT_INTERMEDIATE_NAMES[kind];
    const std::string name = Numbered(names.mIntermediate, n + 1);
    std::string first;
    std::string second;
    if (names.mLinked)
    {
        first = Numbered(names.mLinked, n + 1);
        if (stereo)
            second = Numbered(names.mLinked, n + 2);
    }
    const char* a = first.c_str();
    const char* b = second.c_str();
    std::unique_ptr<cIntermediate> object;
    switch (kind)
    {
    case IIK_VIRTUAL_SOUND_CHECK: object.reset(new cVirtualSoundCheckIntermediate(name.c_str(), n, stereo)); break;
    case IIK_STEREO_IMAGE: object.reset(new cStereoImageIntermediate(name.c_str(), n)); break;
    case IIK_PREAMP_MODEL: object.reset(new cPreampModelIntermediate(name.c_str(), a, b)); break;
    case IIK_HIGH_PASS: object.reset(new cHighPassFilterIntermediate(name.c_str(), a, b)); break;
    case IIK_LOW_PASS: object.reset(new cParametricEQIntermediate(name.c_str(), LOW_PASS_BANDS, a, b)); break;
    case IIK_GATE_SIDE_CHAIN_FILTER:
        object.reset(new cSideChainPEQIntermediate(name.c_str(), GATE_SIDE_CHAIN_BANDS, a, b));
        break;
    case IIK_GATE: object.reset(new cGateIntermediate(name.c_str(), a, b)); break;
    case IIK_GATE_SIDE_CHAIN_SOURCE:
    case IIK_COMPRESSOR_SIDE_CHAIN_SOURCE: object.reset(new cSideChainSelectIntermediate(name.c_str(), a, b)); break;
    case IIK_PARAMETRIC_EQ: object.reset(new cParametricEQIntermediate(name.c_str(), CHANNEL_EQ_BANDS, a, b)); break;
    case IIK_COMPRESSOR: object.reset(new cCompressorIntermediate(name.c_str(), a, b)); break;
    case IIK_INSERT_1:
    case IIK_INSERT_2: object.reset(new cInsertIntermediate(name.c_str(), a, b)); break;
    case IIK_DELAY: object.reset(new cDelayIntermediate(name.c_str(), a, b)); break;
    default: DEBUG_ERR("Unknown input intermediate kind %d", static_cast<int>(kind)); return;
    }
    mInput[kind][n] = std::move(object);
}

void cChannelIntermediates::CreateMonoInputIntermediates(UBYTE n)
{
    if (n >= NUMBER_OF_INPUTS)
    {
        DEBUG_ERR("No input %d", n);
        return;
    }
    for (eInputIntermediateKind kind : MONO_INPUT_ORDER)
        CreateInputIntermediate(kind, n, false);
}

void cChannelIntermediates::CreateStereoInputIntermediates(UBYTE n)
{
    // The pair needs a right leg.
    if (n + 1 >= NUMBER_OF_INPUTS)
    {
        DEBUG_ERR("No input pair at %d", n);
        return;
    }
    for (eInputIntermediateKind kind : STEREO_INPUT_ORDER)
        CreateInputIntermediate(kind, n, true);
}

void cChannelIntermediates::CreateInputIntermediates(const sIPStereoConfigurationData& configuration)
{
    ReportMissingBuilder();
    // A mono input moves on by one and a pair by two from 0, so only even inputs start a pair.
    int n = 0;
    while (n < NUMBER_OF_INPUTS)
    {
        const UBYTE input = static_cast<UBYTE>(n);
        if (configuration.mInputPairIsStereo[n / 2] == 0)
        {
            CreateMonoInputIntermediates(input);
            ++n;
            continue;
        }
        LinkInputDattens(input, 0);
        LinkProcessingOrderingSelects(input, 0);
        CreateStereoInputIntermediates(input);
        n += 2;
    }
}

void cChannelIntermediates::DestroyInputIntermediates()
{
    std::vector<std::unique_ptr<cIntermediate>*> owners;
    for (tInputArray& array : mInput)
        for (std::unique_ptr<cIntermediate>& slot : array)
            owners.push_back(&slot);
    Destroy(owners);
}

void cChannelIntermediates::LinkInputDattens(UBYTE n, UBYTE remove)
{
    if (n + 1 >= NUMBER_OF_INPUTS)
        return;
    const std::string left = Numbered(INPUT_ATTENUATOR_OBJECT, n + 1);
    const std::string right = Numbered(INPUT_ATTENUATOR_OBJECT, n + 2);
    for (UWORD parameter = ATTENUATOR_FIRST_PARAMETER; parameter <= ATTENUATOR_LAST_PARAMETER; ++parameter)
        QueueLegLink(left, right, parameter, remove);
}

void cChannelIntermediates::LinkProcessingOrderingSelects(UBYTE n, UBYTE remove)
{
    if (n + 1 >= NUMBER_OF_INPUTS)
        return;
    QueueLegLink(Numbered(INPUT_PROCESSING_ORDER_OBJECT, n + 1), Numbered(INPUT_PROCESSING_ORDER_OBJECT, n + 2),
                 PROCESSING_ORDER_PARAMETER, remove);
}

void cChannelIntermediates::RemoveInputLegLinks(const sIPStereoConfigurationData& configuration)
{
    for (int pair = 0; pair < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS; ++pair)
    {
        if (configuration.mInputPairIsStereo[pair] == 0)
            continue;
        LinkInputDattens(static_cast<UBYTE>(2 * pair), LINK_REMOVE);
        LinkProcessingOrderingSelects(static_cast<UBYTE>(2 * pair), LINK_REMOVE);
    }
}

void cChannelIntermediates::CreateMixIntermediatesForMixType(UBYTE m, bool stereo, UBYTE t, const char* type)
{
    if (m >= NUMBER_OF_MIXES || (stereo && m + 1 >= NUMBER_OF_MIXES))
    {
        DEBUG_ERR("No mix number %d for %s %d", m, type, t);
        return;
    }
    for (int kind = 0; kind < NUMBER_OF_MIX_INTERMEDIATE_KINDS; ++kind)
    {
        const sIntermediateNames& names = MIX_INTERMEDIATE_NAMES[kind];
        const std::string name = Numbered(names.mIntermediate, m + 1);
        const std::string first = MixNumbered(names.mLinked, type, t + 1, SideOf(stereo, false));
        const std::string second = stereo ? MixNumbered(names.mLinked, type, t + 1, SideOf(stereo, true)) : "";
        const char* a = first.c_str();
        const char* b = second.c_str();
        cIntermediate* object = nullptr;
        switch (kind)
        {
        case MIK_PARAMETRIC_EQ: object = new cParametricEQIntermediate(name.c_str(), CHANNEL_EQ_BANDS, a, b); break;
        case MIK_GRAPHIC_EQ: object = new cGraphicEqIntermediate(name.c_str(), a, b); break;
        case MIK_COMPRESSOR: object = new cCompressorIntermediate(name.c_str(), a, b); break;
        case MIK_COMPRESSOR_SIDE_CHAIN_SOURCE: object = new cSideChainSelectIntermediate(name.c_str(), a, b); break;
        case MIK_INSERT: object = new cInsertIntermediate(name.c_str(), a, b); break;
        default: object = new cDelayIntermediate(name.c_str(), a, b); break;
        }
        mMix[static_cast<size_t>(kind)][m].reset(object);
    }
}

void cChannelIntermediates::LinkMixDattens(UBYTE t, const char* type)
{
    const std::string left = MixNumbered(MIX_ATTENUATOR_OBJECT, type, t + 1, "Left");
    const std::string right = MixNumbered(MIX_ATTENUATOR_OBJECT, type, t + 1, "Right");
    for (UWORD parameter = ATTENUATOR_FIRST_PARAMETER; parameter <= ATTENUATOR_LAST_PARAMETER; ++parameter)
        QueueLegLink(left, right, parameter, 0);
}

void cChannelIntermediates::CreateMonoBlock(UBYTE count, const char* type, int& g)
{
    for (int t = 0; t < count && g < NUMBER_OF_MIXES; ++t, ++g)
        CreateMixIntermediatesForMixType(static_cast<UBYTE>(g), false, static_cast<UBYTE>(t), type);
}

void cChannelIntermediates::CreateStereoBlock(UBYTE count, const char* type, int& g)
{
    for (int t = 0; t < count && g + 1 < NUMBER_OF_MIXES; ++t, g += 2)
    {
        CreateMixIntermediatesForMixType(static_cast<UBYTE>(g), true, static_cast<UBYTE>(t), type);
        LinkMixDattens(static_cast<UBYTE>(t), type);
    }
}

void cChannelIntermediates::CreateMainIntermediates(const sMixerConfigurationSettings& configuration, int& g)
{
    const char* const type = "Main";
    const UBYTE mode = configuration.mMainMixMode;
    // Modes outside 1 to 6 give the record no main channels.
    if (mode < nMixerConfig::LR || mode > nMixerConfig::LCR_PLUS)
        return;
    auto pair = [&](UBYTE t, int at) {
        if (configuration.mMainStereo)
        {
            CreateMixIntermediatesForMixType(static_cast<UBYTE>(at), true, t, type);
            LinkMixDattens(t, type);
        }
        else
        {
            CreateMixIntermediatesForMixType(static_cast<UBYTE>(at), false, t, type);
            CreateMixIntermediatesForMixType(static_cast<UBYTE>(at + 1), false, static_cast<UBYTE>(t + 1), type);
        }
    };
    pair(0, g);
    if (mode == nMixerConfig::LR)
    {
        g += 2;
        return;
    }
    CreateMixIntermediatesForMixType(static_cast<UBYTE>(g + 2), false, 2, type);
    CreateMixIntermediatesForMixType(static_cast<UBYTE>(g + 3), false, 3, type);
    if (mode != nMixerConfig::SURR_5P1)
    {
        g += 4;
        return;
    }
    pair(4, g + 4);
    g += 6;
}

void cChannelIntermediates::CreateMixIntermediates(const sMixerConfigurationSettings& c)
{
    ReportMissingBuilder();
    int g = 0;
    CreateMonoBlock(c.mMonoGroups, "Mono Group", g);
    CreateStereoBlock(c.mStereoGroups, "Stereo Group", g);
    g += c.mMonoFXSends; // FX sends have no mix intermediates
    CreateMonoBlock(c.mMonoAuxes, "Mono Aux", g);
    g += 2 * c.mStereoFXSends;
    CreateStereoBlock(c.mStereoAuxes, "Stereo Aux", g);
    CreateMainIntermediates(c, g);
    CreateStereoBlock(c.mStereoPAFLs, "PAFL", g);
    CreateMonoBlock(c.mMonoMatrices, "Mono Matrix", g);
    CreateStereoBlock(c.mStereoMatrices, "Stereo Matrix", g);
}

void cChannelIntermediates::DestroyMixIntermediates()
{
    std::vector<std::unique_ptr<cIntermediate>*> owners;
    for (tMixArray& array : mMix)
        for (std::unique_ptr<cIntermediate>& slot : array)
            owners.push_back(&slot);
    Destroy(owners);
}

void cChannelIntermediates::CreateFXReturnPEQIntermediate()
{
    for (int r = 0; r < NUMBER_OF_FX_RETURNS; ++r)
        mFXReturn[static_cast<size_t>(r)].reset(new cParametricEQIntermediate(
            Numbered(FX_RETURN_PEQ_INTERMEDIATE, r + 1).c_str(), CHANNEL_EQ_BANDS,
            Numbered(FX_RETURN_PEQ_OBJECT, r + 1).c_str(), nullptr));
}

void cChannelIntermediates::DestroyFXReturnPEQIntermediate()
{
    std::vector<std::unique_ptr<cIntermediate>*> owners;
    for (std::unique_ptr<cIntermediate>& slot : mFXReturn)
        owners.push_back(&slot);
    Destroy(owners);
}

void cChannelIntermediates::CreateTalkbackHPFIntermediate()
{
    mTalkback.reset(new cParametricEQIntermediate(TALKBACK_HPF_INTERMEDIATE, TALKBACK_HPF_BANDS, TALKBACK_HPF_OBJECT,
                                                  nullptr));
}

void cChannelIntermediates::DestroyTalkbackHPFIntermediate()
{
    Destroy({&mTalkback});
}

cIntermediate* cChannelIntermediates::GetInputIntermediate(eInputIntermediateKind kind, UBYTE n) const
{
    if (kind < 0 || kind >= NUMBER_OF_INPUT_INTERMEDIATE_KINDS || n >= NUMBER_OF_INPUTS)
        return nullptr;
    return mInput[kind][n].get();
}

cIntermediate* cChannelIntermediates::GetMixIntermediate(eMixIntermediateKind kind, UBYTE m) const
{
    if (kind < 0 || kind >= NUMBER_OF_MIX_INTERMEDIATE_KINDS || m >= NUMBER_OF_MIXES)
        return nullptr;
    return mMix[kind][m].get();
}

cIntermediate* cChannelIntermediates::GetFXReturnIntermediate(UBYTE r) const
{
    return r < NUMBER_OF_FX_RETURNS ? mFXReturn[r].get() : nullptr;
}

int cChannelIntermediates::CountInputIntermediates() const
{
    int count = 0;
    for (const tInputArray& array : mInput)
        for (const std::unique_ptr<cIntermediate>& slot : array)
            count += slot ? 1 : 0;
    return count;
}

int cChannelIntermediates::CountMixIntermediates() const
{
    int count = 0;
    for (const tMixArray& array : mMix)
        for (const std::unique_ptr<cIntermediate>& slot : array)
            count += slot ? 1 : 0;
    return count;
}
