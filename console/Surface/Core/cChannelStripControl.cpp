#include "cChannelStripControl.h"

#include "DebugTrace.h"
#include "MainMixMode.h"
#include "NetObjectSend.h"
#include "SoftControlLinks.h"
#include "cRoravAzuDiscoveryObjectBase.h"
#include "cFaderLookup.h"
#include "cStripBankInterface.h"

#include <cstdio>

namespace
{
// Pan kinds of an input or FX-return strip by the selected mix type (0 to 11).
const nPanTypes::ePanType INPUT_PANS[12] = {
    nPanTypes::Main, nPanTypes::Main, nPanTypes::None, nPanTypes::Main, nPanTypes::None, nPanTypes::Aux,
    nPanTypes::None, nPanTypes::Aux,  nPanTypes::Main, nPanTypes::None, nPanTypes::StereoMatrix, nPanTypes::Main};
const nPanTypes::ePanType GROUP_PANS[12] = {
    nPanTypes::Main, nPanTypes::Main, nPanTypes::Main, nPanTypes::Main, nPanTypes::None, nPanTypes::Aux,
    nPanTypes::None, nPanTypes::Aux,  nPanTypes::Main, nPanTypes::None, nPanTypes::StereoMatrix, nPanTypes::Main};
const UBYTE LRM_MAIN_NUMBER = 2;

const sMixerConfigurationSettings& NoRackMixerConfiguration()
{
    static const sMixerConfigurationSettings configuration;
    return configuration;
}
const sInputConfigurationSettings& DefaultInputConfiguration()
{
    static const sInputConfigurationSettings configuration;
    return configuration;
}
} // namespace

cChannelStripControl::cChannelStripControl(const char* name, UWORD numberOfParameters, bool ticked,
                                           const sChannelStripKey& key, cStripBankInterface* bank,
                                           const cRoravAzuDiscoveryObjectBase* rack)
    : cNetObject(name, numberOfParameters, ticked, false),
      mManager(bank),
      mRoravAzuDiscovery(rack),
      mChannelStripKey(key),
      mChannelNumber(0),
      mMixNumber(0),
      mMixChannelBus(0),
      mColour(0),
      mIsStereo(false),
      mMainGain(0),
      mMainAssign(false),
      mMainMonoAssign(false),
      mMute(false),
      mImageControl1(0),
      mImageControl2(0),
      mMainLCRMode(0),
      mMainDivergence(0),
      mMainLFESend(0),
      mMainNonLFELevel(0),
      mHPFFrequency(0),
      mMainSceneSafe(false),
      mPreAmpSceneSafe(true),
      mPAFL(false),
      mDCAAssign{},
      mMemberOfDCAGroup(false),
      mMutedByDCA(false),
      mWedgeAssign(false),
      mIEMAssign(false),
      mPreAmp(0),
      mPreAmpPad(false),
      mDirectOutLevel(0),
      mPeakLeft(false),
      mPeakRight(false),
      mCompressorType(0),
      mHasAnaloguePreAmp(false),
      mHasDigitalInput(false),
      mNoExternalInput(true),
      mStripInform(2)
{
}

cChannelStripControl::~cChannelStripControl()
{
    Unregister();
    // A slot still showing this strip would call into freed memory: the banks move their
    // slots to other controllers first.
    if (GetNumberOfRotaryListeners() + GetNumberOfSwitchesListeners() + GetNumberOfFaderListeners() +
            GetNumberOfChannelListeners() !=
        0)
        DEBUG_ERR("\"%s\" destroyed while physical strips still show it", GetName());
}

const char* cChannelStripControl::GetRackPrefix() const
{
    return mRoravAzuDiscovery ? mRoravAzuDiscovery->GetHostPrefix() : "";
}

const sMixerConfigurationSettings& cChannelStripControl::GetMixerConfiguration() const
{
    return mRoravAzuDiscovery ? mRoravAzuDiscovery->GetMixerConfiguration() : NoRackMixerConfiguration();
}

