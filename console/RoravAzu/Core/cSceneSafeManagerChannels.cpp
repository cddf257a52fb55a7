// The scene safe manager's channel operations: whole channels, their routing, and single
// flags. A channel's stereo partner (the right leg of a stereo input pair in the current
// input layout, the second bus of a stereo mix in the current mixer layout, the odd FX
// return of an even one) always takes the same flags.
#include "cSceneSafeManager.h"

#include "DebugTrace.h"

namespace
{
using tSet = cRoravAzuSceneSafesOrRecallFilter;
using tBase = sInputSceneSafeRecallFilterBase;
using tMix = sMixSceneSafeRecallFilter;
constexpr int EXTERNAL_INPUT_TRIM = 0, INSERT = 1, PEQ = 2, COMPRESSOR = 3, GEQ = 4;
constexpr int DELAY = 370, NAME_COLOUR = 371, SOURCE_POINT = 372;
constexpr int DCA_AND_MUTE_GROUP_FLAGS = tBase::NUMBER_OF_DCA_FLAGS + tBase::NUMBER_OF_MUTE_GROUP_FLAGS;

bool IsGroup(eChannelStripType type) { return type == MONO_GROUP_CHANNEL || type == STEREO_GROUP_CHANNEL; }
bool IsSendTarget(eChannelStripType type)
{
    return type == MONO_AUX_CHANNEL || type == STEREO_AUX_CHANNEL || type == MONO_FX_SEND_CHANNEL
           || type == STEREO_FX_SEND_CHANNEL;
}
bool IsMatrix(eChannelStripType type) { return type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL; }

// Every routing flag of a base record: the seven arrays by bus, main on, IEM/wedge and the
// DCA and mute group assigns.
void SetBaseRouting(tBase& base, bool protect)
{
    for (int bus = 0; bus < tBase::NUMBER_OF_MIXES; ++bus)
    {
        base.mGroupOn[bus] = base.mSendLevel[bus] = base.mSendOn[bus] = base.mSendPan[bus] = protect;
        base.mMatrixLevel[bus] = base.mMatrixOn[bus] = base.mMatrixPan[bus] = protect;
    }
    base.mMain = base.mEngineerOns = protect;
    for (bool& flag : base.mDCA)
        flag = protect;
    for (bool& flag : base.mMuteGroup)
        flag = protect;
}

void SetMixRouting(tMix& mix, bool protect)
{
    const UBYTE value = protect ? 1 : 0;
    for (int bus = 0; bus < tBase::NUMBER_OF_MIXES; ++bus)
        for (int array : {tMix::AUX_LEVEL, tMix::AUX_ON, tMix::AUX_PAN, tMix::MATRIX_LEVEL, tMix::MATRIX_ON,
                          tMix::MATRIX_PAN})
            mix.mFlags[array + bus] = value;
    mix.mFlags[tMix::MAIN_ROUTING] = mix.mFlags[tMix::MONITOR] = value;
    for (int i = 0; i < DCA_AND_MUTE_GROUP_FLAGS; ++i)
        mix.mFlags[tMix::DCA + i] = value;
}

// Entry `index` of the DCA (0 to 15) and mute group (16 to 23) assigns.
template <class tRecord> void SetDCAAssign(tRecord& record, int index, bool protect)
{
    if (index < tBase::NUMBER_OF_DCA_FLAGS)
        record.mDCA[index] = protect;
    else
        record.mMuteGroup[index - tBase::NUMBER_OF_DCA_FLAGS] = protect;
}
} // namespace

namespace
{
// The record and, when there is one, its partner; a missing record (logged by its getter)
// changes nothing.
template <class tRecord, class tAction> void ForPair(tRecord* record, tRecord* partner, tAction action)
{
    if (!record)
        return;
    action(*record);
    if (partner)
        action(*partner);
}
} // namespace

