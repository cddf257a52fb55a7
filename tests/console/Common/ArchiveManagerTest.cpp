#include "ArchiveTestSupport.h"
#include "TraceCapture.h"
#include "cArchiveManager.h"
#include "cArchiveProgressListener.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
class cRecordingListener : public cArchiveProgressListener
{
public:
    void ProgressUpdate(long long done, long long total) override { mUpdates.emplace_back(done, total); }
    void Finished() override { ++mFinished; }

    std::vector<std::pair<long long, long long>> mUpdates;
    int mFinished = 0;
};

class ArchiveManager : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(mTemp.isValid()); }
    QString Path(const QString& relative) const { return mTemp.filePath(relative); }

    // A small tree: Logs/a.txt, Logs/sub/b.bin (20,000 bytes), Logs/sub/empty/.
    void MakeLogsTree()
    {
        ASSERT_TRUE(WriteFile(Path("src/Logs/a.txt"), "alpha"));
        ASSERT_TRUE(WriteFile(Path("src/Logs/sub/b.bin"), QByteArray(20000, 'b')));
        ASSERT_TRUE(QDir().mkpath(Path("src/Logs/sub/empty")));
    }

    QTemporaryDir mTemp;
};
} // namespace

TEST_F(ArchiveManager, SuffixesAndArchivePaths)
{
    EXPECT_EQ(cArchiveManager::GetCompleteSuffix(cArchiveManager::COMPRESSION_NONE), "tar");
    EXPECT_EQ(cArchiveManager::GetCompleteSuffix(cArchiveManager::COMPRESSION_BZIP2), "tar.bz2");
    EXPECT_EQ(cArchiveManager::GetCompleteSuffix(cArchiveManager::COMPRESSION_GZIP), "tar.gz");
    EXPECT_EQ(cArchiveManager::GetCompleteSuffix(static_cast<cArchiveManager::eCompressionType>(7)), "");

    const struct
    {
        const char* mRequested;
        cArchiveManager::eCompressionType mCompression;
        const char* mExpected;
    } cases[] = {
        {"/d/Scene12.dat", cArchiveManager::COMPRESSION_GZIP, "/d/Scene12.tar.gz"},
        {"/d/EventLogs.tar.gz", cArchiveManager::COMPRESSION_GZIP, "/d/EventLogs.tar.gz"},
        {"/d/Show.tar.gz", cArchiveManager::COMPRESSION_NONE, "/d/Show.tar"},
        {"/d/Show", cArchiveManager::COMPRESSION_BZIP2, "/d/Show.tar.bz2"},
        {"C:\\d\\x.dat", cArchiveManager::COMPRESSION_NONE, "C:/d/x.tar"},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(cArchiveManager::GetArchivePath(testCase.mRequested, testCase.mCompression), testCase.mExpected);
}

TEST_F(ArchiveManager, GzipArchiveOfAFolderIsReadByGnuTar)
{
    MakeLogsTree();
    ASSERT_TRUE(cArchiveManager::ArchiveDirectory(Path("src/Logs"), Path("out/deep/Logs.tar.gz"),
                                                  cArchiveManager::COMPRESSION_GZIP, nullptr));
    QProcess tar;
    tar.start("tar", {"-tzf", Path("out/deep/Logs.tar.gz")});
    ASSERT_TRUE(tar.waitForFinished(60000));
    ASSERT_EQ(tar.exitCode(), 0) << tar.readAllStandardError().toStdString();
    QStringList listed = QString::fromUtf8(tar.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"Logs/a.txt", "Logs/sub/", "Logs/sub/b.bin", "Logs/sub/empty/"}));
}

