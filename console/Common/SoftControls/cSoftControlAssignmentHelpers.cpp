#include "cSoftControlAssignmentHelpers.h"

#include "DebugTrace.h"
#include "SoftControlLinks.h"
#include "VQConvert.h"
#include "VQStrlcpy.h"

#include <algorithm>
#include <cstdio>

cSoftControlAssignmentHelpers::cSoftControlAssignmentHelpers(const char* name, const char* localPrefix,
                                                             const char* rackPrefix, const char* meteringRepeaterName,
                                                             const char* midiManagerName, const char* sceneManagerName,
                                                             sMixerConfigurationSettings mixer,
                                                             sInputConfigurationSettings input)
    : cNetObject(name, NUMBER_OF_PARAMETERS, false, false)
    , cSoftControlAssignmentHelpersBase(mixer, input, localPrefix, rackPrefix, false)
{
    strlcpy(mMeteringRepeaterName, meteringRepeaterName ? meteringRepeaterName : "", sizeof(mMeteringRepeaterName));
    std::snprintf(mMIDIManagerName, sizeof(mMIDIManagerName), "%s%s", mLocalPrefix,
                  midiManagerName ? midiManagerName : "");
    std::snprintf(mSceneManagerName, sizeof(mSceneManagerName), "%s%s", mLocalPrefix,
                  sceneManagerName ? sceneManagerName : "");
    std::fill(mFXReturnShort, mFXReturnShort + NUMBER_OF_FX, 1);
    std::fill(mFXSendShort, mFXSendShort + NUMBER_OF_FX, 1);
    CreateAssignments();
}

cSoftControlAssignmentHelpers::~cSoftControlAssignmentHelpers()
{
    Unregister();
}

void cSoftControlAssignmentHelpers::CreateAssignments()
{
    char mapper[NAME_SIZE];
    std::snprintf(mapper, sizeof(mapper), "%sChannel Mapper", mRackPrefix);
    for (UWORD i = 0; i < NUMBER_OF_FX; ++i)
    {
        QueueSoftControlLink(GetName(), mapper, static_cast<UWORD>(MAPPER_FX_RETURN_SHORT + i), GetName(),
                             static_cast<UWORD>(P_FX_RETURN_SHORT + i), 1, false);
        QueueSoftControlLink(GetName(), mapper, static_cast<UWORD>(MAPPER_FX_SEND_SHORT + i), GetName(),
                             static_cast<UWORD>(P_FX_SEND_SHORT + i), 1, false);
    }
}

void cSoftControlAssignmentHelpers::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < P_FX_RETURN_SHORT || method >= P_FX_RETURN_SHORT + NUMBER_OF_PARAMETERS)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasPayloadLength(message, 1))
        return;
    const bool shown = UBYTEToBool(message.GetDataBufferUBYTE(0));
    if (method < P_FX_SEND_SHORT)
        OnFXShortReturn(static_cast<UBYTE>(method - P_FX_RETURN_SHORT), shown);
    else
        OnFXShortSend(static_cast<UBYTE>(method - P_FX_SEND_SHORT), shown);
}

void cSoftControlAssignmentHelpers::OnFXShortReturn(UBYTE fx, bool shown)
{
    if (fx >= NUMBER_OF_FX || (mFXReturnShort[fx] != 0) == shown)
        return;
    mFXReturnShort[fx] = shown ? 1 : 0;
    const std::vector<cSCAHShortFXListener*> listeners = mListeners;
    for (cSCAHShortFXListener* listener : listeners)
        listener->ShortFXReturnChanged();
}

void cSoftControlAssignmentHelpers::OnFXShortSend(UBYTE fx, bool shown)
{
    if (fx >= NUMBER_OF_FX || (mFXSendShort[fx] != 0) == shown)
        return;
    mFXSendShort[fx] = shown ? 1 : 0;
    const std::vector<cSCAHShortFXListener*> listeners = mListeners;
    for (cSCAHShortFXListener* listener : listeners)
        listener->ShortFXSendChanged();
}

void cSoftControlAssignmentHelpers::AddShortFXListener(cSCAHShortFXListener* listener)
{
    if (listener && std::find(mListeners.begin(), mListeners.end(), listener) == mListeners.end())
        mListeners.push_back(listener);
}

void cSoftControlAssignmentHelpers::RemoveShortFXListener(cSCAHShortFXListener* listener)
{
    auto it = std::find(mListeners.begin(), mListeners.end(), listener);
    if (it != mListeners.end())
        mListeners.erase(it);
}

bool cSoftControlAssignmentHelpers::ChannelIsNotHidden(const sChannelStripKey& key) const
{
    if (!ChannelExists(key))
        return false;
    const UBYTE n = key.mChannelStripTypeNumber;
    switch (key.mChannelStripType)
    {
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
    {
        const UBYTE fx = FXNumber(key);
        return fx < NUMBER_OF_FX && mFXSendShort[fx] != 0;
    }
    case FX_RETURN_CHANNEL: return n < NUMBER_OF_FX && mFXReturnShort[n] != 0;
    default: return true;
    }
}

UWORD cSoftControlAssignmentHelpers::GetMeterParameter(const sChannelStripKey& key) const
{
    const UBYTE n = key.mChannelStripTypeNumber;
    switch (key.mChannelStripType)
    {
    case INPUT_CHANNEL: return static_cast<UWORD>(4489 + n);
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL: return mMixer.DoesMixChannelExist(key) ? static_cast<UWORD>(5249 + MixCh(key)) : 0;
    case MONO_FX_SEND_CHANNEL: return static_cast<UWORD>(6757 + n);
    case STEREO_FX_SEND_CHANNEL: return static_cast<UWORD>(6725 + n + mMixer.mMonoFXSends);
    // The FX units' return meters, one per unit (the strip's mixer offset is 2n).
    case FX_RETURN_CHANNEL: return static_cast<UWORD>(6805 + n / 2);
    case MONO_WEDGE_CHANNEL: return 6330;
    case STEREO_IEM_CHANNEL: return 6338;
    default: return 0;
    }
}

UBYTE cSoftControlAssignmentHelpers::GetChannelNumber2(const sChannelStripKey& key) const
{
    const SLONG type = key.mChannelStripType;
    if ((type >= MONO_GROUP_CHANNEL && type <= STEREO_AUX_CHANNEL) || (type >= MAIN_CHANNEL && type <= STEREO_MATRIX_CHANNEL))
        return MixCh(key);
    if (type == FX_RETURN_CHANNEL)
        return static_cast<UBYTE>(2 * key.mChannelStripTypeNumber);
    return key.mChannelStripTypeNumber;
}

bool cSoftControlAssignmentHelpers::MixSelectActiveForChannel(const sChannelStripKey& key,
                                                              const sChannelStripKey& selected) const
{
    if (key.mChannelStripType == MAIN_CHANNEL && selected.mChannelStripType == MAIN_CHANNEL)
    {
        if (mMixer.mMainMixMode != nMixerConfig::LRM)
            return true;
        if (selected.mChannelStripTypeNumber == 2)
            return key.mChannelStripTypeNumber == 2;
        return key.mChannelStripTypeNumber == 0 || key.mChannelStripTypeNumber == 1;
    }
    return key == selected;
}
