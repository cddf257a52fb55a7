#include "cBankSwitcherManager.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "SoftControlLinks.h"
#include "Syscall.h"
#include "VQConvert.h"
#include "cBankSwitcher.h"
#include "cChannelStripControl.h"
#include "cNonVolatileStorageManager.h"
#include "cProcessingObjectCatalog.h"
#include "cRoravAzuDiscoveryObjectBase.h"
#include "cSurfaceChannelColours.h"
#include "cSurfaceChannels.h"
#include "cSurfaceFollowPanSettings.h"
#include "cSurfaceHardwareDiscoveryBase.h"
#include "cSurfaceSceneSafesOrRecallFilter.h"
#include "cSystemBuilder.h"

#include <cstdio>
#include <string>
#include <type_traits>

namespace
{
const char* const ENCODER_FUNCTION_MANAGER = "Control Surface Encoder Function Switch Manager";
const char* const CHANNEL_SELECTOR_FORMAT = "Control Surface Channel Selector %02d";
const char* const CHANNEL_MAPPER = "Channel Mapper";
const char* const RACK_FOLLOW_PAN_SETTINGS = "Follow Pan Settings";
const char* const LEFT_BANK = "Channel Left Bank Switcher";
const char* const RIGHT_BANK = "Channel Right Bank Switcher";
const UWORD CHANNEL_SELECTOR_PAFL_NUMBER = 4245;
const UWORD CHANNEL_MAPPER_PAFL_NUMBER = 4373;
const UWORD FOLLOW_PAN_SETTINGS = 4096;
const UBYTE STRIPS_PER_BANK = 12;
const UBYTE MIX_BUSES = 56;
const UBYTE INPUTS = 96;
const UBYTE FX_RETURN_CHANNELS = 32;
const UBYTE DCAS = 16;

struct sDefaultDefinition
{
    nRotaryMode::eRotaryMode mMode;
    eChannelStripType mSendType;
    UBYTE mSendNumber;
    SLONG mFourth;
};
const sDefaultDefinition DEFAULT_DEFINITIONS[cBankSwitcherManager::NUMBER_OF_ROTARY_DEFINITIONS] = {
    {nRotaryMode::GAIN_TRIM, UNUSED_CHANNEL, 0, 1},        {nRotaryMode::PAN_BALANCE, UNUSED_CHANNEL, 0, 3},
    {nRotaryMode::SEND_ON_ROTARIES, UNUSED_CHANNEL, 0, 4}, {nRotaryMode::PEQ_CONTROLS, UNUSED_CHANNEL, 0, 0},
    {nRotaryMode::SEND_LEVEL, MONO_AUX_CHANNEL, 0, 6},     {nRotaryMode::CHANNEL_LEVEL, UNUSED_CHANNEL, 0, 0},
};

} // namespace

cBankSwitcherManager::cBankSwitcherManager(const sSetup& setup, cNonVolatileStorageManager& storage)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, false, false),
      mRack(setup.mRack),
      mPermissions(setup.mPermissions),
      mMotorFaders(setup.mMotorFaders),
      mSelectedBus(0),
      mDefaultBus(0),
      mGEQChannel(nullptr),
      mGEQStripByte(0),
      mInform(4)
{
    AllocateImage(storage);
    if (!storage.AreSentinelsCorrect(mImage.mStartSentinel, START_SENTINEL, mImage.mEndSentinel, END_SENTINEL,
                                     GetName()))
        LoadDefaults();
    mChannels = std::make_unique<cSurfaceChannels>(this, mRack, storage, *mImage.mPAFLNumber, setup.mPortBSocketTypes,
                                                   setup.mPrefix, mPermissions);
    for (UBYTE bank = 0; bank < NUMBER_OF_BANKS; ++bank)
    {
        const eBank which = static_cast<eBank>(bank);
        cBankSwitcher::sSetup bankSetup;
        bankSetup.mName = bank == BANK_LEFT ? LEFT_BANK : RIGHT_BANK;
        if (setup.mHardware && setup.mHardware->GetBankSwitcherName(which)[0] != '\0')
            bankSetup.mName = setup.mHardware->GetBankSwitcherName(which);
        bankSetup.mManager = this;
        bankSetup.mBank = which;
        bankSetup.mFirstStrip = static_cast<UBYTE>(bank * STRIPS_PER_BANK);
        bankSetup.mStrips = STRIPS_PER_BANK;
        bankSetup.mDisplays = setup.mDisplays ? setup.mDisplays + bankSetup.mFirstStrip : nullptr;
        bankSetup.mLayers = NUMBER_OF_LAYERS;
        bankSetup.mChannels = mChannels.get();
        bankSetup.mMasterStripsMode = GetMasterStripsMode();
        bankSetup.mPermissions = mPermissions;
        mBanks[bank] = std::make_unique<cBankSwitcher>(bankSetup, storage);
        cProcessingObjectCatalog::Add(mBanks[bank]->GetName());
    }
    // Place of the spill manager.
    mFollowPan = std::make_unique<cSurfaceFollowPanSettings>();
    cProcessingObjectCatalog::Add(OBJECT_NAME);
    cProcessingObjectCatalog::Add(cSurfaceFollowPanSettings::OBJECT_NAME);
    PushPAFLFollows();
    CreateAssignments();
}