TEST_F(ArchiveManager, EveryCompressionRoundTripsThroughExtract)
{
    MakeLogsTree();
    for (auto compression : {cArchiveManager::COMPRESSION_NONE, cArchiveManager::COMPRESSION_BZIP2,
                             cArchiveManager::COMPRESSION_GZIP})
    {
        const QString archive = Path(QString("archives/logs%1").arg(compression));
        const QString output = Path(QString("extracted%1").arg(compression));
        ASSERT_TRUE(cArchiveManager::ArchiveDirectory(Path("src/Logs"), archive, compression, nullptr));
        const QString written = cArchiveManager::GetArchivePath(archive, compression);
        ASSERT_TRUE(cArchiveManager::Extract(written, output)) << compression;
        EXPECT_EQ(TreeOf(output), (QStringList{"Logs", "Logs/a.txt", "Logs/sub", "Logs/sub/b.bin", "Logs/sub/empty"}));
        EXPECT_EQ(ReadFile(output + "/Logs/sub/b.bin"), QByteArray(20000, 'b'));
        EXPECT_EQ(cArchiveManager::GetFileList(written).size(), 4);
    }
}

TEST_F(ArchiveManager, ArchiveFilePacksOneFileBesideItself)
{
    ASSERT_TRUE(WriteFile(Path("Scene1.dat"), "scene"));
    ASSERT_TRUE(cArchiveManager::ArchiveFile(Path("Scene1.dat"), cArchiveManager::COMPRESSION_GZIP));
    EXPECT_EQ(cArchiveManager::GetFileList(Path("Scene1.tar.gz")), QStringList{"Scene1.dat"});
}

TEST_F(ArchiveManager, ArchiveFileNeverPacksAFileOverItself)
{
    cTraceCapture capture;
    ASSERT_TRUE(WriteFile(Path("Show.tar"), "precious"));
    EXPECT_FALSE(cArchiveManager::ArchiveFile(Path("Show.tar"), cArchiveManager::COMPRESSION_NONE));
    EXPECT_EQ(ReadFile(Path("Show.tar")), QByteArray("precious"));
}

TEST_F(ArchiveManager, ProgressRisesInChunksAndFinishes)
{
    MakeLogsTree();
    cRecordingListener listener;
    ASSERT_TRUE(cArchiveManager::ArchiveDirectory(Path("src/Logs"), Path("p.tar"), cArchiveManager::COMPRESSION_NONE,
                                                  &listener));
    ASSERT_GE(listener.mUpdates.size(), 2u);
    EXPECT_EQ(listener.mUpdates.front(), std::make_pair(0LL, 20005LL));
    EXPECT_EQ(listener.mUpdates.back(), std::make_pair(20005LL, 20005LL));
    for (size_t index = 1; index < listener.mUpdates.size(); ++index)
    {
        const long long step = listener.mUpdates[index].first - listener.mUpdates[index - 1].first;
        EXPECT_GT(step, 0);
        EXPECT_LE(step, 8192);
    }
    EXPECT_EQ(listener.mFinished, 1);
}

TEST_F(ArchiveManager, AFailedArchiveLeavesTheOlderArchiveAlone)
{
    cTraceCapture capture;
    ASSERT_TRUE(WriteFile(Path("keep.tar"), "older archive"));
    ASSERT_TRUE(WriteFile(Path("in.txt"), "in"));
    const QString tooLong = Path(QString(1100, 'n'));
    const struct
    {
        QStringList mInputs;
        QStringList mNames;
        const char* mLogged;
    } cases[] = {
        {{Path("in.txt"), Path("missing.txt")}, {"in.txt", "missing.txt"}, "Could not open file"},
        {{Path("in.txt")}, {QString(1024, 'x')}, "Path too long"},
        {{tooLong}, {"n"}, "Path too long"},
        {{Path("in.txt")}, {"in.txt", "extra"}, "does not match"},
    };
    for (const auto& testCase : cases)
    {
        capture.Clear();
        EXPECT_FALSE(cArchiveManager::Archive(testCase.mInputs, 2, testCase.mNames, Path("keep.tar"),
                                              cArchiveManager::COMPRESSION_NONE, nullptr));
        EXPECT_GE(capture.Count(testCase.mLogged), 1) << testCase.mLogged;
        EXPECT_EQ(ReadFile(Path("keep.tar")), QByteArray("older archive"));
    }
    EXPECT_EQ(TreeOf(mTemp.path()), (QStringList{"in.txt", "keep.tar"}));
}

