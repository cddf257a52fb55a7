#include "cLibraryData.h"

#include "DebugTrace.h"
#include "cVQNetMessage.h"

#include <QStringList>
#include <QTextStream>

namespace
{
// The byte line of a record: each part before the last comma as a hexadecimal number's
// low byte. At the first part that is no number the rest of the line is ignored.
QList<UBYTE> ReadByteLine(const QString& line)
{
    QList<UBYTE> bytes;
    QStringList parts = line.split(QLatin1Char(','));
    parts.removeLast();
    for (const QString& part : parts)
    {
        bool ok = false;
        const uint value = part.toUInt(&ok, 16);
        if (!ok)
        {
            DEBUG_ERR("Invalid Conversion");
            break;
        }
        bytes.append(static_cast<UBYTE>(value & 0xFF));
    }
    return bytes;
}

bool ReadHexLine(QTextStream& in, int& value)
{
    bool ok = false;
    value = in.readLine().toInt(&ok, 16);
    if (!ok)
        DEBUG_ERR("Invalid Conversion");
    return ok;
}

struct sLegacyKeyword
{
    const char* mKeyword;
    nLibrary::eType mType;
};
const sLegacyKeyword LEGACY_KEYWORDS[] = {
    {"GATE", nLibrary::TYPE_GATE},         {"COMP", nLibrary::TYPE_COMP}, {"ChannelPEQ", nLibrary::TYPE_CHANNEL_PEQ},
    {"GEQ", nLibrary::TYPE_GEQ},           {"FX", nLibrary::TYPE_FX},     {"FXUnitPEQ", nLibrary::TYPE_FX_UNIT_PEQ},
    {"Input", nLibrary::TYPE_INPUT},       {"Mix", nLibrary::TYPE_MIX},
};
} // namespace

cLibraryData::cLibraryData() : mDataSize(0) {}

cLibraryData::cLibraryData(QString name, nLibrary::eLocation location, nLibrary::eType type) : mDataSize(0)
{
    SetKeyAndResetData(sLibraryKey(std::move(name), location, type));
}

cLibraryData::cLibraryData(const sLibraryKey& key) : mDataSize(0)
{
    SetKeyAndResetData(key);
}

cLibraryData::cLibraryData(const cLibraryData& other) : mKey(other.mKey), mData(other.mData), mDataSize(other.mDataSize)
{
}

cLibraryData::~cLibraryData() = default;

cLibraryData& cLibraryData::operator=(const cLibraryData& other)
{
    if (this == &other)
        return *this;
    SetKeyAndResetData(other.mKey);
    for (int i = 0; i < mData.size() && i < other.mData.size(); ++i)
        mData[i] = other.mData[i];
    return *this;
}

bool cLibraryData::operator==(const cLibraryData& other) const
{
    return mKey == other.mKey && mData == other.mData;
}

void cLibraryData::SetKeyAndResetData(const sLibraryKey& key)
{
    mKey = key;
    mDataSize = static_cast<UBYTE>(sLibraryKey::GetLibraryObjects(key.mType).size());
    mData = QVector<QList<UBYTE>>(mDataSize);
}

void cLibraryData::UpdateKey(QString name, nLibrary::eLocation location)
{
    mKey.mName = std::move(name);
    mKey.mLocation = location;
}

void cLibraryData::ResetData()
{
    for (QList<UBYTE>& list : mData)
        list.clear();
}

bool cLibraryData::IsDataSet() const
{
    for (const QList<UBYTE>& list : mData)
        if (!list.isEmpty())
            return true;
    return false;
}

void cLibraryData::AddLibraryData(QList<UBYTE>& data, nLibrary::eObject object)
{
    const UBYTE index = mKey.GetLibraryObjectIndex(object);
    if (index >= mDataSize)
    {
        DEBUG_ERR("Library data not set! DataIndex %d >= mDataSize %d", index, mDataSize);
        return;
    }
    mData[index] = data;
}

bool cLibraryData::AddAllLibraryData(QList<QList<UBYTE>>& data)
{
    if (data.size() != mDataSize)
    {
        DEBUG_ERR("Unexpected data sizes, %d != %d", data.size(), mDataSize);
        return false;
    }
    for (int i = 0; i < data.size(); ++i)
        mData[i] = data[i];
    return true;
}

QList<QList<UBYTE>> cLibraryData::GetAllLibraryData() const
{
    return mData.toList();
}

bool cLibraryData::PutLibraryInMessage(cVQNetMessage& message, UWORD method) const
{
    // Summed wide: a 16-bit sum could wrap below the limit and send a cut item.
    int length = MESSAGE_HEADER_LENGTH;
    for (const QList<UBYTE>& list : mData)
        length += 2 + list.size();
    if (length > MOST_MESSAGE_LENGTH)
        return false;
    message.mMethod = method;
    message.SetLength(static_cast<UWORD>(length));
    sLibraryKey::PutNameField(message, 0, mKey.mName);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(mKey.mLocation), LOCATION_OFFSET);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(mKey.mType), TYPE_OFFSET);
    message.SetDataBufferUBYTE(mDataSize, COUNT_OFFSET);
    int offset = MESSAGE_HEADER_LENGTH;
    for (const QList<UBYTE>& list : mData)
    {
        message.SetDataBufferUWORD(static_cast<UWORD>(list.size()), offset);
        offset += 2;
        for (UBYTE byte : list)
            message.SetDataBufferUBYTE(byte, offset++);
    }
    return true;
}

