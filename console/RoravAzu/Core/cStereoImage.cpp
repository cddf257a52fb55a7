#include "cStereoImage.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "InputPairState.h"
#include "cStereoImageDriver.h"

cStereoImage::cStereoImage(const char* name, cStereoImageDriver* driver, cNonVolatileStorageManager& store,
                           UBYTE channel)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, false), mDriver(driver), mChannel(channel),
      mStereo(IsInputChannelPairStereo(channel))
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mWidth = AllocateImageField<UWORD>(store);
    mMode = AllocateImageField<UBYTE>(store);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (store.AreSentinelsCorrect(mStartSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, "Stereo Image"))
    {
        UpdateDriver();
    }
    else
    {
        LoadDefaults();
        *mStartSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    ClearFlags();
}

cStereoImage::~cStereoImage()
{
    Unregister();
}

void cStereoImage::UpdateDriver()
{
    if (!mDriver)
        return;
    if (mStereo)
        mDriver->SetStereoImage(*mWidth, static_cast<nStereoImage::eMode>(*mMode));
    else
        mDriver->SetStereoImage(DEFAULT_WIDTH, nStereoImage::LEFT_RIGHT_STEREO_IMAGE_MODE);
}

void cStereoImage::InformBoth()
{
    AnnounceWord(P_WIDTH, *mWidth);
    AnnounceByte(P_MODE, *mMode);
}

void cStereoImage::LoadDefaults()
{
    SetChanged();
    *mWidth = DEFAULT_WIDTH;
    *mMode = nStereoImage::LEFT_RIGHT_STEREO_IMAGE_MODE;
    UpdateDriver();
    InformBoth();
}

void cStereoImage::NewInputStereoConfiguration()
{
    const bool stereo = IsInputChannelPairStereo(mChannel);
    if (stereo == mStereo)
        return;
    mStereo = stereo;
    LoadDefaults();
}

bool cStereoImage::HandleParameter(cVQNetMessage& message)
{
    if (message.mMethod != P_WIDTH && message.mMethod != P_MODE)
        return false;
    if (!HasPayloadLength(message, message.mMethod == P_WIDTH ? 2 : 1))
        return true;
    SetChanged();
    if (message.mMethod == P_WIDTH)
        *mWidth = message.GetDataBufferUWORD(0);
    else
        *mMode = message.GetDataBufferUBYTE(0);
    UpdateDriver();
    InformOtherObjects(message);
    return true;
}

void cStereoImage::FillStatus(cVQNetMessage& message) const
{
    message.SetDataBufferUBYTE(CURRENT_VERSION, 0);
    message.SetDataBufferUWORD(*mWidth, 1);
    message.SetDataBufferUBYTE(*mMode, 3);
}

void cStereoImage::ApplyStatus(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != CURRENT_VERSION)
    {
        DEBUG_ERR("Invalid version %d", version);
        return;
    }
    if (!HasPayloadLength(message, STATUS_LENGTH))
        return;
    const UWORD width = message.GetDataBufferUWORD(1);
    const UBYTE mode = message.GetDataBufferUBYTE(3);
    if (width != *mWidth || mode != *mMode)
    {
        *mWidth = width;
        *mMode = mode;
        UpdateDriver();
        InformBoth();
    }
    SetChanged();
}

void cStereoImage::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != P_WIDTH && sourceMethod != P_MODE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    if (sourceMethod == P_WIDTH)
    {
        mReplyMessage.SetLength(2);
        mReplyMessage.SetDataBufferUWORD(*mWidth, 0);
    }
    else
    {
        mReplyMessage.SetLength(1);
        mReplyMessage.SetDataBufferUBYTE(*mMode, 0);
    }
    AnswerNewSubscriber(mReplyMessage, connectionId, handle, destinationMethod);
}