const sInputConfigurationSettings& cChannelStripControl::GetInputConfiguration() const
{
    return mRoravAzuDiscovery ? mRoravAzuDiscovery->GetInputConfiguration() : DefaultInputConfiguration();
}

eChannelStripType cChannelStripControl::GetMixType(UBYTE bus) const
{
    return GetMixerConfiguration().GetChannelStripTypeFromMixNumber(bus);
}

nRotaryMode::eRotaryMode cChannelStripControl::GetRotaryMode(UBYTE rotary) const
{
    return mManager && rotary < NUMBER_OF_STRIP_ROTARIES ? mManager->GetRotaryMode(rotary) : nRotaryMode::NONE;
}

void cChannelStripControl::QueueLink(const char* source, UWORD sourceParameter, const char* destination,
                                     UWORD destinationParameter, bool sync, bool bidirect, UBYTE remove)
{
    QueueSoftControlLink(GetName(), source, sourceParameter, destination, destinationParameter, sync ? 1 : 0,
                         bidirect, remove);
}

void cChannelStripControl::InformUBYTE(UWORD parameter, UBYTE value)
{
    mStripInform.SetLength(1);
    mStripInform.mConnectionId = LOCAL_CONNECTION_ID;
    mStripInform.mDestination = INVALID_HANDLE;
    mStripInform.mMethod = parameter;
    mStripInform.SetDataBufferUBYTE(value, 0);
    InformAllSubscribers(*this, mStripInform);
}

void cChannelStripControl::InformUWORD(UWORD parameter, UWORD value)
{
    mStripInform.SetLength(2);
    mStripInform.mConnectionId = LOCAL_CONNECTION_ID;
    mStripInform.mDestination = INVALID_HANDLE;
    mStripInform.mMethod = parameter;
    mStripInform.SetDataBufferUWORD(value, 0);
    InformAllSubscribers(*this, mStripInform);
}

void cChannelStripControl::RefuseByte(UWORD parameter, UBYTE value, UBYTE stored)
{
    DEBUG_ERR("\"%s\": value %u of parameter %u refused", GetName(), value, parameter);
    // Whoever listens is told the value that stays in force.
    InformUBYTE(parameter, stored);
}

void cChannelStripControl::SelectMixChannel(const sChannelStripKey& mix, UBYTE bus)
{
    mMixChannelStrip = mix;
    mMixChannelBus = bus;
    // Every rotary and fader may change its meaning with the mix: each is shown whole.
    ShowChanges(nullptr, nullptr, true);
}

void cChannelStripControl::NewRotaryMode(UBYTE rotary)
{
    if (rotary >= NUMBER_OF_STRIP_ROTARIES)
        return;
    const sRotaryState state = GetRotaryState(rotary);
    mShown.mRotaries[rotary] = state;
    UpdateRotaryState(nullptr, rotary, state);
}

void cChannelStripControl::NoSendsOnFadersChanged(eFaderType fader)
{
    const sFaderState state = GetFaderState(fader);
    mShown.mFaders[fader == FADER_SENDS ? 1 : 0] = state;
    UpdateFaderState(nullptr, fader, state);
}

sFaderResetValues cChannelStripControl::ResetValues() const
{
    sFaderResetValues values;
    if (IsUnused())
        return values;
    values.mUp = cFaderLookup::FADER_LAW_UNITY_INDEX;
    values.mDown = 0;
    values.mEnabled = true;
    return values;
}

void cChannelStripControl::SurfaceRotaryValue(UBYTE rotary, UWORD value, cStripListenerRotary* origin)
{
    SurfaceRotaryValue(rotary, value);
    ShowChanges(origin, nullptr);
}

void cChannelStripControl::SurfaceMute(bool pressed, cStripListenerSwitches*)
{
    SurfaceMute(pressed);
    ShowChanges();
}

void cChannelStripControl::SurfacePAFL(bool pressed, cStripListenerSwitches*)
{
    SurfacePAFL(pressed);
    ShowChanges();
}

