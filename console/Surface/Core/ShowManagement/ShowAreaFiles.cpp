#include "ShowAreaFiles.h"

#include "DebugTrace.h"
#include "DiskUtilities.h"
#include "Syscall.h"
#include "cNetObject.h"

#include <QFileInfo>
#include <QStringList>

namespace nShowAreaFiles
{
namespace
{
const int MOST_STATUS_BYTES = 0xFFFF;
}

QString FolderPath(const QDir& show, const QString& subFolder)
{
    return show.absolutePath() + QDir::separator() + subFolder;
}

QString FilePath(const QDir& show, const QString& subFolder, const QString& fileName)
{
    return FolderPath(show, subFolder) + QDir::separator() + fileName;
}

bool MakeFolder(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isDir())
        return false;
    return QDir().mkpath(path);
}

bool WriteAreaFile(const QDir& show, const QString& subFolder, const QString& fileName, const QByteArray& contents,
                   const char* folderFailure, const char* fileFailure)
{
    const QString path = FolderPath(show, subFolder);
    if (!MakeFolder(path))
    {
        DEBUG_ERR(folderFailure, qPrintable(path));
        return false;
    }
    const QString file = path + QDir::separator() + fileName;
    if (!WriteFileWhole(file, contents))
    {
        DEBUG_ERR(fileFailure, qPrintable(file));
        return false;
    }
    return true;
}

eAreaFile OpenAreaFile(QFile& file, const char* openFailure)
{
    if (!file.exists())
        return AREA_FILE_MISSING;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        DEBUG_ERR(openFailure, qPrintable(file.fileName()));
        return AREA_FILE_UNREADABLE;
    }
    return AREA_FILE_OPEN;
}

QString StatusLine(const UBYTE* bytes, int length)
{
    QString line;
    line.reserve(length * 4);
    for (int i = 0; i < length; ++i)
    {
        line += QString::number(bytes[i]);
        line += QLatin1Char(',');
    }
    return line;
}

QString StatusFileText(const UBYTE* bytes, int length)
{
    return QStringLiteral("1\n") + StatusLine(bytes, length) + QLatin1Char('\n');
}

bool ParseStatusValue(const QString& part, quint32& value)
{
    if (part.isEmpty())
        return false;
    for (const QChar c : part)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    bool ok = false;
    value = part.toUInt(&ok);
    return ok;
}

bool ParseStatusLine(const QString& line, QByteArray& bytes)
{
    const QStringList parts = line.split(QLatin1Char(','));
    const int count = parts.size() - 1;
    if (count > MOST_STATUS_BYTES)
    {
        DEBUG_ERR("Status line of %d values refused: more than one message carries", count);
        return false;
    }
    QByteArray taken(count, 0);
    for (int i = 0; i < count; ++i)
    {
        quint32 value = 0;
        if (!ParseStatusValue(parts[i], value))
        {
            DEBUG_ERR("Status value %d is not a decimal number: \"%s\"", i, qPrintable(parts[i].left(32)));
            return false;
        }
        taken[i] = static_cast<char>(static_cast<UBYTE>(value));
    }
    bytes = taken;
    return true;
}

void UseUTF8(QTextStream& stream)
{
    stream.setCodec("UTF-8");
}

int ReadNumberLine(QTextStream& stream)
{
    return stream.readLine().toInt();
}

bool TakeVersionLine(QTextStream& stream)
{
    if (static_cast<UBYTE>(ReadNumberLine(stream)) == 1)
        return true;
    DEBUG_ERR("Invalid Version");
    return false;
}

eStatusFile ReadStatusFile(const QString& path, const char* openFailure, QByteArray& bytes)
{
    QFile file(path);
    const eAreaFile opened = OpenAreaFile(file, openFailure);
    if (opened == AREA_FILE_MISSING)
        return STATUS_FILE_MISSING;
    if (opened != AREA_FILE_OPEN)
        return STATUS_FILE_REFUSED;
    QTextStream in(&file);
    UseUTF8(in);
    if (!TakeVersionLine(in) || !ParseStatusLine(in.readLine(), bytes))
        return STATUS_FILE_REFUSED;
    return STATUS_FILE_TAKEN;
}

void SetPayload(cVQNetMessage& message, const QByteArray& bytes)
{
    message.SetLength(static_cast<UWORD>(bytes.size()));
    for (int i = 0; i < bytes.size(); ++i)
        message.SetDataBufferUBYTE(static_cast<UBYTE>(bytes[i]), i);
}
void InformOneByte(cNetObject& object, UWORD method, UBYTE value)
{
    cVQNetMessage message(1);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mSource = object.GetHandle();
    message.mMethod = method;
    message.SetDataBufferUBYTE(value, 0);
    object.InformOtherObjects(message);
}
} // namespace nShowAreaFiles
