#include "cChannelMapper.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "ImageRecordValues.h"
#include "cChannelMapperClients.h"
#include "cKZIdentification.h"
#include "cNonVolatileStorageManager.h"
#include "cOutputPolarity.h"

static_assert(sizeof(sAudioSource) == 8, "a patch entry takes 8 bytes of the memory image");
static_assert(sizeof(eVirtualSoundCheckMode) == 4, "the mode takes 4 bytes of the memory image");

namespace
{
std::array<bool, cChannelMapperBase::NUMBER_OF_PORT_OUTPUTS> PortBPolarity(const cOutputPolarity& polarity, UBYTE slot)
{
    std::array<bool, cChannelMapperBase::NUMBER_OF_PORT_OUTPUTS> flags{};
    for (UBYTE j = 0; j < flags.size(); ++j)
        flags[j] = polarity.GetVorlixPortBPolarity(slot, j);
    return flags;
}
} // namespace

UWORD cChannelMapper::TableEntries(eTable table)
{
    if (table >= T_EXTERNAL_INPUT_FIRST && table < T_MIX_INSERT_FIRST)
        return MixKindEntries(static_cast<eMixKind>(table - T_EXTERNAL_INPUT_FIRST));
    if (table >= T_MIX_INSERT_FIRST && table < T_LOCAL)
        return MixKindEntries(static_cast<eMixKind>(table - T_MIX_INSERT_FIRST));
    switch (table)
    {
    case T_INPUT:
    case T_VIRTUAL:
    case T_INSERT_A:
    case T_INSERT_B: return NUMBER_OF_INPUT_CHANNELS;
    case T_LOCAL: return NUMBER_OF_LOCAL_OUTPUTS;
    case T_TALKBACK: return 1;
    case T_FX_INPUTS: return NUMBER_OF_FX_UNIT_INPUTS;
    case T_EXTERNAL_TALK: return NUMBER_OF_EXTERNAL_TALK_TO_PAFL;
    case T_IO_PORT_1:
    case T_IO_PORT_2:
    case T_NPATH: return NUMBER_OF_PORT_OUTPUTS;
    case T_ZU: return NUMBER_OF_ZU_OUTPUTS;
    case T_VIRTUAL_FEEDS: return NUMBER_OF_VIRTUAL_OUTPUTS;
    case T_VYM8: return NUMBER_OF_VYM8_INPUTS;
    case T_USB: return NUMBER_OF_USB_FEEDS;
    case T_MOD_MINI: return NUMBER_OF_MOD_MINI_OUTPUTS;
    default: return 0;
    }
}