void cChannelStripControl::SurfaceMix(bool, cStripListenerSwitches*)
{
    SurfaceMix();
    ShowChanges();
}

void cChannelStripControl::SurfaceMixAssign(cStripListenerSwitches*)
{
    ToggleOn();
    ShowChanges();
}

void cChannelStripControl::SurfaceFader(eFaderType fader, UWORD value, UWORD, cStripListenerFader* origin)
{
    SurfaceFader(fader, value);
    ShowChanges(nullptr, origin);
}

void cChannelStripControl::ShowChanges(cStripListenerRotary* rotaryOrigin, cStripListenerFader* faderOrigin,
                                       bool force)
{
    ShowRotaryChanges(rotaryOrigin, force);
    ShowFaderChanges(faderOrigin, force);
    ShowSwitchesChanges(force);
    const bool peaks[2] = {mPeakLeft, mPeakRight};
    if (force || peaks[0] != mShown.mPeaks[0])
        UpdatePeakingLeft(peaks[0]);
    if (force || peaks[1] != mShown.mPeaks[1])
        UpdatePeakingRight(peaks[1]);
    if (force || mMixChannelStrip != mShown.mMix)
        UpdateMixChannelStrip(mMixChannelStrip);
    mShown.mPeaks[0] = peaks[0];
    mShown.mPeaks[1] = peaks[1];
    mShown.mMix = mMixChannelStrip;
}

void cChannelStripControl::ShowRotaryChanges(cStripListenerRotary* origin, bool force)
{
    for (UBYTE rotary = 0; rotary < NUMBER_OF_STRIP_ROTARIES; ++rotary)
    {
        const sRotaryState state = GetRotaryState(rotary);
        sRotaryState& shown = mShown.mRotaries[rotary];
        const bool same = state.mValid == shown.mValid && state.mType == shown.mType && state.mLow == shown.mLow &&
                          state.mHigh == shown.mHigh && state.mLaw == shown.mLaw;
        if (force || !same)
            UpdateRotaryState(origin, rotary, state);
        else if (state.mValid)
        {
            if (state.mValue != shown.mValue)
                UpdateRotaryValue(origin, rotary, state.mValue);
            if (state.mColour != shown.mColour)
                UpdateRotaryColour(origin, rotary, state.mColour);
        }
        shown = state;
    }
}

void cChannelStripControl::ShowFaderChanges(cStripListenerFader* origin, bool force)
{
    for (eFaderType fader : {FADER_MAIN, FADER_SENDS})
    {
        const sFaderState state = GetFaderState(fader);
        sFaderState& shown = mShown.mFaders[fader == FADER_SENDS ? 1 : 0];
        const bool same = state.mValid == shown.mValid && state.mLow == shown.mLow && state.mHigh == shown.mHigh &&
                          state.mRangeFlag == shown.mRangeFlag && state.mFaderLaw == shown.mFaderLaw;
        if (force || !same)
            UpdateFaderState(origin, fader, state);
        else if (state.mValid && state.mValue != shown.mValue)
            UpdateFaderValue(origin, fader, state.mValue, state.mFaderLaw);
        shown = state;
    }
}

void cChannelStripControl::ShowSwitchesChanges(bool force)
{
    using tUpdate = void (cStripListenerSwitchesInterface::*)(bool);
    struct sSwitch
    {
        bool mValue;
        tUpdate mUpdate;
    };
    const sSwitch switches[10] = {
        {IsMuted(), &cStripListenerSwitchesInterface::UpdateMuted},
        {IsPAFLd(), &cStripListenerSwitchesInterface::UpdatePAFLd},
        {IsMutedByDCA(), &cStripListenerSwitchesInterface::UpdateMutedByDCA},
        {GetMixLEDOn(), &cStripListenerSwitchesInterface::UpdateMixLEDOn},
        {IsStereo(), &cStripListenerSwitchesInterface::UpdateStereo},
        {GetOnIcon(), &cStripListenerSwitchesInterface::UpdateOnIcon},
        {GetPreIcon(), &cStripListenerSwitchesInterface::UpdatePreIcon},
        {GetInDCAGroup(), &cStripListenerSwitchesInterface::UpdateInDCAGroup},
        {GetAMMInputActive(), &cStripListenerSwitchesInterface::UpdateAMMInputActive},
        {GetSafeIcon(), &cStripListenerSwitchesInterface::UpdateSafeIcon},
    };
    for (size_t i = 0; i < 10; ++i)
    {
        if (force || switches[i].mValue != mShown.mSwitches[i])
            (this->*switches[i].mUpdate)(switches[i].mValue);
        mShown.mSwitches[i] = switches[i].mValue;
    }
}

