#pragma once
// The surface's set of scene flags: global scene safes, the recall filter of a surface
// scene, or a role's filter. A true flag protects its setting from a recall. It travels as a
// 273-byte block inside messages and is stored (scene files, shows) in a 275-byte stream
// form with a version byte and a sentinel. The soft rotary flags are paired right-then-left
// in the message form and left-then-right in the stream form; both forms are kept as they
// are because units and stored files rely on them.
//
// Thread rules: a value type, used by one thread at a time.
#include "SurfaceSceneFilterRecords.h"
#include "VQTypes.h"

class cVQNetMessage;
class QIODevice;

class cSurfaceSceneSafesOrRecallFilter
{
public:
    static constexpr int MESSAGE_LENGTH = 273;
    static constexpr UBYTE STREAM_VERSION = 1;
    static constexpr UBYTE STREAM_SENTINEL = 0x92;
    static constexpr size_t NUMBER_OF_SOFT_KEYS = 24;
    static constexpr size_t NUMBER_OF_MIDI_STRIPS = 32;
    static constexpr size_t NUMBER_OF_GPIO_UNITS = 8;

    cSurfaceSceneSafesOrRecallFilter() = default;

    void Reset();
    bool AreAnyFiltersSet() const;
    void Or(const cSurfaceSceneSafesOrRecallFilter& other);
    bool operator==(const cSurfaceSceneSafesOrRecallFilter& other) const;
    bool operator!=(const cSurfaceSceneSafesOrRecallFilter& other) const { return !(*this == other); }

    int GetMessageLength() const { return MESSAGE_LENGTH; }
    // Writes the block at `offset` (the caller has sized the message) and advances it.
    void AddSceneSafesOrRecallFilterToVQNetMessage(cVQNetMessage& message, int& offset) const;
    // Reads the block at `offset` and advances it; a message too short to hold it is
    // refused with a log and leaves the set and the offset unchanged.
    bool GetSceneSafesOrRecallFilterFromVQNetMessage(const cVQNetMessage& message, int& offset);

    // Stream form; the reader says whether the whole form was read.
    bool Write(QIODevice& device) const;
    bool Read(QIODevice& device);

    sSurfaceOtherSceneSafeRecallFilters mOther;
    sSoftkeySceneSafeRecallFilters mSoftKeys[NUMBER_OF_SOFT_KEYS];
    sMIDIStripSceneSafeRecallFilters mMIDIStrips[NUMBER_OF_MIDI_STRIPS];
    sIPControllersSceneSafeRecallFilter mIPControllers;
    sSoftRotarySceneSafeRecallFilters mSoftRotaries;
    sGPIOControllerSceneSafeRecallFilter mGPIOUnits[NUMBER_OF_GPIO_UNITS];

private:
    enum eSoftRotaryOrder
    {
        RIGHT_THEN_LEFT,
        LEFT_THEN_RIGHT,
    };
    // The 273 flag bytes in message or stream order.
    void Pack(UBYTE* bytes, eSoftRotaryOrder order) const;
    void Unpack(const UBYTE* bytes, eSoftRotaryOrder order);
};

QIODevice& operator<<(QIODevice& device, const cSurfaceSceneSafesOrRecallFilter& filter);
QIODevice& operator>>(QIODevice& device, cSurfaceSceneSafesOrRecallFilter& filter);
