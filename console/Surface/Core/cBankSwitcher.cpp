#include "cBankSwitcher.h"

#include "DebugTrace.h"
#include "InputConfigurationSettings.h"
#include "MixerConfigurationSettings.h"
#include "NetObjectSend.h"
#include "SoftControlLinks.h"
#include "VQConvert.h"
#include "cBankFader.h"
#include "cBankRotaries.h"
#include "cBankSwitcherManager.h"
#include "cBankSwitches.h"
#include "cChannelStripControl.h"
#include "cNonVolatileStorageManager.h"
#include "cPEQBandControl.h"
#include "cProcessingObjectCatalog.h"
#include "cRoravAzuDiscoveryObjectBase.h"
#include "cStripListenerChannel.h"
#include "cSurfaceChannels.h"

#include <cstdio>
#include <string>

namespace
{
const char* const RADIO_SWITCH_MANAGER_FORMAT = "Control Surface Fader Bank %02d Radio Switch Manager";
const char* const PEAK_LED_FORMAT = "Control Surface Fader Bank %02d Layer %02d Peak LED";
const char* const CHANNEL_MAPPER = "Channel Mapper";
const char* const CHANNEL_SELECTOR_FORMAT = "Control Surface Channel Selector %02d";
const UWORD RADIO_LAYER = 4096;
const UWORD RADIO_GEQ = 4098;
const UWORD RADIO_PASS_ON = 4099;
const UWORD MAPPER_FX_RETURN_IN_USE = 4340;
const UWORD MAPPER_FX_SEND_IN_USE = 4356;
const UWORD CHANNEL_SELECTOR_SELECTED = 4241;
const UBYTE INPUTS_ON_LEFT_BANK = 64;
const UBYTE NUMBER_OF_INPUTS = 96;
const UBYTE STATUS_HEADER = 2;

// The right bank's default layout, by slot; slotCount not listed are empty.
struct sDefaultSlot
{
    UBYTE mFirstSlot;
    UBYTE mCount;
    eChannelStripType mType;
    UBYTE mFirstNumber;
};
const sDefaultSlot RIGHT_BANK_DEFAULTS[] = {
    {0, 4, MONO_AUX_CHANNEL, 0},       {8, 3, MAIN_CHANNEL, 0},          {12, 4, MONO_GROUP_CHANNEL, 0},
    {16, 4, MONO_FX_SEND_CHANNEL, 0},  {20, 4, FX_RETURN_CHANNEL, 0},    {24, 1, INPUT_CHANNEL, 63},
    {28, 1, STEREO_MATRIX_CHANNEL, 0}, {30, 1, MONO_WEDGE_CHANNEL, 0},   {31, 1, STEREO_IEM_CHANNEL, 0},
};

bool IsFXSend(eChannelStripType type)
{
    return type == MONO_FX_SEND_CHANNEL || type == STEREO_FX_SEND_CHANNEL;
}
} // namespace

cBankSwitcher::cBankSwitcher(const sSetup& setup, cNonVolatileStorageManager& storage)
    : cNetObject(setup.mName, NUMBER_OF_PARAMETERS, true, false),
      mManager(setup.mManager),
      mBank(setup.mBank),
      mStrips(setup.mStrips),
      mFirstStrip(setup.mFirstStrip),
      mLayers(setup.mLayers),
      mChannels(setup.mChannels),
      mStartSentinel(nullptr),
      mSlots(nullptr),
      mFreezeLayers(nullptr),
      mEndSentinel(nullptr),
      mLayerStrips(static_cast<size_t>(setup.mLayers) * setup.mStrips, nullptr),
      mCurrentLayer(0),
      mSpillLayer(0),
      mGEQPage(0),
      mConfigChange(false),
      mSelectedStrip(nullptr),
      mFXReturnInUse{},
      mFXSendInUse{},
      mSelectFollowsPAFL(false),
      mMixFollowsInputPAFL(false),
      mMixFollowsMixPAFL(false),
      mMasterStripsMode(setup.mMasterStripsMode),
      mSceneSafe(false),
      mTracking(false),
      mChanged(false),
      mInform(2)
{
    AllocateImage(storage);
    if (!AreSentinelsCorrect())
    {
        // The defaults need the rack's input configuration: they are loaded when it has
        // answered, and the sentinels written then.
        InitialiseChannelStripSettings();
    }
    mSelectedStrip = GetEmptyStrip();
    CreatePEQBandControls();
    for (UBYTE s = 0; s < mStrips; ++s)
        mChannelListeners.push_back(
            std::make_unique<cStripListenerChannel>(s, setup.mDisplays ? setup.mDisplays[s] : nullptr));
    const std::string name = GetName();
    mRotaries = std::make_unique<cBankRotaries>((name + " Rotaries").c_str(), setup.mDisplays, mStrips, mFirstStrip,
                                                NUMBER_OF_STRIP_ROTARIES, &mDummyRotary);
    mSwitches = std::make_unique<cBankSwitches>((name + " Switches").c_str(), mManager, this, &mDummySwitches,
                                                setup.mDisplays, mStrips, mFirstStrip, setup.mPermissions);
    mFader = std::make_unique<cBankFader>((name + " Fader").c_str(), &mDummyFader, setup.mDisplays, mStrips,
                                          mFirstStrip);
}

