// The worker side's slot record: every change reaches the slot object as a message posted
// to its handle.
#include "DebugTrace.h"
#include "Syscall.h"
#include "VQConvert.h"
#include "cExternalDevice.h"
#include "cExternalDeviceManager.h"

#include <cstring>

using namespace nExternalDevices;
using tKey = cExternalDeviceManager::sDeviceKey;

namespace
{
template <typename tFill>
void Post(UWORD handle, UWORD parameter, UWORD length, tFill fill)
{
    cVQNetMessage message;
    message.mConnectionId = 0;
    message.mDestination = handle;
    message.mSource = handle;
    message.mMethod = parameter;
    message.SetLength(length);
    fill(message);
    SyscallSendMessage(message);
}
} // namespace

void tKey::TransmitString(const char* text, UWORD parameter) const
{
    const size_t length = text ? strlen(text) : 0;
    Post(mHandle, parameter, static_cast<UWORD>(length + 1), [&](cVQNetMessage& m) {
        if (length)
            memcpy(m.GetDataBuffer(), text, length);
        m.GetDataBuffer()[length] = 0;
    });
}

void tKey::TransmitUBYTE(UBYTE value, UWORD parameter) const
{
    Post(mHandle, parameter, 1, [&](cVQNetMessage& m) { m.SetDataBufferUBYTE(value, 0); });
}

void tKey::TransmitSBYTE(SBYTE value, UWORD parameter) const
{
    Post(mHandle, parameter, 1, [&](cVQNetMessage& m) { m.SetDataBufferSBYTE(value, 0); });
}

void tKey::TransmitUWORD(UWORD value, UWORD parameter) const
{
    Post(mHandle, parameter, 2, [&](cVQNetMessage& m) { m.SetDataBufferUWORD(value, 0); });
}

void tKey::TransmitSWORD(SWORD value, UWORD parameter) const
{
    Post(mHandle, parameter, 2, [&](cVQNetMessage& m) { m.SetDataBufferSWORD(value, 0); });
}

void tKey::TransmitULONG(ULONG value, UWORD parameter) const
{
    Post(mHandle, parameter, 4, [&](cVQNetMessage& m) { m.SetDataBufferULONG(value, 0); });
}

void tKey::TransmitSLONG(SLONG value, UWORD parameter) const
{
    Post(mHandle, parameter, 4, [&](cVQNetMessage& m) { m.SetDataBufferSLONG(value, 0); });
}

void tKey::UpdateDeviceCategory(DevCategory_t category)
{
    if (category == mCategory)
        return;
    mCategory = category;
    TransmitUBYTE(static_cast<UBYTE>(category), cExternalDevice::P_DEVICE_CATEGORY);
}

void tKey::UpdateConnected(bool connected)
{
    if (connected == mConnected)
        return;
    mConnected = connected;
    TransmitUBYTE(BoolToUBYTE(connected), cExternalDevice::P_CONNECTED);
}

void tKey::UpdateChannelCount(UBYTE count)
{
    if (count == mChannelCount)
        return;
    mChannelCount = count;
    TransmitUBYTE(count, cExternalDevice::P_CHANNEL_COUNT);
}

void tKey::UpdateQuadversityMode(UBYTE mode)
{
    if (mode == mQuadversityMode)
        return;
    mQuadversityMode = mode;
    TransmitUBYTE(mode, cExternalDevice::P_QUADVERSITY_MODE);
}

void tKey::SetAudioSource(const sAudioSource& source, UBYTE channel)
{
    if (channel >= NUMBER_OF_CHANNELS)
    {
        DEBUG_ERR("External device \"%s\": channel %d does not exist", mNodeName, channel);
        return;
    }
    if (source == mSources[channel])
        return;
    mSources[channel] = source;
    Post(mHandle, static_cast<UWORD>(cExternalDevice::P_AUDIO_SOURCE + channel), sAudioSource::WIRE_LENGTH,
         [&](cVQNetMessage& m) { source.Pack(m, 0); });
}

void tKey::SetNodeName(const char* name, DevCategory_t category)
{
    CopyBoundedText(name, NODE_NAME_LENGTH, mNodeName, NODE_NAME_LENGTH);
    TransmitString(mNodeName, cExternalDevice::P_NODE_NAME);
    UpdateDeviceCategory(category);
    UpdateConnected(false);
}

void tKey::Reset()
{
    mNodeName[0] = '\0';
    TransmitString(mNodeName, cExternalDevice::P_NODE_NAME);
    UpdateDeviceCategory(DEV_CATEGORY_NONE);
    UpdateConnected(false);
    // The slot resets these itself on the empty name.
    mChannelCount = 0;
    mQuadversityMode = 0;
    for (sAudioSource& source : mSources)
        source = sAudioSource(SOURCE_MUTED_CHANNEL, 0);
}

void tKey::UnassignAllChannels()
{
    for (UBYTE c = 0; c < NUMBER_OF_CHANNELS; ++c)
        SetAudioSource(sAudioSource(SOURCE_MUTED_CHANNEL, 0), c);
}

bool tKey::IsMuted() const
{
    for (const sAudioSource& source : mSources)
        if (source.mSourceType != SOURCE_MUTED_CHANNEL)
            return false;
    return true;
}

bool tKey::MatchNodeName(const char* text) const
{
    return text && strcmp(mNodeName, text) == 0;
}

bool tKey::MatchNodeNameAsQString(const QString& text) const
{
    return text == QString::fromLatin1(mNodeName);
}
