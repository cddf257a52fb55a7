#include "cSendSourceSelect.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "cSendSourceSelectDriver.h"

cSendSourceSelect::cSendSourceSelect(const char* name, cSendSourceSelectDriver* driver,
                                     cNonVolatileStorageManager& store, bool placeholder)
    : cAudioObject(name, 2, false), mDriver(driver), mPlaceholder(placeholder)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mSource = AllocateImageField<SLONG>(store);
    mAMMPAFLSource = AllocateImageField<SLONG>(store);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (store.AreSentinelsCorrect(mStartSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, name))
    {
        Hand(*mSource, false);
        Hand(*mAMMPAFLSource, true);
    }
    else
    {
        StoreDefaults();
        *mStartSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    ClearFlags();
}

cSendSourceSelect::~cSendSourceSelect()
{
    Unregister();
}

void cSendSourceSelect::Hand(SLONG point, bool amm)
{
    if (!mPlaceholder)
        mDriver->SetSource(point, amm);
}

void cSendSourceSelect::StoreDefaults()
{
    *mSource = DEFAULT_SOURCE;
    *mAMMPAFLSource = DEFAULT_AMM_PAFL_SOURCE;
    Hand(*mSource, false);
    Hand(*mAMMPAFLSource, true);
}

void cSendSourceSelect::Reset()
{
    StoreDefaults();
    SetChanged();
}

void cSendSourceSelect::LoadDefaults()
{
    Reset();
    InformObjectsOfNewSourceSelectSettings();
    InformObjectsOfNewAMMPaflSourceSettings();
}

void cSendSourceSelect::SetSource(SLONG point)
{
    *mSource = point;
    SetChanged();
    Hand(point, false);
}

void cSendSourceSelect::SetAMMPAFLInputSource(SLONG point)
{
    *mAMMPAFLSource = point;
    SetChanged();
    Hand(point, true);
}

void cSendSourceSelect::InformObjectsOfNewSourceSelectSettings()
{
    AnnounceByte(P_SOURCE, static_cast<UBYTE>(*mSource));
}

void cSendSourceSelect::InformObjectsOfNewAMMPaflSourceSettings()
{
    AnnounceByte(P_AMM_PAFL_SOURCE, static_cast<UBYTE>(*mAMMPAFLSource));
}

bool cSendSourceSelect::HandleParameter(cVQNetMessage& message)
{
    if (message.mMethod != P_SOURCE && message.mMethod != P_AMM_PAFL_SOURCE)
        return false;
    if (!HasPayloadLength(message, 1))
        return true;
    const SLONG point = message.GetDataBufferUBYTE(0);
    if (message.mMethod == P_SOURCE)
        SetSource(point);
    else
        SetAMMPAFLInputSource(point);
    InformOtherObjects(message);
    return true;
}

void cSendSourceSelect::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                        UWORD sourceMethod)
{
    if (sourceMethod != P_SOURCE && sourceMethod != P_AMM_PAFL_SOURCE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(static_cast<UBYTE>(sourceMethod == P_SOURCE ? *mSource : *mAMMPAFLSource), 0);
    AnswerNewSubscriber(mReplyMessage, connectionId, handle, destinationMethod);
}

void cSendSourceSelect::FillStatus(cVQNetMessage& message) const
{
    message.SetDataBufferUBYTE(SEND_SOURCE_VERSION, 0);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(*mSource), 1);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(*mAMMPAFLSource), 2);
}

void cSendSourceSelect::ApplyStatus(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, STATUS_LENGTH))
        return;
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version > SEND_SOURCE_VERSION)
    {
        DEBUG_ERR("Mismatched version numbers: %d", version);
        return;
    }
    const SLONG source = message.GetDataBufferUBYTE(1);
    const SLONG amm = message.GetDataBufferUBYTE(2);
    if (source != *mSource)
    {
        SetSource(source);
        InformObjectsOfNewSourceSelectSettings();
    }
    if (amm != *mAMMPAFLSource)
    {
        SetAMMPAFLInputSource(amm);
        InformObjectsOfNewAMMPaflSourceSettings();
    }
    SetChanged();
}