TEST_F(ArchiveManager, AnArchiveThatCannotBeCreatedIsAFailure)
{
    cTraceCapture capture;
    ASSERT_TRUE(WriteFile(Path("in.txt"), "in"));
    // The archive's folder is a file: no temporary file can be made there, whoever runs.
    EXPECT_FALSE(cArchiveManager::Archive({Path("in.txt")}, 2, {"in.txt"}, Path("in.txt/a.tar"),
                                          cArchiveManager::COMPRESSION_GZIP, nullptr));
    EXPECT_EQ(capture.Count("Could not create archive"), 1);
    EXPECT_EQ(ReadFile(Path("in.txt")), QByteArray("in"));
}

TEST_F(ArchiveManager, HostileArchivesAreRefusedAndChangeNothing)
{
    const struct
    {
        const char* mName;
        QList<sRawEntry> mEntries;
        const char* mLogged;
    } cases[] = {
        {"dotdot", {{"ok.txt", AE_IFREG, "ok", {}}, {"../x", AE_IFREG, "evil", {}}}, "'..' component"},
        {"inner-dotdot", {{"a/../../x", AE_IFREG, "evil", {}}}, "'..' component"},
        {"absolute", {{"/abs", AE_IFREG, "evil", {}}}, "absolute path"},
        {"through-link",
         {{"link", AE_IFLNK, {}, "../outside"}, {"link/file", AE_IFREG, "evil", {}}},
         "Fatal error"},
        {"hard-link", {{"ok.txt", AE_IFREG, "ok", {}}, {"hard", AE_IFREG, {}, "ok.txt", true}}, "hard link"},
        {"fifo", {{"pipe", AE_IFIFO, {}, {}}}, "special file"},
    };
    for (const auto& testCase : cases)
    {
        cTraceCapture capture;
        const QString archive = Path(QString("%1.tar").arg(testCase.mName));
        ASSERT_TRUE(WriteRawArchive(archive, testCase.mEntries)) << testCase.mName;
        const QString output = Path(QString("work/%1/out").arg(testCase.mName));
        ASSERT_TRUE(QDir().mkpath(Path(QString("work/%1/outside").arg(testCase.mName))));
        ASSERT_TRUE(WriteFile(output + "/existing.txt", "before"));

        EXPECT_FALSE(cArchiveManager::Extract(archive, output)) << testCase.mName;
        EXPECT_GE(capture.Count(testCase.mLogged), 1) << testCase.mName;
        EXPECT_EQ(TreeOf(Path(QString("work/%1").arg(testCase.mName))),
                  (QStringList{"out", "out/existing.txt", "outside"}))
            << testCase.mName;
        EXPECT_FALSE(QFile::exists("/abs"));
        EXPECT_EQ(ReadFile(output + "/existing.txt"), QByteArray("before"));
    }
}

TEST_F(ArchiveManager, ArchivesThatExpandTooFarAreRefused)
{
    cTraceCapture capture;
    ASSERT_TRUE(WriteRawArchive(Path("many.tar"), {{"a", AE_IFREG, "1", {}}, {"b", AE_IFREG, "2", {}},
                                                   {"c", AE_IFREG, "3", {}}}));
    ASSERT_TRUE(WriteRawArchive(Path("big.tar.gz"), {{"big", AE_IFREG, QByteArray(100000, 'z'), {}}}, true));
    EXPECT_FALSE(cArchiveManager::Extract(Path("many.tar"), Path("out1"), {1000000, 2}));
    EXPECT_FALSE(cArchiveManager::Extract(Path("big.tar.gz"), Path("out2"), {50000, 10}));
    EXPECT_TRUE(TreeOf(Path("out1")).isEmpty());
    EXPECT_TRUE(TreeOf(Path("out2")).isEmpty());
    EXPECT_EQ(capture.Count("more than 2 entries"), 1);
    EXPECT_EQ(capture.Count("more than 50000 bytes"), 1);
    EXPECT_TRUE(cArchiveManager::Extract(Path("many.tar"), Path("out3"), {1000000, 3}));
}

