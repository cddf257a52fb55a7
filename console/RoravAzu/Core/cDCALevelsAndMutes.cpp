// Construction, the level, mute and force messages, the ramp and the answers to new
// subscribers. Listen coordination is in cDCALevelsAndMutesPAFL.cpp, status blocks and
// scene updates in cDCALevelsAndMutesStatus.cpp.
#include "cDCALevelsAndMutes.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "MixerAnnouncements.h"
#include "MixerConfigurationSettings.h"
#include "VQConvert.h"
#include "cDCAMIDIReporter.h"
#include "cFXSendMixer.h"
#include "cMixMixer.h"
#include "cMixer.h"
#include "cNonVolatileStorageManager.h"

namespace
{
const size_t RECORDS_OFFSET = sizeof(UWORD);
const size_t RECORDS_SIZE = sizeof(cDCALevelsAndMutes::sDCAAttributes) * cDCALevelsAndMutes::NUMBER_OF_DCAS;
const size_t MODES_OFFSET = RECORDS_OFFSET + RECORDS_SIZE;
// Additive modes, input and output AFL modes (two each), the solo-in-place bus and a pad
// byte that keeps the end sentinel aligned.
const size_t MODES_SIZE = 3 * cDCALevelsAndMutes::NUMBER_OF_PAFL_BUSES + 2;
const size_t BLOCK_SIZE = MODES_OFFSET + MODES_SIZE + sizeof(UWORD);
const UWORD LAST_PARAMETER = cDCALevelsAndMutes::P_LEVEL + cDCALevelsAndMutes::NUMBER_OF_PARAMETERS - 1;
} // namespace

cDCALevelsAndMutes::cDCALevelsAndMutes(cNonVolatileStorageManager& store,
                                       const sMixerConfigurationSettings* configuration,
                                       const cRoravAzuSceneSafesOrRecallFilter& recallFilter,
                                       const cRoravAzuSceneSafesOrRecallFilter& updateFilter)
    // Ticks drive the crossfade ramp.
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS, true),
      mMixerConfiguration(configuration ? *configuration : mFallbackMixerConfiguration),
      mRecallFilter(recallFilter),
      mUpdateFilter(updateFilter),
      mInputSideMixers{nullptr, nullptr},
      mMixMixer(nullptr),
      mMIDIManager(nullptr),
      mMonitorMixer(nullptr),
      mSoloInPlaceState(SIP_STATE_OFF),
      mPAFLOverride{false, false},
      mInputPAFLActive{false, false},
      mOutputPAFLActive{false, false},
      mTrackingChanges(false),
      mRampRunning(false),
      mRampTickDivider(RAMP_TICK_DIVIDER)
{
    mAnnounceMessage.Reserve(2 * STATUS_LENGTH);
    mUpdateMessage.Reserve(2);
    for (auto& record : mChanges)
        record.Reset();
    bool fresh = false;
    UBYTE* block = AllocateImageBlock(store, BLOCK_SIZE, mFallbackBlock, GetName(), fresh);
    mStartSentinel = reinterpret_cast<UWORD*>(block);
    mRecords = reinterpret_cast<sDCAAttributes*>(block + RECORDS_OFFSET);
    mPAFLAddMode = block + MODES_OFFSET;
    mInputAFLMode = mPAFLAddMode + NUMBER_OF_PAFL_BUSES;
    mOutputAFLMode = mInputAFLMode + NUMBER_OF_PAFL_BUSES;
    mSoloInPlacePAFLNumber = mOutputAFLMode + NUMBER_OF_PAFL_BUSES;
    mEndSentinel = reinterpret_cast<UWORD*>(block + MODES_OFFSET + MODES_SIZE);
    if (fresh || !store.AreSentinelsCorrect(mStartSentinel, START_SENTINEL, mEndSentinel, END_SENTINEL, GetName()))
    {
        Defaults();
        *mStartSentinel = START_SENTINEL;
        *mEndSentinel = END_SENTINEL;
    }
    // A stored bus the configuration no longer has falls back to the first.
    if (*mSoloInPlacePAFLNumber >= NUMBER_OF_PAFL_BUSES)
        *mSoloInPlacePAFLNumber = 0;
}

cDCALevelsAndMutes::~cDCALevelsAndMutes()
{
    Unregister();
}

void cDCALevelsAndMutes::Defaults()
{
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        sDCAAttributes& record = mRecords[dca];
        record.mLevel = sGainXFade{0, 0, 0};
        record.mMute = 0;
        record.mPAFL[0] = record.mPAFL[1] = 0;
        record.mForceToZerodB = dca >= FIRST_FORCED_DCA ? 1 : 0;
    }
    for (UBYTE bus = 0; bus < NUMBER_OF_PAFL_BUSES; ++bus)
    {
        mPAFLAddMode[bus] = 0;
        mInputAFLMode[bus] = 0;
        mOutputAFLMode[bus] = 1;
    }
    *mSoloInPlacePAFLNumber = 0;
}

