#include "cNameColourManager.h"

#include "DebugTrace.h"
#include "cNonVolatileStorageManager.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

cNameColourManager::cNameColourManager(const char* name, UBYTE numberOfChannels, eRGBLEDColours defaultColour,
                                       const char* defaultPrefix, cNonVolatileStorageManager& store,
                                       UBYTE firstNumber)
    : cNetObject(name, static_cast<UWORD>(2 * numberOfChannels)), mNumberOfChannels(numberOfChannels),
      mColourParameterBase(static_cast<UWORD>(PARAMETER_BASE + numberOfChannels)), mStartSentinel(nullptr),
      mEndSentinel(nullptr), mNames(numberOfChannels, nullptr), mColours(nullptr),
      mRecallFilter(numberOfChannels, 0), mNameChanged(numberOfChannels, 0), mColourChanged(numberOfChannels, 0),
      mSceneUpdateFilter(numberOfChannels, 0), mTrackingChanges(false)
{
    AllocateImage(store);
    const bool fromImage = mFallbackImage.empty();
    if (!fromImage || !store.AreSentinelsCorrect(mStartSentinel, START_SENTINEL, mEndSentinel, END_SENTINEL, GetName()))
    {
        Reset(defaultColour, defaultPrefix, firstNumber);
        *mStartSentinel = START_SENTINEL;
        *mEndSentinel = END_SENTINEL;
    }
}

cNameColourManager::~cNameColourManager()
{
    Unregister();
}

void cNameColourManager::AllocateImage(cNonVolatileStorageManager& store)
{
    // Allocation order is the image layout: start sentinel, names, colours, end sentinel.
    UBYTE* start = store.AllocateBBSRAM(sizeof(UWORD));
    UBYTE* names = store.AllocateBBSRAM(static_cast<size_t>(NAME_SLOT_SIZE) * mNumberOfChannels);
    UBYTE* colours = store.AllocateBBSRAM(mNumberOfChannels);
    UBYTE* end = store.AllocateBBSRAM(sizeof(UWORD));
    if (!start || !names || !colours || !end)
    {
        DEBUG_ERR("No memory image room for \"%s\"; names and colours are not kept", GetName());
        const size_t words = 2 * sizeof(UWORD);
        mFallbackImage.assign(words + (NAME_SLOT_SIZE + 1) * static_cast<size_t>(mNumberOfChannels), 0);
        start = mFallbackImage.data();
        end = start + sizeof(UWORD);
        names = start + words;
        colours = names + static_cast<size_t>(NAME_SLOT_SIZE) * mNumberOfChannels;
    }
    mStartSentinel = reinterpret_cast<UWORD*>(start);
    mEndSentinel = reinterpret_cast<UWORD*>(end);
    for (UBYTE i = 0; i < mNumberOfChannels; ++i)
        mNames[i] = reinterpret_cast<char*>(names) + static_cast<size_t>(NAME_SLOT_SIZE) * i;
    mColours = colours;
}

void cNameColourManager::Reset(eRGBLEDColours colour, const char* prefix, UBYTE firstNumber)
{
    for (UBYTE i = 0; i < mNumberOfChannels; ++i)
    {
        char text[32];
        snprintf(text, sizeof(text), "%s%d", prefix ? prefix : "", i + firstNumber);
        memset(mNames[i], 0, NAME_SLOT_SIZE);
        CopyName(mNames[i], text, sizeof(text));
        mColours[i] = colour;
    }
}

void cNameColourManager::CopyName(char* slot, const char* name, size_t available)
{
    size_t length = 0;
    while (length < NAME_LENGTH && length < available && name[length] != '\0')
        ++length;
    memcpy(slot, name, length);
    slot[length] = '\0';
}

bool cNameColourManager::NameDiffers(const char* stored, const char* name)
{
    return strncmp(stored, name, NAME_LENGTH) != 0;
}

const char* cNameColourManager::GetChannelName(UBYTE channel) const
{
    return IsChannel(channel) ? mNames[channel] : "";
}