cBankSwitcher::~cBankSwitcher()
{
    Unregister();
    for (auto& listener : mChannelListeners)
        listener->SetController(nullptr);
    mChannelListeners.clear();
    mRotaries.reset();
    mSwitches.reset();
    mFader.reset();
    for (auto& control : mPEQBandControls)
        cProcessingObjectCatalog::Remove(control->GetName());
    mPEQBandControls.clear();
}

void cBankSwitcher::CreatePEQBandControls()
{
    const UBYTE selector = static_cast<UBYTE>(mBank + 1);
    for (UBYTE index = 0; index < cPEQBandControl::NUMBER_OF_CONTROLS; ++index)
    {
        char name[40];
        std::snprintf(name, sizeof(name), cPEQBandControl::NAME_FORMAT, index + mFirstStrip);
        mPEQBandControls.push_back(std::make_unique<cPEQBandControl>(name, selector, index, mManager));
        cProcessingObjectCatalog::Add(name);
    }
}

void cBankSwitcher::AllocateImage(cNonVolatileStorageManager& storage)
{
    const size_t slotCount = static_cast<size_t>(mLayers) * mStrips;
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mSlots = reinterpret_cast<sSlot*>(storage.AllocateBBSRAM(sizeof(sSlot) * slotCount));
    mFreezeLayers = storage.AllocateBBSRAM(mStrips);
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (mStartSentinel && mSlots && mFreezeLayers && mEndSentinel)
        return;
    // No room anywhere: the layout lives for this run only.
    DEBUG_ERR("No memory image for \"%s\"", GetName());
    mFallbackImage.assign(sizeof(UWORD) * 2 + sizeof(sSlot) * slotCount + mStrips + 8, 0);
    UBYTE* next = mFallbackImage.data();
    mSlots = reinterpret_cast<sSlot*>(next);
    next += sizeof(sSlot) * slotCount;
    mStartSentinel = reinterpret_cast<UWORD*>(next);
    mEndSentinel = mStartSentinel + 1;
    mFreezeLayers = next + 2 * sizeof(UWORD);
}

bool cBankSwitcher::AreSentinelsCorrect() const
{
    return *mStartSentinel == START_SENTINEL && *mEndSentinel == END_SENTINEL;
}

void cBankSwitcher::InitialEnquiryComplete()
{
    if (!AreSentinelsCorrect())
    {
        ResetChannelStripSettings();
        *mStartSentinel = START_SENTINEL;
        *mEndSentinel = END_SENTINEL;
    }
    CreateAssignments();
    mRotaries->InitialEnquiryComplete();
    mSwitches->InitialEnquiryComplete();
    mFader->InitialEnquiryComplete();
    ReloadStrips();
    mInform.mMethod = P_STRIP_SETTINGS;
    PackSettings(mInform);
    Inform(mInform);
    mRotaries->ActiveRotaryChange(mManager ? mManager->GetActiveRotary() : 0);
    mFader->HideSendsOnFadersChanged(SendsHidden());
}

void cBankSwitcher::CreateAssignments()
{
    const int bankNumber = static_cast<int>(mBank) + 1;
    const char* own = GetName();
    char name[80];
    if (mStrips > 0)
    {
        std::snprintf(name, sizeof(name), RADIO_SWITCH_MANAGER_FORMAT, bankNumber);
        QueueSoftControlLink(own, name, RADIO_LAYER, own, P_LAYER, 1, true);
        QueueSoftControlLink(own, name, RADIO_GEQ, own, P_GEQ_PAGE, 1, true);
        QueueSoftControlLink(own, name, RADIO_PASS_ON, own, P_PASS_ON, 0, true);
        for (UBYTE layer = 1; layer <= mLayers; ++layer)
        {
            std::snprintf(name, sizeof(name), PEAK_LED_FORMAT, bankNumber, layer);
            QueueSoftControlLink(own, own, static_cast<UWORD>(P_SPILL_SETTINGS + layer), name, PARAMETER_BASE, 0,
                                 false);
        }
    }
    const cRoravAzuDiscoveryObjectBase* rack = mManager ? mManager->GetRack() : nullptr;
    const std::string prefix = rack ? rack->GetHostPrefix() : "";
    const std::string mapper = prefix + CHANNEL_MAPPER;
    for (UWORD i = 0; i < NUMBER_OF_FX; ++i)
    {
        QueueSoftControlLink(own, mapper.c_str(), static_cast<UWORD>(MAPPER_FX_RETURN_IN_USE + i), own,
                             static_cast<UWORD>(P_FX_RETURN_IN_USE_FIRST + i), 1, false);
        QueueSoftControlLink(own, mapper.c_str(), static_cast<UWORD>(MAPPER_FX_SEND_IN_USE + i), own,
                             static_cast<UWORD>(P_FX_SEND_IN_USE_FIRST + i), 1, false);
    }
    // This program is the editor, which reaches its channel selectors without the rack's
    // prefix.
    std::snprintf(name, sizeof(name), CHANNEL_SELECTOR_FORMAT, bankNumber);
    QueueSoftControlLink(own, name, CHANNEL_SELECTOR_SELECTED, own, P_SELECTED_CHANNEL, 1, true);
    for (auto& control : mPEQBandControls)
        control->CreateAssignments();
}

