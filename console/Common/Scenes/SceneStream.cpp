#include "SceneStream.h"

#include "DebugTrace.h"
#include "SceneText.h"
#include "VQConvert.h"

#include <QIODevice>

#include <cstring>

namespace
{
bool WriteBytes(QIODevice& device, const void* bytes, qint64 count)
{
    if (count == 0)
        return true;
    return device.write(static_cast<const char*>(bytes), count) == count;
}

bool WriteByte(QIODevice& device, UBYTE value) { return WriteBytes(device, &value, 1); }

bool ReadByte(QIODevice& device, UBYTE& value)
{
    char byte = 0;
    if (!device.getChar(&byte))
        return false;
    value = static_cast<UBYTE>(byte);
    return true;
}
} // namespace

namespace nSceneStream
{
bool WriteHeader(QIODevice& device, const cSceneHeader& header)
{
    UBYTE block[HEADER_BLOCK_LENGTH + 1];
    memset(block, 0, sizeof(block));
    // The header keeps its texts inside their fields, so the block is always 326 bytes.
    const std::string& name = header.GetName();
    const std::string& description = header.GetDescription();
    memcpy(block, name.data(), std::min(name.size(), cSceneHeader::MAX_NAME_BYTES));
    memcpy(block + 20, description.data(), std::min(description.size(), cSceneHeader::MAX_DESCRIPTION_BYTES));
    block[320] = static_cast<UBYTE>(header.mCrossFadeTime >> 8);
    block[321] = static_cast<UBYTE>(header.mCrossFadeTime & 0xFF);
    block[322] = BoolToUBYTE(header.mLocked);
    block[323] = BoolToUBYTE(header.mExistsWithData);
    block[324] = BoolToUBYTE(header.mHasFilters);
    block[325] = BoolToUBYTE(header.mHasEmbeddedRecalls);
    block[HEADER_BLOCK_LENGTH] = HEADER_SENTINEL;
    return WriteByte(device, HEADER_VERSION) && WriteBytes(device, block, sizeof(block));
}

bool WriteData(QIODevice& device, const cSceneData& data)
{
    const ULONG length = data.GetLength();
    const UBYTE lengthBytes[4] = {static_cast<UBYTE>(length >> 24), static_cast<UBYTE>(length >> 16),
                                  static_cast<UBYTE>(length >> 8), static_cast<UBYTE>(length)};
    return WriteByte(device, DATA_VERSION) && WriteBytes(device, lengthBytes, 4)
           && WriteBytes(device, data.GetData(), length) && WriteByte(device, DATA_SENTINEL);
}

bool WriteScene(QIODevice& device, cScene& scene)
{
    return WriteByte(device, SCENE_VERSION) && WriteHeader(device, scene.mHeader) && scene.StoreRecallFilters(device)
           && WriteData(device, scene.mData);
}

bool ReadHeader(QIODevice& device, cSceneHeader& header)
{
    UBYTE version = 0;
    if (!ReadByte(device, version))
    {
        DEBUG_ERR("Truncated SceneHeader");
        return false;
    }
    if (version != HEADER_VERSION)
    {
        DEBUG_ERR("Invalid Scene Header Version: %d", version);
        return false;
    }
    char block[HEADER_BLOCK_LENGTH + 1];
    if (device.read(block, sizeof(block)) != static_cast<qint64>(sizeof(block)))
    {
        DEBUG_ERR("Truncated SceneHeader");
        return false;
    }
    const UBYTE* bytes = reinterpret_cast<const UBYTE*>(block);
    header.SetName(TextFromField(block, 20, cSceneHeader::MAX_NAME_BYTES));
    header.SetDescription(TextFromField(block + 20, 300, cSceneHeader::MAX_DESCRIPTION_BYTES));
    header.mCrossFadeTime = static_cast<UWORD>((bytes[320] << 8) | bytes[321]);
    header.mLocked = UBYTEToBool(bytes[322]);
    header.mExistsWithData = UBYTEToBool(bytes[323]);
    header.mHasFilters = UBYTEToBool(bytes[324]);
    header.mHasEmbeddedRecalls = UBYTEToBool(bytes[325]);
    if (bytes[HEADER_BLOCK_LENGTH] != HEADER_SENTINEL)
        DEBUG_ERR("Unexpected SceneHeader Data sentinel: %d", bytes[HEADER_BLOCK_LENGTH]);
    return true;
}

bool ReadData(QIODevice& device, cSceneData& data) { return ReadDataPart(device, data) == DATA_READ; }

eDataResult ReadDataPart(QIODevice& device, cSceneData& data)
{
    UBYTE version = 0;
    if (!ReadByte(device, version))
    {
        DEBUG_ERR("Truncated Scene Required %d Actual %d", 5, 0);
        data.Reset();
        return DATA_BAD;
    }
    if (version != DATA_VERSION)
    {
        DEBUG_ERR("Invalid Scene Data Version: %d", version);
        data.Reset();
        return DATA_BAD;
    }
    UBYTE lengthBytes[4];
    if (device.read(reinterpret_cast<char*>(lengthBytes), 4) != 4)
    {
        DEBUG_ERR("Truncated Scene Required %d Actual %d", 4, 0);
        data.Reset();
        return DATA_BAD;
    }
    const ULONG length = (static_cast<ULONG>(lengthBytes[0]) << 24) | (static_cast<ULONG>(lengthBytes[1]) << 16)
                         | (static_cast<ULONG>(lengthBytes[2]) << 8) | lengthBytes[3];
    if (length > cSceneData::MAX_DATA_LENGTH)
    {
        // Never read into the buffer: the length is past its capacity.
        DEBUG_ERR("Scene data length %u exceeds maximum %u", length, cSceneData::MAX_DATA_LENGTH);
        data.Reset();
        return DATA_BAD;
    }
    data.SetLength(length);
    const qint64 got = length ? device.read(reinterpret_cast<char*>(data.GetWritableData()), length) : 0;
    if (got != static_cast<qint64>(length))
    {
        DEBUG_ERR("Truncated Scene Required %u Actual %lld", length, static_cast<long long>(got < 0 ? 0 : got));
        data.Reset();
        return DATA_BAD;
    }
    UBYTE sentinel = 0;
    if (!ReadByte(device, sentinel) || sentinel != DATA_SENTINEL)
    {
        DEBUG_ERR("Invalid Scene SentinelData: %d, Bytes: %u", sentinel, length);
        data.Reset();
        return DATA_BAD_SENTINEL;
    }
    if (!data.AreEntriesValid())
    {
        DEBUG_ERR("Scene data entries do not fill the data exactly, Bytes: %u", length);
        data.Reset();
        return DATA_BAD;
    }
    return DATA_READ;
}

bool ReadScene(QIODevice& device, cScene& scene)
{
    UBYTE version = 0;
    if (!ReadByte(device, version))
    {
        DEBUG_ERR("Truncated Scene");
        scene.Reset();
        return false;
    }
    if (version != SCENE_VERSION)
    {
        DEBUG_ERR("Invalid Scene Version: %d", version);
        scene.Reset();
        return false;
    }
    // After a bad header or filter the following parts are not where they should be:
    // nothing more is read, and nothing of another scene may stay.
    if (!ReadHeader(device, scene.mHeader) || !scene.RestoreRecallFilters(device))
    {
        scene.Reset();
        return false;
    }
    switch (ReadDataPart(device, scene.mData))
    {
    case DATA_READ:
        return true;
    case DATA_BAD_SENTINEL:
        // Only the end marker is wrong: the header stays as stored, the data is dropped.
        return false;
    default:
        // Oversized, short or malformed data: nothing of the file is kept.
        scene.Reset();
        return false;
    }
}
} // namespace nSceneStream

QIODevice& operator<<(QIODevice& device, const cSceneHeader& header)
{
    if (!nSceneStream::WriteHeader(device, header))
        DEBUG_ERR("Could not write scene header");
    return device;
}

QIODevice& operator>>(QIODevice& device, cSceneHeader& header)
{
    nSceneStream::ReadHeader(device, header);
    return device;
}

QIODevice& operator<<(QIODevice& device, const cSceneData& data)
{
    if (!nSceneStream::WriteData(device, data))
        DEBUG_ERR("Could not write scene data");
    return device;
}

QIODevice& operator>>(QIODevice& device, cSceneData& data)
{
    nSceneStream::ReadData(device, data);
    return device;
}

QIODevice& operator<<(QIODevice& device, cScene& scene)
{
    if (!nSceneStream::WriteScene(device, scene))
        DEBUG_ERR("Could not write scene");
    return device;
}

QIODevice& operator>>(QIODevice& device, cScene& scene)
{
    nSceneStream::ReadScene(device, scene);
    return device;
}
