// Construction, the message set, the setters, the MIDI entry points and configuration
// changes. Listens and the levels written are in cFXSendMixerPAFL.cpp, status blocks and
// scene updates in cFXSendMixerStatus.cpp.
#include "cFXSendMixer.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "MixerAnnouncements.h"
#include "MixerConfigurationSettings.h"
#include "RampTick.h"
#include "VQConvert.h"
#include "cFXSendMixerMIDIReporter.h"
#include "cMixChannelSet.h"
#include "cNonVolatileStorageManager.h"

#include <algorithm>

namespace
{
const size_t RECORDS_OFFSET = sizeof(UWORD);
const size_t RECORDS_SIZE = sizeof(cFXSendMixer::sFXSendAttributes) * cFXSendMixer::NUMBER_OF_FX_SENDS;
const size_t BLOCK_SIZE = RECORDS_OFFSET + RECORDS_SIZE + sizeof(UWORD);
const UWORD LAST_PARAMETER = cFXSendMixer::P_LEVEL + cFXSendMixer::NUMBER_OF_PARAMETERS - 1;
const UWORD SWITCH_LENGTH = 1;
const UWORD WORD_LENGTH = 2;
} // namespace

static_assert(RECORDS_OFFSET % alignof(cFXSendMixer::sFXSendAttributes) == 0, "records stay aligned in the image");
static_assert((RECORDS_OFFSET + RECORDS_SIZE) % alignof(UWORD) == 0, "the end sentinel stays aligned");

void cFXSendMixer::sFXSendAttributes::Reset()
{
    mGain.mCurrent = OFF;
    mGain.mTarget = OFF;
    mMute = false;
    std::fill(std::begin(mPAFLOn), std::end(mPAFLOn), false);
    std::fill(std::begin(mDCAAssign), std::end(mDCAAssign), false);
    mWedgeOn = false;
    mIEMOn = false;
}

cFXSendMixer::cFXSendMixer(cFXSendMixerDriver* driver, cNonVolatileStorageManager& store,
                           const sMixerConfigurationSettings& configuration, cDCALevelsAndMutesInterface* dca,
                           const cRoravAzuSceneSafesOrRecallFilter& recallFilter,
                           const cRoravAzuSceneSafesOrRecallFilter& updateFilter)
    // Ticks drive the recall crossfades.
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, true),
      mDriver(driver),
      mMixerConfiguration(configuration),
      mDCA(dca),
      mRecallFilter(recallFilter),
      mUpdateFilter(updateFilter),
      mMIDIManager(nullptr),
      mCrossFadeActive(false),
      mTickDivider(nRampTick::DIVIDER),
      mTrackingChanges(false)
{
    mAnnounceMessage.Reserve(STATUS_LENGTH);
    mUpdateMessage.Reserve(WORD_LENGTH);
    bool fresh = false;
    UBYTE* block = AllocateImageBlock(store, BLOCK_SIZE, mFallbackBlock, GetName(), fresh);
    mStartSentinel = reinterpret_cast<UWORD*>(block);
    mRecords = reinterpret_cast<sFXSendAttributes*>(block + RECORDS_OFFSET);
    mEndSentinel = reinterpret_cast<UWORD*>(block + RECORDS_OFFSET + RECORDS_SIZE);
    if (fresh || !store.AreSentinelsCorrect(mStartSentinel, START_SENTINEL, mEndSentinel, END_SENTINEL, GetName()))
    {
        for (UBYTE n = 0; n < NUMBER_OF_FX_SENDS; ++n)
        {
            mRecords[n].Reset();
            mRecords[n].mGain.mStep = 0;
        }
        *mStartSentinel = START_SENTINEL;
        *mEndSentinel = END_SENTINEL;
    }
    std::fill(std::begin(mDCAGain), std::end(mDCAGain), OFF);
    std::fill(std::begin(mDCAMute), std::end(mDCAMute), false);
    for (auto& dcaPAFL : mDCAPAFL)
        std::fill(std::begin(dcaPAFL), std::end(dcaPAFL), false);
    std::fill(std::begin(mAFLMode), std::end(mAFLMode), true);
    std::fill(std::begin(mPAFLBusMute), std::end(mPAFLBusMute), false);
    for (auto& stash : mStash)
        std::fill(std::begin(stash), std::end(stash), false);
    for (auto& changes : mChanges)
        changes = sFXSendSceneSafeRecallFilter();
    // Listens do not survive a restart, and a ramp cut short by one must not run on.
    for (UBYTE n = 0; n < NUMBER_OF_FX_SENDS; ++n)
    {
        sFXSendAttributes& record = mRecords[n];
        std::fill(std::begin(record.mPAFLOn), std::end(record.mPAFLOn), false);
        record.mGain.mTarget = record.mGain.mCurrent;
        // Sends assigned to a DCA stay off until the DCA object reports its levels.
        RewriteAllLevels(n);
    }
}

