#pragma once
// The kinds of channel strip every unit and screen speaks of, and the key that names one
// strip. The numbers travel in messages, scene files and shows, so they never change.
// The key is a value type for QML as well (read-only `type` and `number`, both ints there).
#include "VQTypes.h"

#include <QMetaType>
#include <QObject>

enum eChannelStripType : SLONG
{
    UNUSED_CHANNEL = 0,
    INPUT_CHANNEL = 1,
    MONO_GROUP_CHANNEL = 2,
    STEREO_GROUP_CHANNEL = 3,
    MONO_AUX_CHANNEL = 4,
    STEREO_AUX_CHANNEL = 5,
    MONO_FX_SEND_CHANNEL = 6,
    STEREO_FX_SEND_CHANNEL = 7,
    MAIN_CHANNEL = 8,
    MONO_MATRIX_CHANNEL = 9,
    STEREO_MATRIX_CHANNEL = 10,
    FX_RETURN_CHANNEL = 11,
    DCA_CHANNEL = 12,
    MONO_WEDGE_CHANNEL = 13,
    STEREO_IEM_CHANNEL = 14,
    MIDI_STRIP = 15,
    MONO_PAFL_CHANNEL = 16,
    STEREO_PAFL_CHANNEL = 17,
};

struct sChannelStripKey
{
    Q_GADGET
    Q_PROPERTY(int type READ GetType CONSTANT)
    Q_PROPERTY(int number READ GetNumber CONSTANT)

public:
    sChannelStripKey() : mChannelStripType(UNUSED_CHANNEL), mChannelStripTypeNumber(0) {}
    sChannelStripKey(eChannelStripType type, UBYTE number) : mChannelStripType(type), mChannelStripTypeNumber(number) {}

    bool operator==(const sChannelStripKey& other) const
    {
        return mChannelStripType == other.mChannelStripType && mChannelStripTypeNumber == other.mChannelStripTypeNumber;
    }
    bool operator!=(const sChannelStripKey& other) const { return !(*this == other); }
    // By type, then number: the order of every map keyed by strip.
    bool operator<(const sChannelStripKey& other) const
    {
        if (mChannelStripType != other.mChannelStripType)
            return mChannelStripType < other.mChannelStripType;
        return mChannelStripTypeNumber < other.mChannelStripTypeNumber;
    }

    int GetType() const { return static_cast<int>(mChannelStripType); }
    int GetNumber() const { return static_cast<int>(mChannelStripTypeNumber); }

    eChannelStripType mChannelStripType;
    UBYTE mChannelStripTypeNumber;
};

Q_DECLARE_METATYPE(sChannelStripKey)
