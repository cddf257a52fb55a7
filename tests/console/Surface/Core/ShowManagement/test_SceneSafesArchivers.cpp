// The scene safes and role recall filters of both units against stand-ins of their scene
// safe managers: the rack's answers a status request with nine replies and takes nine
// set-status messages back, the surface's one of each.
#include "ShowAreaTestSupport.h"
#include "cRoravAzuSceneSafesArchiverRestorer.h"
#include "cSurfaceSceneSafesArchiverRestorer.h"

#include <QString>

#include <memory>

namespace
{
// The rack's scene safe manager: nine replies (status byte, seven sections, mixer
// configuration), or M_REPLY_FAIL in place of reply `mFailAt` (counted from 0).
class cRackSafesObject : public cStatusObject
{
public:
    explicit cRackSafesObject(const char* name) : cStatusObject(name, {}) {}
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod != M_ALL_GET_CURRENT_STORE)
        {
            cStatusObject::EntrypointMessage(message);
            return;
        }
        mReceived.push_back(message);
        for (int reply = 0; reply < cRoravAzuSceneSafesArchiverRestorer::NUMBER_OF_REPLIES; ++reply)
        {
            cVQNetMessage answer;
            if (reply == mFailAt)
            {
                Answer(answer, message, M_REPLY_FAIL);
                return;
            }
            if (reply == 0)
            {
                answer.SetLength(1);
                answer.SetDataBufferUBYTE(mStatusByte, 0);
            }
            else
            {
                mRecord.AddSectionToVQNetMessage(static_cast<UBYTE>(reply), answer);
            }
            Answer(answer, message, M_REPLY_OK);
        }
    }

    cRoravAzuSceneSafesOrRecallFilter mRecord;
    UBYTE mStatusByte = 1;
    int mFailAt = -1;
};

std::vector<UBYTE> SectionBytes(const cRoravAzuSceneSafesOrRecallFilter& record, UBYTE section)
{
    cVQNetMessage message;
    record.AddSectionToVQNetMessage(section, message);
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}
} // namespace

class RackSceneSafesTest : public ShowAreaTest
{
protected:
    void SetUp() override
    {
        ShowAreaTest::SetUp();
        // Role 3 of the rack: objects numbered from 1, files from 0.
        mManager = std::make_unique<cRackSafesObject>("Role Scene Safe Manager 3");
        mManager->mRecord.GetInputChannelFilterForChange(3)->mTrim = true;
        mManager->mRecord.GetDCAFilterForChange(2)->mLevel = 1;
        mManager->mRecord.GetLocalSocketFilters()[5] = true;
        mArchiver = std::make_unique<cRoravAzuSceneSafesArchiverRestorer>(
            "RoravAzu Role Scene Safe Archiver Restorer 3", "Role Scene Safe Manager 3",
            QString(cRoravAzuSceneSafesArchiverRestorer::ROLE_FILE_NAME_FORMAT).arg(2));
        Pump();
        ASSERT_TRUE(mArchiver->IsFound());
    }
    void TearDown() override
    {
        mArchiver.reset();
        mManager.reset();
        ShowAreaTest::TearDown();
    }
    QString File() const { return AreaPath("SceneSafes", "RoravAzuRoleSceneSafes2.dat"); }
    void Archive()
    {
        mArchiver->Archive(Show());
        Pump();
        ASSERT_TRUE(mArchiver->GetArchiveComplete());
    }

    std::unique_ptr<cRackSafesObject> mManager;
    std::unique_ptr<cRoravAzuSceneSafesArchiverRestorer> mArchiver;
};

TEST_F(RackSceneSafesTest, ARoleIsStoredUnderItsIndexAndSentBackAsNineMessages)
{
    mManager->mStatusByte = 1;
    Archive();
    EXPECT_FALSE(mArchiver->GetArchiveFailed());
    const QByteArray file = Contents(File());
    EXPECT_EQ(file.size(), 76911);
    EXPECT_EQ(static_cast<UBYTE>(file[0]), 1);
    EXPECT_EQ(static_cast<UBYTE>(file[1]), 1);
    EXPECT_TRUE(mArchiver->GetRecord() == mManager->mRecord);

    mArchiver->Restore(Show(), 2);
    Pump();
    ASSERT_EQ(mManager->mApplied.size(), 9u);
    EXPECT_EQ(mManager->mApplied[0], (std::vector<UBYTE>{1}));
    for (UBYTE section = 1; section <= 8; ++section)
        EXPECT_EQ(mManager->mApplied[section], SectionBytes(mManager->mRecord, section)) << int(section);
    EXPECT_FALSE(mArchiver->GetRestoreFailed());
}

TEST_F(RackSceneSafesTest, AFailureAfterSomeRepliesWritesNoFile)
{
    mManager->mFailAt = 4;
    Archive();
    EXPECT_TRUE(mArchiver->GetArchiveFailed());
    EXPECT_EQ(mTrace.Count("Archive Failure"), 1);
    EXPECT_FALSE(QFile::exists(File()));

    // The next archive starts again from the first reply.
    mManager->mFailAt = -1;
    Archive();
    EXPECT_FALSE(mArchiver->GetArchiveFailed());
    EXPECT_EQ(Contents(File()).size(), 76911);
}

