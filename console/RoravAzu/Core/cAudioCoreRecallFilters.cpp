// The audio core's filter fan-outs: before a recall, the global scene safes, the scene's
// recall filter and the recalling role's filters become one effective recall filter whose
// parts go to the objects that apply them; before a manual scene update, the update filter
// goes to the name and colour managers and the mixers.
#include "cAudioCoreDM.h"

#include "DebugTrace.h"
#include "cChannelGangingMaster.h"
#include "cChannelMapper.h"
#include "cDynamicsManager.h"
#include "cFXGlobalTapTempo.h"
#include "cKZIdentification.h"
#include "cMixChannelSet.h"
#include "cNameColourManager.h"
#include "cNameColourManagerSet.h"
#include "cOutputPolarity.h"
#include "cParametricEQDriver.h"
#include "cRoleManager.h"
#include "cSceneSafeManager.h"
#include "cSendSourceSelectDriver.h"

namespace
{
using tSet = cRoravAzuSceneSafesOrRecallFilter;
constexpr int NAME_COLOUR = 371, SOURCE_POINT = 372;
constexpr int NUMBER_OF_DCA_NAMES = 16;
constexpr int LAST_MONITOR_TYPE = 15;

bool HasSendSource(eChannelStripType type)
{
    return (type >= MONO_GROUP_CHANNEL && type <= STEREO_AUX_CHANNEL) || type == MAIN_CHANNEL;
}
} // namespace

const sMixerConfigurationSettings& cAudioCoreDM::CurrentMixerConfiguration() const
{
    static const sMixerConfigurationSettings none;
    return gKZIdentification ? gKZIdentification->GetMixerConfiguration() : none;
}

void cAudioCoreDM::SetRecallFilters(const cRoravAzuSceneSafesOrRecallFilter& filter, UBYTE role)
{
    const sMixerConfigurationSettings& mixer = CurrentMixerConfiguration();
    if (mSceneSafeManager)
        mRecallFilter = mSceneSafeManager->GetSet();
    else
        mRecallFilter.Reset();
    // Every set is merged at the bus indexes of the rack's layout.
    mRecallFilter.FitFilterToMixerConfig(mixer);
    tSet scene = filter;
    scene.FitFilterToMixerConfig(mixer);
    mRecallFilter.Or(scene);
    if (role != 0)
    {
        const cSceneSafeManager* roleSafes = mRoleManager ? mRoleManager->GetRoleSceneSafeManager(role) : nullptr;
        if (roleSafes)
        {
            tSet roleSet = roleSafes->GetSet();
            roleSet.FitFilterToMixerConfig(mixer);
            mRecallFilter.Or(roleSet);
        }
        else
        {
            DEBUG_ERR("No role filters for role %d", role);
        }
    }

    const sIPStereoConfigurationData pairs =
        gKZIdentification ? gKZIdentification->GetInputStereoConfiguration() : sIPStereoConfigurationData();
    cNameColourManager* inputNames = mNameColourManagers->GetManager(INPUT_CHANNEL);
    for (UBYTE n = 0; n < tSet::NUMBER_OF_INPUTS; ++n)
    {
        const sInputSceneSafeRecallFilter& record = mRecallFilter.GetInputChannelFilter(n);
        InputRecallFilterChanged(n, record);
        const bool pair = n % 2 == 0 && pairs.mInputPairIsStereo[n / 2] != 0;
        if (inputNames)
        {
            inputNames->SetChannelRecallFilter(n, record.mBase.mNameColour);
            if (pair)
                inputNames->SetChannelRecallFilter(static_cast<UBYTE>(n + 1), record.mBase.mNameColour);
        }
        if (pair)
            ++n;
    }
    for (UBYTE fx = 0; fx < tSet::NUMBER_OF_FX_UNITS; ++fx)
    {
        if (fx < mFXManagers.size() && fx < mFXChannels.size())
            FXRecallFilterChanged(fx, *mRecallFilter.GetFXFilterForChange(fx));
        FXSendRecallFilterChanged(fx, *mRecallFilter.GetFXSendFilterForChange(fx));
    }
    for (UBYTE r = 0; r < tSet::NUMBER_OF_FX_RETURNS; r += 2)
        FXReturnRecallFilterChanged(r, mRecallFilter.GetFXReturnFilter(r));
    for (UBYTE m = 0; m < tSet::NUMBER_OF_MIXES; ++m)
    {
        const eChannelStripType type = mixer.GetChannelStripTypeFromMixNumber(m);
        const bool stereo = mixer.IsMixChannelStereoLHS(m);
        if (type != MONO_FX_SEND_CHANNEL && type != STEREO_FX_SEND_CHANNEL && type != FX_RETURN_CHANNEL)
            ApplyMixRecallFilter(m, mRecallFilter.GetMixFilter(m), type, stereo);
        if (stereo)
            ++m;
    }
    for (UBYTE d = 0; d < tSet::NUMBER_OF_DCAS; ++d)
        DCARecallFilterChanged(d, mRecallFilter.GetDCAFilter(d));
    OtherRecallFilterChanged(mRecallFilter.GetOtherFilter());
    DynamicsProcessorFilterChanged(mRecallFilter);
    // Places of the local analogue input and expander socket flags: their drivers.
}

