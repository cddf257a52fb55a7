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

bool ParseStatusLine(const QString& line, QByteArray& bytes)
{
    const QStringList parts = line.split(QLatin1Char(','));
    const int count = parts.size() - 1;
    if (count > MOST_STATUS_BYTES)
        return false;
    bytes.resize(count);
    for (int i = 0; i < count; ++i)
        bytes[i] = static_cast<char>(static_cast<UBYTE>(parts[i].toInt()));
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
