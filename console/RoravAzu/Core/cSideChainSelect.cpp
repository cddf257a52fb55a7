#include "cSideChainSelect.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "InputConfigurationSettings.h"
#include "MixerConfigurationSettings.h"
#include "cKZIdentification.h"
#include "cSideChainKeyRouter.h"
#include "cSideChainSelectDriver.h"

namespace
{
sMixerConfigurationSettings MixerConfiguration()
{
    return gKZIdentification ? gKZIdentification->GetMixerConfiguration() : sMixerConfigurationSettings();
}

bool IsInputPairStereo(UBYTE input)
{
    if (!gKZIdentification || input >= cSideChainSelect::NUMBER_OF_INPUTS)
        return false;
    return gKZIdentification->GetInputStereoConfiguration().mInputPairIsStereo[input / 2] != 0;
}

bool IsMixType(SLONG type)
{
    return type >= MONO_GROUP_CHANNEL && type <= STEREO_MATRIX_CHANNEL;
}
} // namespace

cSideChainSelect::cSideChainSelect(const char* name, cSideChainSelectDriver* driver, cSideChainKeyRouter* router,
                                   eAudioChannelType ownerKind, UWORD ownerNumber, bool compressor,
                                   cNonVolatileStorageManager& store, bool forceDefaults)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, false), mDriver(driver), mRouter(router), mOwnerKind(ownerKind),
      mOwnerNumber(ownerNumber), mCompressor(compressor), mOwnStereo(false), mOwnFirst(true)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mSourceType = AllocateImageField<SLONG>(store);
    mSourceNumber = AllocateImageField<UBYTE>(store);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (!store.AreSentinelsCorrect(mStartSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, "SideChainSelect")
        || forceDefaults)
    {
        IdentifySelf();
        LoadDefaults();
        *mStartSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    else
    {
        IdentifySelf();
        RefreshSource();
    }
    ClearFlags();
}

cSideChainSelect::~cSideChainSelect()
{
    Unregister();
}

sChannelStripKey cSideChainSelect::GetSource() const
{
    // A damaged or foreign block could hold any word: read outside the strip types as none.
    const SLONG type = *mSourceType;
    if (type < UNUSED_CHANNEL || type > STEREO_PAFL_CHANNEL)
        return sChannelStripKey();
    return sChannelStripKey(static_cast<eChannelStripType>(type), *mSourceNumber);
}

void cSideChainSelect::IdentifySelf()
{
    switch (mOwnerKind)
    {
    case AUDIO_CHANNEL_INPUT:
        mOwnKey = sChannelStripKey(INPUT_CHANNEL, static_cast<UBYTE>(mOwnerNumber));
        mOwnStereo = IsInputPairStereo(static_cast<UBYTE>(mOwnerNumber));
        break;
    case AUDIO_CHANNEL_MIX:
    {
        const sMixerConfigurationSettings configuration = MixerConfiguration();
        mOwnKey = configuration.GetChannelStripKeyFromMixNumber(static_cast<UBYTE>(mOwnerNumber));
        mOwnStereo = configuration.IsMixChannelStereo(static_cast<UBYTE>(mOwnerNumber));
        break;
    }
    default:
        mOwnKey = sChannelStripKey();
        mOwnStereo = false;
        DEBUG_ERR("Unhandled eAudioChannelType: %d", static_cast<int>(mOwnerKind));
        break;
    }
    mOwnFirst = !mOwnStereo || mOwnerNumber % 2 == 0;
}

void cSideChainSelect::RefreshSource()
{
    const sChannelStripKey source = GetSource();
    const SLONG t = source.mChannelStripType;
    const UBYTE k = source.mChannelStripTypeNumber;
    const SLONG ot = mOwnKey.mChannelStripType;
    const sMixerConfigurationSettings configuration = MixerConfiguration();

    const bool base = source == mOwnKey || t == UNUSED_CHANNEL;
    bool internalKey = base;
    if (ot == UNUSED_CHANNEL || ot == MONO_FX_SEND_CHANNEL || ot == STEREO_FX_SEND_CHANNEL || ot == FX_RETURN_CHANNEL)
        internalKey = true;
    else if (ot == INPUT_CHANNEL && mOwnStereo && !mOwnFirst && !base)
        // The pair's own first channel counts as the own signal.
        internalKey = t == INPUT_CHANNEL && k + 1 == mOwnKey.mChannelStripTypeNumber;
    else if (IsMixType(ot))
        internalKey = base || !configuration.DoesMixChannelExist(mOwnKey);

    bool internal;
    if (t == MONO_FX_SEND_CHANNEL || t == STEREO_FX_SEND_CHANNEL || t == FX_RETURN_CHANNEL)
        internal = true;
    else if (IsMixType(t) && (internalKey || !configuration.DoesMixChannelExist(source)))
        internal = true;
    else if (!IsMixType(t) && internalKey)
        internal = true;
    else
        internal = !SetChannelMapperForSource();

    if (mDriver)
        mDriver->SetSource(mOwnStereo, internal);
}