void cChannelStripControl::SetMainGain(UWORD gain)
{
    mMainGain = gain;
    InformUWORD(P_MAIN_GAIN, gain);
}

void cChannelStripControl::SetImageControl1(UWORD value)
{
    mImageControl1 = value;
    InformUWORD(P_IMAGE_CONTROL_1, value);
}

void cChannelStripControl::SetImageControl2(UWORD value)
{
    mImageControl2 = value;
    InformUWORD(P_IMAGE_CONTROL_2, value);
}

void cChannelStripControl::SetMainLCRMode(UBYTE mode)
{
    mMainLCRMode = mode;
    InformUBYTE(P_LCR_MODE, mode);
}

void cChannelStripControl::SetMainDivergence(UWORD value)
{
    // Kept in a byte: the divergence never exceeds 74, so a larger word is limited there
    // instead of wrapping to a small one.
    mMainDivergence = static_cast<UBYTE>(value > MAX_DIVERGENCE ? MAX_DIVERGENCE : value);
    InformUWORD(P_DIVERGENCE, value);
}

void cChannelStripControl::SetMainLFESend(UWORD value)
{
    mMainLFESend = value;
    InformUWORD(P_LFE_SEND, value);
}

void cChannelStripControl::SetMainNonLFELevel(UWORD value)
{
    mMainNonLFELevel = value;
    InformUWORD(P_NON_LFE_LEVEL, value);
}

void cChannelStripControl::SetPreAmp(UWORD value)
{
    mPreAmp = value;
    InformUWORD(P_PREAMP, value);
}

void cChannelStripControl::SetMainAssign(bool assigned)
{
    if (mMainAssign == assigned)
        return;
    mMainAssign = assigned;
    InformBool(P_MAIN_ASSIGN, assigned);
}

void cChannelStripControl::SetMainMonoAssign(bool assigned)
{
    if (mMainMonoAssign == assigned)
        return;
    mMainMonoAssign = assigned;
    InformBool(P_MAIN_MONO_ASSIGN, assigned);
}

void cChannelStripControl::SetWedgeAssign(bool assigned)
{
    if (mWedgeAssign == assigned)
        return;
    mWedgeAssign = assigned;
    InformBool(P_WEDGE_ASSIGN, assigned);
}

void cChannelStripControl::SetIEMAssign(bool assigned)
{
    if (mIEMAssign == assigned)
        return;
    mIEMAssign = assigned;
    InformBool(P_IEM_ASSIGN, assigned);
}

void cChannelStripControl::SetDCAAssign(bool assigned, UBYTE dca)
{
    if (dca >= NUMBER_OF_DCAS)
    {
        DEBUG_ERR("DCA %u out of range for \"%s\"", dca, GetName());
        return;
    }
    if (mDCAAssign[dca] == assigned)
        return;
    mDCAAssign[dca] = assigned;
    InformBool(static_cast<UWORD>(P_DCA_ASSIGN_FIRST + dca), assigned);
    UpdateMemberOfDCAGroup();
    if (mManager)
        mManager->InformDCAAssign(dca);
}

void cChannelStripControl::SendMixLEDMessage(bool on)
{
    InformBool(P_MIX_FLASH, on);
}

void cChannelStripControl::SurfaceMute(bool muted)
{
    mMute = muted;
    InformBool(P_MUTE, muted);
}