UBYTE cNameColourManager::GetChannelColour(UBYTE channel) const
{
    return IsChannel(channel) ? mColours[channel] : static_cast<UBYTE>(RGB_LED_OFF);
}

void cNameColourManager::StoreChannelName(UBYTE channel, const char* name)
{
    if (!IsChannel(channel) || !name)
        return;
    CopyName(mNames[channel], name, NAME_LENGTH);
    mNameChanged[channel] = 1;
}

void cNameColourManager::SetDefaultChannelName(UBYTE channel, const char* name)
{
    if (IsChannel(channel) && name)
        CopyName(mNames[channel], name, NAME_LENGTH);
}

void cNameColourManager::StoreChannelColour(UBYTE channel, UBYTE colour)
{
    if (!IsChannel(channel))
        return;
    mColours[channel] = colour;
    mColourChanged[channel] = 1;
}

void cNameColourManager::SetChannelName(UBYTE channel, const char* name)
{
    if (!IsChannel(channel) || !name || !NameDiffers(mNames[channel], name))
        return;
    StoreChannelName(channel, name);
    InformOtherObjectsOfNewName(channel);
}

void cNameColourManager::SetChannelColour(UBYTE channel, UBYTE colour)
{
    if (!IsChannel(channel))
        return;
    if (colour >= NUMBER_OF_RGB_LED_COLOURS)
    {
        DEBUG_ERR("Colour %d out of range for channel %d of \"%s\"", colour, channel, GetName());
        InformOtherObjectsOfNewColour(channel);
        return;
    }
    if (colour == mColours[channel])
        return;
    StoreChannelColour(channel, colour);
    InformOtherObjectsOfNewColour(channel);
}

void cNameColourManager::InformOtherObjectsOfNewName(UBYTE channel)
{
    if (!IsChannel(channel))
        return;
    cVQNetMessage message(NAME_SLOT_SIZE);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = INVALID_HANDLE;
    message.mMethod = static_cast<UWORD>(PARAMETER_BASE + channel);
    memcpy(message.GetDataBuffer(), mNames[channel], NAME_SLOT_SIZE);
    InformOtherObjects(message);
}

void cNameColourManager::InformOtherObjectsOfNewColour(UBYTE channel)
{
    AnnounceColour(channel, INVALID_CONNECTION_ID, INVALID_HANDLE);
}

void cNameColourManager::AnnounceColour(UBYTE channel, UWORD connectionId, UWORD source)
{
    if (!IsChannel(channel))
        return;
    cVQNetMessage message(1);
    message.mConnectionId = connectionId;
    message.mDestination = INVALID_HANDLE;
    message.mSource = source;
    message.mMethod = static_cast<UWORD>(mColourParameterBase + channel);
    message.SetDataBufferUBYTE(mColours[channel], 0);
    InformOtherObjects(message);
}

void cNameColourManager::SetChannelRecallFilter(UBYTE channel, bool filter)
{
    if (IsChannel(channel))
        mRecallFilter[channel] = filter ? 1 : 0;
}

void cNameColourManager::SetSceneUpdateFilter(UBYTE channel, bool filter)
{
    if (!IsChannel(channel))
    {
        DEBUG_ERR("Invalid Channel Number %d", channel);
        return;
    }
    mSceneUpdateFilter[channel] = filter ? 1 : 0;
}

void cNameColourManager::ResetUpdateFilters()
{
    std::fill(mSceneUpdateFilter.begin(), mSceneUpdateFilter.end(), 0);
}

bool cNameColourManager::GetChannelNameFilter(UBYTE selector, UBYTE channel) const
{
    if (!IsChannel(channel))
        return false;
    if (selector == 0)
        return mRecallFilter[channel] != 0;
    return (mTrackingChanges ? mNameChanged[channel] : mSceneUpdateFilter[channel]) != 0;
}

bool cNameColourManager::GetChannelColourFilter(UBYTE selector, UBYTE channel) const
{
    if (!IsChannel(channel))
        return false;
    if (selector == 0)
        return mRecallFilter[channel] != 0;
    return (mTrackingChanges ? mColourChanged[channel] : mSceneUpdateFilter[channel]) != 0;
}

