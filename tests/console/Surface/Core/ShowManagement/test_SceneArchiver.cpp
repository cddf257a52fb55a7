// A unit's scenes in a show, against a scene hub that answers when the test says: the
// order of fetches and sets, one packed archive per scene, failures that end the archive
// or the restore.
#include "SceneHubTestObject.h"
#include "TestWait.h"
#include "TraceCapture.h"
#include "cArchiveManager.h"
#include "cSceneArchiverRestorer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace
{
const UWORD CURRENT = 0xFFFE;

std::vector<UWORD> FetchOrder()
{
    std::vector<UWORD> order{CURRENT};
    for (UWORD scene = 0; scene < 500; ++scene)
        order.push_back(scene);
    return order;
}
std::vector<UWORD> SetOrder()
{
    std::vector<UWORD> order;
    for (UWORD scene = 0; scene < 500; ++scene)
        order.push_back(scene);
    order.push_back(CURRENT);
    return order;
}
} // namespace

class SceneArchiverTest : public ::testing::TestWithParam<nSceneDataTarget::eSceneDataTarget>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mShow.isValid());
        mArchiver = std::make_unique<cSceneArchiverRestorer>(GetParam(), &mHub);
    }
    int Unit() const { return GetParam(); }
    QString Prefix() const { return GetParam() == nSceneDataTarget::SDT_RORAVAZU ? "RoravAzu" : "Surface"; }
    QString Scenes() const { return mShow.path() + "/Scenes"; }
    QDir Show() const { return QDir(mShow.path()); }
    // Answers every request, then lets the packing run out.
    void Finish()
    {
        mHub.AnswerAll();
        ASSERT_TRUE(WaitUntil([this] { return mArchiver->GetArchiveComplete(); }));
    }

    QTemporaryDir mShow;
    cTraceCapture mTrace;
    cSceneHubTestObject mHub;
    std::unique_ptr<cSceneArchiverRestorer> mArchiver;
};