cBankSwitcherManager::~cBankSwitcherManager()
{
    Unregister();
    // A queued link to an object that is gone would be sought for ever and hold up every
    // link behind it.
    if (gSystemBuilder)
        gSystemBuilder->RemovePendingLinks(GetObjectNames());
    cProcessingObjectCatalog::Remove(OBJECT_NAME);
    cProcessingObjectCatalog::Remove(cSurfaceFollowPanSettings::OBJECT_NAME);
    for (auto& bank : mBanks)
    {
        cProcessingObjectCatalog::Remove(bank->GetName());
        bank.reset();
    }
    mChannels.reset();
    mChannelColours.reset();
    mFollowPan.reset();
}

std::unordered_set<std::string> cBankSwitcherManager::GetObjectNames() const
{
    std::unordered_set<std::string> names = {GetName(), cSurfaceFollowPanSettings::OBJECT_NAME};
    if (mChannelColours)
        names.insert(cSurfaceChannelColours::OBJECT_NAME);
    for (const auto& bank : mBanks)
    {
        const std::string name = bank->GetName();
        for (const char* suffix : {"", " Fader", " Rotaries", " Switches"})
            names.insert(name + suffix);
    }
    return names;
}

namespace
{
// Lays the block's fields out one by one, in their fixed order, each from `allocate`;
// false when any allocation failed.
template <typename tAllocate> bool LayOutImage(cBankSwitcherManager::sImage& image, tAllocate allocate)
{
    bool ok = true;
    auto field = [&](auto*& pointer, size_t count) {
        using tField = std::remove_reference_t<decltype(*pointer)>;
        pointer = reinterpret_cast<tField*>(allocate(sizeof(tField) * count));
        ok = ok && pointer;
    };
    field(image.mStartSentinel, 1);
    field(image.mSelectFollowsPAFL, 1);
    field(image.mMixFollowsInputPAFL, 1);
    field(image.mMixFollowsMixPAFL, 1);
    field(image.mSpare, 1);
    field(image.mRTAPeakBand, 1);
    field(image.mRotaryDefinitions, cBankSwitcherManager::NUMBER_OF_ROTARY_DEFINITIONS);
    field(image.mActiveRotary, 1);
    field(image.mLayersLinked, cBankSwitcherManager::NUMBER_OF_BANKS);
    field(image.mNoSendsOnFaders, 1);
    field(image.mPAFLNumber, 1);
    field(image.mGEQStrip, 1);
    field(image.mGEQBank, 1);
    field(image.mSpillActive, 1);
    field(image.mSpillOrder, 1);
    field(image.mSpillLayout, 1);
    field(image.mSpillBanks, cBankSwitcherManager::NUMBER_OF_BANKS);
    field(image.mSpillDirection, 1);
    field(image.mMasterStrips, 1);
    field(image.mSingleSelect, 1);
    field(image.mParameterOnDisplay, 1);
    field(image.mFaderTouch, 1);
    field(image.mEndSentinel, 1);
    return ok;
}

const size_t FALLBACK_IMAGE_SIZE = 512;
} // namespace