bool cDCALevelsAndMutes::IsBusInUse(UBYTE bus) const
{
    return bus < NUMBER_OF_PAFL_BUSES && bus < mMixerConfiguration.mStereoPAFLs;
}

void cDCALevelsAndMutes::TellMixersGain(UBYTE dca, SWORD gain)
{
    for (cMixer* mixer : mInputSideMixers)
        if (mixer)
            mixer->SetDCAGroupGain(dca, gain);
    if (mFXSendMixer)
        mFXSendMixer->SetDCAGroupGain(dca, gain);
    if (mMixMixer)
        mMixMixer->SetDCAGroupGain(dca, gain);
}

void cDCALevelsAndMutes::TellMixersMute(UBYTE dca, bool mute)
{
    for (cMixer* mixer : mInputSideMixers)
        if (mixer)
            mixer->SetDCAGroupMute(dca, mute);
    if (mFXSendMixer)
        mFXSendMixer->SetDCAGroupMute(dca, mute);
    if (mMixMixer)
        mMixMixer->SetDCAGroupMute(dca, mute);
}

void cDCALevelsAndMutes::TellMixersOfSettings()
{
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        TellMixersGain(dca, mRecords[dca].mLevel.mCurrent);
        TellMixersMute(dca, mRecords[dca].mMute != 0);
    }
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
        for (UBYTE bus = 0; bus < NUMBER_OF_PAFL_BUSES; ++bus)
        {
            if (!IsBusInUse(bus))
                continue;
            const bool on = mRecords[dca].mPAFL[bus] != 0;
            for (cMixer* mixer : mInputSideMixers)
                if (mixer)
                    mixer->SetDCAGroupPAFLState(dca, bus, on);
            if (mFXSendMixer)
                mFXSendMixer->SetDCAGroupPAFLState(dca, bus, on);
            if (mMixMixer)
                mMixMixer->SetDCAGroupPAFLState(dca, bus, on);
        }
    for (UBYTE bus = 0; bus < NUMBER_OF_PAFL_BUSES; ++bus)
    {
        for (cMixer* mixer : mInputSideMixers)
            if (mixer)
                mixer->SetAFLMode(mInputAFLMode[bus] != 0, bus);
        if (mMixMixer)
        {
            mMixMixer->SetInputAFLMode(mInputAFLMode[bus] != 0, bus);
            mMixMixer->SetOutputAFLMode(mOutputAFLMode[bus] != 0, bus);
        }
        if (mFXSendMixer)
            mFXSendMixer->SetAFLMode(mOutputAFLMode[bus] != 0, bus);
    }
    SetPAFLActiveLEDS();
}

void cDCALevelsAndMutes::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(mRecords, message, false, true, 0);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(mRecords, message, false, false, 0);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateAbsoluteStatus(message);
        return;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        UpdateRelativeStatus(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        if (HasPayloadLength(message, 1))
            SetTrackingChanges(message.GetDataBufferUBYTE(0) != 0);
        return;
    default:
        break;
    }
    const UWORD method = message.mMethod;
    if (method < P_LEVEL || method > LAST_PARAMETER)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (method < P_MUTE)
        ReceiveLevel(message);
    else if (method < P_PAFL)
        ReceiveMute(message);
    else if (method < P_ADD_MODE)
        ReceiveDCAPAFL(message);
    else if (method < P_FORCE_TO_ZERO_DB)
        ReceiveBusSetting(message);
    else if (method < P_SIP_STATE)
        ReceiveForceToZerodB(message);
    else if (method == P_SIP_STATE)
        ReceiveSoloInPlaceState(message);
    else
        ReceiveSoloInPlaceBus(message);
}

void cDCALevelsAndMutes::ReceiveLevel(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 2))
        return;
    const UBYTE dca = static_cast<UBYTE>(message.mMethod - P_LEVEL);
    const UWORD value = message.GetDataBufferUWORD(0);
    sDCAAttributes& record = mRecords[dca];
    if (record.mForceToZerodB)
    {
        // Held at 0 dB: every subscriber, the sender included, is shown 0 dB again.
        if (value != ZERO_DB_WORD)
            AnnounceWord(message.mMethod, ZERO_DB_WORD);
        return;
    }
    const SWORD gain = UWORDToGain(value);
    record.mLevel.mCurrent = record.mLevel.mTarget = gain;
    mChanges[dca].mLevel = 1;
    TellMixersGain(dca, gain);
    if (mMIDIManager)
        mMIDIManager->SendDCAGain(dca, value);
    InformOtherObjects(message);
}

void cDCALevelsAndMutes::ReceiveMute(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE dca = static_cast<UBYTE>(message.mMethod - P_MUTE);
    const bool mute = UBYTEToBool(message.GetDataBufferUBYTE(0));
    mRecords[dca].mMute = BoolToUBYTE(mute);
    mChanges[dca].mMute = 1;
    TellMixersMute(dca, mute);
    if (mMIDIManager)
        mMIDIManager->SendDCAMute(dca, mute);
    InformOtherObjects(message);
}