TEST_P(SceneArchiverTest, EveryScenePacksIntoItsOwnArchiveAndComesBackInOrder)
{
    EXPECT_EQ(mArchiver->GetProgressSteps(), 501);
    mArchiver->Archive(Show());
    EXPECT_EQ(mArchiver->GetArchiveProgress(), 1);
    EXPECT_EQ(mHub.mArchivers[Unit()], mArchiver.get());
    Finish();
    EXPECT_EQ(mArchiver->GetArchiveProgress(), 501);
    EXPECT_FALSE(mArchiver->GetArchiveFailed());
    EXPECT_EQ(mHub.mFetches[Unit()], FetchOrder());
    EXPECT_EQ(mHub.mArchivers[Unit()], nullptr);

    const QStringList files = QDir(Scenes()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 501);
    EXPECT_EQ(files.front(), Prefix() + "Scene001.tar.gz");
    EXPECT_TRUE(files.contains(Prefix() + "Scene500.tar.gz"));
    EXPECT_TRUE(files.contains(Prefix() + "Scene65535.tar.gz"));
    EXPECT_EQ(cArchiveManager::GetFileList(Scenes() + "/" + Prefix() + "Scene010.tar.gz"),
              QStringList{Prefix() + "Scene010.dat"});

    mArchiver->Restore(Show(), 2);
    EXPECT_FALSE(mArchiver->GetRestoreComplete());
    mHub.AnswerAll();
    EXPECT_TRUE(mArchiver->GetRestoreComplete());
    EXPECT_FALSE(mArchiver->GetRestoreFailed());
    EXPECT_EQ(mArchiver->GetRestoreProgress(), 501);
    EXPECT_EQ(mHub.mSets[Unit()], SetOrder());
    ASSERT_EQ(mHub.mSetNames[Unit()].size(), 501u);
    EXPECT_EQ(mHub.mSetNames[Unit()][0], cSceneHubTestObject::NameOf(0));
    EXPECT_EQ(mHub.mSetNames[Unit()][499], cSceneHubTestObject::NameOf(499));
    EXPECT_EQ(mHub.mSetNames[Unit()][500], cSceneHubTestObject::NameOf(CURRENT));
    // The restore consumes the scene files.
    EXPECT_TRUE(QDir(Scenes()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(mHub.mArchivers[Unit()], nullptr);
}

TEST_P(SceneArchiverTest, AFailedFetchOfTheCurrentSettingsEndsTheArchiveWithoutFiles)
{
    mHub.mFailFetch = CURRENT;
    mArchiver->Archive(Show());
    Finish();
    EXPECT_TRUE(mArchiver->GetArchiveFailed());
    EXPECT_EQ(mHub.mFetches[Unit()], std::vector<UWORD>{CURRENT});
    EXPECT_EQ(mTrace.Count("GetScenesFailed"), 1);
    EXPECT_TRUE(QDir(Scenes()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(mHub.mArchivers[Unit()], nullptr);
}

TEST_P(SceneArchiverTest, AFailedFetchPartWayKeepsWhatWasPacked)
{
    mHub.mFailFetch = 3;
    mArchiver->Archive(Show());
    Finish();
    EXPECT_TRUE(mArchiver->GetArchiveFailed());
    EXPECT_EQ(QDir(Scenes()).entryList(QDir::Files).size(), 4); // current settings, scenes 0 to 2
}

TEST_P(SceneArchiverTest, AnUnwritableSceneStillCountsAndFailsTheArea)
{
    ASSERT_TRUE(QDir().mkpath(Scenes()));
    // A folder where scene 5's file belongs.
    ASSERT_TRUE(QDir().mkpath(Scenes() + "/" + Prefix() + "Scene006.dat"));
    mArchiver->Archive(Show());
    Finish();
    EXPECT_TRUE(mArchiver->GetArchiveFailed());
    EXPECT_FALSE(QFile::exists(Scenes() + "/" + Prefix() + "Scene006.tar.gz"));
    EXPECT_TRUE(QFile::exists(Scenes() + "/" + Prefix() + "Scene007.tar.gz"));
    EXPECT_EQ(mHub.mFetches[Unit()].size(), 501u);
}

TEST_P(SceneArchiverTest, PlainSceneFilesAreReadAsTheyAre)
{
    mArchiver->Archive(Show());
    Finish();
    // Unpack every archive by hand, as an older show would hold them.
    for (const QString& name : QDir(Scenes()).entryList(QDir::Files))
    {
        ASSERT_TRUE(cArchiveManager::Extract(Scenes() + "/" + name, Scenes()));
        QFile::remove(Scenes() + "/" + name);
    }
    mArchiver->Restore(Show(), 2);
    mHub.AnswerAll();
    EXPECT_FALSE(mArchiver->GetRestoreFailed());
    EXPECT_EQ(mHub.mSets[Unit()], SetOrder());
}

TEST_P(SceneArchiverTest, ARestoreEndsAtAMissingOrDamagedSceneOrAFailedSet)
{
    struct sCase
    {
        const char* mName;
        UWORD mBroken;  // scene whose file is removed or damaged
        bool mDamaged;  // cut short rather than removed
        UWORD mFailSet; // scene whose set fails
        size_t mSets;   // sets sent
    };
    const sCase cases[] = {
        {"missing scene 4", 4, false, cSceneHubTestObject::NONE, 4},
        {"damaged scene 0", 0, true, cSceneHubTestObject::NONE, 0},
        {"missing current settings", CURRENT, false, cSceneHubTestObject::NONE, 500},
        {"failed set of scene 7", cSceneHubTestObject::NONE, false, 7, 8},
    };
    // One archive, copied into a show of its own for each case.
    mArchiver->Archive(Show());
    Finish();
    const QStringList archives = QDir(Scenes()).entryList(QDir::Files);
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.mName);
        QTemporaryDir show;
        ASSERT_TRUE(show.isValid());
        const QString scenes = show.path() + "/Scenes";
        ASSERT_TRUE(QDir().mkpath(scenes));
        // A restore that ends early reads only the first few scenes.
        const bool all = test.mBroken == CURRENT;
        for (const QString& name : archives)
            if (all || name.midRef(Prefix().size() + 5, 3).toInt() <= 10)
                ASSERT_TRUE(QFile::copy(Scenes() + "/" + name, scenes + "/" + name));
        if (test.mBroken != cSceneHubTestObject::NONE)
        {
            const QString number = test.mBroken == CURRENT ? QString("65535")
                                                           : QString("%1").arg(test.mBroken + 1, 3, 10, QChar('0'));
            const QString file = scenes + "/" + Prefix() + "Scene" + number + ".dat";
            const QString archive = cArchiveManager::GetArchivePath(file, cArchiveManager::COMPRESSION_GZIP);
            if (test.mDamaged)
            {
                ASSERT_TRUE(cArchiveManager::Extract(archive, scenes));
                QFile scene(file);
                ASSERT_TRUE(scene.open(QIODevice::ReadWrite));
                ASSERT_TRUE(scene.resize(scene.size() / 2));
            }
            QFile::remove(archive);
        }
        mHub = cSceneHubTestObject();
        mHub.mFailSet = test.mFailSet;
        mArchiver->Restore(QDir(show.path()), 2);
        mHub.AnswerAll();
        EXPECT_TRUE(mArchiver->GetRestoreComplete());
        EXPECT_TRUE(mArchiver->GetRestoreFailed());
        EXPECT_EQ(mHub.mSets[Unit()].size(), test.mSets);
        EXPECT_EQ(mHub.mArchivers[Unit()], nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(BothUnits, SceneArchiverTest,
                         ::testing::Values(nSceneDataTarget::SDT_RORAVAZU, nSceneDataTarget::SDT_SURFACE));

TEST(SceneArchiverNames, SceneFilesAreNumberedFromOneInThreeDigits)
{
    QTemporaryDir show;
    ASSERT_TRUE(show.isValid());
    const QString scenes = show.path() + "/Scenes/";
    cSceneHubTestObject hub;
    cSceneArchiverRestorer rack(nSceneDataTarget::SDT_RORAVAZU, &hub);
    cSceneArchiverRestorer surface(nSceneDataTarget::SDT_SURFACE, &hub);
    rack.Archive(QDir(show.path()));
    surface.Archive(QDir(show.path()));
    EXPECT_EQ(rack.GetSceneFileName(0), scenes + "RoravAzuScene001.dat");
    EXPECT_EQ(rack.GetSceneFileName(499), scenes + "RoravAzuScene500.dat");
    EXPECT_EQ(surface.GetSceneFileName(9), scenes + "SurfaceScene010.dat");
    EXPECT_EQ(surface.GetSceneFileName(CURRENT), scenes + "SurfaceScene65535.dat");
}