void cBankSwitcherManager::AllocateImage(cNonVolatileStorageManager& storage)
{
    if (LayOutImage(mImage, [&storage](size_t size) { return storage.AllocateBBSRAM(size); }))
        return;
    // No room anywhere: the settings live for this run only, in a block of our own.
    DEBUG_ERR("No memory image for \"%s\"", GetName());
    mFallbackImage.assign(FALLBACK_IMAGE_SIZE, 0);
    size_t used = 0;
    LayOutImage(mImage, [this, &used](size_t size) {
        UBYTE* field = mFallbackImage.data() + used;
        used += (size + 7) / 8 * 8;
        return field;
    });
}

void cBankSwitcherManager::LoadDefaults()
{
    *mImage.mSelectFollowsPAFL = 0;
    *mImage.mMixFollowsInputPAFL = 0;
    *mImage.mMixFollowsMixPAFL = 0;
    *mImage.mSpare = 0;
    *mImage.mRTAPeakBand = 1;
    for (UBYTE i = 0; i < NUMBER_OF_ROTARY_DEFINITIONS; ++i)
    {
        sRotaryDefinition& definition = mImage.mRotaryDefinitions[i];
        definition = sRotaryDefinition();
        definition.mMode = DEFAULT_DEFINITIONS[i].mMode;
        definition.mSendType = DEFAULT_DEFINITIONS[i].mSendType;
        definition.mSendNumber = DEFAULT_DEFINITIONS[i].mSendNumber;
        definition.mFourth = DEFAULT_DEFINITIONS[i].mFourth;
    }
    *mImage.mActiveRotary = 0;
    mImage.mLayersLinked[0] = mImage.mLayersLinked[1] = 0;
    *mImage.mNoSendsOnFaders = 0;
    *mImage.mPAFLNumber = 0;
    *mImage.mGEQStrip = 0;
    *mImage.mGEQBank = 0;
    *mImage.mSpillActive = 0;
    *mImage.mSpillOrder = 0;
    *mImage.mSpillLayout = 0;
    mImage.mSpillBanks[0] = mImage.mSpillBanks[1] = 1;
    *mImage.mSpillDirection = 0;
    *mImage.mMasterStrips = 1;
    *mImage.mSingleSelect = 0;
    *mImage.mParameterOnDisplay = 0;
    *mImage.mFaderTouch = 1;
    *mImage.mStartSentinel = START_SENTINEL;
    *mImage.mEndSentinel = END_SENTINEL;
}

void cBankSwitcherManager::CreateAssignments()
{
    const std::string prefix = mRack ? mRack->GetHostPrefix() : "";
    QueueSoftControlLink(GetName(), GetName(), P_ACTIVE_ROTARY, ENCODER_FUNCTION_MANAGER, PARAMETER_BASE, 1, true);
    // This program is the editor: its channel selectors carry no prefix.
    char selector[64];
    std::snprintf(selector, sizeof(selector), CHANNEL_SELECTOR_FORMAT,
                  (mRack ? mRack->GetChannelSelectorInstanceNumber() : 0) + 1);
    QueueSoftControlLink(GetName(), GetName(), P_PAFL_NUMBER, selector, CHANNEL_SELECTOR_PAFL_NUMBER, 1, false);
    QueueSoftControlLink(GetName(), GetName(), P_PAFL_NUMBER_OUT, (prefix + CHANNEL_MAPPER).c_str(),
                         CHANNEL_MAPPER_PAFL_NUMBER, 1, false);
    QueueSoftControlLink(cSurfaceFollowPanSettings::OBJECT_NAME, (prefix + RACK_FOLLOW_PAN_SETTINGS).c_str(),
                         FOLLOW_PAN_SETTINGS, cSurfaceFollowPanSettings::OBJECT_NAME, FOLLOW_PAN_SETTINGS, 1, false);
}