cChannelStripControl* cBankSwitcher::GetEmptyStrip() const
{
    return mChannels ? mChannels->GetChannel(UNUSED_CHANNEL, 0) : nullptr;
}

void cBankSwitcher::SetSlot(size_t slot, const sChannelStripKey& key)
{
    mSlots[slot].mType = key.mChannelStripType;
    mSlots[slot].mNumber = key.mChannelStripTypeNumber;
    mSlots[slot].mFiller[0] = mSlots[slot].mFiller[1] = mSlots[slot].mFiller[2] = 0;
}

sChannelStripKey cBankSwitcher::SlotKey(size_t slot) const
{
    return sChannelStripKey(static_cast<eChannelStripType>(mSlots[slot].mType), mSlots[slot].mNumber);
}

sChannelStripKey cBankSwitcher::GetStoredKey(UBYTE layer, UBYTE strip) const
{
    if (layer >= mLayers || strip >= mStrips)
        return sChannelStripKey();
    return SlotKey(static_cast<size_t>(layer) * mStrips + strip);
}

std::vector<sChannelStripKey> cBankSwitcher::GetStripConfigs() const
{
    std::vector<sChannelStripKey> keys;
    for (size_t slot = 0; slot < mLayerStrips.size(); ++slot)
        keys.push_back(SlotKey(slot));
    return keys;
}

void cBankSwitcher::InitialiseChannelStripSettings()
{
    for (UBYTE s = 0; s < mStrips; ++s)
        mFreezeLayers[s] = NOT_FROZEN;
    for (size_t slot = 0; slot < mLayerStrips.size(); ++slot)
        SetSlot(slot, sChannelStripKey());
}

void cBankSwitcher::ResetChannelStripSettings()
{
    InitialiseChannelStripSettings();
    if (mBank == BANK_LEFT)
    {
        const cRoravAzuDiscoveryObjectBase* rack = mManager ? mManager->GetRack() : nullptr;
        UWORD input = 0;
        for (size_t slot = 0; slot < mLayerStrips.size() && input < INPUTS_ON_LEFT_BANK; ++slot)
        {
            SetSlot(slot, sChannelStripKey(INPUT_CHANNEL, static_cast<UBYTE>(input)));
            const bool stereo = rack && rack->GetInputConfiguration().mInputPairIsStereo[input / 2] != 0;
            input = static_cast<UWORD>(input + (stereo ? 2 : 1));
        }
        return;
    }
    for (const sDefaultSlot& row : RIGHT_BANK_DEFAULTS)
        for (UBYTE i = 0; i < row.mCount; ++i)
            if (row.mFirstSlot + i < mLayerStrips.size())
                SetSlot(row.mFirstSlot + i, sChannelStripKey(row.mType, static_cast<UBYTE>(row.mFirstNumber + i)));
}

cChannelStripControl* cBankSwitcher::StripForKey(const sChannelStripKey& key) const
{
    if (!mChannels)
        return nullptr;
    cChannelStripControl* strip = nullptr;
    const cRoravAzuDiscoveryObjectBase* rack = mManager ? mManager->GetRack() : nullptr;
    const bool rightOfStereoPair = key.mChannelStripType == INPUT_CHANNEL && key.mChannelStripTypeNumber % 2 == 1 &&
                                   rack &&
                                   rack->GetInputConfiguration()
                                           .mInputPairIsStereo[(key.mChannelStripTypeNumber % NUMBER_OF_INPUTS) / 2] != 0;
    if (!rightOfStereoPair)
        strip = mChannels->GetChannel(key);
    return strip ? strip : GetEmptyStrip();
}

void cBankSwitcher::ReloadStrips()
{
    for (size_t slot = 0; slot < mLayerStrips.size(); ++slot)
    {
        const sChannelStripKey key = IsSpilling() && slot < mSpillConfig.size() ? mSpillConfig[slot]
                                     : IsSpilling()                             ? sChannelStripKey()
                                                                                : SlotKey(slot);
        mLayerStrips[slot] = StripForKey(key);
    }
    UpdateControllers();
}