bool cLibraryData::ReadLibraryFromMessage(const cVQNetMessage& message, sLibraryKey& key, QList<QList<UBYTE>>& lists)
{
    const int length = message.GetLength();
    if (length < MESSAGE_HEADER_LENGTH)
        return false;
    key = sLibraryKey(sLibraryKey::GetNameField(message, 0),
                      static_cast<nLibrary::eLocation>(message.GetDataBufferUBYTE(LOCATION_OFFSET)),
                      static_cast<nLibrary::eType>(message.GetDataBufferUBYTE(TYPE_OFFSET)));
    const int count = message.GetDataBufferUBYTE(COUNT_OFFSET);
    lists.clear();
    int offset = MESSAGE_HEADER_LENGTH;
    for (int i = 0; i < count; ++i)
    {
        if (offset + 2 > length)
            return false;
        const int size = message.GetDataBufferUWORD(offset);
        offset += 2;
        if (offset + size > length)
            return false;
        QList<UBYTE> list;
        list.reserve(size);
        for (int b = 0; b < size; ++b)
            list.append(message.GetDataBufferUBYTE(offset + b));
        offset += size;
        lists.append(list);
    }
    return true;
}

QTextStream& operator<<(QTextStream& out, const cLibraryData& data)
{
    const sLibraryKey& key = data.mKey;
    out << cLibraryData::VERSION_LABEL << '\n';
    out << cLibraryData::RECORD_VERSION << '\n';
    out << '[' << key.GetTypeAlias(false) << "]\n";
    out << key.mName << '\n';
    out << QString::number(static_cast<int>(key.mType), 16) << '\n';
    const QList<nLibrary::eObject> objects = key.GetLibraryObjects();
    if (objects.size() != data.mDataSize)
    {
        DEBUG_ERR("Unexpected data sizes, %d != %d", objects.size(), data.mDataSize);
        return out;
    }
    for (int i = 0; i < objects.size(); ++i)
    {
        out << '[' << sLibraryKey::GetLibraryObjectDescription(objects[i]) << "]\n";
        out << QString::number(static_cast<int>(objects[i]), 16) << '\n';
        for (UBYTE byte : data.mData[i])
            out << QString::number(byte, 16) << ',';
        out << '\n';
    }
    return out;
}

QTextStream& operator>>(QTextStream& in, cLibraryData& data)
{
    if (in.readLine() != QLatin1String(cLibraryData::VERSION_LABEL))
    {
        DEBUG_ERR("No Library Data Version label found!");
        return in;
    }
    int version = 0;
    if (!ReadHexLine(in, version))
        return in;
    if (version != 1 && version != cLibraryData::RECORD_VERSION)
    {
        DEBUG_ERR("Invalid Version! %d, expected %d", version, cLibraryData::RECORD_VERSION);
        return in;
    }
    in.readLine(); // the alias
    const QString name = in.readLine();
    int type = 0;
    if (!ReadHexLine(in, type))
        return in;
    data.SetKeyAndResetData(sLibraryKey(name, data.mKey.mLocation, static_cast<nLibrary::eType>(type)));
    const QList<nLibrary::eObject> objects = data.mKey.GetLibraryObjects();
    for (int i = 0; i < objects.size(); ++i)
    {
        // Records of version 1 were written before the preamp model object existed.
        if (version == 1 && objects[i] == nLibrary::OBJECT_PREAMP_MODEL)
            continue;
        in.readLine(); // the description
        int object = 0;
        if (!ReadHexLine(in, object))
            return in;
        const UBYTE index = data.mKey.GetLibraryObjectIndex(static_cast<nLibrary::eObject>(object));
        if (index != i)
            DEBUG_ERR("DataIndex: %d != %d", index, i);
        const QList<UBYTE> bytes = ReadByteLine(in.readLine());
        if (index >= data.mDataSize)
        {
            DEBUG_ERR("Invalid Conversion");
            return in;
        }
        data.mData[index] = bytes;
    }
    return in;
}

void cLibraryData::ConvertLegacyV1Library(QTextStream& in)
{
    const QString name = in.readLine();
    const QString keyword = in.readLine();
    nLibrary::eType type = nLibrary::INVALID_TYPE;
    for (const sLegacyKeyword& entry : LEGACY_KEYWORDS)
        if (keyword == QLatin1String(entry.mKeyword))
            type = entry.mType;
    if (type == nLibrary::INVALID_TYPE)
    {
        DEBUG_ERR("LIBRARY_INVALID_TYPE detected, parsing libraries has failed. For: %s", qPrintable(keyword));
        return;
    }
    SetKeyAndResetData(sLibraryKey(name, mKey.mLocation, type));
    QString line = in.readLine();
    int index = 0;
    // A record ends with an empty line; a byte line that ends the stream is not taken.
    while (!in.atEnd() && !line.isEmpty())
    {
        if (index >= mDataSize)
        {
            DEBUG_ERR("Invalid Conversion");
            return;
        }
        mData[index] = ReadByteLine(line);
        line = in.readLine();
        ++index;
    }
}