cFXSendMixer::~cFXSendMixer()
{
    Unregister();
}

bool cFXSendMixer::CheckSend(UBYTE n) const
{
    if (IsValidSend(n))
        return true;
    DEBUG_ERR("%s - FX send %d out of range", GetName(), n);
    return false;
}

namespace
{
// The flag at a position of a send's filter record; null beyond the DCAs.
template <typename tFilter> auto FilterFlag(tFilter& filter, int flag) -> decltype(&filter.mLevel)
{
    switch (flag)
    {
    case cFXSendMixer::FF_LEVEL: return &filter.mLevel;
    case cFXSendMixer::FF_MUTE: return &filter.mMute;
    case cFXSendMixer::FF_WEDGE_AND_IEM: return &filter.mEngineerOns;
    default: break;
    }
    const int dca = flag - cFXSendMixer::FF_FIRST_DCA;
    if (dca < 0 || dca >= cFXSendMixer::NUMBER_OF_DCAS)
        return nullptr;
    // DCAs 1 to 16, then the mute groups.
    const int dcaFlags = sFXSendSceneSafeRecallFilter::NUMBER_OF_DCA_FLAGS;
    return dca < dcaFlags ? &filter.mDCA[dca] : &filter.mMuteGroup[dca - dcaFlags];
}
} // namespace

bool cFXSendMixer::GetFilterFlag(const sFXSendSceneSafeRecallFilter& filter, int flag)
{
    const bool* at = FilterFlag(filter, flag);
    return at && *at;
}

void cFXSendMixer::SetFilterFlag(sFXSendSceneSafeRecallFilter& filter, int flag)
{
    if (bool* at = FilterFlag(filter, flag))
        *at = true;
}

void cFXSendMixer::MarkChange(UBYTE n, int flag)
{
    SetFilterFlag(mChanges[n], flag);
}

// ---- Setters -------------------------------------------------------------------------

void cFXSendMixer::SetFXSendGain(UBYTE n, SWORD level)
{
    if (!CheckSend(n))
        return;
    mRecords[n].mGain.mCurrent = level;
    mRecords[n].mGain.mTarget = level;
    MarkChange(n, FF_LEVEL);
    RewriteLevels(n);
}

void cFXSendMixer::StoreMute(UBYTE n, bool mute)
{
    mRecords[n].mMute = mute;
    MarkChange(n, FF_MUTE);
    RewriteLevels(n);
}

void cFXSendMixer::SetFXSendMute(UBYTE n, bool mute, bool tellMIDI)
{
    if (!CheckSend(n))
        return;
    StoreMute(n, mute);
    if (tellMIDI && mMIDIManager)
        mMIDIManager->SendFXSendMute(n, mute);
}

void cFXSendMixer::StoreDCAAssign(UBYTE dca, UBYTE n, bool on)
{
    mRecords[n].mDCAAssign[dca] = on;
    MarkChange(n, FF_FIRST_DCA + dca);
    MutedByDCAChanged(n, IsChannelMutedByDCA(n));
    RewriteAllLevels(n);
}

void cFXSendMixer::SetDCAGroupAssign(UBYTE dca, UBYTE n, bool on)
{
    if (!CheckSend(n))
        return;
    if (dca >= NUMBER_OF_DCAS)
    {
        DEBUG_ERR("%s - DCA %d out of range", GetName(), dca);
        return;
    }
    StoreDCAAssign(dca, n, on);
    RefreshDCALEDs();
}

void cFXSendMixer::MIDISetMainGain(UBYTE n, UWORD value)
{
    if (!CheckSend(n))
        return;
    SetFXSendGain(n, UWORDToGain(value));
    AnnounceWord(static_cast<UWORD>(P_LEVEL + n), value);
}