cChannelStripControl* cBankSwitcher::LayerStrip(UBYTE layer, UBYTE strip) const
{
    const size_t slot = static_cast<size_t>(layer) * mStrips + strip;
    if (layer >= mLayers || strip >= mStrips || !mLayerStrips[slot])
        return GetEmptyStrip();
    return mLayerStrips[slot];
}

bool cBankSwitcher::IsHiddenFX(const cChannelStripControl* strip) const
{
    if (!strip)
        return false;
    const sChannelStripKey& key = strip->GetChannelStrip();
    const UBYTE number = key.mChannelStripTypeNumber;
    switch (key.mChannelStripType)
    {
    case MONO_FX_SEND_CHANNEL:
        return number < NUMBER_OF_FX && !mFXSendInUse[number];
    case STEREO_FX_SEND_CHANNEL:
    {
        const cRoravAzuDiscoveryObjectBase* rack = mManager ? mManager->GetRack() : nullptr;
        const int index = number + (rack ? rack->GetMixerConfiguration().mMonoFXSends : 0);
        return index < NUMBER_OF_FX && !mFXSendInUse[index];
    }
    case FX_RETURN_CHANNEL:
        return number < NUMBER_OF_FX && !mFXReturnInUse[number];
    default:
        return false;
    }
}

cChannelStripControl* cBankSwitcher::GetChannelStripControl(UBYTE strip) const
{
    if (mConfigChange || strip >= mStrips)
        return GetEmptyStrip();
    if (IsGEQActive() && strip == GEQ_CHANNEL_STRIP && mBank == BANK_RIGHT)
    {
        cChannelStripControl* geq = mManager ? mManager->GetGEQChannel() : nullptr;
        return geq ? geq : GetEmptyStrip();
    }
    if (IsSpilling())
        return LayerStrip(mSpillLayer, strip);
    if (mFreezeLayers[strip] != NOT_FROZEN)
        return LayerStrip(mFreezeLayers[strip], strip);
    cChannelStripControl* shown = LayerStrip(mCurrentLayer, strip);
    return IsHiddenFX(shown) ? GetEmptyStrip() : shown;
}

cStripListenerRotaryInterface* cBankSwitcher::RotaryController(UBYTE strip) const
{
    cChannelStripControl* shown = GetChannelStripControl(strip);
    if (mConfigChange || !shown)
        return const_cast<cDummyRotaryController*>(&mDummyRotary);
    if (IsGEQActive())
        return strip == GEQ_CHANNEL_STRIP && mBank == BANK_RIGHT ? static_cast<cStripListenerRotaryInterface*>(shown)
                                                                 : const_cast<cDummyRotaryController*>(&mDummyRotary);
    const nRotaryMode::eRotaryMode mode = mManager ? mManager->GetRotaryMode(mManager->GetActiveRotary())
                                                   : nRotaryMode::NONE;
    // The PEQ band and gate/compressor controls of the selected channel take these modes'
    // rotaries; until the gate/compressor controls exist such a rotary drives nothing.
    if (mode == nRotaryMode::PEQ_CONTROLS && mSelectedStrip && mSelectedStrip->HasPEQ())
        return strip < mPEQBandControls.size() ? static_cast<cStripListenerRotaryInterface*>(mPEQBandControls[strip].get())
                                               : const_cast<cDummyRotaryController*>(&mDummyRotary);
    if (mode == nRotaryMode::GATE_COMP_CONTROLS && mSelectedStrip &&
        (strip < 6 ? mSelectedStrip->HasGate() : mSelectedStrip->HasCompressor()))
        return const_cast<cDummyRotaryController*>(&mDummyRotary);
    return shown;
}

cStripListenerSwitchesInterface* cBankSwitcher::SwitchesController(UBYTE strip) const
{
    cChannelStripControl* shown = GetChannelStripControl(strip);
    if (mConfigChange || !shown || (IsGEQActive() && !(strip == GEQ_CHANNEL_STRIP && mBank == BANK_RIGHT)))
        return const_cast<cDummySwitchesController*>(&mDummySwitches);
    return shown;
}

cStripListenerFaderInterface* cBankSwitcher::FaderController(UBYTE strip) const
{
    cChannelStripControl* shown = GetChannelStripControl(strip);
    // The GEQ bands' own fader controls are not part of this program yet: while GEQ bands
    // are on the faders only the GEQ channel's own fader drives anything.
    if (mConfigChange || !shown || (IsGEQActive() && !(strip == GEQ_CHANNEL_STRIP && mBank == BANK_RIGHT)))
        return const_cast<cDummyFaderController*>(&mDummyFader);
    return shown;
}

void cBankSwitcher::UpdateControllers()
{
    for (UBYTE s = 0; s < mStrips; ++s)
        mRotaries->SetController(s, RotaryController(s));
    for (UBYTE s = 0; s < mStrips; ++s)
        mSwitches->SetController(s, SwitchesController(s));
    for (UBYTE s = 0; s < mStrips; ++s)
        mFader->SetController(s, FaderController(s));
    for (UBYTE s = 0; s < mStrips; ++s)
        mChannelListeners[s]->SetController(GetChannelStripControl(s));
}