void cDCALevelsAndMutes::ReceiveForceToZerodB(cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE dca = static_cast<UBYTE>(message.mMethod - P_FORCE_TO_ZERO_DB);
    sDCAAttributes& record = mRecords[dca];
    record.mForceToZerodB = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    if (record.mForceToZerodB && record.mLevel.mCurrent != 0)
    {
        record.mLevel.mCurrent = record.mLevel.mTarget = 0;
        TellMixersGain(dca, 0);
        if (mMIDIManager)
            mMIDIManager->SendDCAGain(dca, ZERO_DB_WORD);
        AnnounceWord(static_cast<UWORD>(P_LEVEL + dca), ZERO_DB_WORD);
    }
    InformOtherObjects(message);
}

void cDCALevelsAndMutes::MIDISetDCAGroupGain(UBYTE dca, UWORD value)
{
    if (dca >= NUMBER_OF_DCAS || mRecords[dca].mForceToZerodB)
        return;
    const SWORD gain = UWORDToGain(value);
    mRecords[dca].mLevel.mCurrent = mRecords[dca].mLevel.mTarget = gain;
    TellMixersGain(dca, gain);
    AnnounceWord(static_cast<UWORD>(P_LEVEL + dca), value);
}

void cDCALevelsAndMutes::MIDISetDCAGroupMute(UBYTE dca, bool mute)
{
    if (dca >= NUMBER_OF_DCAS)
        return;
    mRecords[dca].mMute = BoolToUBYTE(mute);
    TellMixersMute(dca, mute);
    AnnounceByte(static_cast<UWORD>(P_MUTE + dca), BoolToUBYTE(mute));
}

void cDCALevelsAndMutes::ActionTick()
{
    if (!mRampRunning)
        return;
    if (--mRampTickDivider > 0)
        return;
    mRampTickDivider = RAMP_TICK_DIVIDER;
    bool moved = false;
    for (UBYTE dca = 0; dca < NUMBER_OF_DCAS; ++dca)
    {
        sGainXFade& level = mRecords[dca].mLevel;
        if (level.mCurrent == level.mTarget)
            continue;
        level.RampGain();
        TellMixersGain(dca, level.mCurrent);
        moved = true;
    }
    mRampRunning = moved;
}

bool cDCALevelsAndMutes::GetCurrentValue(UWORD parameter, cVQNetMessage& message) const
{
    const auto word = [&](UWORD value) { return nMixerAnnouncements::FillWord(message, value); };
    const auto byte = [&](UBYTE value) { return nMixerAnnouncements::FillByte(message, value); };
    if (parameter < P_LEVEL || parameter > LAST_PARAMETER)
        return false;
    if (parameter < P_MUTE)
        return word(GainToUWORD(mRecords[parameter - P_LEVEL].mLevel.mCurrent));
    if (parameter < P_PAFL)
        return byte(mRecords[parameter - P_MUTE].mMute);
    if (parameter < P_ADD_MODE)
    {
        const unsigned n = (parameter - P_PAFL) % (2 * NUMBER_OF_DCAS);
        return byte(mRecords[n / 2].mPAFL[n % 2]);
    }
    if (parameter < P_PAFL_ACTIVE)
        return byte(mPAFLAddMode[parameter - P_ADD_MODE]);
    if (parameter < P_CLEAR_PAFLS)
    {
        const UBYTE bus = static_cast<UBYTE>(parameter - P_PAFL_ACTIVE);
        return byte(IsSIPBus(bus) ? 0 : BoolToUBYTE(mInputPAFLActive[bus] || mOutputPAFLActive[bus]));
    }
    if (parameter < P_INPUT_AFL_MODE)
        return false;
    if (parameter < P_OUTPUT_AFL_MODE)
        return byte(mInputAFLMode[parameter - P_INPUT_AFL_MODE]);
    if (parameter < P_FORCE_TO_ZERO_DB)
        return byte(mOutputAFLMode[parameter - P_OUTPUT_AFL_MODE]);
    if (parameter < P_SIP_STATE)
        return byte(mRecords[parameter - P_FORCE_TO_ZERO_DB].mForceToZerodB);
    if (parameter == P_SIP_STATE)
        return byte(static_cast<UBYTE>(mSoloInPlaceState));
    return word(*mSoloInPlacePAFLNumber);
}

void cDCALevelsAndMutes::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                         UWORD sourceMethod)
{
    if (!GetCurrentValue(sourceMethod, mUpdateMessage))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AnswerNewSubscriber(mUpdateMessage, connectionId, handle, destinationMethod);
}

void cDCALevelsAndMutes::AnnounceByte(UWORD parameter, UBYTE value)
{
    nMixerAnnouncements::AnnounceByte(*this, mAnnounceMessage, parameter, value);
}

void cDCALevelsAndMutes::AnnounceWord(UWORD parameter, UWORD value)
{
    nMixerAnnouncements::AnnounceWord(*this, mAnnounceMessage, parameter, value);
}