cChannelMapper::cChannelMapper(cNonVolatileStorageManager& store, cChannelMapperClients* clients)
    : cChannelMapperBase(OBJECT_NAME, NUMBER_OF_PARAMETERS, true), mMap(*this), mClients(clients),
      mSelectorLinks(nullptr), mApplying(false), mForced(false), mTracking(false),
      mVirtualActiveChanged(), mRangeChanged(false), mPortChanged(false), mHeadphonePAFL(0), mSwitchState(),
      mCountdown(), mTickWorkPending(true), mTalkRequest{false, false}, mTalkbackActive(false), mShortSend(),
      mShortReturn(), mInserted()
{
    AllocateStore(store);
    mPolarity = std::make_unique<cOutputPolarity>(store, this);
    if (gKZIdentification)
    {
        SetMixerConfiguration(gKZIdentification->GetMixerConfiguration());
        SetInputStereoConfiguration(gKZIdentification->GetInputStereoConfiguration());
    }
    // Every external input switches once after a start.
    mSwitchState.fill(1);
    mCountdown.fill(SWITCH_COUNTDOWN);
    if (!store.AreSentinelsCorrect(mStartSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, OBJECT_NAME))
    {
        ConfigureDefaultMap();
        ClearTalkbackAndSignalGeneratorAssignments();
        *mStartSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    FillHardwareMap();
    ClearChangedFlags();
    mTracking = false;
}

cChannelMapper::~cChannelMapper()
{
    Unregister();
    mPolarity.reset();
}

void cChannelMapper::AllocateStore(cNonVolatileStorageManager& store)
{
    auto table = [&](eTable which) {
        sTableState& state = mTables[which];
        state.mCount = TableEntries(which);
        state.mEntries = AllocateImageField<sAudioSource>(store, state.mCount);
        state.mChanged.assign(state.mCount, 0);
    };
    mStartSentinel = AllocateImageField<UWORD>(store);
    for (eTable which : {T_INPUT, T_VIRTUAL, T_INSERT_A, T_INSERT_B})
        table(which);
    for (int kind = 0; kind < NUMBER_OF_MIX_KINDS; ++kind)
        table(static_cast<eTable>(T_EXTERNAL_INPUT_FIRST + kind));
    for (int kind = 0; kind < NUMBER_OF_MIX_KINDS; ++kind)
        table(static_cast<eTable>(T_MIX_INSERT_FIRST + kind));
    for (eTable which : {T_LOCAL, T_TALKBACK, T_FX_INPUTS, T_EXTERNAL_TALK, T_IO_PORT_1, T_IO_PORT_2, T_NPATH, T_ZU})
        table(which);
    mTalkbackAssign = AllocateImageField<UBYTE>(store, NUMBER_OF_MIXES);
    mSignalGeneratorAssign = AllocateImageField<UBYTE>(store, NUMBER_OF_MIXES);
    table(T_VIRTUAL_FEEDS);
    mVirtualPort = AllocateImageField<UBYTE>(store);
    mVirtualInputActiveFlags = AllocateImageField<bool>(store, NUMBER_OF_INPUT_CHANNELS);
    mVirtualOutputActiveFlags = AllocateImageField<bool>(store, NUMBER_OF_VIRTUAL_OUTPUTS);
    mRangeStart = AllocateImageField<UBYTE>(store);
    mRangeEnd = AllocateImageField<UBYTE>(store);
    mMode = AllocateImageField<eVirtualSoundCheckMode>(store);
    for (eTable which : {T_VYM8, T_USB, T_MOD_MINI})
        table(which);
    mEndSentinel = AllocateImageField<UWORD>(store);

    // An image written by another build may hold any byte here (also before the sentinels
    // are checked: a failed check zeroes the block, which leaves valid values).
    const int changed = nImageRecordValues::NormaliseFlags(mVirtualInputActiveFlags, NUMBER_OF_INPUT_CHANNELS) +
                        nImageRecordValues::NormaliseFlags(mVirtualOutputActiveFlags, NUMBER_OF_VIRTUAL_OUTPUTS) +
                        nImageRecordValues::NormaliseEnum(*mMode, VirtualSoundCheckOff, VirtualSoundCheckOn,
                                                          VirtualSoundCheckOff);
    if (changed)
        DEBUG_ERR("%s - the kept virtual sound-check settings held %d invalid flag or mode values; they were made "
                  "valid",
                  OBJECT_NAME, changed);

    sTables tables;
    tables.mInputSources = mTables[T_INPUT].mEntries;
    tables.mVirtualSources = mTables[T_VIRTUAL].mEntries;
    tables.mInsertAReturns = mTables[T_INSERT_A].mEntries;
    tables.mInsertBReturns = mTables[T_INSERT_B].mEntries;
    for (int kind = 0; kind < NUMBER_OF_MIX_KINDS; ++kind)
    {
        tables.mExternalInputs[kind] = mTables[T_EXTERNAL_INPUT_FIRST + kind].mEntries;
        tables.mMixInsertReturns[kind] = mTables[T_MIX_INSERT_FIRST + kind].mEntries;
    }
    tables.mLocalOutputs = mTables[T_LOCAL].mEntries;
    tables.mTalkbackSource = mTables[T_TALKBACK].mEntries;
    tables.mFXUnitInputs = mTables[T_FX_INPUTS].mEntries;
    tables.mExternalTalkToPAFL = mTables[T_EXTERNAL_TALK].mEntries;
    tables.mVirtualOutputFeeds = mTables[T_VIRTUAL_FEEDS].mEntries;
    tables.mIOPort1Outputs = mTables[T_IO_PORT_1].mEntries;
    tables.mIOPort2Outputs = mTables[T_IO_PORT_2].mEntries;
    tables.mNPathOutputs = mTables[T_NPATH].mEntries;
    tables.mZUOutputs = mTables[T_ZU].mEntries;
    tables.mVym8Inputs = mTables[T_VYM8].mEntries;
    tables.mUSB = mTables[T_USB].mEntries;
    tables.mModMiniOutputs = mTables[T_MOD_MINI].mEntries;
    tables.mVirtualInputActive = mVirtualInputActiveFlags;
    tables.mVirtualOutputActive = mVirtualOutputActiveFlags;
    tables.mVirtualSoundCheckPort = mVirtualPort;
    tables.mVirtualRangeStart = mRangeStart;
    tables.mVirtualRangeEnd = mRangeEnd;
    tables.mVirtualSoundCheckMode = mMode;
    SetTables(tables);
}

void cChannelMapper::ConfigureDefaultMap()
{
    const sAudioSource muted(SOURCE_MUTED_CHANNEL, 0);
    for (sTableState& state : mTables)
        for (UWORD i = 0; i < state.mCount; ++i)
            state.mEntries[i] = muted;
    for (UBYTE i = 0; i < NUMBER_OF_INPUT_CHANNELS; ++i)
    {
        mTables[T_INPUT].mEntries[i] = sAudioSource(SOURCE_LOCAL_INPUT, static_cast<UWORD>(i % 14));
        mTables[T_VIRTUAL].mEntries[i] = sAudioSource(SOURCE_VIRTUAL_SOUND_CHECK_INPUT, i);
        mVirtualInputActiveFlags[i] = true;
    }
    for (UBYTE o = 0; o < NUMBER_OF_VIRTUAL_OUTPUTS; ++o)
    {
        mTables[T_VIRTUAL_FEEDS].mEntries[o] = sAudioSource(SOURCE_VIRTUAL_RECORD_SEND, o);
        mVirtualOutputActiveFlags[o] = o < NUMBER_OF_INPUT_CHANNELS;
    }
    *mVirtualPort = 0;
    *mRangeStart = 0;
    *mRangeEnd = NUMBER_OF_VIRTUAL_OUTPUTS;
    // The mode is left as the image holds it.
    if (*mMode != VirtualSoundCheckOff && *mMode != VirtualSoundCheckRecord && *mMode != VirtualSoundCheckOn)
        *mMode = VirtualSoundCheckOff;

    const sMixerConfigurationSettings& configuration = GetMixerConfiguration();
    for (UBYTE i = 0; i < NUMBER_OF_LOCAL_OUTPUTS; ++i)
    {
        const eChannelStripType type = configuration.GetChannelStripTypeFromMixNumber(i);
        if (i >= configuration.GetNumberOfMixes() || type == UNUSED_CHANNEL)
            continue;
        const eAudioSourceType sourceType = TranslateChannelStripTypeToAudioSourceType(type);
        UWORD number = configuration.GetChannelStripTypeNumberFromMixNumberInternal(i);
        if (configuration.IsMixChannelStereo(i))
            number = static_cast<UWORD>(2 * number + (i & 1));
        if (sourceType == SOURCE_MUTED_CHANNEL)
            number = 0;
        mTables[T_LOCAL].mEntries[i] = sAudioSource(sourceType, number);
    }
    for (UBYTE u = 0; u < NUMBER_OF_FX_UNITS; ++u)
    {
        mTables[T_FX_INPUTS].mEntries[2 * u] = sAudioSource(SOURCE_FX_SEND, u);
        mTables[T_FX_INPUTS].mEntries[2 * u + 1] = sAudioSource(SOURCE_FX_SEND, u);
    }
}

void cChannelMapper::FillHardwareMap()
{
    mMap.ConfigureInputPatchBay();
    mMap.ConfigureInputInsertReturn1PatchBay();
    mMap.ConfigureInputInsertReturn2PatchBay();
    std::array<bool, NUMBER_OF_LOCAL_OUTPUTS> local{};
    for (UBYTE i = 0; i < NUMBER_OF_LOCAL_OUTPUTS; ++i)
        local[i] = mPolarity->GetLocalOutputPolarity(i);
    mMap.ConfigureRoravAzuOutputPatchBay(local.data());
    RepatchIOPortOutputs(0);
    RepatchIOPortOutputs(1);
    RepatchNPathOutputs();
    RepatchMixExternalInputs();
    RepatchMixInsertReturns();
    mMap.ConfigureModMiniIOPortOutputPatchBay();
    mMap.ConfigureRackInputPatchBay();
    mMap.ConfigurePatchBayForUSBSources();
    mMap.ConfigureFixedRouting(mHeadphonePAFL);
    mMap.ConfigureMonitorProcessorInputs();
    mMap.ConfigureExternalTalkToPAFLPatchBay();
    CheckForLongReturnsSendsAndInsertedFX();
    mMap.ConfigureDynamicsInputs();
}

void cChannelMapper::ClearChangedFlags()
{
    for (sTableState& state : mTables)
        std::fill(state.mChanged.begin(), state.mChanged.end(), 0);
    mVirtualActiveChanged.fill(0);
    mRangeChanged = false;
    mPortChanged = false;
}

bool cChannelMapper::GetDirty() const
{
    for (const sTableState& state : mTables)
        for (UBYTE changed : state.mChanged)
            if (changed)
                return true;
    for (UBYTE changed : mVirtualActiveChanged)
        if (changed)
            return true;
    return mRangeChanged || mPortChanged;
}

void cChannelMapper::NewLocalOutputPolarity(UBYTE output)
{
    mMap.NewLocalOutputPolarity(output, mPolarity->GetLocalOutputPolarity(output));
}

void cChannelMapper::NewWJPolarity(UBYTE output)
{
    mMap.NewWJPolarity(output, mPolarity->GetWJPolarity(output));
}

void cChannelMapper::NewVorlixPortBPolarity(UBYTE slot, UBYTE output)
{
    mMap.NewVorlixPortBPolarity(slot, output, mPolarity->GetVorlixPortBPolarity(slot, output));
}

void cChannelMapper::RepatchInputChannels()
{
    mMap.ConfigureInputPatchBay();
}

void cChannelMapper::RepatchIOPortOutputs(UBYTE slot)
{
    // No expander status is reported to the offline rack: no WJ expander on the port.
    const auto polarity = PortBPolarity(*mPolarity, slot);
    mMap.ConfigureIOModuleOutputPatchBay(slot, polarity.data(), false);
}

void cChannelMapper::RepatchNPathOutputs()
{
    std::array<bool, NUMBER_OF_PORT_OUTPUTS> polarity{};
    for (UBYTE j = 0; j < NUMBER_OF_PORT_OUTPUTS; ++j)
        polarity[j] = mPolarity->GetWJPolarity(j);
    mMap.ConfigureWJOutputPatchBay(polarity.data(), cHardwareChannelMap::sNPathLinkState());
}

void cChannelMapper::RepatchFXPort()
{
    mMap.ConfigureRackInputPatchBay();
}