bool cBankSwitcher::SendsHidden() const
{
    return mManager && mManager->SendsOnFadersHidden();
}

void cBankSwitcher::InformByte(UWORD parameter, UBYTE value)
{
    mInform.SetLength(1);
    mInform.mMethod = parameter;
    mInform.SetDataBufferUBYTE(value, 0);
    Inform(mInform);
}

void cBankSwitcher::InformBool(UWORD parameter, bool value)
{
    InformByte(parameter, BoolToUBYTE(value));
}

void cBankSwitcher::Inform(cVQNetMessage& message)
{
    InformAllSubscribers(*this, message);
}

void cBankSwitcher::SetCurrentLayer(UBYTE layer)
{
    SetCurrentLayer(layer, IsSpilling());
}

void cBankSwitcher::SetCurrentLayer(UBYTE layer, bool spill)
{
    if (layer >= mLayers)
    {
        RefuseLayer(layer);
        return;
    }
    (spill ? mSpillLayer : mCurrentLayer) = layer;
    UpdateControllers();
    InformByte(P_LAYER, GetCurrentLayer());
}

void cBankSwitcher::RefuseLayer(UBYTE layer)
{
    // A layer beyond the table would show strips of memory past it.
    DEBUG_ERR("\"%s\": layer %u refused, the bank has %u layers", GetName(), layer, mLayers);
    InformByte(P_LAYER, GetCurrentLayer());
}

void cBankSwitcher::LayerChanged(UBYTE layer)
{
    if (IsGEQActive())
    {
        SetCurrentLayer(layer);
        return;
    }
    if (layer == GetCurrentLayer())
        return;
    (IsSpilling() ? mSpillLayer : mCurrentLayer) = layer;
    UpdateControllers();
    InformByte(P_LAYER, GetCurrentLayer());
    if (mManager)
        mManager->BankSwitcherLayerChanged(mBank);
}

void cBankSwitcher::SelectChannel(cChannelStripControl* strip)
{
    if (!strip || strip == mSelectedStrip)
        return;
    mSelectedStrip = strip;
    for (UBYTE s = 0; s < mStrips; ++s)
        mRotaries->SetController(s, RotaryController(s));
    const sChannelStripKey& key = strip->GetChannelStrip();
    mInform.SetLength(3);
    mInform.mMethod = P_SELECTED_CHANNEL;
    mInform.SetDataBufferUBYTE(static_cast<UBYTE>(key.mChannelStripType), 0);
    mInform.SetDataBufferUBYTE(key.mChannelStripTypeNumber, 1);
    mInform.SetDataBufferUBYTE(strip->GetMixNumber(), 2);
    Inform(mInform);
}

void cBankSwitcher::SelectChannelMessage(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 2) || !mChannels)
        return;
    cChannelStripControl* strip =
        mChannels->GetChannel(static_cast<eChannelStripType>(message.GetDataBufferUBYTE(0)), message.GetDataBufferUBYTE(1));
    mSelectedStrip = strip ? strip : GetEmptyStrip();
    for (UBYTE s = 0; s < mStrips; ++s)
        mRotaries->SetController(s, RotaryController(s));
    if (mManager && mManager->IsSingleSelectMode())
        mManager->SelectChannel(mSelectedStrip);
}

void cBankSwitcher::ActiveRotaryChange(UBYTE rotary)
{
    UpdateControllers();
    mRotaries->ActiveRotaryChange(rotary);
    mFader->HideSendsOnFadersChanged(SendsHidden());
}

void cBankSwitcher::HideSendsOnFadersChanged(bool hide)
{
    mFader->HideSendsOnFadersChanged(hide);
}

UBYTE cBankSwitcher::GetFreezeLayer(UBYTE strip) const
{
    return strip < mStrips ? mFreezeLayers[strip] : NOT_FROZEN;
}

void cBankSwitcher::SetFreezeStrip(UBYTE strip, bool freeze)
{
    if (strip >= mStrips)
        return;
    if (freeze)
        mFreezeLayers[strip] = GetCurrentLayer();
    else
    {
        mFreezeLayers[strip] = NOT_FROZEN;
        UpdateControllers();
    }
    InformBool(static_cast<UWORD>(P_FREEZE_FIRST + strip), freeze);
    InformVisibleSettings();
}

void cBankSwitcher::UnfreezeStrip(UBYTE strip)
{
    if (strip >= mStrips)
        return;
    mFreezeLayers[strip] = NOT_FROZEN;
    UpdateControllers();
}

void cBankSwitcher::ResetFreezeInLayers()
{
    for (UBYTE s = 0; s < mStrips; ++s)
        mFreezeLayers[s] = NOT_FROZEN;
    ReloadStrips();
}