TEST_F(ArchiveManager, TruncatedAndForeignFilesAreReportedAsFailures)
{
    cTraceCapture capture;
    ASSERT_TRUE(WriteRawArchive(Path("full.tar"), {{"big", AE_IFREG, QByteArray(60000, 'q'), {}}}));
    const QByteArray whole = ReadFile(Path("full.tar"));
    ASSERT_TRUE(WriteFile(Path("cut.tar"), whole.left(30000)));
    ASSERT_TRUE(WriteFile(Path("text.tar"), "this is not an archive at all, just text\n"));
    for (const char* name : {"cut.tar", "text.tar", "absent.tar"})
    {
        const QString output = Path(QString("out-%1").arg(name));
        ASSERT_TRUE(WriteFile(output + "/big", "previous"));
        EXPECT_FALSE(cArchiveManager::Extract(Path(name), output)) << name;
        EXPECT_EQ(TreeOf(output), QStringList{"big"}) << name;
        EXPECT_EQ(ReadFile(output + "/big"), QByteArray("previous")) << name;
    }
}

TEST_F(ArchiveManager, ExtractCreatesTheFolderAndMergesIntoExistingContent)
{
    ASSERT_TRUE(WriteRawArchive(Path("show.tar"),
                                {{"Show", AE_IFDIR, {}, {}},
                                 {"Show/Version.dat", AE_IFREG, "2", {}},
                                 {"Show/link", AE_IFLNK, {}, "Version.dat"}}));
    ASSERT_TRUE(cArchiveManager::Extract(Path("show.tar"), Path("new/deep")));
    EXPECT_EQ(ReadFile(Path("new/deep/Show/Version.dat")), QByteArray("2"));
    EXPECT_TRUE(QFileInfo(Path("new/deep/Show/link")).isSymLink());

    ASSERT_TRUE(WriteFile(Path("old/Show/Version.dat"), "1"));
    ASSERT_TRUE(WriteFile(Path("old/Show/Other.dat"), "kept"));
    ASSERT_TRUE(cArchiveManager::Extract(Path("show.tar"), Path("old")));
    EXPECT_EQ(ReadFile(Path("old/Show/Version.dat")), QByteArray("2"));
    EXPECT_EQ(ReadFile(Path("old/Show/Other.dat")), QByteArray("kept"));
    EXPECT_EQ(TreeOf(Path("old")), (QStringList{"Show", "Show/Other.dat", "Show/Version.dat", "Show/link"}));
}

TEST_F(ArchiveManager, SetIdBitsAreNotRestored)
{
    archive* handle = archive_write_new();
    archive_write_set_format_ustar(handle);
    ASSERT_EQ(archive_write_open_filename(handle, QFile::encodeName(Path("suid.tar")).constData()), ARCHIVE_OK);
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, "tool");
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 06755);
    archive_entry_set_size(entry, 1);
    archive_write_header(handle, entry);
    archive_write_data(handle, "x", 1);
    archive_entry_free(entry);
    archive_write_close(handle);
    archive_write_free(handle);

    ASSERT_TRUE(cArchiveManager::Extract(Path("suid.tar"), Path("out")));
    struct stat status;
    ASSERT_EQ(stat(QFile::encodeName(Path("out/tool")).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07000, 0u);
}