cBankSwitcher* cBankSwitcherManager::GetBankSwitcher(eBank bank) const
{
    return bank == BANK_LEFT || bank == BANK_RIGHT ? mBanks[bank].get() : nullptr;
}

void cBankSwitcherManager::InitialEnquiryComplete(const cChannelMapperBase* mapper)
{
    mChannelColours = std::make_unique<cSurfaceChannelColours>(mRack, [this] { UpdateChannelColours(); });
    mGEQChannel = mChannels->GetChannel(UNUSED_CHANNEL, 0);
    mChannels->InitialEnquiryComplete(mapper);
    for (auto& bank : mBanks)
        bank->InitialEnquiryComplete();
    AssignDefaultMixChannel();
    SelectDefaultMixChannel();
    // The master strips take their place at once, not only when a screen asks for the
    // mode.
    mBanks[BANK_RIGHT]->SetMasterStripsMode(GetMasterStripsMode());
}

// --- what the strips ask ---------------------------------------------------------------

nRotaryMode::eRotaryMode cBankSwitcherManager::GetRotaryMode(UBYTE rotary) const
{
    if (rotary >= NUMBER_OF_ROTARY_DEFINITIONS)
        return nRotaryMode::NONE;
    return static_cast<nRotaryMode::eRotaryMode>(mImage.mRotaryDefinitions[rotary].mMode);
}

sChannelStripKey cBankSwitcherManager::GetRotarySendChannel(UBYTE rotary) const
{
    if (rotary >= NUMBER_OF_ROTARY_DEFINITIONS)
        return sChannelStripKey();
    const sRotaryDefinition& definition = mImage.mRotaryDefinitions[rotary];
    return sChannelStripKey(static_cast<eChannelStripType>(definition.mSendType), definition.mSendNumber);
}

eRGBLEDColours cBankSwitcherManager::GetChannelColour(eChannelStripType type, UBYTE number) const
{
    return mChannelColours ? mChannelColours->GetChannelColour(type, number) : RGB_LED_OFF;
}

bool cBankSwitcherManager::IsMixNumberFollowPanOn(UBYTE mix) const
{
    if (!mRack)
        return false;
    for (const sFollowPanSetting& setting : mFollowPan->GetSettings())
        if (mRack->GetMixerConfiguration().GetNumberOfMixChannel(setting.mKey) == mix)
            return setting.mFollow;
    return false;
}

void cBankSwitcherManager::SendPanInhibitedNotificationMessage()
{
    InformBytes(P_PAN_INHIBITED, nullptr, 0);
}

// --- mix selection -----------------------------------------------------------------------

void cBankSwitcherManager::AssignDefaultMixChannel()
{
    const bool mains = mRack && mRack->GetMixerConfiguration().GetNumberOfMainMixChannels() != 0;
    mDefaultMix = mains ? sChannelStripKey(MAIN_CHANNEL, 0) : sChannelStripKey();
    mDefaultBus = 0;
}

void cBankSwitcherManager::SelectDefaultMixChannel()
{
    SelectMixChannel(mDefaultMix, mDefaultBus);
}

void cBankSwitcherManager::SelectMixChannel(const sChannelStripKey& key, UBYTE bus)
{
    // Place of the spill manager: a DCA selected while spilling would spill instead.
    mSelectedMix = key;
    mSelectedBus = bus;
    mChannels->SelectMixChannel(key, bus);
    InformSelectedMix();
}

void cBankSwitcherManager::SpillDCA(const sChannelStripKey& key, UBYTE bus, eBank, UBYTE, UBYTE)
{
    SelectMixChannel(key, bus);
}

bool cBankSwitcherManager::IsValidMixSelection(const sChannelStripKey& key, UBYTE bus) const
{
    switch (key.mChannelStripType)
    {
    case UNUSED_CHANNEL:
        return bus < MIX_BUSES;
    case INPUT_CHANNEL:
        return bus < INPUTS;
    case FX_RETURN_CHANNEL:
        return bus < FX_RETURN_CHANNELS;
    case DCA_CHANNEL:
        return bus < DCAS;
    default:
        return key.mChannelStripType <= STEREO_IEM_CHANNEL && bus < MIX_BUSES;
    }
}