bool cBankSwitcher::IsMasterModeStrip(UBYTE strip) const
{
    return mBank == BANK_RIGHT && mMasterStripsMode && strip + MASTER_STRIPS >= mStrips && strip < mStrips;
}

void cBankSwitcher::SetMasterStripsMode(bool on)
{
    mMasterStripsMode = on;
    if (mStrips >= MASTER_STRIPS)
        for (UBYTE s = static_cast<UBYTE>(mStrips - MASTER_STRIPS); s < mStrips; ++s)
        {
            mFreezeLayers[s] = on ? 0 : NOT_FROZEN;
            InformBool(static_cast<UWORD>(P_FREEZE_FIRST + s), on);
        }
    UpdateControllers();
    InformVisibleSettings();
}

void cBankSwitcher::OnFXShortReturn(UBYTE fx, bool inUse)
{
    if (fx >= NUMBER_OF_FX)
        return;
    mFXReturnInUse[fx] = inUse;
    if (!inUse && mSelectedStrip && mSelectedStrip->GetChannelStrip().mChannelStripType == FX_RETURN_CHANNEL &&
        IsHiddenFX(mSelectedStrip))
        SelectChannel(GetEmptyStrip());
    UpdateControllers();
    InformVisibleSettings();
}

void cBankSwitcher::OnFXShortSend(UBYTE fx, bool inUse)
{
    if (fx >= NUMBER_OF_FX)
        return;
    mFXSendInUse[fx] = inUse;
    if (!inUse && mSelectedStrip && IsFXSend(mSelectedStrip->GetChannelStrip().mChannelStripType) &&
        IsHiddenFX(mSelectedStrip))
        SelectChannel(GetEmptyStrip());
    UpdateControllers();
    InformVisibleSettings();
}

void cBankSwitcher::FlipFaderGEQ(UBYTE page)
{
    mGEQPage = page;
    UpdateControllers();
}

void cBankSwitcher::SpillDCA(const sChannelStripKey& key, UBYTE bus, UBYTE strip)
{
    if (mManager)
        mManager->SpillDCA(key, bus, mBank, GetCurrentLayer(), strip);
}

void cBankSwitcher::TogglePrePost(UBYTE strip)
{
    if (strip < mStrips)
        LayerStrip(GetCurrentLayer(), strip)->TogglePre();
}

void cBankSwitcher::ResetButtonPressed(bool held)
{
    mFader->ResetButtonPressed(held);
}

void cBankSwitcher::LinkPAFLToSel(bool on)
{
    mSelectFollowsPAFL = on;
    mSwitches->LinkPAFLToSel(on);
}

void cBankSwitcher::LinkInputPAFLToMix(bool on)
{
    mMixFollowsInputPAFL = on;
    mSwitches->LinkInputPAFLToMix(on);
}

void cBankSwitcher::LinkMixPAFLToMix(bool on)
{
    mMixFollowsMixPAFL = on;
    mSwitches->LinkMixPAFLToMix(on);
}

void cBankSwitcher::StartConfigChange()
{
    mConfigChange = true;
    UpdateControllers();
    SelectChannel(GetEmptyStrip());
    // The strips are about to be destroyed: no slot may keep one.
    std::fill(mLayerStrips.begin(), mLayerStrips.end(), nullptr);
}

void cBankSwitcher::FinishConfigChange()
{
    mConfigChange = false;
    ReloadStrips();
}

void cBankSwitcher::UseSpillConfig(const std::vector<sChannelStripKey>& keys)
{
    if (keys == mSpillConfig)
        return;
    const UBYTE before = GetCurrentLayer();
    if (!IsSpilling())
        mSpillLayer = 0;
    mSpillConfig = keys;
    if (GetCurrentLayer() != before && !IsGEQActive())
    {
        UpdateControllers();
        InformByte(P_LAYER, GetCurrentLayer());
    }
    ReloadStrips();
    InformBool(P_SPILLING, IsSpilling());
    mInform.mMethod = P_SPILL_SETTINGS;
    PackSpillSettings(mInform);
    Inform(mInform);
}

void cBankSwitcher::PackSettings(cVQNetMessage& message) const
{
    message.SetLength(static_cast<UWORD>(2 * mLayerStrips.size()));
    for (size_t slot = 0; slot < mLayerStrips.size(); ++slot)
    {
        message.SetDataBufferUBYTE(static_cast<UBYTE>(mSlots[slot].mType), static_cast<int>(2 * slot));
        message.SetDataBufferUBYTE(mSlots[slot].mNumber, static_cast<int>(2 * slot + 1));
    }
}

