#pragma once
// Show-area tests: a temporary show folder with helpers that read and write area files
// line by line, and a system builder, so the links an area queues can be looked at.
#include "StatusTestObjects.h"
#include "TestFiles.h"
#include "cSystemBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

class ShowAreaTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        ASSERT_TRUE(mShow.isValid());
    }

    QDir Show() const { return QDir(mShow.path()); }
    QString AreaPath(const QString& subFolder, const QString& fileName) const
    {
        return mShow.path() + "/" + subFolder + "/" + fileName;
    }
    // The file's lines; a file that ends in a line feed ends with an empty entry.
    static QStringList Lines(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n');
    }
    static QByteArray Contents(const QString& path) { return ReadTestFile(path); }
    static void Write(const QString& path, const QByteArray& contents) { ASSERT_TRUE(WriteTestFile(path, contents)); }
    // Puts a plain file where an area's sub-folder belongs.
    void BlockSubFolder(const QString& subFolder) { Write(mShow.path() + "/" + subFolder, "taken"); }

    static std::vector<UBYTE> Bytes(const cVQNetMessage& message)
    {
        return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
    }
    static void UseSystemBuilder()
    {
        SetSystemBuilder(new cSystemBuilder("VQNet System Builder", 0, 40, CTB_REMOVE_UNIT_LINKS, nullptr));
    }
    // The queued links whose destination is `destination`.
    static std::vector<sParameterLinkingCommand> LinksTo(const std::string& destination)
    {
        std::vector<sParameterLinkingCommand> found;
        for (const sParameterLinkingCommand& link : gSystemBuilder->GetPendingLinks())
            if (destination == link.mDestinationPath)
                found.push_back(link);
        return found;
    }

    QTemporaryDir mShow;
};