TEST_F(RackSceneSafesTest, OnlyAWholeFileOfVersionOneIsSent)
{
    Archive();
    const QByteArray good = Contents(File());
    struct sCase
    {
        const char* mName;
        QByteArray mContents;
        const char* mLog;
    };
    QByteArray version2 = good;
    version2[0] = 2;
    const sCase cases[] = {
        {"another version", version2, "Invalid RoravAzu Global Scene Safes Version: 2"},
        {"cut short", good.left(good.size() - 100), "Scene safes file refused"},
        {"only the head", good.left(1), "scene safes file too short"},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.mName);
        Write(File(), test.mContents);
        mArchiver->Restore(Show(), 2);
        Pump();
        EXPECT_TRUE(mManager->mApplied.empty());
        EXPECT_TRUE(mArchiver->GetRestoreFailed());
        EXPECT_GE(mTrace.Count(test.mLog), 1);
    }
    // A show without the file is not a failure and sends nothing.
    QFile::remove(File());
    mArchiver->Restore(Show(), 2);
    Pump();
    EXPECT_TRUE(mManager->mApplied.empty());
    EXPECT_FALSE(mArchiver->GetRestoreFailed());
}

TEST_F(RackSceneSafesTest, AMalformedReplyFailsTheArea)
{
    // A status byte reply of two bytes.
    cVQNetMessage reply(2);
    reply.mConnectionId = LOCAL_CONNECTION_ID;
    reply.mDestination = mArchiver->GetHandle();
    reply.mSource = mManager->GetHandle();
    reply.mMethod = M_REPLY_OK;
    mManager->mFailAt = 0; // the manager itself answers nothing useful
    mArchiver->Archive(Show());
    Pump();
    mTrace.Clear();
    mManager->mFailAt = -1;
    mArchiver->Archive(Show());
    Post(reply); // arrives before the manager's answers
    Pump();
    EXPECT_TRUE(mArchiver->GetArchiveComplete());
    EXPECT_TRUE(mArchiver->GetArchiveFailed());
    EXPECT_FALSE(QFile::exists(File()));
}

TEST_F(ShowAreaTest, TheSurfaceSafesTravelAsOneMessage)
{
    cStatusObject manager("Surface Role Scene Safe Manager 1", {});
    cSurfaceSceneSafesOrRecallFilter record;
    record.mOther.mFlags[sSurfaceOtherSceneSafeRecallFilters::SURFACE_ILLUMINATION] = true;
    cVQNetMessage packed(static_cast<UWORD>(record.GetMessageLength() + 1));
    packed.SetDataBufferUBYTE(1, 0);
    int offset = 1;
    record.AddSceneSafesOrRecallFilterToVQNetMessage(packed, offset);
    manager.mStatus = Bytes(packed);

    cSurfaceSceneSafesArchiverRestorer archiver("Surface Role Scene Safe Archiver Restorer 1",
                                                "Surface Role Scene Safe Manager 1",
                                                QString(cSurfaceSceneSafesArchiverRestorer::ROLE_FILE_NAME_FORMAT).arg(0));
    Pump();
    archiver.Archive(Show());
    Pump();
    ASSERT_TRUE(archiver.GetArchiveComplete());
    EXPECT_FALSE(archiver.GetArchiveFailed());
    const QString file = AreaPath("SceneSafes", "SurfaceRoleSceneSafes0.dat");
    EXPECT_EQ(Contents(file).size(), 2 + 275);
    EXPECT_TRUE(archiver.GetRecord() == record);

    archiver.Restore(Show(), 2);
    Pump();
    ASSERT_EQ(manager.mApplied.size(), 1u);
    EXPECT_EQ(manager.mApplied.back(), manager.mStatus);

    // A status too short for the record fails the area and keeps the file of the last one.
    manager.mStatus = {1, 0, 0};
    archiver.Archive(Show());
    Pump();
    EXPECT_TRUE(archiver.GetArchiveFailed());
    EXPECT_EQ(Contents(file).size(), 2 + 275);
}

TEST_F(ShowAreaTest, ASceneSafesAreaWithoutItsManagerCompletesAtOnce)
{
    cSurfaceSceneSafesArchiverRestorer archiver(cSurfaceSceneSafesArchiverRestorer::OBJECT_NAME,
                                                cSurfaceSceneSafesArchiverRestorer::TARGET_NAME,
                                                cSurfaceSceneSafesArchiverRestorer::FILE_NAME);
    Pump();
    archiver.Archive(Show());
    EXPECT_TRUE(archiver.GetArchiveComplete());
    EXPECT_FALSE(archiver.GetArchiveFailed());
    EXPECT_EQ(mTrace.Count("Seek Failed / Incomplete."), 1);
}