void cFXSendMixer::MIDISetMainMute(UBYTE n, bool mute)
{
    if (!CheckSend(n))
        return;
    SetFXSendMute(n, mute, false);
    AnnounceByte(static_cast<UWORD>(P_MUTE + n), BoolToUBYTE(mute));
}

void cFXSendMixer::MIDISetDCAGroupAssign(UBYTE dca, UBYTE n, bool on)
{
    if (!CheckSend(n) || dca >= NUMBER_OF_DCAS)
        return;
    SetDCAGroupAssign(dca, n, on);
    AnnounceByte(static_cast<UWORD>(P_DCA_ASSIGN + NUMBER_OF_FX_SENDS * dca + n), BoolToUBYTE(on));
}

// ---- Configuration changes --------------------------------------------------------------

bool cFXSendMixer::KeepsSettings(UBYTE n, const sMixerConfigurationSettings& old,
                                 const sMixerConfigurationSettings& now)
{
    const sChannelStripKey before = old.GetChannelStripKeyFromFXNumber(n);
    const sChannelStripKey after = now.GetChannelStripKeyFromFXNumber(n);
    if (after.mChannelStripType == UNUSED_CHANNEL || before != after)
        return false;
    // Every mix the send takes must lie before the first mix whose layout changed.
    const int legs = after.mChannelStripType == STEREO_FX_SEND_CHANNEL ? 2 : 1;
    const int last = now.GetNumberOfMixChannel(after) + legs - 1;
    return last < cMixChannelSet::FirstChangedPosition(old, now);
}

void cFXSendMixer::NewMixerConfiguration(const sMixerConfigurationSettings& old)
{
    for (UBYTE n = 0; n < NUMBER_OF_FX_SENDS; ++n)
    {
        if (!KeepsSettings(n, old, mMixerConfiguration))
            mRecords[n].Reset();
        // A kept send listens on no bus the configuration lost.
        for (UBYTE bus = 0; bus < NUMBER_OF_PAFL_BUSES; ++bus)
            if (!IsBusInUse(bus))
                mRecords[n].mPAFLOn[bus] = false;
        std::fill(std::begin(mStash[n]), std::end(mStash[n]), false);
        RewriteAllLevels(n);
    }
}

// ---- Messages ----------------------------------------------------------------------------

void cFXSendMixer::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(mRecords, message, false, true, 0);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(mRecords, message, false, false, 0);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateAbsoluteStatus(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        UpdateRelativeStatus(message);
        return;
    default:
        break;
    }
    if (message.mMethod >= P_LEVEL && message.mMethod <= LAST_PARAMETER && HandleParameterMessage(message))
        return;
    cNetObject::EntrypointMessage(message);
}

bool cFXSendMixer::HandleParameterMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method >= P_PAFL && method < P_DCA_ASSIGN)
    {
        ReceivePAFL(message);
        return true;
    }
    if (method >= P_MUTED_BY_DCA && method < P_WEDGE)
    {
        DEBUG_ERR("%s - parameter %d is announced only", GetName(), method);
        return true;
    }
    if (!HasPayloadLength(message, method < P_MUTE ? WORD_LENGTH : SWITCH_LENGTH))
        return true;
    if (method < P_MUTE)
    {
        const UBYTE n = static_cast<UBYTE>(method - P_LEVEL);
        const UWORD value = message.GetDataBufferUWORD(0);
        SetFXSendGain(n, UWORDToGain(value));
        if (mMIDIManager)
            mMIDIManager->SendFXSendGain(n, value);
    }
    else if (method < P_PAFL)
        SetFXSendMute(static_cast<UBYTE>(method - P_MUTE), UBYTEToBool(message.GetDataBufferUBYTE(0)), true);
    else if (method < P_MUTED_BY_DCA)
    {
        const unsigned index = method - P_DCA_ASSIGN;
        const UBYTE dca = static_cast<UBYTE>(index / NUMBER_OF_FX_SENDS);
        const UBYTE n = static_cast<UBYTE>(index % NUMBER_OF_FX_SENDS);
        const bool on = UBYTEToBool(message.GetDataBufferUBYTE(0));
        SetDCAGroupAssign(dca, n, on);
        if (mMIDIManager)
            mMIDIManager->SendFXSendDCAGroupAssign(n, dca, on);
    }
    else
    {
        const bool iem = method >= P_IEM;
        const UBYTE n = static_cast<UBYTE>(method - (iem ? P_IEM : P_WEDGE));
        const bool on = message.GetDataBufferUBYTE(0) != 0;
        (iem ? mRecords[n].mIEMOn : mRecords[n].mWedgeOn) = on;
        MarkChange(n, FF_WEDGE_AND_IEM);
    }
    InformOtherObjects(message);
    return true;
}

