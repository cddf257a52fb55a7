#include "ArchiveTestSupport.h"
#include "DiskUtilities.h"
#include "TraceCapture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
class DiskUtilities : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(mTemp.isValid()); }
    QString Path(const QString& relative) const { return mTemp.filePath(relative); }
    QTemporaryDir mTemp;
};
} // namespace

TEST_F(DiskUtilities, RemovalDeletesLinksButNotWhatTheyPointAt)
{
    ASSERT_TRUE(WriteFile(Path("other/precious.txt"), "keep"));
    ASSERT_TRUE(WriteFile(Path("tree/a/.hidden"), "h"));
    ASSERT_TRUE(WriteFile(Path("tree/b.txt"), "b"));
    ASSERT_TRUE(QFile::link(Path("other"), Path("tree/a/toOther")));
    RecursivelyRemoveDirectory(Path("tree"));
    EXPECT_FALSE(QFileInfo::exists(Path("tree")));
    EXPECT_EQ(ReadFile(Path("other/precious.txt")), QByteArray("keep"));
}

TEST_F(DiskUtilities, EmptyParentsGoOnlyUpToTheNamedRoot)
{
    const struct
    {
        const char* mRoot;
        QStringList mLeft;
    } cases[] = {
        {"data", {"data", "data/keep.txt"}},               // Tmp goes, the root stays
        {"", {"data", "data/Tmp", "data/keep.txt"}},       // no root: no parent is touched
        {"data/Tmp", {"data", "data/Tmp", "data/keep.txt"}} // the root itself is never removed
    };
    for (const auto& testCase : cases)
    {
        QDir(Path("data")).removeRecursively();
        ASSERT_TRUE(WriteFile(Path("data/keep.txt"), "k"));
        ASSERT_TRUE(WriteFile(Path("data/Tmp/TempShow/show/file"), "f"));
        const QString root = QString(testCase.mRoot).isEmpty() ? QString() : Path(testCase.mRoot);
        RecursivelyRemoveDirectory(Path("data/Tmp/TempShow"), root);
        EXPECT_EQ(TreeOf(mTemp.path()), testCase.mLeft) << testCase.mRoot;
    }
    // With every folder up to the temporary folder empty, nothing above the root goes.
    QDir(Path("data")).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(Path("data/Tmp/TempShow")));
    RecursivelyRemoveDirectory(Path("data/Tmp/TempShow"), Path("data"));
    EXPECT_TRUE(QFileInfo::exists(Path("data")));
    EXPECT_TRUE(QFileInfo::exists(mTemp.path()));
}

TEST_F(DiskUtilities, AFolderThatIsALinkIsNotEmptied)
{
    cTraceCapture capture;
    ASSERT_TRUE(WriteFile(Path("real/file"), "f"));
    ASSERT_TRUE(QFile::link(Path("real"), Path("alias")));
    RecursivelyRemoveDirectory(Path("alias"));
    EXPECT_EQ(ReadFile(Path("real/file")), QByteArray("f"));
    EXPECT_EQ(capture.Count("symbolic link"), 1);
}

TEST_F(DiskUtilities, FreeSpaceIsFoundForMissingPathsThroughTheirParents)
{
    const qint64 free = DetermineFreeDiskSpace(mTemp.path());
    EXPECT_GT(free, 0);
    EXPECT_GT(DetermineFreeDiskSpace(Path("not/yet/there")), 0);
}