void cBankSwitcherManager::InformSelectedMix()
{
    const UBYTE bytes[3] = {static_cast<UBYTE>(mSelectedMix.mChannelStripType),
                            mSelectedMix.mChannelStripTypeNumber, mSelectedBus};
    InformBytes(P_SELECTED_MIX, bytes, 3);
}

// --- GEQ, layers, banks ------------------------------------------------------------------

void cBankSwitcherManager::SelectGEQChannel(cChannelStripControl* strip)
{
    if (!strip)
    {
        DEBUG_ERR("Attempt to select non-existant channel");
        return;
    }
    mGEQChannel = strip;
    // Place of the GEQ band controls, which take the channel.
}

void cBankSwitcherManager::FlipFaderGEQ(UBYTE page, const sChannelStripKey& key)
{
    cChannelStripControl* strip = mChannels->GetChannel(key);
    if (strip)
        SelectGEQChannel(strip);
    else
        DEBUG_ERR("Attempt to select non-existant channel");
    for (auto& bank : mBanks)
        bank->FlipFaderGEQ(page);
    UpdateLinkedLayers();
}

void cBankSwitcherManager::CancelFlipFaderGEQ()
{
    for (auto& bank : mBanks)
        bank->CancelFaderGEQ();
    UpdateLinkedLayers();
    cSyscallPollLocker lock;
    InformByte(P_GEQ_FLIP, mBanks[BANK_LEFT]->GetGEQPage());
}

bool cBankSwitcherManager::LayerLinked(UBYTE bank, bool spill) const
{
    if (bank >= NUMBER_OF_BANKS)
        return false;
    // Place of the spill manager: no bank is a spill bank yet.
    return spill ? false : mImage.mLayersLinked[bank] != 0;
}

void cBankSwitcherManager::BankLayerChanged(eBank bank)
{
    if (bank != BANK_LEFT && bank != BANK_RIGHT)
        return;
    const bool spilling = LayerLinked(bank, true);
    if (!spilling && !LayerLinked(bank, false))
        return;
    const UBYTE layer = mBanks[bank]->GetCurrentLayer();
    const eBank other = bank == BANK_LEFT ? BANK_RIGHT : BANK_LEFT;
    if (LayerLinked(other, spilling))
        mBanks[other]->SetCurrentLayer(layer, spilling);
}

void cBankSwitcherManager::UpdateLinkedLayers()
{
    for (bool spill : {false, true})
        for (UBYTE bank = 0; bank < NUMBER_OF_BANKS; ++bank)
            if (LayerLinked(bank, spill) && LayerLinked(bank, true) == spill)
            {
                BankLayerChanged(static_cast<eBank>(bank));
                break;
            }
}

void cBankSwitcherManager::PushPAFLFollows()
{
    for (auto& bank : mBanks)
    {
        bank->LinkPAFLToSel(*mImage.mSelectFollowsPAFL != 0);
        bank->LinkInputPAFLToMix(*mImage.mMixFollowsInputPAFL != 0);
        bank->LinkMixPAFLToMix(*mImage.mMixFollowsMixPAFL != 0);
    }
}

void cBankSwitcherManager::LinkPAFLToSel(bool on)
{
    *mImage.mSelectFollowsPAFL = BoolToUBYTE(on);
    PushPAFLFollows();
}

void cBankSwitcherManager::LinkInputPAFLToMix(bool on)
{
    *mImage.mMixFollowsInputPAFL = BoolToUBYTE(on);
    PushPAFLFollows();
}

void cBankSwitcherManager::LinkMixPAFLToMix(bool on)
{
    *mImage.mMixFollowsMixPAFL = BoolToUBYTE(on);
    PushPAFLFollows();
}

void cBankSwitcherManager::HideSendsOnFadersChanged(bool hide)
{
    for (auto& bank : mBanks)
        bank->HideSendsOnFadersChanged(hide);
}