void cFXSendMixer::ReceivePAFL(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, SWITCH_LENGTH))
        return;
    const bool twin = message.mMethod >= P_PAFL_TWIN;
    const unsigned index = message.mMethod - (twin ? P_PAFL_TWIN : P_PAFL);
    const UBYTE n = static_cast<UBYTE>(index / NUMBER_OF_PAFL_BUSES);
    const UBYTE bus = static_cast<UBYTE>(index % NUMBER_OF_PAFL_BUSES);
    const bool requested = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (!SetFXSendPAFL(n, bus, requested))
    {
        // The key is shown off again, the presser included.
        AnnounceByte(message.mMethod, 0);
        return;
    }
    const UBYTE state = BoolToUBYTE(mRecords[n].mPAFLOn[bus]);
    const UWORD other = static_cast<UWORD>((twin ? P_PAFL : P_PAFL_TWIN) + index);
    if (mRecords[n].mPAFLOn[bus] == requested)
        InformOtherObjects(message);
    else
        // A bus the configuration lacks keeps its listen off: every view is corrected.
        AnnounceByte(message.mMethod, state);
    AnnounceByte(other, state);
}

bool cFXSendMixer::GetCurrentValue(UWORD parameter, cVQNetMessage& message) const
{
    const auto word = [&](UWORD value) { return nMixerAnnouncements::FillWord(message, value); };
    const auto byte = [&](bool value) { return nMixerAnnouncements::FillByte(message, BoolToUBYTE(value)); };
    if (parameter < P_LEVEL || parameter > LAST_PARAMETER)
        return false;
    if (parameter < P_MUTE)
        return word(GainToUWORD(mRecords[parameter - P_LEVEL].mGain.mCurrent));
    if (parameter < P_PAFL)
        return byte(mRecords[parameter - P_MUTE].mMute);
    if (parameter < P_DCA_ASSIGN)
    {
        const unsigned index = (parameter - P_PAFL) % (NUMBER_OF_PAFL_BUSES * NUMBER_OF_FX_SENDS);
        return byte(mRecords[index / NUMBER_OF_PAFL_BUSES].mPAFLOn[index % NUMBER_OF_PAFL_BUSES]);
    }
    if (parameter < P_MUTED_BY_DCA)
    {
        const unsigned index = parameter - P_DCA_ASSIGN;
        return byte(mRecords[index % NUMBER_OF_FX_SENDS].mDCAAssign[index / NUMBER_OF_FX_SENDS]);
    }
    if (parameter < P_WEDGE)
        return false;
    if (parameter < P_IEM)
        return byte(mRecords[parameter - P_WEDGE].mWedgeOn);
    return byte(mRecords[parameter - P_IEM].mIEMOn);
}

void cFXSendMixer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod >= P_MUTED_BY_DCA && sourceMethod < P_WEDGE)
    {
        // Computed, not stored: every subscriber of the flag is told it.
        const UBYTE n = static_cast<UBYTE>(sourceMethod - P_MUTED_BY_DCA);
        MutedByDCAChanged(n, IsChannelMutedByDCA(n));
        return;
    }
    if (!GetCurrentValue(sourceMethod, mUpdateMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AnswerNewSubscriber(mUpdateMessage, connectionId, handle, destinationMethod);
}

void cFXSendMixer::MuteChanged(UBYTE n)
{
    if (IsValidSend(n))
        AnnounceByte(static_cast<UWORD>(P_MUTE + n), BoolToUBYTE(mRecords[n].mMute));
}

void cFXSendMixer::MutedByDCAChanged(UBYTE n, bool muted)
{
    if (IsValidSend(n))
        AnnounceByte(static_cast<UWORD>(P_MUTED_BY_DCA + n), BoolToUBYTE(muted));
}

void cFXSendMixer::AnnounceByte(UWORD parameter, UBYTE value)
{
    nMixerAnnouncements::AnnounceByte(*this, mAnnounceMessage, parameter, value);
}

void cFXSendMixer::AnnounceWord(UWORD parameter, UWORD value)
{
    nMixerAnnouncements::AnnounceWord(*this, mAnnounceMessage, parameter, value);
}