template <class tAction> void cSceneSafeManager::ForInput(UBYTE input, tAction action)
{
    const int partner = InputPartner(input);
    ForPair(mSet->GetInputChannelFilterForChange(input),
            partner >= 0 ? mSet->GetInputChannelFilterForChange(static_cast<UBYTE>(partner)) : nullptr, action);
}

template <class tAction> void cSceneSafeManager::ForMix(UBYTE mix, tAction action)
{
    const int partner = MixPartner(mix);
    ForPair(mSet->GetMixFilterForChange(mix),
            partner >= 0 ? mSet->GetMixFilterForChange(static_cast<UBYTE>(partner)) : nullptr, action);
}

template <class tAction> void cSceneSafeManager::ForFXReturn(UBYTE fxReturn, tAction action)
{
    const int partner = FXReturnPartner(fxReturn);
    ForPair(mSet->GetFXReturnFilterForChange(fxReturn),
            partner >= 0 ? mSet->GetFXReturnFilterForChange(static_cast<UBYTE>(partner)) : nullptr, action);
}

void cSceneSafeManager::SetMixFlag(UBYTE mix, int flag, bool protect)
{
    ForMix(mix, [flag, protect](tMix& record) { record.mFlags[flag] = protect ? 1 : 0; });
}

// Whole channels.

void cSceneSafeManager::SetInputChannelAllSceneSafe(UBYTE input, bool protect)
{
    if (input >= tSet::NUMBER_OF_INPUTS)
    {
        DEBUG_ERR("%s : input %d out of range", GetName(), input);
        return;
    }
    ForInput(input, [protect](sInputSceneSafeRecallFilter& record) {
        record.mTrim = record.mStereoImage = record.mPreampModel = record.mFilters = protect;
        record.mInserts = record.mParametricEQ = record.mGate = record.mCompressor = protect;
        record.mBase.mLevel = record.mBase.mMute = record.mBase.mImageControls = protect;
    });
    SetInputAllRoutingSceneSafe(input, protect);
    ForInput(input, [protect](sInputSceneSafeRecallFilter& record) {
        record.mDelay = record.mDirectOutput = record.mBase.mNameColour = protect;
    });
    SendSections({P_INPUT_SECTION});
    UpdateAllChannelSafes();
}

void cSceneSafeManager::SetMixChannelAllSafe(UBYTE mix, bool protect)
{
    if (mix >= tSet::NUMBER_OF_MIXES)
    {
        DEBUG_ERR("%s : mix %d out of range", GetName(), mix);
        return;
    }
    ForMix(mix, [protect](tMix& record) {
        for (int flag = EXTERNAL_INPUT_TRIM; flag <= tMix::PAN; ++flag)
            record.mFlags[flag] = protect ? 1 : 0;
    });
    SetMixAllRoutingSafe(mix, protect);
    ForMix(mix, [protect](tMix& record) {
        record.mFlags[DELAY] = record.mFlags[NAME_COLOUR] = record.mFlags[SOURCE_POINT] = protect ? 1 : 0;
    });
    SendSections({P_INPUT_SECTION, P_FX_RETURN_SECTION, P_MIX_SECTION});
    UpdateAllChannelSafes();
}

void cSceneSafeManager::SetFXSendChannelAllSafe(UBYTE fxSend, bool protect)
{
    sFXSendSceneSafeRecallFilter* record = mSet->GetFXSendFilterForChange(fxSend);
    if (!record)
        return;
    record->mLevel = record->mMute = protect;
    SetFXSendAllRoutingSafe(fxSend, protect);
    record->mNameColour = record->mSourcePoint = protect;
    SendSections({P_INPUT_SECTION, P_FX_SEND_SECTION, P_FX_RETURN_SECTION, P_MIX_SECTION});
    UpdateAllChannelSafes();
}