TEST_F(ArchiveManager, FileTypesAndPermissions)
{
    ASSERT_TRUE(WriteFile(Path("file"), "x"));
    QFile::setPermissions(Path("file"), QFile::ReadOwner | QFile::ReadUser | QFile::WriteOwner | QFile::WriteUser |
                                            QFile::ReadGroup | QFile::ReadOther);
    ASSERT_TRUE(QFile::link(Path("file"), Path("fileLink")));
    ASSERT_TRUE(QFile::link(Path("nowhere"), Path("danglingLink")));
    EXPECT_EQ(cArchiveManager::GetFileType(Path("file")), 0x8000);
    EXPECT_EQ(cArchiveManager::GetFileType(Path("fileLink")), 0x8000);
    EXPECT_EQ(cArchiveManager::GetFileType(Path("danglingLink")), 0xA000);
    EXPECT_EQ(cArchiveManager::GetFileType(mTemp.path()), 0x4000);
    EXPECT_EQ(cArchiveManager::GetFilePermissions(Path("file")), 0644);
}

TEST_F(ArchiveManager, FilesAndFoldersModeRefusesEveryOtherEntry)
{
    const QList<sRawEntry> plain = {{"Show", AE_IFDIR, {}, {}}, {"Show/Version.dat", AE_IFREG, "Zorvel-2\n", {}}};
    ASSERT_TRUE(WriteRawArchive(Path("plain.tar.gz"), plain, true));
    ASSERT_TRUE(cArchiveManager::ExtractFilesAndFolders(Path("plain.tar.gz"), Path("plain")));
    EXPECT_EQ(ReadFile(Path("plain/Show/Version.dat")), QByteArray("Zorvel-2\n"));

    const struct
    {
        const char* mName;
        QList<sRawEntry> mEntries;
        const char* mLogged;
    } cases[] = {
        {"symlink", {{"Show/Version.dat", AE_IFREG, "2", {}}, {"Show/link", AE_IFLNK, {}, "Version.dat"}}, "symbolic link"},
        {"hard-link", {{"Show/a", AE_IFREG, "a", {}}, {"Show/b", AE_IFREG, {}, "Show/a", true}}, "hard link"},
        {"fifo", {{"Show/pipe", AE_IFIFO, {}, {}}}, "special file"},
        {"dotdot", {{"Show/../../x", AE_IFREG, "evil", {}}}, "'..' component"},
    };
    for (const auto& testCase : cases)
    {
        cTraceCapture capture;
        const QString archive = Path(QString("%1.tar").arg(testCase.mName));
        ASSERT_TRUE(WriteRawArchive(archive, testCase.mEntries)) << testCase.mName;
        const QString output = Path(QString("only/%1").arg(testCase.mName));
        EXPECT_FALSE(cArchiveManager::ExtractFilesAndFolders(archive, output)) << testCase.mName;
        EXPECT_GE(capture.Count(testCase.mLogged), 1) << testCase.mName;
        EXPECT_TRUE(TreeOf(output).isEmpty()) << testCase.mName;
    }

    // Cut inside its compressed stream, after every entry: the tar reader alone sees no loss.
    QList<sRawEntry> entries = plain;
    for (int index = 0; index < 8; ++index)
        entries.append({QByteArray("Show/f") + QByteArray::number(index), AE_IFREG, QByteArray(4000, 'a' + index), {}});
    ASSERT_TRUE(WriteRawArchive(Path("whole.tar.gz"), entries, true));
    const QByteArray whole = ReadFile(Path("whole.tar.gz"));
    // Archives are padded with zeros to whole blocks; the cut goes into the stream itself.
    int end = whole.size();
    while (end > 0 && whole[end - 1] == 0)
        --end;
    ASSERT_TRUE(WriteFile(Path("cut.tar.gz"), whole.left(end - 8)));
    EXPECT_FALSE(cArchiveManager::ExtractFilesAndFolders(Path("cut.tar.gz"), Path("cut")));
    EXPECT_TRUE(TreeOf(Path("cut")).isEmpty());
}