void cBankSwitcher::PackVisibleSettings(cVQNetMessage& message) const
{
    message.SetLength(static_cast<UWORD>(2 * mLayerStrips.size()));
    for (UBYTE layer = 0; layer < mLayers; ++layer)
        for (UBYTE s = 0; s < mStrips; ++s)
        {
            const UBYTE used = mFreezeLayers[s] != NOT_FROZEN && mFreezeLayers[s] < mLayers ? mFreezeLayers[s] : layer;
            sChannelStripKey key = GetStoredKey(used, s);
            if (IsHiddenFX(LayerStrip(used, s)))
                key = sChannelStripKey();
            const int offset = 2 * (layer * mStrips + s);
            message.SetDataBufferUBYTE(static_cast<UBYTE>(key.mChannelStripType), offset);
            message.SetDataBufferUBYTE(key.mChannelStripTypeNumber, offset + 1);
        }
}

void cBankSwitcher::PackSpillSettings(cVQNetMessage& message) const
{
    message.SetLength(static_cast<UWORD>(2 * mSpillConfig.size()));
    for (size_t i = 0; i < mSpillConfig.size(); ++i)
    {
        message.SetDataBufferUBYTE(static_cast<UBYTE>(mSpillConfig[i].mChannelStripType), static_cast<int>(2 * i));
        message.SetDataBufferUBYTE(mSpillConfig[i].mChannelStripTypeNumber, static_cast<int>(2 * i + 1));
    }
}

void cBankSwitcher::PackStatus(cVQNetMessage& message) const
{
    cVQNetMessage settings(0);
    PackSettings(settings);
    message.SetLength(static_cast<UWORD>(STATUS_HEADER + settings.GetLength()));
    message.SetDataBufferUBYTE(STATUS_VERSION, 0);
    message.SetDataBufferUBYTE(mStrips, 1);
    for (UWORD i = 0; i < settings.GetLength(); ++i)
        message.SetDataBufferUBYTE(settings.GetDataBufferUBYTE(i), STATUS_HEADER + i);
}

void cBankSwitcher::InformVisibleSettings()
{
    mInform.mMethod = P_VISIBLE_SETTINGS;
    PackVisibleSettings(mInform);
    Inform(mInform);
    if (mManager)
        mManager->VisibleChannelStripSettingsUpdated(mBank);
}

void cBankSwitcher::StripSettingsChanged()
{
    ReloadStrips();
    mInform.mMethod = P_STRIP_SETTINGS;
    PackSettings(mInform);
    Inform(mInform);
    InformVisibleSettings();
}

void cBankSwitcher::SetStatus(const cVQNetMessage& message, bool force)
{
    const UWORD length = message.GetLength();
    if (length < STATUS_HEADER)
    {
        DEBUG_ERR("\"%s\": status block of %u bytes refused", GetName(), length);
        return;
    }
    if (message.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        DEBUG_ERR("Bank switcher versions mismatch");
        return;
    }
    const UBYTE strips = message.GetDataBufferUBYTE(1);
    // The block must hold exactly the layout it announces, and no more strips than the
    // bank has: anything else is refused before a slot changes.
    const size_t expected = STATUS_HEADER + 2u * mLayers * strips;
    if (strips > mStrips || length != expected)
    {
        DEBUG_ERR("\"%s\": status block of %u bytes for %u strips refused (expected %u bytes, at most %u strips)",
                  GetName(), length, strips, static_cast<unsigned>(expected), mStrips);
        return;
    }
    mChanged = true;
    bool stored = false;
    if (strips < mStrips)
    {
        for (size_t slot = 0; slot < mLayerStrips.size(); ++slot)
        {
            sChannelStripKey key;
            if (slot < static_cast<size_t>(mLayers) * strips)
                key = sChannelStripKey(static_cast<eChannelStripType>(message.GetDataBufferUBYTE(int(2 + 2 * slot))),
                                       message.GetDataBufferUBYTE(int(3 + 2 * slot)));
            SetSlot(slot, key);
        }
        stored = true;
    }
    else
    {
        for (size_t slot = 0; slot < mLayerStrips.size(); ++slot)
        {
            const UBYTE strip = static_cast<UBYTE>(slot % mStrips);
            if (!force && slot < mStrips && IsMasterModeStrip(strip))
                continue;
            const sChannelStripKey key(static_cast<eChannelStripType>(message.GetDataBufferUBYTE(int(2 + 2 * slot))),
                                       message.GetDataBufferUBYTE(int(3 + 2 * slot)));
            if (key == SlotKey(slot))
                continue;
            SetSlot(slot, key);
            stored = true;
        }
    }
    if (stored)
        StripSettingsChanged();
}