void cSceneSafeManager::SetFXReturnChannelAllSafe(UBYTE fxReturn, bool protect)
{
    if (fxReturn >= tSet::NUMBER_OF_FX_RETURNS)
    {
        DEBUG_ERR("%s : FX return %d out of range", GetName(), fxReturn);
        return;
    }
    ForFXReturn(fxReturn, [protect](tBase& record) {
        record.mLevel = record.mMute = record.mImageControls = protect;
        SetBaseRouting(record, protect);
        record.mNameColour = protect;
    });
    SendSections({P_FX_RETURN_SECTION});
    UpdateAllChannelSafes();
}

void cSceneSafeManager::SetDCAChannelAllSafe(UBYTE dca, bool protect)
{
    sDCASceneSafeRecallFilter* record = mSet->GetDCAFilterForChange(dca);
    if (!record)
        return;
    record->mLevel = record->mMute = protect ? 1 : 0;
    SetDCAAllRoutingSafe(dca, protect);
    record->mOther = protect ? 1 : 0;
    SendSections({P_INPUT_SECTION, P_MIX_SECTION, P_FX_SEND_SECTION, P_FX_RETURN_SECTION, P_DCA_SECTION});
    UpdateAllChannelSafes();
}

// Routing.

void cSceneSafeManager::SetInputAllRoutingSceneSafe(UBYTE input, bool protect)
{
    ForInput(input, [protect](sInputSceneSafeRecallFilter& record) { SetBaseRouting(record.mBase, protect); });
}

void cSceneSafeManager::SetFXReturnAllRoutingSafe(UBYTE fxReturn, bool protect)
{
    ForFXReturn(fxReturn, [protect](tBase& record) { SetBaseRouting(record, protect); });
}

void cSceneSafeManager::SetMixAllRoutingSafe(UBYTE mix, bool protect)
{
    if (mix >= tSet::NUMBER_OF_MIXES)
    {
        DEBUG_ERR("%s : mix %d out of range", GetName(), mix);
        return;
    }
    ForMix(mix, [protect](tMix& record) { SetMixRouting(record, protect); });
    // Then what the other channels send to this mix, on both of its buses.
    const eChannelStripType type = CurrentMixer().GetChannelStripTypeFromMixNumber(mix);
    if (type == MAIN_CHANNEL)
        return;
    if (!IsGroup(type) && !IsSendTarget(type) && !IsMatrix(type))
    {
        DEBUG_ERR("Unhandled Channel Type for Mix Channel %d", mix);
        return;
    }
    const UBYTE value = protect ? 1 : 0;
    const int partner = MixPartner(mix);
    for (int bus : {static_cast<int>(mix), partner})
    {
        if (bus < 0)
            continue;
        const auto setBase = [&](tBase& base) {
            if (IsGroup(type))
                base.mGroupOn[bus] = protect;
            else if (IsSendTarget(type))
                base.mSendLevel[bus] = base.mSendOn[bus] = base.mSendPan[bus] = protect;
            else
                base.mMatrixLevel[bus] = base.mMatrixOn[bus] = base.mMatrixPan[bus] = protect;
        };
        for (UBYTE i = 0; i < tSet::NUMBER_OF_INPUTS; ++i)
            setBase(*mSet->GetInputFilterForChange(i));
        for (UBYTE r = 0; r < tSet::NUMBER_OF_FX_RETURNS; ++r)
            setBase(*mSet->GetFXReturnFilterForChange(r));
        if (IsGroup(type))
            continue;
        const int first = IsSendTarget(type) ? tMix::AUX_LEVEL : tMix::MATRIX_LEVEL;
        const int on = IsSendTarget(type) ? tMix::AUX_ON : tMix::MATRIX_ON;
        const int pan = IsSendTarget(type) ? tMix::AUX_PAN : tMix::MATRIX_PAN;
        for (UBYTE m = 0; m < tSet::NUMBER_OF_MIXES; ++m)
        {
            tMix& record = *mSet->GetMixFilterForChange(m);
            record.mFlags[first + bus] = record.mFlags[on + bus] = record.mFlags[pan + bus] = value;
        }
    }
}