bool cNameColourManager::GetDirty() const
{
    for (UBYTE i = 0; i < mNumberOfChannels; ++i)
        if (mNameChanged[i] || mColourChanged[i])
            return true;
    return false;
}

void cNameColourManager::SetTrackingChanges(cVQNetMessage& message)
{
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("Change tracking message too short on \"%s\"", GetName());
        return;
    }
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    std::fill(mNameChanged.begin(), mNameChanged.end(), 0);
    std::fill(mColourChanged.begin(), mColourChanged.end(), 0);
}

void cNameColourManager::GetStatus(cVQNetMessage* request, char** names, UBYTE* colours)
{
    mStatusMessage.SetLength(GetStatusLength());
    memset(mStatusMessage.GetDataBuffer(), 0, GetStatusLength());
    mStatusMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    for (UBYTE i = 0; i < mNumberOfChannels; ++i)
    {
        CopyName(reinterpret_cast<char*>(mStatusMessage.GetDataBuffer()) + 1 + NAME_SLOT_SIZE * i, names[i],
                 NAME_SLOT_SIZE);
        mStatusMessage.SetDataBufferUBYTE(colours[i], 1 + NAME_SLOT_SIZE * mNumberOfChannels + i);
    }
    mStatusMessage.mConnectionId = request->mConnectionId;
    mStatusMessage.mDestination = request->mSource;
    mStatusMessage.mSource = GetHandle();
    mStatusMessage.mMethod = M_REPLY_OK;
    SendMessage(mStatusMessage);
}

bool cNameColourManager::SetStatus(cVQNetMessage* message, char** names, UBYTE* colours, bool ignoreFilters,
                                   bool intoCopy)
{
    if (message->GetLength() < GetStatusLength())
    {
        DEBUG_ERR("NameColourManager status block too short for \"%s\": Length %d, expected %d", GetName(),
                  message->GetLength(), GetStatusLength());
        return false;
    }
    const UBYTE version = message->GetDataBufferUBYTE(0);
    if (version != STATUS_VERSION)
    {
        DEBUG_ERR("Bad version number in NameColourManager message, Version = %d", version);
        return false;
    }
    const bool live = !intoCopy;
    for (UBYTE i = 0; i < mNumberOfChannels; ++i)
    {
        const bool nameSafe = !ignoreFilters && (intoCopy ? GetChannelNameFilter(1, i) : mRecallFilter[i] != 0);
        const bool colourSafe = !ignoreFilters && (intoCopy ? GetChannelColourFilter(1, i) : mRecallFilter[i] != 0);
        const char* name = message->GetDataBufferString(1 + NAME_SLOT_SIZE * i);
        if (!nameSafe && NameDiffers(names[i], name))
        {
            CopyName(names[i], name, NAME_SLOT_SIZE);
            if (live)
            {
                mNameChanged[i] = 1;
                InformOtherObjectsOfNewName(i);
            }
        }
        const UBYTE colour = message->GetDataBufferUBYTE(1 + NAME_SLOT_SIZE * mNumberOfChannels + i);
        if (colourSafe || colour == colours[i])
            continue;
        if (colour >= NUMBER_OF_RGB_LED_COLOURS)
        {
            DEBUG_ERR("Colour %d out of range for channel %d of \"%s\"", colour, i, GetName());
            if (live)
                InformOtherObjectsOfNewColour(i);
            continue;
        }
        colours[i] = colour;
        if (live)
        {
            mColourChanged[i] = 1;
            InformOtherObjectsOfNewColour(i);
        }
    }
    return true;
}