void cBankSwitcher::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message, true);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mSceneSafe)
            SetStatus(message, false);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (mTracking && !mChanged)
        {
            cVQNetMessage reply(0);
            AnswerNewSubscriber(reply, message.mConnectionId, message.mSource, M_REPLY_FAIL);
            return;
        }
        [[fallthrough]];
    case M_ALL_GET_CURRENT_STORE:
    {
        cVQNetMessage reply(0);
        PackStatus(reply);
        AnswerNewSubscriber(reply, message.mConnectionId, message.mSource, M_REPLY_OK);
        return;
    }
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (HasPayloadLength(message, 1))
        {
            mTracking = message.GetDataBufferUBYTE(0) != 0;
            mChanged = false;
        }
        return;
    default:
        break;
    }
    if (method < PARAMETER_BASE || method >= PARAMETER_BASE + NUMBER_OF_PARAMETERS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    switch (method)
    {
    case P_STRIP_SETTINGS:
        if (!HasPayloadLength(message, static_cast<UWORD>(2 * mLayerStrips.size())))
            return;
        for (size_t slot = 0; slot < mLayerStrips.size(); ++slot)
            SetSlot(slot, sChannelStripKey(static_cast<eChannelStripType>(message.GetDataBufferUBYTE(int(2 * slot))),
                                           message.GetDataBufferUBYTE(int(2 * slot + 1))));
        mChanged = true;
        ReloadStrips();
        InformVisibleSettings();
        InformOtherObjects(message);
        return;
    case P_LAYER:
    {
        if (!HasPayloadLength(message, 1))
            return;
        const UBYTE layer = message.GetDataBufferUBYTE(0);
        if (layer >= mLayers)
        {
            RefuseLayer(layer);
            return;
        }
        InformOtherObjects(message);
        LayerChanged(layer);
        return;
    }
    case P_GEQ_PAGE:
    case P_SPILL_SETTINGS + 1:
    case P_SPILL_SETTINGS + 2:
    case P_SPILL_SETTINGS + 3:
    case P_SPILL_SETTINGS + 4:
    case P_SPILL_SETTINGS + 5:
    case P_SPILL_SETTINGS + 6:
        return;
    case P_PASS_ON:
        InformOtherObjects(message);
        return;
    case P_VISIBLE_SETTINGS:
        DEBUG_ERR("Channel Strip Settings with Freeze is read only");
        return;
    case P_SPILLING:
    case P_SPILL_SETTINGS:
        DEBUG_ERR("This should not be set externally");
        return;
    case P_SELECTED_CHANNEL:
        SelectChannelMessage(message);
        return;
    default:
        break;
    }
    if (!HasPayloadLength(message, 1))
        return;
    const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (method >= P_FX_RETURN_IN_USE_FIRST && method < P_FX_RETURN_IN_USE_FIRST + NUMBER_OF_FX)
        OnFXShortReturn(static_cast<UBYTE>(method - P_FX_RETURN_IN_USE_FIRST), on);
    else if (method >= P_FX_SEND_IN_USE_FIRST && method < P_FX_SEND_IN_USE_FIRST + NUMBER_OF_FX)
        OnFXShortSend(static_cast<UBYTE>(method - P_FX_SEND_IN_USE_FIRST), on);
    else if (method >= P_FREEZE_FIRST && method < P_FREEZE_FIRST + mStrips)
        SetFreezeStrip(static_cast<UBYTE>(method - P_FREEZE_FIRST), on);
    else if (method >= P_TOGGLE_PRE_FIRST && method < P_TOGGLE_PRE_FIRST + mStrips)
        TogglePrePost(static_cast<UBYTE>(method - P_TOGGLE_PRE_FIRST));
}

void cBankSwitcher::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    cVQNetMessage reply(1);
    reply.mMethod = sourceMethod;
    if (sourceMethod == P_STRIP_SETTINGS)
        PackSettings(reply);
    else if (sourceMethod == P_VISIBLE_SETTINGS)
        PackVisibleSettings(reply);
    else if (sourceMethod == P_LAYER)
        reply.SetDataBufferUBYTE(GetCurrentLayer(), 0);
    else if (sourceMethod == P_GEQ_PAGE)
        reply.SetDataBufferUBYTE(BoolToUBYTE(IsGEQActive()), 0);
    else if (sourceMethod == P_SPILLING)
        reply.SetDataBufferUBYTE(BoolToUBYTE(IsSpilling()), 0);
    else if (sourceMethod == P_SPILL_SETTINGS)
        PackSpillSettings(reply);
    else if (sourceMethod >= P_FREEZE_FIRST && sourceMethod < P_FREEZE_FIRST + mStrips)
        reply.SetDataBufferUBYTE(BoolToUBYTE(mFreezeLayers[sourceMethod - P_FREEZE_FIRST] != NOT_FROZEN), 0);
    else
    {
        DEBUG_ERR("Method undefined at this level - SourceMethod = 0x%X", sourceMethod);
        return;
    }
    SendToSubscriber(*this, reply, connectionId, handle, destinationMethod);
}

void cBankSwitcher::ActionTick()
{
    for (UBYTE layer = 0; layer < mLayers; ++layer)
    {
        bool peak = false;
        for (UBYTE s = 0; s < mStrips && !peak; ++s)
        {
            const cChannelStripControl* strip = LayerStrip(layer, s);
            peak = strip && strip->IsPeaking() && !IsHiddenFX(strip);
        }
        InformBool(static_cast<UWORD>(P_LAYER_PEAK_FIRST + layer), peak);
    }
}