void cAudioCoreDM::ApplyMixRecallFilter(UBYTE mix, const sMixSceneSafeRecallFilter& record, eChannelStripType type,
                                        bool stereo)
{
    if (mMixChannels && mMixChannels->GetMixChannel(mix))
        MixRecallFilterChanged(mix, record);
    if (!HasSendSource(type) || !mMixChannels)
        return;
    const bool source = record.mFlags[SOURCE_POINT] != 0;
    if (cSendSourceSelectDriver* select = mMixChannels->GetSendSourceSelect(mix))
        select->SetRecallFilter(source);
    if (stereo)
        if (cSendSourceSelectDriver* select = mMixChannels->GetSendSourceSelect(static_cast<UBYTE>(mix + 1)))
            select->SetRecallFilter(source);
}

void cAudioCoreDM::FXSendRecallFilterChanged(UBYTE fxSend, const sFXSendSceneSafeRecallFilter& filter)
{
    const sMixerConfigurationSettings& mixer = CurrentMixerConfiguration();
    cNameColourManager* monoNames = mNameColourManagers->GetManager(MONO_FX_SEND_CHANNEL);
    cNameColourManager* stereoNames = mNameColourManagers->GetManager(STEREO_FX_SEND_CHANNEL);
    const bool mono = fxSend < mixer.mMonoFXSends;
    const bool stereo = !mono && fxSend < mixer.mMonoFXSends + mixer.mStereoFXSends;
    if (!mono && !stereo)
    {
        if (monoNames)
            monoNames->SetChannelRecallFilter(fxSend, filter.mNameColour);
        return;
    }
    const UBYTE bus = mixer.GetNumberOfMixChannel(mixer.GetChannelStripKeyFromFXNumber(fxSend));
    if (mMixChannels && bus < tSet::NUMBER_OF_MIXES)
        for (int row = bus; row <= bus + (stereo ? 1 : 0); ++row)
            if (cSendSourceSelectDriver* select = mMixChannels->GetSendSourceSelect(static_cast<UBYTE>(row)))
                select->SetRecallFilter(filter.mSourcePoint);
    if (mono && monoNames)
        monoNames->SetChannelRecallFilter(fxSend, filter.mNameColour);
    if (stereo && stereoNames)
        stereoNames->SetChannelRecallFilter(static_cast<UBYTE>(fxSend - mixer.mMonoFXSends), filter.mNameColour);
}

void cAudioCoreDM::FXReturnRecallFilterChanged(UBYTE leg, const sInputSceneSafeRecallFilterBase& filter)
{
    if (leg % 2 != 0)
        return;
    if (cNameColourManager* names = mNameColourManagers->GetManager(FX_RETURN_CHANNEL))
        names->SetChannelRecallFilter(static_cast<UBYTE>(leg / 2), filter.mNameColour);
}

void cAudioCoreDM::DCARecallFilterChanged(UBYTE dca, const sDCASceneSafeRecallFilter& filter)
{
    if (dca >= NUMBER_OF_DCA_NAMES)
        return;
    if (cNameColourManager* names = mNameColourManagers->GetManager(DCA_CHANNEL))
        names->SetChannelRecallFilter(dca, filter.mOther != 0);
}

void cAudioCoreDM::OtherRecallFilterChanged(const sRoravAzuOtherSceneSafeRecallFilter& filter)
{
    if (mChannelMapper)
    {
        sChannelMapperSceneSafeRecallFilter mapper;
        mapper.mInputPatchbay = filter.mInputPatchbay;
        mapper.mInsertPatchbay = filter.mInsertPatchbay;
        mapper.mOutputPatchbay = filter.mOutputPatchbay;
        mapper.mVirtualSoundCheck = filter.mVirtualSoundCheck;
        mChannelMapper->SetRecallFilter(mapper);
        if (cOutputPolarity* polarity = mChannelMapper->GetOutputPolarity())
            polarity->SetRecallFilter(filter.mOutputPolarity);
    }
    if (mTalkbackHPF)
        mTalkbackHPF->SetRecallFilter(filter.mTalkbackHPF);
    if (mChannelGanging)
        mChannelGanging->SetRecallSafe(filter.mGanging);
    if (mFXGlobalTapTempo)
        mFXGlobalTapTempo->SetSafed(filter.mFXGlobalTapTempo);
    // Places of: the port B cards (bytes 4, 5 and 12), the expander monitor (9), the global
    // direct outputs (10), the automatic mic mixer (13) and the 20 source selectors.
}

