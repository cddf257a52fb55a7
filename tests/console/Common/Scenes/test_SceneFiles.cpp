#include "SceneStream.h"
#include "SceneTestSupport.h"

#include <QDir>
#include <QFile>

namespace
{
class SceneFileTest : public ::testing::Test
{
protected:
    QByteArray Bytes(UWORD scene) const
    {
        QFile file(mStorage.GetFilePath(scene));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteFile(UWORD scene, const QByteArray& bytes)
    {
        QFile file(mStorage.GetFilePath(scene));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    static cSurfaceScene SceneWithData()
    {
        cSurfaceScene scene;
        scene.mHeader.SetName("Opening");
        scene.mHeader.mExistsWithData = true;
        scene.mRecallFilter.mSoftRotaries.Left(0) = true;
        const UBYTE status[] = {1, 2, 3, 4};
        scene.mData.AppendEntry("Status 01", status, sizeof(status));
        return scene;
    }

    cTestDataFolder mFolder;
    cTraceCapture mTrace;
    cKWVSceneStorageManager mStorage{cKWVSceneStorageManager::SURFACE_SCENES};
};

// A scene whose filter cannot be written: the save must fail part-way.
class cUnwritableScene : public cSurfaceScene
{
public:
    bool StoreRecallFilters(QIODevice&) override { return false; }
};
} // namespace

TEST_F(SceneFileTest, FilesAreNamedByNumberPlusOne)
{
    const struct
    {
        UWORD mScene;
        const char* mFile;
    } cases[] = {{0, "Scene 1.dat"}, {499, "Scene 500.dat"}, {501, "Scene 502.dat"}, {0xFFFC, "Scene 65533.dat"}};
    cSurfaceScene scene;
    for (const auto& c : cases)
    {
        ASSERT_TRUE(mStorage.SaveScene(c.mScene, scene)) << c.mFile;
        EXPECT_TRUE(QFile::exists(cFileLocations::SurfaceScenesDirectory() + c.mFile)) << c.mFile;
    }
    EXPECT_EQ(mTrace.Count("SaveScene called"), 0);
}

TEST_F(SceneFileTest, WorkingScenesAreNotSavedAndOtherNumbersAreLogged)
{
    cSurfaceScene scene;
    for (UWORD working : {0xFFFA, 0xFFFB, 0xFFFD, 0xFFFE})
        EXPECT_FALSE(mStorage.SaveScene(working, scene));
    EXPECT_TRUE(mTrace.Events().empty());
    EXPECT_FALSE(mStorage.SaveScene(500, scene));
    EXPECT_EQ(mTrace.Count("SaveScene called with unhandled scene number: 500"), 1);
    EXPECT_EQ(QDir(cFileLocations::SurfaceScenesDirectory()).entryList(QDir::Files).size(), 0);
}

TEST_F(SceneFileTest, EmptySurfaceSceneFileIs610Bytes)
{
    cSurfaceScene scene;
    ASSERT_TRUE(mStorage.SaveScene(0, scene));
    const QByteArray bytes = Bytes(0);
    ASSERT_EQ(bytes.size(), 610);
    QByteArray expected;
    expected.append(char(1)).append(char(1)).append(QByteArray(326, 0)).append(char(0x3B));
    expected.append(char(1)).append(QByteArray(273, 0)).append(char(0x92));
    expected.append(char(1)).append(QByteArray(4, 0)).append(char(0x49));
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(static_cast<UBYTE>(bytes[328]), 0x3B);
    EXPECT_EQ(static_cast<UBYTE>(bytes[603]), 0x92);
}

TEST_F(SceneFileTest, SceneReadsBackAsWritten)
{
    cSurfaceScene scene = SceneWithData();
    scene.mHeader.SetName(std::string(20, 'Q'));
    scene.mHeader.mCrossFadeTime = 0x1234;
    ASSERT_TRUE(mStorage.SaveScene(3, scene));
    const QByteArray bytes = Bytes(3);
    EXPECT_EQ(bytes.mid(2, 20), QByteArray(20, 'Q')); // no terminator in the file
    EXPECT_EQ(static_cast<UBYTE>(bytes[22]), 0);

    cSurfaceScene loaded;
    EXPECT_EQ(mStorage.LoadSceneWithResult(3, loaded), cSceneStorageManagerBase::LOADED);
    EXPECT_EQ(loaded.mHeader, scene.mHeader);
    EXPECT_EQ(loaded.mData, scene.mData);
    EXPECT_EQ(loaded.mRecallFilter, scene.mRecallFilter);

    cSceneHeader header;
    EXPECT_TRUE(mStorage.LoadSceneHeader(3, header));
    EXPECT_EQ(header, scene.mHeader);
}

TEST_F(SceneFileTest, MissingFileLoadsAsEmptyScene)
{
    cSurfaceScene scene = SceneWithData();
    EXPECT_FALSE(mStorage.LoadScene(7, scene));
    EXPECT_EQ(mStorage.LoadSceneWithResult(7, scene), cSceneStorageManagerBase::ABSENT);
    EXPECT_TRUE(scene.mHeader.GetName().empty());
    EXPECT_EQ(scene.mData.GetLength(), 0u);
    EXPECT_FALSE(scene.mRecallFilter.AreAnyFiltersSet());
    EXPECT_TRUE(mTrace.Events().empty());
}

TEST_F(SceneFileTest, FailedSaveKeepsThePreviousFile)
{
    cSurfaceScene scene = SceneWithData();
    ASSERT_TRUE(mStorage.SaveScene(4, scene));
    const QByteArray before = Bytes(4);
    cUnwritableScene broken;
    broken.mHeader.SetName("Broken");
    EXPECT_FALSE(mStorage.SaveScene(4, broken));
    EXPECT_EQ(Bytes(4), before);
    EXPECT_EQ(QDir(cFileLocations::SurfaceScenesDirectory()).entryList(QDir::Files).size(), 1);
}

TEST_F(SceneFileTest, DamagedFilesLoadEmptyWithALog)
{
    cSurfaceScene good = SceneWithData();
    ASSERT_TRUE(mStorage.SaveScene(0, good));
    const QByteArray valid = Bytes(0);
    const int dataStart = 604; // data version
    struct sCase
    {
        const char* mWhat;
        QByteArray mBytes;
        const char* mLog;
        bool mHeaderKept;
    };
    QByteArray hugeLength = valid;
    hugeLength[dataStart + 1] = char(0x80); // 2^31
    hugeLength[dataStart + 2] = 0;
    hugeLength[dataStart + 3] = 0;
    hugeLength[dataStart + 4] = 0;
    QByteArray truncatedEntry = valid;
    truncatedEntry[dataStart + 6] = char(0x40); // the entry claims more bytes than the data has
    QByteArray badSentinel = valid;
    badSentinel[badSentinel.size() - 1] = 0x48;
    QByteArray badVersion = valid;
    badVersion[0] = 2;
    const sCase cases[] = {
        {"length of 2^31", hugeLength, "exceeds maximum", false},
        {"truncated entry", truncatedEntry, "do not fill the data", false},
        {"short file", valid.left(valid.size() - 3), "Truncated Scene Required", false},
        {"bad data sentinel", badSentinel, "Invalid Scene SentinelData", true},
        {"bad scene version", badVersion, "Invalid Scene Version: 2", false},
        {"bad filter version", valid.left(329) + QByteArray(1, 7) + valid.mid(330),
         "Invalid Surface Scene Safes Or Recall Filter Version: 7", false},
    };
    for (const sCase& c : cases)
    {
        WriteFile(5, c.mBytes);
        mTrace.Clear();
        cSurfaceScene loaded = SceneWithData();
        loaded.mHeader.SetName("Another scene");
        EXPECT_EQ(mStorage.LoadSceneWithResult(5, loaded), cSceneStorageManagerBase::FAILED) << c.mWhat;
        EXPECT_EQ(loaded.mData.GetLength(), 0u) << c.mWhat;
        EXPECT_EQ(loaded.mHeader.GetName(), c.mHeaderKept ? "Opening" : "") << c.mWhat;
        EXPECT_GE(mTrace.Count(c.mLog), 1) << c.mWhat;
    }
}

TEST_F(SceneFileTest, FileThatCannotBeOpenedLeavesNothingOfAnotherScene)
{
    ASSERT_TRUE(QDir().mkpath(mStorage.GetFilePath(9))); // a folder where the file should be
    cSurfaceScene loaded = SceneWithData();
    EXPECT_EQ(mStorage.LoadSceneWithResult(9, loaded), cSceneStorageManagerBase::FAILED);
    EXPECT_EQ(loaded.mData.GetLength(), 0u);
    EXPECT_TRUE(loaded.mHeader.GetName().empty());
    EXPECT_EQ(mTrace.Count("Could not open file"), 1);
}

TEST_F(SceneFileTest, DeletingAMissingSceneLogsNothing)
{
    cSurfaceScene scene;
    ASSERT_TRUE(mStorage.SaveScene(2, scene));
    mStorage.DeleteScene(2);
    EXPECT_FALSE(QFile::exists(mStorage.GetFilePath(2)));
    mStorage.DeleteScene(2);
    EXPECT_TRUE(mTrace.Events().empty());
}
