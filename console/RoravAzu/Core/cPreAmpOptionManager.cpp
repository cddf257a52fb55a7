#include "cPreAmpOptionManager.h"

#include "ImageBlock.h"
#include "VQConvert.h"
#include "cAudioObject.h"

#include <cstring>

cPreAmpOptionManager::cPreAmpOptionManager(cNonVolatileStorageManager& store)
    : cNetObject(OBJECT_NAME, NUMBER_OF_INPUTS)
{
    mStartSentinel = AllocateImageField<UWORD>(store);
    mOptions = AllocateImageField<UBYTE>(store, NUMBER_OF_INPUTS);
    mEndSentinel = AllocateImageField<UWORD>(store);
    if (!store.AreSentinelsCorrect(mStartSentinel, SENTINEL_BEGINNING, mEndSentinel, SENTINEL_END,
                                   "PreAmp Option Manager"))
    {
        memset(mOptions, 0, NUMBER_OF_INPUTS);
        *mStartSentinel = SENTINEL_BEGINNING;
        *mEndSentinel = SENTINEL_END;
    }
}

cPreAmpOptionManager::~cPreAmpOptionManager()
{
    Unregister();
}

bool cPreAmpOptionManager::GetInputPreAmpTrimOnSurface(UBYTE input) const
{
    return input < NUMBER_OF_INPUTS && mOptions[input] != 0;
}

void cPreAmpOptionManager::Announce(UBYTE input)
{
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(BoolToUBYTE(mOptions[input] != 0), 0);
    cAudioObject::Address(mReplyMessage, cAudioObject::ANNOUNCE_TO_ALL, cAudioObject::ANNOUNCE_TO_ALL, GetHandle(),
                          static_cast<UWORD>(PARAMETER_BASE + input));
    InformOtherObjects(mReplyMessage);
}

void cPreAmpOptionManager::SetAll(bool on)
{
    for (UBYTE input = 0; input < NUMBER_OF_INPUTS; ++input)
    {
        if ((mOptions[input] != 0) == on)
            continue;
        mOptions[input] = BoolToUBYTE(on);
        Announce(input);
    }
}

void cPreAmpOptionManager::ResetStereoPair(UBYTE first)
{
    for (UBYTE input = first; input <= first + 1 && input < NUMBER_OF_INPUTS; ++input)
    {
        mOptions[input] = 0;
        Announce(input);
    }
}

void cPreAmpOptionManager::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == M_SET_ALL || method == M_CLEAR_ALL)
    {
        if (HasPayloadLength(message, 1) && message.GetDataBufferUBYTE(0) != 0)
            SetAll(method == M_SET_ALL);
        return;
    }
    if (method >= PARAMETER_BASE && method < PARAMETER_BASE + NUMBER_OF_INPUTS)
    {
        if (!HasPayloadLength(message, 1))
            return;
        mOptions[method - PARAMETER_BASE] = BoolToUBYTE(UBYTEToBool(message.GetDataBufferUBYTE(0)));
        InformOtherObjects(message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cPreAmpOptionManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    if (sourceMethod < PARAMETER_BASE || sourceMethod >= PARAMETER_BASE + NUMBER_OF_INPUTS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(BoolToUBYTE(mOptions[sourceMethod - PARAMETER_BASE] != 0), 0);
    AnswerNewSubscriber(mReplyMessage, connectionId, handle, destinationMethod);
}
