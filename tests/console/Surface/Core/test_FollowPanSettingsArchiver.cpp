// The follow-pan show archiver and the surface copy: the show file written from the rack's
// list, the file read back and informed to the rack, and the files refused.
#include "NetTestSupport.h"
#include "cFollowPanSettingsArchiverRestorer.h"
#include "cSurfaceFollowPanSettings.h"
#include "cSystemBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace
{
const UWORD SETTINGS = cFollowPanSettingsBase::SETTINGS_PARAMETER;
} // namespace

class FollowPanArchiverTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        ASSERT_TRUE(mFolder.isValid());
        SetSystemBuilder(new cSystemBuilder("VQNet System Builder", 0, 40, CTB_REMOVE_UNIT_LINKS, nullptr));
        mRack = std::make_unique<cRecordingObject>("Follow Pan Settings", 2);
        mArchiver = std::make_unique<cFollowPanSettingsArchiverRestorer>("");
        for (int i = 0; i < 50 && gSystemBuilder->IsBusy(); ++i)
        {
            Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
            Pump();
        }
        ASSERT_FALSE(gSystemBuilder->IsBusy());
        mRack->mReceived.clear();
    }
    void TearDown() override
    {
        mArchiver.reset();
        mRack.reset();
        NetTest::TearDown();
    }
    // The rack's list reaching the archiver.
    void RackSends(const std::vector<UBYTE>& bytes)
    {
        cVQNetMessage message = Message(mArchiver->GetHandle(), mRack->GetHandle(), SETTINGS,
                                        static_cast<UWORD>(bytes.size()));
        for (size_t i = 0; i < bytes.size(); ++i)
            message.SetDataBufferUBYTE(bytes[i], static_cast<int>(i));
        Post(message);
        Pump();
    }
    QString FileName() const { return mFolder.path() + "/FollowPanSettings/FollowPanSettings.dat"; }
    void WriteFile(const QString& text)
    {
        QDir().mkpath(mFolder.path() + "/FollowPanSettings");
        QFile file(FileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        file.write(text.toUtf8());
    }
    std::vector<std::vector<UBYTE>> RackReceived() const
    {
        std::vector<std::vector<UBYTE>> lists;
        for (const cVQNetMessage& m : mRack->Received(SETTINGS))
            lists.emplace_back(m.GetDataBuffer(), m.GetDataBuffer() + m.GetLength());
        return lists;
    }

    QTemporaryDir mFolder;
    std::unique_ptr<cRecordingObject> mRack;
    std::unique_ptr<cFollowPanSettingsArchiverRestorer> mArchiver;
};

TEST_F(FollowPanArchiverTest, ArchiveWritesTheVersionAndOneLinePerEntry)
{
    RackSends({5, 0, 1, 0});
    mArchiver->Archive(QDir(mFolder.path()));
    QFile file(FileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QString("1\n5,0,1,0\n"));
}

TEST_F(FollowPanArchiverTest, RestoreInformsTheRackOfTheListReadBack)
{
    WriteFile("1\n5,0,1,0\n10,1,1,1\n");
    mArchiver->Restore(QDir(mFolder.path()), 1);
    Pump();
    EXPECT_EQ(mArchiver->GetSettings().size(), 2u);
    EXPECT_EQ(RackReceived(), (std::vector<std::vector<UBYTE>>{{5, 0, 1, 0, 10, 1, 1, 1}}));

    // A line that does not parse stays as an empty entry, which the rack drops.
    WriteFile("1\n5,0,1\n18,0,0,0\n7,0,0,1\n");
    mRack->mReceived.clear();
    mArchiver->Restore(QDir(mFolder.path()), 1);
    Pump();
    EXPECT_EQ(mTrace.Count("Invalid input string"), 1);
    EXPECT_EQ(mTrace.Count("Invalid channel type 18"), 1);
    EXPECT_EQ(RackReceived(), (std::vector<std::vector<UBYTE>>{{0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 1}}));
}

TEST_F(FollowPanArchiverTest, NewerVersionsAndMissingFilesRestoreNothing)
{
    RackSends({5, 0, 1, 0});
    WriteFile("2\n5,1,1,1\n");
    mArchiver->Restore(QDir(mFolder.path()), 1);
    Pump();
    EXPECT_EQ(mTrace.Count("Invalid Follow Pan Settings Version"), 1);
    EXPECT_TRUE(RackReceived().empty());
    EXPECT_EQ(mArchiver->GetSettings().size(), 1u);

    QFile::remove(FileName());
    mTrace.Clear();
    mArchiver->Restore(QDir(mFolder.path()), 1);
    Pump();
    EXPECT_TRUE(RackReceived().empty());
    EXPECT_TRUE(mTrace.Events().empty());
}

TEST_F(FollowPanArchiverTest, TheSurfaceCopyTakesTheListAndRefusesAShortOne)
{
    cSurfaceFollowPanSettings surface;
    cVQNetMessage message = Message(surface.GetHandle(), mRack->GetHandle(), SETTINGS, 8);
    const UBYTE bytes[8] = {5, 0, 1, 0, 7, 1, 0, 1};
    for (int i = 0; i < 8; ++i)
        message.SetDataBufferUBYTE(bytes[i], i);
    Post(message);
    Pump();
    ASSERT_EQ(surface.GetSettings().size(), 2u);
    EXPECT_TRUE(surface.GetSettings().back().mInvert);
    cVQNetMessage shortMessage = Message(surface.GetHandle(), mRack->GetHandle(), SETTINGS, 3);
    Post(shortMessage);
    Pump();
    EXPECT_EQ(surface.GetSettings().size(), 2u);
}