bool cBankSwitcherManager::SendsOnFadersHidden() const
{
    return *mImage.mNoSendsOnFaders != 0 || GetRotaryMode(GetActiveRotary()) == nRotaryMode::SEND_ON_ROTARIES;
}

void cBankSwitcherManager::ActiveRotaryChange(UBYTE rotary)
{
    for (auto& bank : mBanks)
        bank->ActiveRotaryChange(rotary);
}

void cBankSwitcherManager::HomeKeyPressed()
{
    // Place of the spill manager's unspill.
    SelectDefaultMixChannel();
    for (auto& bank : mBanks)
        bank->SetCurrentLayer(0);
}

void cBankSwitcherManager::ResetFreezeInLayers()
{
    for (auto& bank : mBanks)
        bank->ResetFreezeInLayers();
}

void cBankSwitcherManager::ReloadAllStrips()
{
    for (auto& bank : mBanks)
        bank->ReloadStrips();
}

void cBankSwitcherManager::SelectChannel(cChannelStripControl* strip)
{
    for (auto& bank : mBanks)
        bank->SelectChannel(strip);
}

void cBankSwitcherManager::UpdateChannelColours()
{
    mChannels->ChannelColoursChanged();
}

void cBankSwitcherManager::SetMasterStripsMode(bool on)
{
    *mImage.mMasterStrips = BoolToUBYTE(on);
    mBanks[BANK_RIGHT]->SetMasterStripsMode(on);
}

void cBankSwitcherManager::SetRecallFilters(const cSurfaceSceneSafesOrRecallFilter& filter)
{
    mBanks[BANK_LEFT]->SetSceneSafe(filter.mOther.mFlags[sSurfaceOtherSceneSafeRecallFilters::LEFT_STRIP_ASSIGNMENTS]);
    mBanks[BANK_RIGHT]->SetSceneSafe(filter.mOther.mFlags[sSurfaceOtherSceneSafeRecallFilters::RIGHT_STRIP_ASSIGNMENTS]);
    // Place of the MIDI strips' flags, which go to the channel set with their class.
}

void cBankSwitcherManager::PAFLNumberChanged(UBYTE number)
{
    mChannels->PAFLNumberChanged(number);
    *mImage.mPAFLNumber = mChannels->GetPAFLNumber();
    InformByte(P_PAFL_NUMBER_OUT, *mImage.mPAFLNumber);
}

// --- configuration changes ---------------------------------------------------------------

void cBankSwitcherManager::NewMixerConfiguration(bool showRecalling)
{
    SelectGEQChannel(mChannels->GetChannel(UNUSED_CHANNEL, 0));
    CancelFlipFaderGEQ();
    for (auto& bank : mBanks)
        bank->StartConfigChange();
    mChannels->NewMixerConfiguration(showRecalling);
    AssignDefaultMixChannel();
    SelectDefaultMixChannel();
    for (auto& bank : mBanks)
        bank->FinishConfigChange();
}

void cBankSwitcherManager::NewInputConfiguration()
{
    SelectGEQChannel(mChannels->GetChannel(UNUSED_CHANNEL, 0));
    CancelFlipFaderGEQ();
    for (auto& bank : mBanks)
        bank->StartConfigChange();
    mChannels->NewInputConfiguration();
    SelectDefaultMixChannel();
    for (auto& bank : mBanks)
        bank->FinishConfigChange();
}

void cBankSwitcherManager::ShowRecalling()
{
    mChannels->ShowRecalling();
}

// --- informs -----------------------------------------------------------------------------

void cBankSwitcherManager::InformByte(UWORD parameter, UBYTE value)
{
    InformBytes(parameter, &value, 1);
}

void cBankSwitcherManager::InformBytes(UWORD parameter, const UBYTE* bytes, UWORD length)
{
    mInform.SetLength(length);
    mInform.mMethod = parameter;
    for (UWORD i = 0; i < length; ++i)
        mInform.SetDataBufferUBYTE(bytes[i], i);
    InformAllSubscribers(*this, mInform);
}