bool cSideChainSelect::SetChannelMapperForSource()
{
    const sChannelStripKey source = GetSource();
    const SLONG t = source.mChannelStripType;
    const UBYTE k = source.mChannelStripTypeNumber;
    switch (t)
    {
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
    {
        if (!mRouter)
            return false;
        const sMixerConfigurationSettings configuration = MixerConfiguration();
        const UBYTE mix = configuration.GetNumberOfMixChannel(source);
        mRouter->SetSideChainSelect(mCompressor, mOwnerKind, static_cast<UBYTE>(mOwnerNumber),
                                    configuration.IsMixChannelStereo(mix), AUDIO_CHANNEL_MIX, mix);
        return true;
    }
    case INPUT_CHANNEL:
    {
        // No such input: no external key.
        if (k >= NUMBER_OF_INPUTS)
        {
            DEBUG_ERR("Side chain source input %d out of range", k);
            return false;
        }
        if (!mRouter)
            return false;
        const bool stereo = IsInputPairStereo(k);
        const UBYTE number = stereo ? static_cast<UBYTE>(k & ~1u) : k;
        mRouter->SetSideChainSelect(mCompressor, mOwnerKind, static_cast<UBYTE>(mOwnerNumber), stereo,
                                    AUDIO_CHANNEL_INPUT, number);
        return true;
    }
    default:
        DEBUG_ERR("Unhandled eChannelStripType: %d", static_cast<int>(t));
        return false;
    }
}

void cSideChainSelect::SetSource(eChannelStripType type, UBYTE number)
{
    SetChanged();
    *mSourceType = type;
    *mSourceNumber = number;
    RefreshSource();
}

void cSideChainSelect::AnnounceSource()
{
    cVQNetMessage& message = PrepareAnnouncement(P_SOURCE, 2);
    const sChannelStripKey source = GetSource();
    message.SetDataBufferUBYTE(static_cast<UBYTE>(source.mChannelStripType), 0);
    message.SetDataBufferUBYTE(source.mChannelStripTypeNumber, 1);
    Announce();
}

void cSideChainSelect::LoadDefaults()
{
    SetChanged();
    *mSourceType = mOwnKey.mChannelStripType;
    *mSourceNumber = mOwnKey.mChannelStripTypeNumber;
    RefreshSource();
    AnnounceSource();
}

void cSideChainSelect::Reset()
{
    IdentifySelf();
    LoadDefaults();
}

void cSideChainSelect::IdentifyAndRefresh()
{
    IdentifySelf();
    RefreshSource();
}

void cSideChainSelect::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                       UWORD sourceMethod)
{
    if (sourceMethod != P_SOURCE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mReplyMessage.SetLength(2);
    const sChannelStripKey source = GetSource();
    mReplyMessage.SetDataBufferUBYTE(static_cast<UBYTE>(source.mChannelStripType), 0);
    mReplyMessage.SetDataBufferUBYTE(source.mChannelStripTypeNumber, 1);
    Address(mReplyMessage, connectionId, handle, GetHandle(), destinationMethod);
    SendMessage(mReplyMessage);
}

bool cSideChainSelect::HandleParameter(cVQNetMessage& message)
{
    if (message.mMethod != P_SOURCE)
        return false;
    if (!HasPayloadLength(message, 2))
        return true;
    SetChanged();
    *mSourceType = message.GetDataBufferUBYTE(0);
    *mSourceNumber = message.GetDataBufferUBYTE(1);
    RefreshSource();
    InformOtherObjects(message);
    return true;
}

void cSideChainSelect::FillStatus(cVQNetMessage& message) const
{
    const sChannelStripKey source = GetSource();
    message.SetDataBufferUBYTE(SIDE_CHAIN_SELECT_VERSION, 0);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(source.mChannelStripType), 1);
    message.SetDataBufferUBYTE(source.mChannelStripTypeNumber, 2);
}

void cSideChainSelect::ApplyStatus(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != SIDE_CHAIN_SELECT_VERSION)
    {
        DEBUG_ERR("Side chain select version mismatch: %d", version);
        return;
    }
    if (!HasPayloadLength(message, STATUS_LENGTH))
        return;
    const UBYTE type = message.GetDataBufferUBYTE(1);
    const UBYTE number = message.GetDataBufferUBYTE(2);
    if (type != *mSourceType || number != *mSourceNumber)
    {
        *mSourceType = type;
        *mSourceNumber = number;
        RefreshSource();
        AnnounceSource();
    }
    SetChanged();
}