void cChannelStripControl::SurfacePAFL(bool pafl)
{
    mPAFL = pafl;
    InformBool(P_PAFL, pafl);
}

void cChannelStripControl::SurfaceMix()
{
    if (!mManager)
        return;
    if (GetMixLEDOn())
        mManager->SelectDefaultMixChannel();
    else
        mManager->SelectMixChannel(mChannelStripKey, mChannelNumber);
}

void cChannelStripControl::SurfaceFader(eFaderType fader, UWORD value)
{
    if (fader == FADER_MAIN)
        SetMainGain(value);
}

bool cChannelStripControl::SelectedMixUsesMainMono() const
{
    return mMixChannelStrip.mChannelStripType == MAIN_CHANNEL &&
           mMixChannelStrip.mChannelStripTypeNumber == LRM_MAIN_NUMBER &&
           GetMixerConfiguration().mMainMixMode == nMixerConfig::LRM;
}

void cChannelStripControl::ToggleMainOn()
{
    if (SelectedMixUsesMainMono())
    {
        mMainMonoAssign = !mMainMonoAssign;
        InformBool(P_MAIN_MONO_ASSIGN, mMainMonoAssign);
    }
    else
    {
        mMainAssign = !mMainAssign;
        InformBool(P_MAIN_ASSIGN, mMainAssign);
    }
}

void cChannelStripControl::ToggleDCAOn()
{
    if (mMixChannelBus < NUMBER_OF_DCAS)
        SetDCAAssign(!mDCAAssign[mMixChannelBus], mMixChannelBus);
}

void cChannelStripControl::ToggleWedgeOn()
{
    mWedgeAssign = !mWedgeAssign;
    InformBool(P_WEDGE_ASSIGN, mWedgeAssign);
}

void cChannelStripControl::ToggleIEMOn()
{
    mIEMAssign = !mIEMAssign;
    InformBool(P_IEM_ASSIGN, mIEMAssign);
}

bool cChannelStripControl::UsingMainMonoAssign(UBYTE mainNumber) const
{
    return mainNumber == LRM_MAIN_NUMBER && GetMixerConfiguration().mMainMixMode == nMixerConfig::LRM;
}

void cChannelStripControl::UpdateMemberOfDCAGroup()
{
    mMemberOfDCAGroup = false;
    for (bool assigned : mDCAAssign)
        mMemberOfDCAGroup = mMemberOfDCAGroup || assigned;
}

void cChannelStripControl::LinkIOCardSceneSafe(const char* prefix, const char* object, UWORD base, UBYTE socket,
                                               UBYTE remove)
{
    mPreAmpSceneSafe = true;
    char name[80];
    std::snprintf(name, sizeof(name), "%s%s", prefix, object);
    QueueLink(name, static_cast<UWORD>(base + socket), GetName(), P_PREAMP_SCENE_SAFE, true, true, remove);
    int partner = -1;
    if (mIsStereo)
        partner = socket + 1;
    else if (!mHasAnaloguePreAmp)
        partner = (socket % 2 == 0) ? socket + 1 : socket - 1;
    if (partner >= 0)
        QueueLink(GetName(), P_PREAMP_SCENE_SAFE, name, static_cast<UWORD>(base + partner), false, false, remove);
}

nPanTypes::ePanType cChannelStripControl::GetPanTypeForStripAndMix(eChannelStripType strip, bool stereo,
                                                                  eChannelStripType mix)
{
    const bool inTable = mix >= UNUSED_CHANNEL && mix <= FX_RETURN_CHANNEL;
    switch (strip)
    {
    case INPUT_CHANNEL:
    case FX_RETURN_CHANNEL:
        return inTable ? INPUT_PANS[mix] : nPanTypes::None;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
        return inTable ? GROUP_PANS[mix] : nPanTypes::None;
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    {
        const bool aux = strip == MONO_AUX_CHANNEL || strip == STEREO_AUX_CHANNEL;
        if (mix == STEREO_MATRIX_CHANNEL)
            return aux ? nPanTypes::StereoMatrix : nPanTypes::None;
        if (!stereo)
            return nPanTypes::None;
        if (mix == INPUT_CHANNEL)
            return nPanTypes::Input;
        if (mix == MONO_GROUP_CHANNEL || mix == STEREO_GROUP_CHANNEL)
            return nPanTypes::Group;
        if (mix == FX_RETURN_CHANNEL)
            return nPanTypes::FXReturn;
        return nPanTypes::None;
    }
    case MAIN_CHANNEL:
        if (mix == MONO_MATRIX_CHANNEL)
            return nPanTypes::None;
        if (mix == STEREO_MATRIX_CHANNEL)
            return nPanTypes::StereoMatrix;
        return stereo ? nPanTypes::Main : nPanTypes::None;
    default:
        return nPanTypes::None;
    }
}

