#include "cDynamicsManager.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "cAudioDriver.h"
#include "cDynamicsUnit.h"
#include "cKZIdentification.h"

#include <cstdio>
#include <cstring>

namespace
{
const int RESERVED_BYTES = 3;
const UBYTE LINK_SYNC = 0xFF;
} // namespace

cDynamicsManager::cDynamicsManager(cFPGAAudioProc& frontEnd, cDynamicsKeyRouter* router,
                                   cNonVolatileStorageManager& store)
    : cNetObject(NAME, 4, false, false), mRouter(router), mNames()
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mReserved = AllocateImageField<UBYTE>(store, RESERVED_BYTES);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (!store.AreSentinelsCorrect(mStartSentinel, SENTINEL_START, mEndSentinel, SENTINEL_END, NAME))
    {
        std::memset(mReserved, 0, RESERVED_BYTES);
        *mStartSentinel = SENTINEL_START;
        *mEndSentinel = SENTINEL_END;
    }
    for (int p = 0; p < NUMBER_OF_PAIRS; ++p)
    {
        for (int i = 2 * p; i <= 2 * p + 1; ++i)
        {
            std::snprintf(mNames[i], sizeof(mNames[i]), "%s %02d", UNIT_NAME_PREFIX, i + 1);
            mUnits[i] = std::make_unique<cDynamicsUnit>(static_cast<UBYTE>(i), mNames[i], frontEnd, router, store);
        }
        mUnits[2 * p]->SetPairedUnit(mUnits[2 * p + 1].get());
        mUnits[2 * p + 1]->SetPairedUnit(mUnits[2 * p].get());
    }
    ValidateStereoStatus();
    for (int p = 0; p < NUMBER_OF_PAIRS; ++p)
    {
        cDynamicsUnit& left = *mUnits[2 * p];
        left.PushAllUnitSettings();
        // A master pushes its slave itself.
        if (!left.IsMaster())
            mUnits[2 * p + 1]->PushAllUnitSettings();
    }
    CreateAssignments();
}

cDynamicsManager::~cDynamicsManager()
{
    Unregister();
    for (auto& unit : mUnits)
        unit.reset();
}

void cDynamicsManager::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod == P_PATCH_CHANGED)
    {
        ValidateStereoStatus();
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cDynamicsManager::SetRecallFilter(const std::array<UBYTE, NUMBER_OF_UNITS>& filter)
{
    for (int i = 0; i < NUMBER_OF_UNITS; ++i)
        mUnits[i]->SetUnitRecallFilter(filter[i] != 0);
}

void cDynamicsManager::CreateAssignments()
{
    // The patch lives in the channel mapper; without one there is nothing to follow.
    if (!mRouter)
        return;
    cAudioDriver::AddLinkCommand(CHANNEL_MAPPER_NAME, CHANNEL_MAPPER_DYNAMICS_PATCH, NAME, P_PATCH_CHANGED, 0,
                                 LINK_SYNC, false);
}

bool cDynamicsManager::IsPairStereo(const sAudioSource& left, const sAudioSource& right) const
{
    if (left.mSourceType != right.mSourceType
        || (left.mSourceType == SOURCE_MUTED_CHANNEL && left.mSourceNumber == 0))
        return false;
    const UWORD nL = left.mSourceNumber;
    const UWORD nR = right.mSourceNumber;
    switch (left.mSourceType)
    {
    case SOURCE_INPUT_INSERT_A_SEND:
    case SOURCE_INPUT_INSERT_B_SEND:
    {
        if (nL % 2 != 0 || nR != nL + 1 || !gKZIdentification)
            return false;
        const sIPStereoConfigurationData& pairs = gKZIdentification->GetInputStereoConfiguration();
        return nL / 2 < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS && pairs.mInputPairIsStereo[nL / 2] != 0;
    }
    case SOURCE_MONO_GROUP_INSERT_SEND:
    case SOURCE_MONO_AUX_INSERT_SEND:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        return false;
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return nL % 2 == 0 && nR == nL + 1;
    case SOURCE_MAIN_INSERT_SEND:
    {
        if (nR != nL + 1 || !gKZIdentification || nL > 0xFF)
            return false;
        const sMixerConfigurationSettings& mixes = gKZIdentification->GetMixerConfiguration();
        return mixes.IsMixChannelStereo(mixes.GetNumberOfMixChannel(MAIN_CHANNEL, static_cast<UBYTE>(nL)));
    }
    default:
        DEBUG_ERR("Unhandled mSourceType %d", static_cast<int>(left.mSourceType));
        return false;
    }
}

void cDynamicsManager::ValidateStereoStatus()
{
    for (int p = 0; p < NUMBER_OF_PAIRS; ++p)
    {
        cDynamicsUnit& left = *mUnits[2 * p];
        cDynamicsUnit& right = *mUnits[2 * p + 1];
        const sAudioSource none;
        const sAudioSource sourceL = mRouter ? mRouter->GetDynamicsUnitSource(static_cast<UBYTE>(2 * p)) : none;
        const sAudioSource sourceR = mRouter ? mRouter->GetDynamicsUnitSource(static_cast<UBYTE>(2 * p + 1)) : none;
        const bool stereo = IsPairStereo(sourceL, sourceR);
        left.SetStereoMode(stereo);
        right.SetStereoMode(stereo);
        left.RefreshSideChainSource();
        if (!stereo)
            right.RefreshSideChainSource();
    }
}
