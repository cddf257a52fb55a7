#include "cRadioSwitchManager.h"

#include "DebugTrace.h"
#include "NetObjectSend.h"
#include "cAudioDriver.h"

#include <cstdio>

cRadioSwitchManager::cRadioSwitchManager(const char* name, const char* keyNameFormat, UBYTE numberOfKeys)
    : cNetObject(name, static_cast<UWORD>(numberOfKeys + 4), false, false)
    , mNumberOfKeys(numberOfKeys)
    , mKeyNameFormat(keyNameFormat ? keyNameFormat : "")
    , mSelectedIndex(0)
    , mPreviousIndex(0)
    , mLocked(false)
{
    CreateAssignments();
}

cRadioSwitchManager::~cRadioSwitchManager()
{
    Unregister();
}

void cRadioSwitchManager::CreateAssignments()
{
    for (UBYTE key = 0; key < mNumberOfKeys; ++key)
    {
        char keyName[64];
        std::snprintf(keyName, sizeof(keyName), mKeyNameFormat.c_str(), key + 1);
        cAudioDriver::AddLinkCommand(keyName, PARAMETER_BASE, GetName(), static_cast<UWORD>(FIRST_KEY + key), 0, 1,
                                     true);
    }
}

bool cRadioSwitchManager::IsKeyMethod(UWORD method) const
{
    return method >= FIRST_KEY && method < FIRST_KEY + mNumberOfKeys;
}

void cRadioSwitchManager::Inform(UWORD method, UBYTE value)
{
    cVQNetMessage message(1);
    message.mMethod = method;
    message.SetDataBufferUBYTE(value, 0);
    InformAllSubscribers(*this, message);
}

void cRadioSwitchManager::SetSwitchState(UBYTE key, UBYTE state)
{
    if (key < mNumberOfKeys)
        Inform(static_cast<UWORD>(FIRST_KEY + key), state);
}

void cRadioSwitchManager::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method != LOCKED && method != SELECTED_INDEX && !IsKeyMethod(method))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("Radio Switch %s, message %d too short (%d bytes)", GetName(), method, message.GetLength());
        return;
    }
    if (method == LOCKED)
        Lock(message);
    else if (method == SELECTED_INDEX)
        Select(message);
    else
        KeyChanged(static_cast<UBYTE>(method - FIRST_KEY), message.GetDataBufferUBYTE(0) != 0);
}

void cRadioSwitchManager::Lock(cVQNetMessage& message)
{
    mLocked = message.GetDataBufferUBYTE(0) != 0;
    SetSwitchState(mSelectedIndex, mLocked ? 0 : 1);
    InformOtherObjects(message);
}

void cRadioSwitchManager::Select(cVQNetMessage& message)
{
    const UBYTE index = message.GetDataBufferUBYTE(0);
    if (index >= mNumberOfKeys)
    {
        DEBUG_ERR("Radio Switch %s, Out-of-range, %d", GetName(), index);
        return;
    }
    if (index != mSelectedIndex)
    {
        const UBYTE old = mSelectedIndex;
        mSelectedIndex = index;
        if (!mLocked)
        {
            SetSwitchState(old, 0);
            SetSwitchState(index, 1);
        }
    }
    InformOtherObjects(message);
}

void cRadioSwitchManager::KeyChanged(UBYTE key, bool pressed)
{
    if (pressed)
    {
        if (mLocked)
        {
            SetSwitchState(key, 0);
        }
        else if (key != mSelectedIndex)
        {
            SetSwitchState(mSelectedIndex, 0);
            mPreviousIndex = mSelectedIndex;
            mSelectedIndex = key;
            SetSwitchState(key, 1);
            Inform(SELECTED_INDEX, mSelectedIndex);
        }
        Inform(PRESSED_INDEX, key);
        return;
    }
    if (key == mSelectedIndex && mPreviousIndex != mSelectedIndex)
    {
        // The selected key went dark from elsewhere: the selection returns to the key before.
        mSelectedIndex = mPreviousIndex;
        mPreviousIndex = key;
        SetSwitchState(mSelectedIndex, 1);
        Inform(SELECTED_INDEX, mSelectedIndex);
    }
    else if (mSelectedIndex == mPreviousIndex)
    {
        SetSwitchState(mSelectedIndex, 1);
    }
}

void cRadioSwitchManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                          UWORD sourceMethod)
{
    UBYTE value;
    if (sourceMethod == LOCKED)
        value = mLocked ? 1 : 0;
    else if (sourceMethod == SELECTED_INDEX)
        value = mSelectedIndex;
    else if (IsKeyMethod(sourceMethod))
        value = (sourceMethod - FIRST_KEY) == mSelectedIndex ? 1 : 0;
    else
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    cVQNetMessage message(1);
    message.SetDataBufferUBYTE(value, 0);
    SendToSubscriber(*this, message, connectionId, handle, destinationMethod);
}
