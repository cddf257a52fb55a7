#pragma once
// The one vocabulary every patch holder speaks: a source is a kind and a number, and so is
// a target. The rack's channel mapper, its surface copies, the screens' send and receive
// points and the source selectors all name signals this way. The enumerator values travel
// in messages, status blocks and shows, so they never change.
//
// Wire form: each entry is 3 bytes, the kind as one byte and the number as a big-endian
// word; a list of N entries is 3 x N bytes, entry i at byte 3 x i.
//
// Thread rules: value types and constant tables; any thread.
#include "VQTypes.h"

#include <QMetaType>

class cVQNetMessage;

enum eAudioSourceType : SLONG
{
    SOURCE_LOCAL_INPUT = 0,
    SOURCE_IO_PORT_1_INPUT = 1,
    SOURCE_IO_PORT_2_INPUT = 2,
    SOURCE_NPATH_INPUT = 3,
    SOURCE_INPUT_DIRECT_OUTPUT = 4,
    SOURCE_INPUT_INSERT_A_SEND = 5,
    SOURCE_INPUT_INSERT_B_SEND = 6,
    SOURCE_MIX_OUTPUT = 7,
    SOURCE_MIX_INSERT_SEND = 8,
    SOURCE_MONO_GROUP_OUTPUT = 9,
    SOURCE_STEREO_GROUP_OUTPUT = 10,
    SOURCE_MONO_AUX_OUTPUT = 11,
    SOURCE_STEREO_AUX_OUTPUT = 12,
    SOURCE_MAIN_OUTPUT = 13,
    SOURCE_MONO_MATRIX_OUTPUT = 14,
    SOURCE_STEREO_MATRIX_OUTPUT = 15,
    SOURCE_PAFL = 16,
    SOURCE_MUTED_CHANNEL = 17,
    SOURCE_MONO_GROUP_INSERT_SEND = 18,
    SOURCE_STEREO_GROUP_INSERT_SEND = 19,
    SOURCE_MONO_AUX_INSERT_SEND = 20,
    SOURCE_STEREO_AUX_INSERT_SEND = 21,
    SOURCE_MAIN_INSERT_SEND = 22,
    SOURCE_MONO_MATRIX_INSERT_SEND = 23,
    SOURCE_STEREO_MATRIX_INSERT_SEND = 24,
    SOURCE_FX_UNIT_OUTPUT = 25,
    SOURCE_FX_SEND = 26,
    SOURCE_MONO_WEDGE = 27,
    SOURCE_STEREO_WEDGE = 28,
    SOURCE_MONO_IEM = 29,
    SOURCE_STEREO_IEM = 30,
    SOURCE_FPGA_SIG_GEN = 31,
    SOURCE_MIX_BUS = 32,
    SOURCE_DELAY_UNIT_OUTPUT = 33,
    SOURCE_VIRTUAL_SOUND_CHECK_INPUT = 34,
    SOURCE_VYM8_OUTPUT = 35,
    SOURCE_VIRTUAL_RECORD_SEND = 36,
    SOURCE_USB = 37,
    SOURCE_SIG_GEN = 38,
    SOURCE_TALKBACK_OUTPUT = 39,
    SOURCE_MOD_MINI_IO_PORT_INPUT = 40,
    SOURCE_PAFL_MIX = 41,
    NUMBER_OF_AUDIO_SOURCE_TYPES = 42,
};

