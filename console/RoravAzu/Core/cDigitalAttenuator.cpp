#include "cDigitalAttenuator.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "VQConvert.h"
#include "cDigitalAttenuatorDriver.h"

#include <algorithm>

cDigitalAttenuator::cDigitalAttenuator(const char* name, cDigitalAttenuatorDriver* driver,
                                       cNonVolatileStorageManager& store, bool reset)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, false), mDriver(driver), mRunningGain(0)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mAttenuation = AllocateImageField<SWORD>(store);
    mPolarity = AllocateImageField<UBYTE>(store);
    mMute = AllocateImageField<UBYTE>(store);
    mGainTracking = AllocateImageField<UBYTE>(store);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (reset
        || !store.AreSentinelsCorrect(mStartSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END,
                                      "Digital Attenuator"))
    {
        SetGainTracking(false);
        LoadDefaults();
        *mStartSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
    else
    {
        Refresh();
    }
    ClearFlags();
    mRunningGain = *mAttenuation;
}

cDigitalAttenuator::~cDigitalAttenuator()
{
    Unregister();
}

void cDigitalAttenuator::Refresh()
{
    if (!mDriver)
        return;
    if (GetMute())
        mDriver->WriteMute(GetPolarity());
    else
        mDriver->ChangeDatt(*mAttenuation, GetPolarity());
}

void cDigitalAttenuator::WriteTrimUnlessMuted()
{
    if (mDriver && !GetMute())
        mDriver->ChangeDatt(*mAttenuation, GetPolarity());
}

void cDigitalAttenuator::FillParameter(cVQNetMessage& message, UWORD parameter) const
{
    if (parameter == P_ATTENUATION)
    {
        message.SetLength(2);
        message.SetDataBufferUWORD(GainToUWORD(*mAttenuation), 0);
        return;
    }
    UBYTE value = *mGainTracking;
    if (parameter == P_POLARITY)
        value = *mPolarity;
    else if (parameter == P_MUTE)
        value = *mMute;
    message.SetLength(1);
    message.SetDataBufferUBYTE(value, 0);
}

void cDigitalAttenuator::InformAll()
{
    for (UWORD parameter = P_ATTENUATION; parameter <= P_GAIN_TRACKING; ++parameter)
    {
        FillParameter(mReplyMessage, parameter);
        Address(mReplyMessage, ANNOUNCE_TO_ALL, ANNOUNCE_TO_ALL, GetHandle(), parameter);
        Announce();
    }
}

void cDigitalAttenuator::LoadDefaults()
{
    SetChanged();
    *mAttenuation = 0;
    mRunningGain = 0;
    *mPolarity = 0;
    *mMute = 0;
    if (mDriver)
        mDriver->ChangeDatt(0, false);
    InformAll();
}

void cDigitalAttenuator::TrackPreampGain(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 2) || !GetGainTracking())
        return;
    SetChanged();
    // The sum saturates: wrapping round would turn a deep cut into the top of the range.
    mRunningGain = static_cast<SWORD>(std::clamp(mRunningGain + message.GetDataBufferSWORD(0), -32768, 32767));
    *mAttenuation = std::clamp<SWORD>(mRunningGain, -TRACKING_LIMIT, TRACKING_LIMIT);
    FillParameter(mReplyMessage, P_ATTENUATION);
    Address(mReplyMessage, ANNOUNCE_TO_ALL, ANNOUNCE_TO_ALL, GetHandle(), P_ATTENUATION);
    Announce();
    WriteTrimUnlessMuted();
}

void cDigitalAttenuator::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod == M_PREAMP_GAIN_CHANGE)
    {
        TrackPreampGain(message);
        return;
    }
    cAudioObject::EntrypointMessage(message);
}

bool cDigitalAttenuator::HandleParameter(cVQNetMessage& message)
{
    const UWORD parameter = message.mMethod;
    if (parameter < P_ATTENUATION || parameter > P_GAIN_TRACKING)
        return false;
    if (!HasPayloadLength(message, parameter == P_ATTENUATION ? 2 : 1))
        return true;
    switch (parameter)
    {
    case P_ATTENUATION:
        *mAttenuation = UWORDToGain(message.GetDataBufferUWORD(0));
        mRunningGain = *mAttenuation;
        SetChanged();
        WriteTrimUnlessMuted();
        break;
    case P_POLARITY:
        *mPolarity = BoolToUBYTE(message.GetDataBufferUBYTE(0) != 0);
        SetChanged();
        WriteTrimUnlessMuted();
        break;
    case P_MUTE:
        *mMute = BoolToUBYTE(message.GetDataBufferUBYTE(0) != 0);
        SetChanged();
        Refresh();
        break;
    case P_GAIN_TRACKING:
    default: *mGainTracking = BoolToUBYTE(message.GetDataBufferUBYTE(0) != 0); break;
    }
    InformOtherObjects(message);
    return true;
}

void cDigitalAttenuator::FillStatus(cVQNetMessage& message) const
{
    message.SetDataBufferUBYTE(CURRENT_VERSION, 0);
    message.SetDataBufferSWORD(*mAttenuation, 1);
    message.SetDataBufferUBYTE(*mPolarity, 3);
    message.SetDataBufferUBYTE(*mMute, 4);
    message.SetDataBufferUBYTE(0, 5);
    message.SetDataBufferUBYTE(0, 6);
}

void cDigitalAttenuator::ApplyStatus(const cVQNetMessage& message)
{
    if (!HasPayloadLength(message, 1))
        return;
    if (message.GetDataBufferUBYTE(0) != CURRENT_VERSION)
    {
        DEBUG_ERR("Mismatched version numbers");
        return;
    }
    if (!HasPayloadLength(message, STATUS_LENGTH))
        return;
    const SWORD attenuation = message.GetDataBufferSWORD(1);
    const UBYTE polarity = BoolToUBYTE(message.GetDataBufferUBYTE(3) != 0);
    const UBYTE mute = BoolToUBYTE(message.GetDataBufferUBYTE(4) != 0);
    if (attenuation != *mAttenuation || polarity != *mPolarity || mute != *mMute)
    {
        *mAttenuation = attenuation;
        *mPolarity = polarity;
        *mMute = mute;
        mRunningGain = attenuation;
        Refresh();
        InformAll();
    }
    SetChanged();
}

void cDigitalAttenuator::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                         UWORD sourceMethod)
{
    if (sourceMethod < P_ATTENUATION || sourceMethod > P_GAIN_TRACKING)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    FillParameter(mReplyMessage, sourceMethod);
    AnswerNewSubscriber(mReplyMessage, connectionId, handle, destinationMethod);
}
