#include "cTalkbackSettings.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "cNonVolatileStorageManager.h"

cTalkbackSettings::cTalkbackSettings(const char* name, cSwitchLEDUSBDriver* board,
                                     cNonVolatileStorageManager& storage)
    : cNetObject(name, 1, false, false)
    , mSwitchLEDDriver(board)
    , mFallbackStartSentinel(0)
    , mFallbackLatching(0)
    , mFallbackEndSentinel(0)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mLatching = storage.AllocateBBSRAM(sizeof(UBYTE));
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!mStartSentinel || !mLatching || !mEndSentinel)
    {
        // No room anywhere: the settings live for this run only.
        DEBUG_ERR("No memory image for \"%s\"", GetName());
        mStartSentinel = &mFallbackStartSentinel;
        mLatching = &mFallbackLatching;
        mEndSentinel = &mFallbackEndSentinel;
    }
    if (!storage.AreSentinelsCorrect(mStartSentinel, START_SENTINEL, mEndSentinel, END_SENTINEL, GetName()))
    {
        *mLatching = 1;
        *mStartSentinel = START_SENTINEL;
        *mEndSentinel = END_SENTINEL;
    }
}

cTalkbackSettings::~cTalkbackSettings()
{
    Unregister();
}

bool cTalkbackSettings::IsLatching() const
{
    return *mLatching != 0;
}

void cTalkbackSettings::SetTalkBackSwitchLatchingState(bool latching)
{
    *mLatching = latching ? 1 : 0;
}

void cTalkbackSettings::EntrypointMessage(cVQNetMessage& message)
{
    if (message.mMethod != M_TALKBACK_LATCHING)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("Message too short for \"%s\": method %d, length %d, needs 1", GetName(), message.mMethod,
                  message.GetLength());
        return;
    }
    const UBYTE value = message.GetDataBufferUBYTE(0);
    if (value > 1)
        DEBUG_ERR("Boolean byte 0x%X for \"%s\" taken as true", value, GetName());
    SetTalkBackSwitchLatchingState(value != 0);
    InformOtherObjects(message);
}

void cTalkbackSettings::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                        UWORD sourceMethod)
{
    if (sourceMethod != M_TALKBACK_LATCHING)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cVQNetMessage message(1);
    message.mMethod = sourceMethod;
    message.SetDataBufferUBYTE(IsLatching() ? 1 : 0, 0);
    SendToSubscriber(*this, message, connectionId, handle, destinationMethod);
}