void cAudioCoreDM::DynamicsProcessorFilterChanged(cRoravAzuSceneSafesOrRecallFilter& filter)
{
    if (!mDynamicsManager)
        return;
    std::array<UBYTE, cDynamicsManager::NUMBER_OF_UNITS> units{};
    const bool* flags = filter.GetDynamicsFilters();
    for (int i = 0; i < cDynamicsManager::NUMBER_OF_UNITS; ++i)
        units[i] = flags[i] ? 1 : 0;
    mDynamicsManager->SetRecallFilter(units);
}

void cAudioCoreDM::SetUpdateFilters(const cRoravAzuSceneSafesOrRecallFilter& filter)
{
    const sMixerConfigurationSettings& mixer = CurrentMixerConfiguration();
    // The mixers read the update filter in place.
    mSceneUpdateFilter = filter;
    mSceneUpdateFilter.FitFilterToMixerConfig(mixer);
    tSet& update = mSceneUpdateFilter;
    for (int type = INPUT_CHANNEL; type <= DCA_CHANNEL; ++type)
        if (cNameColourManager* names = mNameColourManagers->GetManager(static_cast<eChannelStripType>(type)))
            names->ResetUpdateFilters();

    const sIPStereoConfigurationData pairs =
        gKZIdentification ? gKZIdentification->GetInputStereoConfiguration() : sIPStereoConfigurationData();
    if (cNameColourManager* names = mNameColourManagers->GetManager(INPUT_CHANNEL))
        for (UBYTE n = 0; n < tSet::NUMBER_OF_INPUTS; ++n)
        {
            names->SetSceneUpdateFilter(n, update.GetInputFilter(n).mNameColour);
            if (n % 2 == 0 && pairs.mInputPairIsStereo[n / 2] != 0)
                ++n; // the right leg stays clear
        }
    if (cNameColourManager* names = mNameColourManagers->GetManager(FX_RETURN_CHANNEL))
        for (UBYTE i = 0; i < tSet::NUMBER_OF_FX_RETURNS / 2; ++i)
            names->SetSceneUpdateFilter(i, update.GetFXReturnFilter(static_cast<UBYTE>(2 * i)).mNameColour);
    const int mixes = mixer.GetNumberOfMixes();
    for (int m = 0; m < mixes && m < tSet::NUMBER_OF_MIXES; ++m)
    {
        const UBYTE mix = static_cast<UBYTE>(m);
        const sChannelStripKey key = mixer.GetChannelStripKeyFromMixNumber(mix);
        const eChannelStripType type = key.mChannelStripType;
        const UBYTE number = static_cast<UBYTE>(key.mChannelStripTypeNumber);
        if (mixer.IsMixChannelStereoLHS(mix))
            ++m;
        // No strip (the PAFL buses among them) and the monitor types have no name here.
        if (type == UNUSED_CHANNEL || (type >= MONO_WEDGE_CHANNEL && type <= LAST_MONITOR_TYPE))
            continue;
        bool flag = false;
        if (type == MONO_FX_SEND_CHANNEL)
            flag = update.GetFXSendFilterForChange(number)->mNameColour;
        else if (type == STEREO_FX_SEND_CHANNEL)
            flag = update.GetFXSendFilterForChange(static_cast<UBYTE>(number + mixer.mMonoFXSends))->mNameColour;
        else if ((type >= MONO_GROUP_CHANNEL && type <= STEREO_AUX_CHANNEL) || type == MAIN_CHANNEL
                 || type == MONO_MATRIX_CHANNEL || type == STEREO_MATRIX_CHANNEL)
            flag = update.GetMixFilter(mix).mFlags[NAME_COLOUR] != 0;
        else
        {
            DEBUG_ERR("Unhandeled sChannelStripKey %d %d", type, number);
            continue;
        }
        if (cNameColourManager* names = mNameColourManagers->GetManager(type))
            names->SetSceneUpdateFilter(number, flag);
    }
    if (cNameColourManager* names = mNameColourManagers->GetManager(DCA_CHANNEL))
        for (UBYTE d = 0; d < NUMBER_OF_DCA_NAMES; ++d)
            names->SetSceneUpdateFilter(d, update.GetDCAFilter(d).mOther != 0);
}
