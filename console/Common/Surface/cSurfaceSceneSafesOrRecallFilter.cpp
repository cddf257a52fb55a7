#include "cSurfaceSceneSafesOrRecallFilter.h"

#include "DebugTrace.h"
#include "VQConvert.h"
#include "cVQNetMessage.h"

#include <QIODevice>

namespace
{
// Applies `function` to every record of the set (the soft rotaries excepted: their byte
// order depends on the form), in the order of the message form.
template <typename tSet, typename tFunction> void ForEachFixedRecord(tSet& set, tFunction function)
{
    function(set.mOther);
    for (auto& record : set.mSoftKeys)
        function(record);
    for (auto& record : set.mMIDIStrips)
        function(record);
    function(set.mIPControllers);
}

template <typename tRecord> void PackRecord(const tRecord& record, UBYTE*& bytes)
{
    for (bool flag : record.mFlags)
        *bytes++ = BoolToUBYTE(flag);
}

template <typename tRecord> void UnpackRecord(tRecord& record, const UBYTE*& bytes)
{
    for (bool& flag : record.mFlags)
        flag = UBYTEToBool(*bytes++);
}
} // namespace

void cSurfaceSceneSafesOrRecallFilter::Reset() { *this = cSurfaceSceneSafesOrRecallFilter(); }

bool cSurfaceSceneSafesOrRecallFilter::AreAnyFiltersSet() const
{
    bool any = mSoftRotaries.AreAnyFiltersSet();
    ForEachFixedRecord(*this, [&any](const auto& record) { any = any || record.AreAnyFiltersSet(); });
    for (const auto& record : mGPIOUnits)
        any = any || record.AreAnyFiltersSet();
    return any;
}

void cSurfaceSceneSafesOrRecallFilter::Or(const cSurfaceSceneSafesOrRecallFilter& other)
{
    UBYTE mine[MESSAGE_LENGTH];
    UBYTE theirs[MESSAGE_LENGTH];
    Pack(mine, RIGHT_THEN_LEFT);
    other.Pack(theirs, RIGHT_THEN_LEFT);
    for (int i = 0; i < MESSAGE_LENGTH; ++i)
        mine[i] = mine[i] | theirs[i];
    Unpack(mine, RIGHT_THEN_LEFT);
}

bool cSurfaceSceneSafesOrRecallFilter::operator==(const cSurfaceSceneSafesOrRecallFilter& other) const
{
    UBYTE mine[MESSAGE_LENGTH];
    UBYTE theirs[MESSAGE_LENGTH];
    Pack(mine, RIGHT_THEN_LEFT);
    other.Pack(theirs, RIGHT_THEN_LEFT);
    return std::equal(mine, mine + MESSAGE_LENGTH, theirs);
}

void cSurfaceSceneSafesOrRecallFilter::Pack(UBYTE* bytes, eSoftRotaryOrder order) const
{
    ForEachFixedRecord(*this, [&bytes](const auto& record) { PackRecord(record, bytes); });
    for (size_t i = 0; i < sSoftRotarySceneSafeRecallFilters::PER_SIDE; ++i)
    {
        const bool left = mSoftRotaries.Left(i);
        const bool right = mSoftRotaries.Right(i);
        *bytes++ = BoolToUBYTE(order == RIGHT_THEN_LEFT ? right : left);
        *bytes++ = BoolToUBYTE(order == RIGHT_THEN_LEFT ? left : right);
    }
    for (const auto& record : mGPIOUnits)
        PackRecord(record, bytes);
}

void cSurfaceSceneSafesOrRecallFilter::Unpack(const UBYTE* bytes, eSoftRotaryOrder order)
{
    ForEachFixedRecord(*this, [&bytes](auto& record) { UnpackRecord(record, bytes); });
    for (size_t i = 0; i < sSoftRotarySceneSafeRecallFilters::PER_SIDE; ++i)
    {
        const bool first = UBYTEToBool(*bytes++);
        const bool second = UBYTEToBool(*bytes++);
        mSoftRotaries.Right(i) = order == RIGHT_THEN_LEFT ? first : second;
        mSoftRotaries.Left(i) = order == RIGHT_THEN_LEFT ? second : first;
    }
    for (auto& record : mGPIOUnits)
        UnpackRecord(record, bytes);
}

void cSurfaceSceneSafesOrRecallFilter::AddSceneSafesOrRecallFilterToVQNetMessage(cVQNetMessage& message,
                                                                                 int& offset) const
{
    if (offset < 0 || offset + MESSAGE_LENGTH > message.GetLength())
    {
        DEBUG_ERR("Surface scene filter does not fit the message, Offset: %d, Length: %d", offset,
                  message.GetLength());
        return;
    }
    Pack(message.GetDataBuffer() + offset, RIGHT_THEN_LEFT);
    offset += MESSAGE_LENGTH;
}

bool cSurfaceSceneSafesOrRecallFilter::GetSceneSafesOrRecallFilterFromVQNetMessage(const cVQNetMessage& message,
                                                                                   int& offset)
{
    if (offset < 0 || offset + MESSAGE_LENGTH > message.GetLength())
    {
        DEBUG_ERR("Surface scene filter message too short, Offset: %d, Length: %d", offset, message.GetLength());
        return false;
    }
    Unpack(message.GetDataBuffer() + offset, RIGHT_THEN_LEFT);
    offset += MESSAGE_LENGTH;
    return true;
}

bool cSurfaceSceneSafesOrRecallFilter::Write(QIODevice& device) const
{
    UBYTE buffer[MESSAGE_LENGTH + 2];
    buffer[0] = STREAM_VERSION;
    Pack(buffer + 1, LEFT_THEN_RIGHT);
    buffer[MESSAGE_LENGTH + 1] = STREAM_SENTINEL;
    return device.write(reinterpret_cast<const char*>(buffer), sizeof(buffer)) == static_cast<qint64>(sizeof(buffer));
}

bool cSurfaceSceneSafesOrRecallFilter::Read(QIODevice& device)
{
    char version = 0;
    if (!device.getChar(&version))
    {
        DEBUG_ERR("Truncated SceneSafesOrRecallFilter");
        return false;
    }
    if (static_cast<UBYTE>(version) != STREAM_VERSION)
    {
        DEBUG_ERR("Invalid Surface Scene Safes Or Recall Filter Version: %d", static_cast<UBYTE>(version));
        return false;
    }
    UBYTE buffer[MESSAGE_LENGTH + 1];
    if (device.read(reinterpret_cast<char*>(buffer), sizeof(buffer)) != static_cast<qint64>(sizeof(buffer)))
    {
        DEBUG_ERR("Truncated SceneSafesOrRecallFilter");
        return false;
    }
    Unpack(buffer, LEFT_THEN_RIGHT);
    if (buffer[MESSAGE_LENGTH] != STREAM_SENTINEL)
        DEBUG_ERR("Unexpected Surface Scene Safes Data length: %d", 0);
    return true;
}

QIODevice& operator<<(QIODevice& device, const cSurfaceSceneSafesOrRecallFilter& filter)
{
    if (!filter.Write(device))
        DEBUG_ERR("Could not write surface scene filter");
    return device;
}

QIODevice& operator>>(QIODevice& device, cSurfaceSceneSafesOrRecallFilter& filter)
{
    filter.Read(device);
    return device;
}
