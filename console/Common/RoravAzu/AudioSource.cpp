#include "AudioSource.h"

#include "cVQNetMessage.h"

namespace nAudioPoints
{
const UWORD NUMBERS_OF_AUDIO_SEND_POINTS[NUMBER_OF_AUDIO_SOURCE_TYPES] = {
    14, 128, 128, 128, 96, 96, 96, 56, 0, 56,  // 0-9
    56, 56, 56, 6, 56, 56, 4, 1, 56, 56,       // 10-19
    56, 56, 6, 56, 56, 32, 16, 1, 0, 0,        // 20-29
    2, 1, 56, 2, 128, 32, 96, 4, 1, 1,         // 30-39
    4, 0,                                      // 40-41
};

const UWORD NUMBERS_OF_AUDIO_RECEIVE_POINTS[NUMBER_OF_AUDIO_TARGET_TYPES] = {
    1, 16, 128, 128, 128, 96, 96, 96, 96, 32, // 0-9
    56, 28, 28, 56, 28, 28, 6, 56, 28, 28,    // 10-19
    56, 28, 28, 56, 28, 28, 6, 56, 28, 28,    // 20-29
    32, 1, 4, 40, 32, 2,                      // 30-35
};

namespace
{
const int LAST_ORDER_KEY = 36;
const int TARGET_ORDER_KEYS[NUMBER_OF_AUDIO_TARGET_TYPES] = {
    LAST_ORDER_KEY, 25, 29, 26, 26, 2, LAST_ORDER_KEY, 3, 3, 10, // 0-9
    5, 8, 9, 12, 15, 16, 18, 20, 23, 24,                        // 10-19
    4, 6, 7, 11, 13, 14, 17, 19, 21, 22,                        // 20-29
    1, 27, 28, LAST_ORDER_KEY, 0, LAST_ORDER_KEY,               // 30-35
};

// Registered by the static initialiser, so queued signals can carry a source from the
// program's start.
const int gAudioSourceMetaTypeId = qRegisterMetaType<sAudioSource>("sAudioSource");
} // namespace

UWORD NumberOfSendPoints(SLONG type)
{
    return type >= 0 && type < NUMBER_OF_AUDIO_SOURCE_TYPES ? NUMBERS_OF_AUDIO_SEND_POINTS[type] : 0;
}

UWORD NumberOfReceivePoints(SLONG type)
{
    return type >= 0 && type < NUMBER_OF_AUDIO_TARGET_TYPES ? NUMBERS_OF_AUDIO_RECEIVE_POINTS[type] : 0;
}

int TargetOrderKey(SLONG type)
{
    return type >= 0 && type < NUMBER_OF_AUDIO_TARGET_TYPES ? TARGET_ORDER_KEYS[type] : LAST_ORDER_KEY;
}

bool AudioTargetCompare(const sAudioTarget& a, const sAudioTarget& b)
{
    // Kinds that share a display key are ordered by kind, so the comparison is a strict
    // weak order (a sort with equivalent distinct kinds would be undefined).
    const int keyA = TargetOrderKey(a.mTargetType);
    const int keyB = TargetOrderKey(b.mTargetType);
    if (keyA != keyB)
        return keyA < keyB;
    if (a.mTargetType != b.mTargetType)
        return a.mTargetType < b.mTargetType;
    return a.mTargetNumber < b.mTargetNumber;
}

void RegisterAudioSourceMetaType()
{
    (void)gAudioSourceMetaTypeId;
    qRegisterMetaType<sAudioSource>("sAudioSource");
}
} // namespace nAudioPoints

void sAudioSource::Pack(cVQNetMessage& message, int offset) const
{
    message.SetDataBufferUBYTE(static_cast<UBYTE>(mSourceType), offset);
    message.SetDataBufferUWORD(mSourceNumber, offset + 1);
}

sAudioSource sAudioSource::Unpack(const cVQNetMessage& message, int offset)
{
    return sAudioSource(static_cast<eAudioSourceType>(message.GetDataBufferUBYTE(offset)),
                        message.GetDataBufferUWORD(offset + 1));
}

void sAudioTarget::Pack(cVQNetMessage& message, int offset) const
{
    message.SetDataBufferUBYTE(static_cast<UBYTE>(mTargetType), offset);
    message.SetDataBufferUWORD(mTargetNumber, offset + 1);
}

sAudioTarget sAudioTarget::Unpack(const cVQNetMessage& message, int offset)
{
    return sAudioTarget(static_cast<eAudioTargetType>(message.GetDataBufferUBYTE(offset)),
                        message.GetDataBufferUWORD(offset + 1));
}
