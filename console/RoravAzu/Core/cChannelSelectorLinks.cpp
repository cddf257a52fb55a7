// The selector's links: every channel parameter to the processing object or socket that
// owns it, remade as configurations, patches and expanders change.
#include "cChannelSelector.h"

#include "DebugTrace.h"
#include "cChannelMapperBase.h"
#include "cProcessingObjectCatalog.h"
#include "cSystemBuilder.h"

#include <cstdio>

using namespace nChannelSelectorMap;

namespace
{
const UBYTE SYNC = 255;
const UWORD SOCKET_GAIN = 4097;
const UWORD SOCKET_PHANTOM_POWER = 4099;
const UWORD SOCKET_PAD = 4100;
const UWORD SOCKET_GAIN_TRACKING = 4101;
const UWORD DIGITAL_INPUT_SRC_BYPASS = 4096;
const UWORD AES_CARD_FIRST_PAIR = 4097;
const UWORD ATTENUATOR_COMPENSATION_DELTA = 256;
const UWORD DCA_PAFL_CLEAR = 4244;
const UBYTE RORAVAZU_ANALOGUE_INPUTS = 12;
const UBYTE RORAVAZU_DIGITAL_INPUTS = 14;
const UBYTE FIRST_AES_CARD = 29;
const UBYTE LAST_AES_CARD = 31;

const char* const RORAVAZU_ANALOGUE_INPUT = "RoravAzu Analogue Input, Number %02d";
const char* const RORAVAZU_DIGITAL_INPUT = "RoravAzu Digital Input";
const char* const PORT_B_ANALOGUE_INPUT[2] = {"RoravAzu Port B Analogue Input, Slot 1, Number %02d",
                                              "RoravAzu Port B Analogue Input, Slot 2 Number %02d"};
const char* const PORT_B_DIGITAL_INPUT[2] = {"RoravAzu Port B Digital Input, Slot 1, Number %02d",
                                             "RoravAzu Port B Digital Input, Slot 2, Number %02d"};
const char* const WJ_ANALOGUE_INPUT = "RoravAzu WJ Analogue Input, Number %02d";
const char* const WJ_DIGITAL_INPUT = "RoravAzu WJ Digital Input, Number %02d";
const char* const AES_CARD = "Port B Plus AES Option Card, %02d";
const char* const DCA_LEVELS_AND_MUTES = "DCA Levels and Mutes";
const char* const INPUT_ATTENUATOR = "Digital Attenuator Input Channel %02d";
const char* const MIX_ATTENUATOR = "Digital Attenuator, %s Channel %02d %s";
const UWORD ATTENUATOR_PARAMETERS[] = {4096, 4097, 4099};
const UWORD ATTENUATOR_CONTROLS[] = {4105, 4108, 4123};

std::string Numbered(const char* format, int number)
{
    char name[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(name, sizeof(name), format, number);
    return name;
}

// One object's links: object parameter -> control, and how.
struct sLink
{
    constexpr sLink(UWORD objectParameter, UWORD control, bool fromOnly = false, bool noSync = false)
        : mObjectParameter(objectParameter), mControl(control), mFromOnly(fromOnly), mNoSync(noSync)
    {
    }
    UWORD mObjectParameter;
    UWORD mControl;
    bool mFromOnly;
    bool mNoSync;
};

struct sObjectLinks
{
    const char* mName; // one %02d: the channel number plus 1
    const sLink* mLinks;
    size_t mCount;
};

const sLink VIRTUAL_SOUND_CHECK[] = {{4096, 4096}};
const sLink STEREO_IMAGE[] = {{4097, 4097}, {4098, 4098}};
const sLink PREAMP_MODEL[] = {{4096, 4111}, {4097, 4112}, {4098, 4114}, {4103, 4115}, {4100, 4116}, {4101, 4117},
                              {4102, 4118}, {4099, 4119}, {4104, 4120}, {4105, 4121}, {4106, 4122}};
const sLink HIGH_PASS[] = {{4097, 4099}, {4096, 4100}, {4098, 4101}};
const sLink LOW_PASS[] = {{4100, 4102}, {4096, 4103}};
const sLink GATE_SIDE_CHAIN_FILTER[] = {{4104, 4124}, {4105, 4125}, {4108, 4126}, {4109, 4127},
                                        {4096, 4134}, {4097, 4135}, {4098, 4136}};
const sLink GATE[] = {{4096, 4128}, {4098, 4129}, {4101, 4130}, {4097, 4131}, {4100, 4132}, {4099, 4133}, {4102, 4137}};
const sLink SIDE_CHAIN_SOURCE_GATE[] = {{4096, 4138}};
const sLink INSERT_1[] = {{4096, 4139}, {4097, 4140}, {4098, 4141}};
const sLink INSERT_2[] = {{4096, 4142}, {4097, 4143}, {4098, 4144}};
const sLink COMPRESSOR[] = {
    {4136, 4168}, {4137, 4169}, {4140, 4170}, {4141, 4171}, {4099, 4172}, {4100, 4173}, {4128, 4174}, {4129, 4175},
    {4130, 4176}, {4096, 4177}, {4097, 4178}, {4098, 4179}, {4102, 4181}, {4103, 4182}, {4105, 4184}, {4106, 4185},
    {4107, 4186}, {4108, 4187}, {4109, 4188}, {4110, 4189}, {4111, 4190}, {4112, 4191}, {4113, 4192}, {4114, 4193},
    {4115, 4194}, {4116, 4195}, {4117, 4196}, {4118, 4197}, {4119, 4198}, {4120, 4199}, {4121, 4200}, {4122, 4201},
    {4123, 4202}, {4124, 4203}, {4127, 4204}, {4126, 4205}, {4125, 4206}, {4101, 4180, true, false}};
const sLink SIDE_CHAIN_SOURCE_COMPRESSOR[] = {{4096, 4207}};
const UWORD GEQ_FIRST_BAND_PARAMETER = 4130;
// The band records and the redraw are only ever informed: the intermediate has no record to
// answer a synchronising link with.
const sLink GEQ_REST[] = {{4096, 4236}, {4099, 4238}, {4100, 4239, false, true}, {4101, 4240, false, true}};

#define LINKS(name, table) {name, table, sizeof(table) / sizeof(table[0])}
const sObjectLinks INPUT_BEFORE_EQ[] = {
    LINKS("Virtual Sound Check Input Channel %02d - Intermediate", VIRTUAL_SOUND_CHECK),
    LINKS("Preamp Model Input Channel %02d - Intermediate", PREAMP_MODEL),
    LINKS("Highpass Filter Input Channel %02d - Intermediate", HIGH_PASS),
    LINKS("Lowpass Filter Input Channel %02d - Intermediate", LOW_PASS),
    LINKS("SCF Gate, Input Channel %02d - Intermediate", GATE_SIDE_CHAIN_FILTER),
    LINKS("Gate, Input Channel %02d - Intermediate", GATE),
    LINKS("SC Select Gate, Input Channel %02d - Intermediate", SIDE_CHAIN_SOURCE_GATE),
    LINKS("Insert 1, Input Channel %02d - Intermediate", INSERT_1),
    LINKS("Insert 2, Input Channel %02d - Intermediate", INSERT_2),
};
const sObjectLinks INPUT_AFTER_EQ[] = {
    LINKS("Compressor, Input Channel %02d - Intermediate", COMPRESSOR),
    LINKS("SC Select Compressor, Input Channel %02d - Intermediate", SIDE_CHAIN_SOURCE_COMPRESSOR),
};
const sObjectLinks INPUT_STEREO_IMAGE = LINKS("Stereo Image Input Channel %02d - Intermediate", STEREO_IMAGE);
const sObjectLinks MIX_COMPRESSOR[] = {
    LINKS("Compressor, Mix Channel %02d - Intermediate", COMPRESSOR),
    LINKS("SC Select Compressor, Mix Channel %02d - Intermediate", SIDE_CHAIN_SOURCE_COMPRESSOR),
};
const sObjectLinks MIX_INSERT_LINKS = LINKS("Insert, Mix Channel %02d - Intermediate", INSERT_1);
const char* const MIX_GEQ = "Graphic EQ, Mix Channel %02d - Intermediate";
#undef LINKS

const char* const PEQ_NAMES[NUMBER_OF_KINDS] = {"Parametric EQ, Input Channel %02d - Intermediate",
                                                 "Parametric EQ, FX Return %02d - Intermediate",
                                                 "Parametric EQ, Mix Channel %02d - Intermediate"};
// Band n's object parameters by field: width index, frequency, gain, range, band bypass.
const UWORD PEQ_OBJECT_FIELD_BASE[NUMBER_OF_PEQ_FIELDS] = {4110, 4106, 4102, 4126, 4122};
// The order in which a band's links are made.
const UBYTE PEQ_FIELD_ORDER[NUMBER_OF_PEQ_FIELDS] = {PEQ_WIDTH, PEQ_RANGE, PEQ_FREQUENCY, PEQ_GAIN, PEQ_BYPASS};
const sLink PEQ_TAIL[] = {{4114, 4166}, {4117, 4167}, {4096, 4165}};
} // namespace

void cChannelSelector::QueueLink(const std::string& source, UWORD sourceParameter, const std::string& destination,
                                 UWORD destinationParameter, UBYTE sync, bool bidirect, UBYTE remove,
                                 const std::vector<std::string>& engineEnds)
{
    if (!gSystemBuilder)
        return;
    // In this process only what is built can be linked: anything else would hold the
    // system builder for ever. With a prefix the ends are the console's.
    if (mPrefix.empty())
        for (const std::string& end : engineEnds)
            if (!cProcessingObjectCatalog::IsBuilt(end))
            {
                ++mLinksSkipped;
                return;
            }
    sParameterLinkingCommand command;
    command.SetSourcePath(source.c_str());
    command.SetDestinationPath(destination.c_str());
    command.mSourceParam = sourceParameter;
    command.mDestParam = destinationParameter;
    command.mSync = sync;
    command.mRemove = remove;
    gSystemBuilder->AddLinkCommandToList(command, bidirect);
    ++mLinksQueued;
}

void cChannelSelector::LinkProcessing(const std::string& object, UWORD objectParameter, UWORD control, UBYTE kind,
                                      UBYTE channel, eLinkMode mode, bool intermediate)
{
    const sControl* entry = FindControl(control);
    const UWORD parameter = entry ? ChannelParameter(*entry, kind, channel) : 0;
    if (parameter == 0)
        return;
    const std::string name = Prefixed(object);
    QueueLink(name, objectParameter, GetName(), parameter, mode == LINK_BOTH_NO_SYNC ? 0 : SYNC,
              mode != LINK_SYNC_FROM, 0, intermediate ? std::vector<std::string>{} : std::vector<std::string>{name});
}

void cChannelSelector::CreateDCALevelsAndMutesAssignments(UBYTE remove)
{
    const std::string dca = Prefixed(DCA_LEVELS_AND_MUTES);
    QueueLink(GetName(), PAFL_CLEAR_OUTPUT, dca, static_cast<UWORD>(DCA_PAFL_CLEAR + mPAFLNumber), 0, false, remove,
              {dca});
}

void cChannelSelector::CreateRoravAzuAssignments()
{
    CreateInputAssignments(0);
    for (UBYTE fx = 0; fx < CHANNELS[AUDIO_CHANNEL_FX_RETURN]; ++fx)
        CreateRoravAzuParametricEQAssignments(fx, AUDIO_CHANNEL_FX_RETURN);
    CreateMixAssignments();
    CreateExternalInputAssignments(0);
}

bool cChannelSelector::IsInputPairStereo(UBYTE channel) const
{
    return mInputConfiguration.mInputPairIsStereo[channel / 2] != 0;
}

void cChannelSelector::CreateInputAssignments(UBYTE remove)
{
    for (UBYTE c = 0; c < CHANNELS[AUDIO_CHANNEL_INPUT];)
    {
        const bool stereo = IsInputPairStereo(c);
        CreateRoravAzuPreAmpAssignments(AUDIO_CHANNEL_INPUT, c, stereo, false, remove);
        CreateInputAttenuatorAssignments(c, remove);
        if (remove == 0)
            CreateInputProcessingAssignments(c);
        if (!stereo)
        {
            ++c;
            continue;
        }
        if (remove == 0)
            for (size_t i = 0; i < INPUT_STEREO_IMAGE.mCount; ++i)
                LinkProcessing(Numbered(INPUT_STEREO_IMAGE.mName, c + 1), INPUT_STEREO_IMAGE.mLinks[i].mObjectParameter,
                               INPUT_STEREO_IMAGE.mLinks[i].mControl, AUDIO_CHANNEL_INPUT, c, LINK_SYNC_BOTH, true);
        CreateRoravAzuPreAmpAssignments(AUDIO_CHANNEL_INPUT, static_cast<UBYTE>(c + 1), true, true, remove);
        c = static_cast<UBYTE>(c + 2);
    }
}

void cChannelSelector::CreateInputAttenuatorAssignments(UBYTE channel, UBYTE remove)
{
    const std::string attenuator = Prefixed(Numbered(INPUT_ATTENUATOR, channel + 1));
    const sControl* controls[3] = {FindControl(ATTENUATOR_CONTROLS[0]), FindControl(ATTENUATOR_CONTROLS[1]),
                                   FindControl(ATTENUATOR_CONTROLS[2])};
    for (int i = 0; i < 3; ++i)
        QueueLink(attenuator, ATTENUATOR_PARAMETERS[i], GetName(),
                  ChannelParameter(*controls[i], AUDIO_CHANNEL_INPUT, channel), SYNC, true, remove, {attenuator});
}

void cChannelSelector::CreateInputProcessingAssignments(UBYTE channel)
{
    auto linkAll = [&](const sObjectLinks& object, UBYTE kind, UBYTE c, int number) {
        for (size_t i = 0; i < object.mCount; ++i)
        {
            const sLink& link = object.mLinks[i];
            LinkProcessing(Numbered(object.mName, number), link.mObjectParameter, link.mControl, kind, c,
                           link.mFromOnly ? LINK_SYNC_FROM : link.mNoSync ? LINK_BOTH_NO_SYNC : LINK_SYNC_BOTH, true);
        }
    };
    for (const sObjectLinks& object : INPUT_BEFORE_EQ)
        linkAll(object, AUDIO_CHANNEL_INPUT, channel, channel + 1);
    CreateRoravAzuParametricEQAssignments(channel, AUDIO_CHANNEL_INPUT);
    for (const sObjectLinks& object : INPUT_AFTER_EQ)
        linkAll(object, AUDIO_CHANNEL_INPUT, channel, channel + 1);
}

void cChannelSelector::CreateRoravAzuParametricEQAssignments(UBYTE channel, UBYTE kind)
{
    if (kind >= NUMBER_OF_KINDS)
        return;
    const std::string object = Numbered(PEQ_NAMES[kind], channel + 1);
    for (UBYTE band = 0; band < NUMBER_OF_PEQ_BANDS; ++band)
        for (UBYTE field : PEQ_FIELD_ORDER)
            LinkProcessing(object, static_cast<UWORD>(PEQ_OBJECT_FIELD_BASE[field] + band), PEQControl(band, field),
                           kind, channel, field == PEQ_RANGE ? LINK_SYNC_FROM : LINK_SYNC_BOTH, true);
    for (const sLink& link : PEQ_TAIL)
        LinkProcessing(object, link.mObjectParameter, link.mControl, kind, channel, LINK_SYNC_BOTH, true);
}

std::string cChannelSelector::MixAttenuatorName(UBYTE mix) const
{
    const char* type = mMixerConfiguration.GetChannelStripTypeNameFromMixNumber(mix);
    const char* side = mMixerConfiguration.GetChannelStripStereoSideNameFromMixNumber(mix);
    const int number = mix > 55 ? 1 : mMixerConfiguration.GetChannelStripTypeNumberFromMixNumberInternal(mix) + 1;
    char name[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(name, sizeof(name), MIX_ATTENUATOR, type ? type : "", number, side ? side : "");
    return name;
}

void cChannelSelector::CreateMixProcessingAssignments(UBYTE mix)
{
    if (mix >= CHANNELS[AUDIO_CHANNEL_MIX])
        return;
    const std::string attenuator = Prefixed(MixAttenuatorName(mix));
    for (int i = 0; i < 3; ++i)
        QueueLink(attenuator, ATTENUATOR_PARAMETERS[i], GetName(),
                  ChannelParameter(*FindControl(ATTENUATOR_CONTROLS[i]), AUDIO_CHANNEL_MIX, mix), SYNC, true, 0,
                  {attenuator});
    CreateRoravAzuParametricEQAssignments(mix, AUDIO_CHANNEL_MIX);
    for (const sObjectLinks& object : MIX_COMPRESSOR)
        for (size_t i = 0; i < object.mCount; ++i)
        {
            const sLink& link = object.mLinks[i];
            LinkProcessing(Numbered(object.mName, mix + 1), link.mObjectParameter, link.mControl, AUDIO_CHANNEL_MIX,
                           mix, link.mFromOnly ? LINK_SYNC_FROM : LINK_SYNC_BOTH, true);
        }
    const std::string geq = Numbered(MIX_GEQ, mix + 1);
    for (UBYTE band = 0; band < NUMBER_OF_GEQ_BANDS; ++band)
        LinkProcessing(geq, static_cast<UWORD>(GEQ_FIRST_BAND_PARAMETER + band),
                       static_cast<UWORD>(C_GEQ_FIRST_BAND + band), AUDIO_CHANNEL_MIX, mix, LINK_SYNC_BOTH, true);
    for (const sLink& link : GEQ_REST)
        LinkProcessing(geq, link.mObjectParameter, link.mControl, AUDIO_CHANNEL_MIX, mix,
                       link.mNoSync ? LINK_BOTH_NO_SYNC : LINK_SYNC_BOTH, true);
    for (size_t i = 0; i < MIX_INSERT_LINKS.mCount; ++i)
        LinkProcessing(Numbered(MIX_INSERT_LINKS.mName, mix + 1), MIX_INSERT_LINKS.mLinks[i].mObjectParameter,
                       MIX_INSERT_LINKS.mLinks[i].mControl, AUDIO_CHANNEL_MIX, mix, LINK_SYNC_BOTH, true);
}

// The mixes of the configuration in its block order; the left leg of a stereo mix carries
// the processing.
void cChannelSelector::CreateMixAssignments()
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    UWORD m = 0;
    auto mono = [&](UBYTE count) {
        for (UBYTE i = 0; i < count; ++i, ++m)
            CreateMixProcessingAssignments(static_cast<UBYTE>(m));
    };
    auto stereo = [&](UBYTE count) {
        for (UBYTE i = 0; i < count; ++i, m = static_cast<UWORD>(m + 2))
            CreateMixProcessingAssignments(static_cast<UBYTE>(m));
    };
    auto at = [&](UWORD offset) { CreateMixProcessingAssignments(static_cast<UBYTE>(m + offset)); };
    mono(c.mMonoGroups);
    stereo(c.mStereoGroups);
    m = static_cast<UWORD>(m + c.mMonoFXSends);
    mono(c.mMonoAuxes);
    m = static_cast<UWORD>(m + 2 * c.mStereoFXSends);
    stereo(c.mStereoAuxes);
    if (c.mMainMixMode != 0)
    {
        at(0);
        if (!c.mMainStereo)
            at(1);
        switch (c.mMainMixMode)
        {
        case 2:
        case 3:
        case 4:
        case 6:
            at(2);
            m = static_cast<UWORD>(m + 4);
            break;
        case 5:
            at(2);
            at(3);
            at(4);
            if (!c.mMainStereo)
                at(5);
            m = static_cast<UWORD>(m + 6);
            break;
        default: m = static_cast<UWORD>(m + 2); break;
        }
    }
    m = static_cast<UWORD>(m + 2 * c.mStereoPAFLs);
    mono(c.mMonoMatrices);
    stereo(c.mStereoMatrices);
}

void cChannelSelector::CreateExternalInputAssignments(UBYTE remove)
{
    const UWORD mixes = mMixerConfiguration.GetNumberOfMixes();
    for (UWORD m = 0; m < mixes && m < CHANNELS[AUDIO_CHANNEL_MIX]; ++m)
        CreateRoravAzuPreAmpAssignments(AUDIO_CHANNEL_MIX, static_cast<UBYTE>(m),
                                        mMixerConfiguration.IsMixChannelStereo(static_cast<UBYTE>(m)), (m & 1) != 0,
                                        remove);
}

void cChannelSelector::CreateRoravAzuPreAmpAssignments(UBYTE kind, UBYTE channel, bool stereo, bool odd, UBYTE remove)
{
    if ((kind != AUDIO_CHANNEL_INPUT && kind != AUDIO_CHANNEL_MIX) || channel >= CHANNELS[kind & 3])
    {
        DEBUG_ERR("Bad channel type in CreateRoravAzuPreAmpAssignments");
        return;
    }
    if (!mReferences.mMapper)
        return;
    const sAudioSource source = kind == AUDIO_CHANNEL_INPUT
                                    ? mReferences.mMapper->GetInputChannelSource(channel)
                                    : mReferences.mMapper->GetExternalAudioSourceFromMixNumber(channel);
    const UBYTE h = stereo ? static_cast<UBYTE>(channel & ~1) : channel;
    const UWORD n = static_cast<UWORD>(source.mSourceNumber + (kind == AUDIO_CHANNEL_MIX && stereo && odd ? 1 : 0));
    const UWORD bypassBlock = FindControl(C_SRC_BYPASS)->mBlock[kind];
    std::string analogue;
    std::string digital;
    switch (source.mSourceType)
    {
    case SOURCE_LOCAL_INPUT:
        if (n < RORAVAZU_ANALOGUE_INPUTS)
            analogue = Numbered(RORAVAZU_ANALOGUE_INPUT, n + 1);
        else if (n < RORAVAZU_DIGITAL_INPUTS)
            digital = RORAVAZU_DIGITAL_INPUT;
        break;
    case SOURCE_IO_PORT_1_INPUT:
    case SOURCE_IO_PORT_2_INPUT:
    {
        const UBYTE slot = source.mSourceType == SOURCE_IO_PORT_1_INPUT ? 0 : 1;
        const UBYTE card = nExpanderQueries::GetCardID(mReferences.mPortBCardIDs, slot);
        if (card >= FIRST_AES_CARD && card <= LAST_AES_CARD)
            LinkIOPortDigitalInput(slot, n, remove, bypassBlock, h);
        else
        {
            analogue = Numbered(PORT_B_ANALOGUE_INPUT[slot], n + 1);
            digital = Numbered(PORT_B_DIGITAL_INPUT[slot], n / 2 + 1);
        }
        break;
    }
    case SOURCE_NPATH_INPUT:
        if (nExpanderQueries::IsAnalogueInputCard(mReferences.mExpansionPortCards, source))
            analogue = Numbered(WJ_ANALOGUE_INPUT, n + 1);
        else if (nExpanderQueries::IsDigitalInputCard(mReferences.mExpansionPortCards, source))
            digital = Numbered(WJ_DIGITAL_INPUT, n / 2 + 1);
        break;
    default: break;
    }
    if (!analogue.empty())
    {
        LinkAnalogueMicPre(analogue, kind, h, stereo, odd, remove);
        if (!(stereo && odd))
            LinkDigitalAttenuator(analogue, kind, h, remove);
    }
    if (!digital.empty())
        LinkDigitalInput(digital, DIGITAL_INPUT_SRC_BYPASS, static_cast<UWORD>(bypassBlock + h), remove);
    // The selected channel's socket changed: its first gain refreshes the whole group.
    if (remove == 0 && IsSelected(kind, channel))
        mPreampRefresh = true;
}

void cChannelSelector::LinkAnalogueMicPre(const std::string& socket, UBYTE kind, UBYTE channel, bool stereo, bool odd,
                                          UBYTE remove)
{
    const UWORD socketParameters[] = {SOCKET_GAIN, SOCKET_PHANTOM_POWER, SOCKET_PAD};
    const UWORD controls[] = {C_PREAMP_GAIN, C_PHANTOM_POWER, C_PAD};
    const std::string name = Prefixed(socket);
    for (int i = 0; i < 3; ++i)
    {
        const UWORD parameter = ChannelParameter(*FindControl(controls[i]), kind, channel);
        // The right socket of a pair follows the left channel's values and is not listened to.
        if (stereo && odd)
            QueueLink(GetName(), parameter, name, socketParameters[i], 0, false, remove, {name});
        else
            QueueLink(name, socketParameters[i], GetName(), parameter, SYNC, true, remove, {name});
    }
}

void cChannelSelector::LinkDigitalAttenuator(const std::string& socket, UBYTE kind, UBYTE channel, UBYTE remove)
{
    std::string attenuator;
    if (kind == AUDIO_CHANNEL_INPUT)
        attenuator = Numbered(INPUT_ATTENUATOR, channel + 1);
    else if (kind == AUDIO_CHANNEL_MIX)
    {
        const eChannelStripType type = mMixerConfiguration.GetChannelStripTypeIncPAFLFromMixNumber(channel);
        switch (type)
        {
        case MONO_GROUP_CHANNEL:
        case STEREO_GROUP_CHANNEL:
        case MONO_AUX_CHANNEL:
        case STEREO_AUX_CHANNEL:
        case MAIN_CHANNEL:
        case MONO_MATRIX_CHANNEL:
        case STEREO_MATRIX_CHANNEL: attenuator = MixAttenuatorName(channel); break;
        case UNUSED_CHANNEL:
        case MONO_PAFL_CHANNEL:
        case STEREO_PAFL_CHANNEL: return;
        default:
            DEBUG_ERR("Invalid Channel strip type: %d,  ChannelNumber: %d", static_cast<int>(type), channel);
            return;
        }
    }
    else
    {
        DEBUG_ERR("Invalid Channel type: %d", kind);
        return;
    }
    // The compensation is the rack's own: a unit reaching the rack through a prefix would
    // only add a second subscriber, and the delta would be applied twice.
    if (!mPrefix.empty())
        return;
    QueueLink(socket, SOCKET_GAIN_TRACKING, attenuator, ATTENUATOR_COMPENSATION_DELTA, 0, false, remove,
              {socket, attenuator});
    mCompensationAttenuators.insert(attenuator);
}

void cChannelSelector::LinkDigitalInput(const std::string& object, UWORD objectParameter, UWORD channelParameter,
                                        UBYTE remove)
{
    const std::string name = Prefixed(object);
    QueueLink(name, objectParameter, GetName(), channelParameter, SYNC, true, remove, {name});
}

void cChannelSelector::LinkIOPortDigitalInput(UBYTE slot, UWORD number, UBYTE remove, UWORD block, UBYTE channel)
{
    const UBYTE card = nExpanderQueries::GetCardID(mReferences.mPortBCardIDs, slot);
    const UWORD last = card == 29 ? 1 : card == 30 ? 3 : card == 31 ? 5 : 0;
    if (card < FIRST_AES_CARD || card > LAST_AES_CARD || number > last)
        return;
    LinkDigitalInput(Numbered(AES_CARD, slot + 1), static_cast<UWORD>(AES_CARD_FIRST_PAIR + number / 2),
                     static_cast<UWORD>(block + channel), remove);
}

void cChannelSelector::NewInputStereoConfiguration(const sIPStereoConfigurationData& configuration)
{
    CreateInputAssignments(REMOVE);
    mInputConfiguration = configuration;
    CreateInputAssignments(0);
}

void cChannelSelector::NewMixerConfigurationPart1(const sMixerConfigurationSettings& configuration)
{
    CreateExternalInputAssignments(REMOVE);
    mMixerConfiguration = configuration;
    mMixerConfiguration.UpdateCache();
}

void cChannelSelector::NewMixerConfigurationPart2()
{
    CreateExternalInputAssignments(0);
    CreateMixAssignments();
}

void cChannelSelector::LinkInputMicPre(UBYTE channel, UBYTE remove)
{
    if (channel >= CHANNELS[AUDIO_CHANNEL_INPUT])
        return;
    CreateRoravAzuPreAmpAssignments(AUDIO_CHANNEL_INPUT, channel, IsInputPairStereo(channel), (channel & 1) != 0,
                                    remove);
}

void cChannelSelector::LinkExternalInput(UBYTE mix, UBYTE remove)
{
    if (mix >= CHANNELS[AUDIO_CHANNEL_MIX])
        return;
    CreateRoravAzuPreAmpAssignments(AUDIO_CHANNEL_MIX, mix, mMixerConfiguration.IsMixChannelStereo(mix), (mix & 1) != 0,
                                    remove);
}

void cChannelSelector::VorlixDeviceStatusChanging(eVorlixLocation location)
{
    CreateVorlixAssignments(location, REMOVE);
}

void cChannelSelector::VorlixDeviceStatusChanged(eVorlixLocation location)
{
    CreateVorlixAssignments(location, 0);
}

void cChannelSelector::CreateVorlixAssignments(eVorlixLocation location, UBYTE remove)
{
    if (!mReferences.mMapper)
        return;
    for (UBYTE c = 0; c < CHANNELS[AUDIO_CHANNEL_INPUT]; ++c)
        if (nExpanderQueries::IsAudioSourcedFromVorlixLocation(location, mReferences.mMapper->GetInputChannelSource(c)))
            CreateRoravAzuPreAmpAssignments(AUDIO_CHANNEL_INPUT, c, IsInputPairStereo(c), (c & 1) != 0, remove);
    for (UBYTE m = 0; m < CHANNELS[AUDIO_CHANNEL_MIX]; ++m)
        if (nExpanderQueries::IsAudioSourcedFromVorlixLocation(
                location, mReferences.mMapper->GetExternalAudioSourceFromMixNumber(m)))
            CreateRoravAzuPreAmpAssignments(AUDIO_CHANNEL_MIX, m, mMixerConfiguration.IsMixChannelStereo(m),
                                            (m & 1) != 0, remove);
}