void cChannelStripControl::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    const bool word = method == P_MAIN_GAIN || (method >= P_IMAGE_CONTROL_1 && method <= P_NON_LFE_LEVEL &&
                                                method != P_LCR_MODE);
    const bool base = (method >= P_MAIN_GAIN && method <= P_IEM_ASSIGN) || method == P_COLOUR ||
                      method == P_PREAMP_SCENE_SAFE || method == P_COMPRESSOR_TYPE;
    if (!base)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasPayloadLength(message, word ? 2 : 1))
        return;
    const UWORD w = word ? message.GetDataBufferUWORD(0) : 0;
    const UBYTE b = message.GetDataBufferUBYTE(0);
    switch (method)
    {
    case P_MAIN_GAIN:
        mMainGain = w;
        break;
    case P_MAIN_ASSIGN:
        mMainAssign = b != 0;
        UpdateMainOn();
        break;
    case P_MAIN_MONO_ASSIGN:
        mMainMonoAssign = b != 0;
        UpdateMainOn();
        break;
    case P_MUTE:
        mMute = b != 0;
        break;
    case P_IMAGE_CONTROL_1:
        mImageControl1 = w;
        break;
    case P_IMAGE_CONTROL_2:
        mImageControl2 = w;
        break;
    case P_LCR_MODE:
        mMainLCRMode = b;
        break;
    case P_DIVERGENCE:
        mMainDivergence = static_cast<UBYTE>(w > MAX_DIVERGENCE ? MAX_DIVERGENCE : w);
        break;
    case P_LFE_SEND:
        mMainLFESend = w;
        break;
    case P_NON_LFE_LEVEL:
        mMainNonLFELevel = w;
        break;
    case P_PEAK_LEFT:
        mPeakLeft = b != 0;
        break;
    case P_PEAK_RIGHT:
        mPeakRight = b != 0;
        break;
    case P_PAFL:
        mPAFL = b != 0;
        break;
    case P_MUTED_BY_DCA:
        mMutedByDCA = b != 0;
        break;
    case P_MAIN_SCENE_SAFE:
        mMainSceneSafe = b != 0;
        break;
    case P_WEDGE_ASSIGN:
        mWedgeAssign = b != 0;
        break;
    case P_IEM_ASSIGN:
        mIEMAssign = b != 0;
        break;
    case P_COLOUR:
        if (b >= NUMBER_OF_RGB_LED_COLOURS)
            RefuseByte(method, b, static_cast<UBYTE>(mColour));
        else
            mColour = b;
        break;
    case P_PREAMP_SCENE_SAFE:
        mPreAmpSceneSafe = b != 0;
        break;
    case P_COMPRESSOR_TYPE:
        if (b > LAST_COMPRESSOR_TYPE)
            RefuseByte(method, b, static_cast<UBYTE>(mCompressorType));
        else
            mCompressorType = b;
        break;
    default:
    {
        // The DCA assigns 4111-4126.
        const UBYTE dca = static_cast<UBYTE>(method - P_DCA_ASSIGN_FIRST);
        mDCAAssign[dca] = b != 0;
        if (mManager)
            mManager->InformDCAAssign(dca);
        UpdateMemberOfDCAGroup();
        break;
    }
    }
    ShowChanges();
}