enum eAudioTargetType : SLONG
{
    INVALID_TARGET = 0,
    LOCAL_OUTPUT_TARGET = 1,
    NPATH_OUTPUT_TARGET = 2,
    IO_PORT_1_OUTPUT_TARGET = 3,
    IO_PORT_2_OUTPUT_TARGET = 4,
    INPUT_CHANNEL_SOURCE_TARGET = 5,
    INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET = 6,
    INPUT_INSERT_RETURN_A_TARGET = 7,
    INPUT_INSERT_RETURN_B_TARGET = 8,
    FX_RETURN_TARGET = 9,
    MONO_GROUP_INSERT_RETURN_TARGET = 10,
    STEREO_GROUP_INSERT_RETURN_LEFT_TARGET = 11,
    STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET = 12,
    MONO_AUX_INSERT_RETURN_TARGET = 13,
    STEREO_AUX_INSERT_RETURN_LEFT_TARGET = 14,
    STEREO_AUX_INSERT_RETURN_RIGHT_TARGET = 15,
    MAIN_INSERT_RETURN_TARGET = 16,
    MONO_MATRIX_INSERT_RETURN_TARGET = 17,
    STEREO_MATRIX_INSERT_RETURN_LEFT_TARGET = 18,
    STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET = 19,
    MONO_GROUP_EXTERNAL_INPUT_TARGET = 20,
    STEREO_GROUP_EXTERNAL_INPUT_LEFT_TARGET = 21,
    STEREO_GROUP_EXTERNAL_INPUT_RIGHT_TARGET = 22,
    MONO_AUX_EXTERNAL_INPUT_TARGET = 23,
    STEREO_AUX_EXTERNAL_INPUT_LEFT_TARGET = 24,
    STEREO_AUX_EXTERNAL_INPUT_RIGHT_TARGET = 25,
    MAIN_EXTERNAL_INPUT_TARGET = 26,
    MONO_MATRIX_EXTERNAL_INPUT_TARGET = 27,
    STEREO_MATRIX_EXTERNAL_INPUT_LEFT_TARGET = 28,
    STEREO_MATRIX_EXTERNAL_INPUT_RIGHT_TARGET = 29,
    FX_UNIT_INPUT_TARGET = 30,
    TALKBACK_TARGET = 31,
    PAFL_TARGET = 32,
    ZU_OUTPUT_TARGET = 33,
    VYM8_INPUT_TARGET = 34,
    USB_RECORD_TARGET = 35,
    NUMBER_OF_AUDIO_TARGET_TYPES = 36,
};

// The kind of object that owns a send or receive point.
enum eAudioPointParent : SLONG
{
    PARENT_NONE = 0,
    PARENT_CHANNEL = 1,
    PARENT_FX_UNIT = 2,
    PARENT_SOCKET = 3,
    PARENT_PAFL = 4,
    PARENT_DYNAMICS_UNIT = 5,
};

struct sAudioSource
{
    static constexpr UWORD WIRE_LENGTH = 3;

    sAudioSource() : mSourceType(SOURCE_MUTED_CHANNEL), mSourceNumber(0) {}
    sAudioSource(eAudioSourceType type, UWORD number) : mSourceType(type), mSourceNumber(number) {}

    bool operator==(const sAudioSource& other) const
    {
        return mSourceType == other.mSourceType && mSourceNumber == other.mSourceNumber;
    }
    bool operator!=(const sAudioSource& other) const { return !(*this == other); }

    // The caller has checked that the message holds 3 bytes at offset.
    void Pack(cVQNetMessage& message, int offset) const;
    static sAudioSource Unpack(const cVQNetMessage& message, int offset);

    eAudioSourceType mSourceType;
    UWORD mSourceNumber;
};

struct sAudioTarget
{
    static constexpr UWORD WIRE_LENGTH = 3;

    sAudioTarget() : mTargetType(INVALID_TARGET), mTargetNumber(0) {}
    sAudioTarget(eAudioTargetType type, UWORD number) : mTargetType(type), mTargetNumber(number) {}

    bool operator==(const sAudioTarget& other) const
    {
        return mTargetType == other.mTargetType && mTargetNumber == other.mTargetNumber;
    }
    bool operator!=(const sAudioTarget& other) const { return !(*this == other); }

    void Pack(cVQNetMessage& message, int offset) const;
    static sAudioTarget Unpack(const cVQNetMessage& message, int offset);

    eAudioTargetType mTargetType;
    UWORD mTargetNumber;
};

Q_DECLARE_METATYPE(sAudioSource)

namespace nAudioPoints
{
// How many points of each kind exist, by kind; 0 where a kind has no point object.
extern const UWORD NUMBERS_OF_AUDIO_SEND_POINTS[NUMBER_OF_AUDIO_SOURCE_TYPES];
extern const UWORD NUMBERS_OF_AUDIO_RECEIVE_POINTS[NUMBER_OF_AUDIO_TARGET_TYPES];

// The number of points of a kind; 0 for a value outside the enumeration.
UWORD NumberOfSendPoints(SLONG type);
UWORD NumberOfReceivePoints(SLONG type);

// The display-order key of a target kind when the targets of one source are listed
// (lower first); kinds without a place of their own share the last key.
int TargetOrderKey(SLONG type);
// By order key, then by kind, then by number: kinds that share a key keep apart.
bool AudioTargetCompare(const sAudioTarget& a, const sAudioTarget& b);

// Registers sAudioSource for queued signals; idempotent.
void RegisterAudioSourceMetaType();
} // namespace nAudioPoints
