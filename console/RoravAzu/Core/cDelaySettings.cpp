#include "cDelaySettings.h"

#include "DebugTrace.h"
#include "ImageBlock.h"
#include "cAudioObject.h"

cDelaySettings::cDelaySettings(cNonVolatileStorageManager& store) : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mInputUnits = AllocateImageField<ULONG>(store);
    mInputMute = AllocateImageField<UBYTE>(store);
    mMixUnits = AllocateImageField<ULONG>(store);
    mMixMute = AllocateImageField<UBYTE>(store);
    mPFLUnits = AllocateImageField<ULONG>(store);
    mPFLMute = AllocateImageField<UBYTE>(store);
    mTemperature = AllocateImageField<UWORD>(store);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (!store.AreSentinelsCorrect(mStartSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END, OBJECT_NAME))
    {
        *mStartSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
        LoadDefaults();
    }
}

cDelaySettings::~cDelaySettings()
{
    Unregister();
}

ULONG cDelaySettings::Get(eParameter parameter) const
{
    switch (parameter)
    {
    case P_INPUT_UNITS: return *mInputUnits;
    case P_INPUT_MUTE: return *mInputMute;
    case P_MIX_UNITS: return *mMixUnits;
    case P_MIX_MUTE: return *mMixMute;
    case P_PFL_UNITS: return *mPFLUnits;
    case P_PFL_MUTE: return *mPFLMute;
    case P_TEMPERATURE:
    default: return *mTemperature;
    }
}

void cDelaySettings::Store(UWORD parameter, ULONG value)
{
    switch (parameter)
    {
    case P_INPUT_UNITS: *mInputUnits = value; break;
    case P_INPUT_MUTE: *mInputMute = static_cast<UBYTE>(value); break;
    case P_MIX_UNITS: *mMixUnits = value; break;
    case P_MIX_MUTE: *mMixMute = static_cast<UBYTE>(value); break;
    case P_PFL_UNITS: *mPFLUnits = value; break;
    case P_PFL_MUTE: *mPFLMute = static_cast<UBYTE>(value); break;
    case P_TEMPERATURE:
    default: *mTemperature = static_cast<UWORD>(value); break;
    }
}

void cDelaySettings::FillValue(cVQNetMessage& message, UWORD parameter) const
{
    if (parameter == P_TEMPERATURE)
    {
        message.SetLength(2);
        message.SetDataBufferUWORD(*mTemperature, 0);
        return;
    }
    message.SetLength(1);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(Get(static_cast<eParameter>(parameter))), 0);
}

void cDelaySettings::Announce(UWORD parameter)
{
    FillValue(mReplyMessage, parameter);
    cAudioObject::Address(mReplyMessage, cAudioObject::ANNOUNCE_TO_ALL, cAudioObject::ANNOUNCE_TO_ALL, GetHandle(),
                          parameter);
    InformOtherObjects(mReplyMessage);
}

void cDelaySettings::Set(UWORD parameter, ULONG value)
{
    Store(parameter, value);
    Announce(parameter);
}

void cDelaySettings::LoadDefaults()
{
    for (UWORD units = P_INPUT_UNITS; units <= P_PFL_UNITS; units += 2)
    {
        Set(units, MILLISECONDS);
        Set(static_cast<UWORD>(units + 1), 0);
    }
    Set(P_TEMPERATURE, DEFAULT_TEMPERATURE);
}

void cDelaySettings::ApplyStatus(const cVQNetMessage& message)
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
    for (UWORD parameter = P_INPUT_UNITS; parameter <= P_PFL_MUTE; ++parameter)
        Set(parameter, message.GetDataBufferUBYTE(1 + parameter - P_INPUT_UNITS));
    Set(P_TEMPERATURE, message.GetDataBufferUWORD(7));
}

void cDelaySettings::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED: ApplyStatus(message); return;
    case M_ALL_GET_CURRENT_STORE:
        mReplyMessage.SetLength(STATUS_LENGTH);
        mReplyMessage.SetDataBufferUBYTE(CURRENT_VERSION, 0);
        for (UWORD parameter = P_INPUT_UNITS; parameter <= P_PFL_MUTE; ++parameter)
            mReplyMessage.SetDataBufferUBYTE(static_cast<UBYTE>(Get(static_cast<eParameter>(parameter))),
                                             1 + parameter - P_INPUT_UNITS);
        mReplyMessage.SetDataBufferUWORD(*mTemperature, 7);
        AnswerNewSubscriber(mReplyMessage, message.mConnectionId, message.mSource, M_REPLY_OK);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE: LoadDefaults(); return;
    default: break;
    }
    if (method >= P_INPUT_UNITS && method <= P_TEMPERATURE)
    {
        if (!HasPayloadLength(message, method == P_TEMPERATURE ? 2 : 1))
            return;
        Store(method, method == P_TEMPERATURE ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0));
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cDelaySettings::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < P_INPUT_UNITS || sourceMethod > P_TEMPERATURE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    FillValue(mReplyMessage, sourceMethod);
    AnswerNewSubscriber(mReplyMessage, connectionId, handle, destinationMethod);
}