void cNameColourManager::UpdateCurrentStore(cVQNetMessage& message)
{
    if (mTrackingChanges && !GetDirty())
    {
        SendReply(message, M_REPLY_FAIL);
        return;
    }
    std::vector<char> nameCopy(static_cast<size_t>(NAME_SLOT_SIZE) * mNumberOfChannels);
    std::vector<char*> names(mNumberOfChannels);
    std::vector<UBYTE> colours(mColours, mColours + mNumberOfChannels);
    for (UBYTE i = 0; i < mNumberOfChannels; ++i)
    {
        names[i] = nameCopy.data() + static_cast<size_t>(NAME_SLOT_SIZE) * i;
        memcpy(names[i], mNames[i], NAME_SLOT_SIZE);
    }
    if (!SetStatus(&message, names.data(), colours.data(), false, true))
    {
        SendReply(message, M_REPLY_FAIL);
        return;
    }
    GetStatus(&message, names.data(), colours.data());
}

bool cNameColourManager::IsNameParameter(UWORD method) const
{
    return method >= PARAMETER_BASE && method < mColourParameterBase;
}

bool cNameColourManager::IsColourParameter(UWORD method) const
{
    return method >= mColourParameterBase && method < mColourParameterBase + mNumberOfChannels;
}

void cNameColourManager::ReceiveName(cVQNetMessage& message)
{
    const UBYTE channel = static_cast<UBYTE>(message.mMethod - PARAMETER_BASE);
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("Name message too short for channel %d of \"%s\"", channel, GetName());
        return;
    }
    // The payload need not be terminated: read no further than it goes.
    char name[NAME_SLOT_SIZE] = {};
    CopyName(name, message.GetDataBufferString(0), message.GetLength());
    // Only a real change marks the channel for scene tracking.
    if (NameDiffers(mNames[channel], name))
    {
        CopyName(mNames[channel], name, NAME_SLOT_SIZE);
        mNameChanged[channel] = 1;
    }
    cVQNetMessage echo(NAME_SLOT_SIZE);
    echo.mConnectionId = message.mConnectionId;
    echo.mDestination = INVALID_HANDLE;
    echo.mSource = message.mSource;
    echo.mMethod = message.mMethod;
    memcpy(echo.GetDataBuffer(), mNames[channel], NAME_SLOT_SIZE);
    InformOtherObjects(echo);
}

void cNameColourManager::ReceiveColour(cVQNetMessage& message)
{
    const UBYTE channel = static_cast<UBYTE>(message.mMethod - mColourParameterBase);
    if (message.GetLength() < 1)
    {
        DEBUG_ERR("Colour message too short for channel %d of \"%s\"", channel, GetName());
        return;
    }
    const UBYTE colour = message.GetDataBufferUBYTE(0);
    if (colour >= NUMBER_OF_RGB_LED_COLOURS)
    {
        // Everybody, the sender included, goes back to the colour actually kept.
        DEBUG_ERR("Colour %d out of range for channel %d of \"%s\"", colour, channel, GetName());
        InformOtherObjectsOfNewColour(channel);
        return;
    }
    if (colour != mColours[channel])
    {
        mColours[channel] = colour;
        mColourChanged[channel] = 1;
    }
    AnnounceColour(channel, message.mConnectionId, message.mSource);
}

void cNameColourManager::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(&message, mNames.data(), mColours, true, false);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(&message, mNames.data(), mColours);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(&message, mNames.data(), mColours, false, false);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    default:
        break;
    }
    if (IsNameParameter(message.mMethod))
        ReceiveName(message);
    else if (IsColourParameter(message.mMethod))
        ReceiveColour(message);
    else
        cNetObject::EntrypointMessage(message);
}

void cNameColourManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                         UWORD sourceMethod)
{
    cVQNetMessage message;
    if (IsNameParameter(sourceMethod))
    {
        message.SetLength(NAME_SLOT_SIZE);
        memcpy(message.GetDataBuffer(), mNames[sourceMethod - PARAMETER_BASE], NAME_SLOT_SIZE);
    }
    else if (IsColourParameter(sourceMethod))
    {
        message.SetLength(1);
        message.SetDataBufferUBYTE(mColours[sourceMethod - mColourParameterBase], 0);
    }
    else
    {
        DEBUG_ERR("Method undefined at this level");
        return;
    }
    message.mConnectionId = connectionId;
    message.mDestination = handle;
    message.mSource = GetHandle();
    message.mMethod = destinationMethod;
    SendMessage(message);
}