void cSceneSafeManager::SetFXSendAllRoutingSafe(UBYTE fxSend, bool protect)
{
    sFXSendSceneSafeRecallFilter* record = mSet->GetFXSendFilterForChange(fxSend);
    if (!record)
        return;
    record->mEngineerOns = protect;
    for (bool& flag : record->mDCA)
        flag = protect;
    for (bool& flag : record->mMuteGroup)
        flag = protect;
    const sMixerConfigurationSettings& mixer = CurrentMixer();
    const UBYTE bus = mixer.GetNumberOfMixChannel(mixer.GetChannelStripKeyFromFXNumber(fxSend));
    if (bus >= tSet::NUMBER_OF_MIXES)
        return; // the layout has no such FX send: nothing addresses it
    const bool stereo = mixer.IsMixChannelStereo(bus) && bus + 1 < tSet::NUMBER_OF_MIXES;
    const UBYTE value = protect ? 1 : 0;
    for (int b = bus; b <= bus + (stereo ? 1 : 0); ++b)
    {
        for (UBYTE i = 0; i < tSet::NUMBER_OF_INPUTS; ++i)
        {
            tBase& base = *mSet->GetInputFilterForChange(i);
            base.mSendLevel[b] = base.mSendOn[b] = base.mSendPan[b] = protect;
        }
        for (UBYTE r = 0; r < tSet::NUMBER_OF_FX_RETURNS; ++r)
        {
            tBase& base = *mSet->GetFXReturnFilterForChange(r);
            base.mSendLevel[b] = base.mSendOn[b] = base.mSendPan[b] = protect;
        }
        for (UBYTE m = 0; m < tSet::NUMBER_OF_MIXES; ++m)
        {
            if (!IsGroup(mixer.GetChannelStripTypeFromMixNumber(m)))
                continue;
            tMix& mix = *mSet->GetMixFilterForChange(m);
            mix.mFlags[tMix::AUX_LEVEL + b] = mix.mFlags[tMix::AUX_ON + b] = mix.mFlags[tMix::AUX_PAN + b] = value;
        }
    }
}

void cSceneSafeManager::SetDCAAllRoutingSafe(UBYTE dca, bool protect)
{
    if (dca >= tSet::NUMBER_OF_DCAS)
    {
        DEBUG_ERR("%s : DCA %d out of range", GetName(), dca);
        return;
    }
    for (UBYTE i = 0; i < tSet::NUMBER_OF_INPUTS; ++i)
        SetDCAAssign(*mSet->GetInputFilterForChange(i), dca, protect);
    for (UBYTE r = 0; r < tSet::NUMBER_OF_FX_RETURNS; ++r)
        SetDCAAssign(*mSet->GetFXReturnFilterForChange(r), dca, protect);
    for (UBYTE m = 0; m < tSet::NUMBER_OF_MIXES; ++m)
        mSet->GetMixFilterForChange(m)->mFlags[tMix::DCA + dca] = protect ? 1 : 0;
    for (UBYTE f = 0; f < tSet::NUMBER_OF_FX_SENDS; ++f)
        SetDCAAssign(*mSet->GetFXSendFilterForChange(f), dca, protect);
}

// Single flags.

#define KT_INPUT_FLAG(operation, field)                                                                               \
    void cSceneSafeManager::operation(UBYTE input, bool protect)                                                      \
    {                                                                                                                 \
        ForInput(input, [protect](sInputSceneSafeRecallFilter& record) { record.field = protect; });                 \
    }
