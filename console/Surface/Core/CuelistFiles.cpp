#include "CuelistFiles.h"

#include "DebugTrace.h"
#include "DiskUtilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nCuelistFiles
{
bool IsUsableName(const std::string& name, bool allowCurrent)
{
    if (name.empty())
        return false;
    if (name == "Cuelist.dat")
        return allowCurrent;
    if (name[0] == '.' || name.find('/') != std::string::npos || name.find('\\') != std::string::npos
        || name.find("..") != std::string::npos)
        return false;
    for (char c : name)
    {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            return false;
    }
    // A name that does not decode would name another file than the one shown.
    const QByteArray utf8(name.data(), static_cast<int>(name.size()));
    return QString::fromUtf8(utf8).toUtf8() == utf8;
}

QByteArray Encode(const UWORD* words, UWORD count)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(FORMAT_BYTE));
    for (UWORD i = 0; i < count; ++i)
    {
        if (words[i] == EMPTY_ENTRY)
            continue;
        bytes.append(static_cast<char>(words[i] & 0xFF));
        bytes.append(static_cast<char>(words[i] >> 8));
    }
    return bytes;
}

void Decode(const QByteArray& bytes, UWORD* words, UWORD count)
{
    UWORD taken = 0;
    for (int offset = 1; offset + 1 < bytes.size() && taken < count; offset += 2)
    {
        const UWORD value = static_cast<UWORD>(static_cast<UBYTE>(bytes[offset])
                                               | (static_cast<UBYTE>(bytes[offset + 1]) << 8));
        if (value <= HIGHEST_VALUE)
            words[taken++] = value;
    }
    while (taken < count)
        words[taken++] = EMPTY_ENTRY;
}

bool ReadBytes(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
    {
        DEBUG_ERR("Could not open file %s", qPrintable(path));
        return false;
    }
    bytes = file.read(MAX_READ_BYTES);
    return true;
}

bool ReadCuelist(const QString& path, UWORD* words, UWORD count)
{
    QByteArray bytes;
    if (QFileInfo::exists(path) && !ReadBytes(path, bytes))
        return false;
    Decode(bytes, words, count);
    return true;
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
    {
        DEBUG_ERR("Could not create directory %s", qPrintable(folder));
        return false;
    }
    const bool written = WriteFileWhole(path, bytes);
    if (!written)
        DEBUG_ERR("Could not open file %s", qPrintable(path));
    SyncFS();
    return written;
}
} // namespace nCuelistFiles
