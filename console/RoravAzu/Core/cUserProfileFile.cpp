#include "cUserProfileFile.h"

#include "DebugTrace.h"

#include <QFile>
#include <QList>
#include <QSaveFile>

using nPermissions::eUserPermissions;
using nPermissions::NUMBER_OF_PERMISSIONS;

namespace
{
const QFileDevice::Permissions OWNER_ONLY = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The file's lines as a line reader sees them: a final line feed ends the last line
// rather than starting an empty one, and a carriage return before a line feed is dropped.
QList<QByteArray> SplitLines(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}
} // namespace

QByteArray cUserProfileFile::Format(const cUserProfile& profile)
{
    QByteArray text;
    text += QByteArray::number(FILE_VERSION) + '\n';
    text += QByteArray(profile.GetUserName()) + '\n';
    text += QByteArray::number(profile.GetPassword()) + '\n';
    text += QByteArray(profile.IsActive() ? "1" : "0") + '\n';
    text += QByteArray(profile.GetComment()) + '\n';
    text += QByteArray::number(profile.GetSceneRecallNumber()) + '\n';
    for (int i = 0; i < NUMBER_OF_PERMISSIONS; ++i)
        text += QByteArray(profile.HasPermission(static_cast<eUserPermissions>(i)) ? "1" : "0") + '\n';
    return text;
}

bool cUserProfileFile::Write(const QString& path, const cUserProfile& profile)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
    {
        DEBUG_ERR("Could not open file %s", qPrintable(path));
        return false;
    }
    // Before any byte is written: the temporary file already holds the password value.
    file.setPermissions(OWNER_ONLY);
    const QByteArray text = Format(profile);
    if (file.write(text) != text.size() || !file.commit())
    {
        DEBUG_ERR("Could not write file %s", qPrintable(path));
        return false;
    }
    QFile::setPermissions(path, OWNER_ONLY);
    return true;
}

bool cUserProfileFile::Read(const QString& path, cUserProfile& profile)
{
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
    {
        DEBUG_ERR("Could not open file %s", qPrintable(path));
        return false;
    }
    const QByteArray text = file.readAll();
    file.close();
    return Parse(text, profile);
}

bool cUserProfileFile::Parse(const QByteArray& text, cUserProfile& profile)
{
    const QList<QByteArray> lines = SplitLines(text);
    auto line = [&lines](int number) { return number <= lines.size() ? lines.at(number - 1) : QByteArray(); };

    const UBYTE version = static_cast<UBYTE>(line(1).trimmed().toUInt() & 0xFF);
    if (version != FILE_VERSION)
    {
        DEBUG_ERR("Bad version number %d. User profile file is corrupt", version);
        return false;
    }
    const QByteArray name = line(2);
    profile.SetUserName(name.constData());
    profile.SetPassword(line(3).trimmed().toUInt());
    profile.SetActive(line(4).trimmed().toInt() != 0);
    profile.SetComment(line(5).constData());
    bool ok = false;
    const uint scene = line(6).trimmed().toUInt(&ok);
    profile.SetSceneRecallNumber(ok && scene <= 0xFFFF ? static_cast<UWORD>(scene) : 0);
    for (int i = 0; i < NUMBER_OF_PERMISSIONS; ++i)
    {
        const int number = 7 + i;
        bool granted = true;
        if (number <= lines.size() && !lines.at(number - 1).isEmpty())
        {
            const int value = lines.at(number - 1).trimmed().toInt(&ok);
            granted = ok && value != 0;
        }
        profile.SetPermission(granted, static_cast<eUserPermissions>(i));
    }
    return true;
}