KT_INPUT_FLAG(SetInputTrimSceneSafe, mTrim)
KT_INPUT_FLAG(SetInputStereoImageSceneSafe, mStereoImage)
KT_INPUT_FLAG(SetInputPreampModelSceneSafe, mPreampModel)
KT_INPUT_FLAG(SetInputHPFSceneSafe, mFilters)
KT_INPUT_FLAG(SetInputInsertSceneSafe, mInserts)
KT_INPUT_FLAG(SetInputPEQSceneSafe, mParametricEQ)
KT_INPUT_FLAG(SetInputGateSceneSafe, mGate)
KT_INPUT_FLAG(SetInputCompSceneSafe, mCompressor)
KT_INPUT_FLAG(SetInputGainSceneSafe, mBase.mLevel)
KT_INPUT_FLAG(SetInputMuteSceneSafe, mBase.mMute)
KT_INPUT_FLAG(SetInputImageControlsSceneSafe, mBase.mImageControls)
KT_INPUT_FLAG(SetInputDelaySceneSafe, mDelay)
KT_INPUT_FLAG(SetInputDirectOutSceneSafe, mDirectOutput)
KT_INPUT_FLAG(SetInputNameColourSceneSafe, mBase.mNameColour)
#undef KT_INPUT_FLAG

#define KT_MIX_FLAG(operation, flag)                                                                                  \
    void cSceneSafeManager::operation(UBYTE mix, bool protect) { SetMixFlag(mix, flag, protect); }
KT_MIX_FLAG(SetMixExternalInputTrimSafe, EXTERNAL_INPUT_TRIM)
KT_MIX_FLAG(SetMixInsertSafe, INSERT)
KT_MIX_FLAG(SetMixPEQSafe, PEQ)
KT_MIX_FLAG(SetMixCompSafe, COMPRESSOR)
KT_MIX_FLAG(SetMixGEQSafe, GEQ)
KT_MIX_FLAG(SetMixGainSafe, tMix::LEVEL)
KT_MIX_FLAG(SetMixMuteSafe, tMix::MUTE)
KT_MIX_FLAG(SetMixImageControlsSafe, tMix::PAN)
KT_MIX_FLAG(SetMixDelaySafe, DELAY)
KT_MIX_FLAG(SetMixNameColourSafe, NAME_COLOUR)
KT_MIX_FLAG(SetSendSourceSelectSafe, SOURCE_POINT)
#undef KT_MIX_FLAG

#define KT_FX_SEND_FLAG(operation, field)                                                                             \
    void cSceneSafeManager::operation(UBYTE fxSend, bool protect)                                                     \
    {                                                                                                                 \
        if (sFXSendSceneSafeRecallFilter* record = mSet->GetFXSendFilterForChange(fxSend))                            \
            record->field = protect;                                                                                  \
    }
KT_FX_SEND_FLAG(SetFXSendGainSafe, mLevel)
KT_FX_SEND_FLAG(SetFXSendMuteSafe, mMute)
KT_FX_SEND_FLAG(SetFXSendNameAndColourSafe, mNameColour)
KT_FX_SEND_FLAG(SetFXSendSendSourceSelectSafe, mSourcePoint)
#undef KT_FX_SEND_FLAG

#define KT_FX_RETURN_FLAG(operation, field)                                                                           \
    void cSceneSafeManager::operation(UBYTE fxReturn, bool protect)                                                   \
    {                                                                                                                 \
        ForFXReturn(fxReturn, [protect](tBase& record) { record.field = protect; });                                 \
    }
KT_FX_RETURN_FLAG(SetFXReturnGainSafe, mLevel)
KT_FX_RETURN_FLAG(SetFXReturnMuteSafe, mMute)
KT_FX_RETURN_FLAG(SetFXReturnImageControlsSafe, mImageControls)
KT_FX_RETURN_FLAG(SetFXReturnNameAndColourSafe, mNameColour)
#undef KT_FX_RETURN_FLAG

#define KT_DCA_FLAG(operation, field)                                                                                 \
    void cSceneSafeManager::operation(UBYTE dca, bool protect)                                                        \
    {                                                                                                                 \
        if (sDCASceneSafeRecallFilter* record = mSet->GetDCAFilterForChange(dca))                                     \
            record->field = protect ? 1 : 0;                                                                          \
    }
KT_DCA_FLAG(SetDCAGainSafe, mLevel)
KT_DCA_FLAG(SetDCAMuteSafe, mMute)
KT_DCA_FLAG(SetDCANameAndColourSafe, mOther)
#undef KT_DCA_FLAG
