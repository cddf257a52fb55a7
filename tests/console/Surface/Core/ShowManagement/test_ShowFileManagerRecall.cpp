// Recalling shows: the activation handshake, the restore phases and their order, shows
// from outside that are refused, failed and stalled recalls.
#include "ShowFileManagerTestSupport.h"

namespace
{
QByteArray RecallCompleteBytes(UBYTE result, const char* name)
{
    QByteArray bytes(cShowFileManager::RECALL_COMPLETE_LENGTH, '\0');
    bytes[0] = static_cast<char>(result);
    for (int index = 0; name[index]; ++index)
        bytes[1 + index] = name[index];
    return bytes;
}

// Archives are padded with zeros to whole blocks: a cut inside that padding loses nothing.
int CompressedStreamEnd(const QByteArray& archive)
{
    int end = archive.size();
    while (end > 0 && archive[end - 1] == 0)
        --end;
    return end;
}

QByteArray Payload(const cVQNetMessage& message)
{
    return QByteArray(reinterpret_cast<const char*>(message.GetDataBuffer()), message.GetLength());
}
} // namespace

class ShowRecallTest : public ShowFileManagerTest
{
protected:
    void StoreMatinee()
    {
        MakeInputMixer(0x8000);
        MakeManager();
        ASSERT_EQ(Store("Matinee", USER_SHOWS), 0);
        mClient->mReceived.clear();
        mInputMixer->mApplied.clear();
    }
    // Writes a show archive into the user folder before the manager lists it.
    void WriteShow(const QString& name, const QList<sRawEntry>& entries)
    {
        QDir().mkpath(cFileLocations::UserShowDirectory());
        ASSERT_TRUE(WriteRawArchive(UserShow(name), entries, true)) << name.toStdString();
    }
    static QList<sRawEntry> Versioned(const QByteArray& line)
    {
        return {{"Show", AE_IFDIR, {}, {}}, {"Show/Version.dat", AE_IFREG, line + "\n", {}}};
    }
};

TEST_F(ShowRecallTest, RecallAfterAFaderChangeRestoresEveryAreaInOrder)
{
    StoreMatinee();
    mInputMixer->mStatus = {1, 0x7C, 0x00};

    Request(cShowFileManager::Q_RECALL, sShowKey("Matinee", USER_SHOWS, 0, ""));
    EXPECT_EQ(Answers(cShowFileManager::R_RECALL), std::vector<int>{0});
    const std::vector<cVQNetMessage> requests = mClient->Received(cShowFileManager::P_ACTIVATION_REQUEST);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(Payload(requests[0]), QByteArray("\x10\x09", 2));
    EXPECT_EQ(mSceneHub.mShowRecalled, 1);
    EXPECT_EQ(mInput->mRestored, 0);

    // Refused: asked again at the next tick.
    AnswerActivation(0);
    Tick();
    EXPECT_EQ(mClient->Received(cShowFileManager::P_ACTIVATION_REQUEST).size(), 2u);

    Grant();
    EXPECT_TRUE(mManager->IsThisBusy());
    EXPECT_EQ(mExtracted, 1);
    EXPECT_EQ(mInput->mRestored, 1);
    EXPECT_EQ(mInput->mRestoredContents, QByteArray("InputConfig\n"));
    EXPECT_EQ(mMix->mRestored, 0);

    // An announcement that is not part of the recall does not advance it; the two may come
    // in either order.
    mManager->NewMixerConfiguration(false);
    mManager->NewInputConfiguration();
    EXPECT_EQ(mSurfaceScenes->mRestored, 0);
    mManager->NewMixerConfiguration(true);
    Pump();
    EXPECT_EQ(mSurfaceScenes->mRestored, 1);
    EXPECT_EQ(mSurfaceScenes->mVersion, 2);
    EXPECT_EQ(mSceneHub.mCurrentSettings, 1);
    EXPECT_EQ(mFinal->mRestored, 1);
    ASSERT_EQ(mInputMixer->mApplied.size(), 1u);
    EXPECT_EQ(mInputMixer->mApplied[0], (std::vector<UBYTE>{1, 0x80, 0x00}));

    ASSERT_TRUE(TickUntil(cShowFileManager::P_RECALL_DONE));
    const std::vector<cVQNetMessage> complete = mClient->Received(cShowFileManager::P_RECALL_COMPLETE);
    ASSERT_EQ(complete.size(), 1u);
    EXPECT_EQ(Payload(complete[0]), RecallCompleteBytes(0, "Matinee"));
    EXPECT_EQ(Sequence({cShowFileManager::P_RECALL_COMPLETE, cShowFileManager::P_RECALL_DONE}),
              (std::vector<UWORD>{cShowFileManager::P_RECALL_COMPLETE, cShowFileManager::P_RECALL_DONE}));
    EXPECT_EQ(Answers(cShowFileManager::P_RECALL_PROGRESS).back(), 254);
    EXPECT_FALSE(mManager->IsThisBusy());
    EXPECT_FALSE(mManager->IsRecallInProgress());
    EXPECT_EQ(mManager->GetCurrentShowName(), "Matinee");
    EXPECT_FALSE(QDir(cFileLocations::TempShowDirectory() + "Show").exists());
}

TEST_F(ShowRecallTest, ShowsFromOutsideThatAreRefusedChangeNothing)
{
    QByteArray good;
    {
        StoreMatinee();
        good = ReadFile(UserShow("Matinee"));
        ASSERT_GT(good.size(), 100);
        mManager.reset();
        QFile::remove(UserShow("Matinee"));
    }
    const struct
    {
        const char* mName;
        QList<sRawEntry> mEntries;
        int mResult;
        int mLegacyResult;
    } cases[] = {
        {"ZorvelOne", Versioned("Zorvel-1"), 5, 0},
        {"One", Versioned("1"), 5, 0},
        {"BareTwo", Versioned("2"), 3, 3},
        {"ZorvelZero", Versioned("Zorvel-0"), 3, 3},
        {"ZorvelThree", Versioned("Zorvel-3"), 3, 3},
        {"ZorvelX", Versioned("Zorvel-x"), 3, 3},
        {"Zorvel258", Versioned("Zorvel-258"), 3, 3},
        {"NoVersion", {{"Show", AE_IFDIR, {}, {}}, {"Show/Other.dat", AE_IFREG, "x", {}}}, 2, 2},
        {"DotDot", {{"Show/Version.dat", AE_IFREG, "Zorvel-2\n", {}}, {"Show/../../x", AE_IFREG, "evil", {}}}, 1, 1},
        {"Absolute", {{"Show/Version.dat", AE_IFREG, "Zorvel-2\n", {}}, {"/tmp/kt-abs-show", AE_IFREG, "e", {}}}, 1, 1},
        {"SymLink", {{"Show/Version.dat", AE_IFREG, "Zorvel-2\n", {}}, {"Show/l", AE_IFLNK, {}, "Version.dat"}}, 1, 1},
        {"HardLink",
         {{"Show/Version.dat", AE_IFREG, "Zorvel-2\n", {}}, {"Show/h", AE_IFREG, {}, "Show/Version.dat", true}},
         1,
         1},
    };
    for (const auto& testCase : cases)
        WriteShow(testCase.mName, testCase.mEntries);
    WriteFile(UserShow("Truncated"), good.left(CompressedStreamEnd(good) / 2));
    MakeManager();
    const QStringList tree = DataTree();
    const int listed = mManager->GetShowsList(USER_SHOWS)->size();

    for (const auto& testCase : cases)
        for (bool legacy : {false, true})
        {
            mClient->mReceived.clear();
            Request(cShowFileManager::Q_RECALL, sShowKey(testCase.mName, USER_SHOWS, 0, ""), legacy);
            const int expected = legacy ? testCase.mLegacyResult : testCase.mResult;
            EXPECT_EQ(Answers(cShowFileManager::R_RECALL), std::vector<int>{expected}) << testCase.mName << legacy;
            if (expected == 0)
            {
                // The legacy show is accepted: it runs to its end before the next case.
                GrantAndAnnounce();
                ASSERT_TRUE(TickUntil(cShowFileManager::P_RECALL_DONE));
                EXPECT_EQ(mSurfaceScenes->mVersion, 1);
                mSceneHub.mShowRecalled = 0;
                continue;
            }
            EXPECT_TRUE(mClient->Received(cShowFileManager::P_ACTIVATION_REQUEST).empty()) << testCase.mName;
            EXPECT_EQ(mSceneHub.mShowRecalled, 0) << testCase.mName;
            EXPECT_FALSE(mManager->IsRecallInProgress()) << testCase.mName;
        }
    mClient->mReceived.clear();
    Request(cShowFileManager::Q_RECALL, sShowKey("Truncated", USER_SHOWS, 0, ""));
    EXPECT_EQ(Answers(cShowFileManager::R_RECALL), std::vector<int>{1});
    Request(cShowFileManager::Q_RECALL, sShowKey("Absent", USER_SHOWS, 0, ""));
    EXPECT_EQ(Answers(cShowFileManager::R_RECALL), (std::vector<int>{1, 4}));

    EXPECT_EQ(mManager->GetShowsList(USER_SHOWS)->size(), listed);
    EXPECT_EQ(DataTree(), tree);
    EXPECT_FALSE(QFile::exists("/tmp/kt-abs-show"));
    EXPECT_TRUE(mClient->Received(cShowFileManager::P_SHOW_ADDED).empty());
    EXPECT_TRUE(mClient->Received(cShowFileManager::P_SHOW_REMOVED).empty());
}

TEST_F(ShowRecallTest, AFailedAreaEndsTheRecallWithTheErrorResult)
{
    StoreMatinee();
    mRackScenes->mRestoreMode = cTestArea::FAIL;
    cTraceCapture capture;
    Request(cShowFileManager::Q_RECALL, sShowKey("Matinee", USER_SHOWS, 0, ""));
    GrantAndAnnounce();
    ASSERT_TRUE(TickUntil(cShowFileManager::P_RECALL_DONE));
    EXPECT_EQ(Payload(mClient->Received(cShowFileManager::P_RECALL_COMPLETE)[0]), RecallCompleteBytes(1, "Matinee"));
    EXPECT_EQ(capture.Count("Show area RackScenes could not be restored"), 1);
    EXPECT_FALSE(mManager->IsThisBusy());
}

TEST_F(ShowRecallTest, AStalledRecallEndsAsFailedNamingItsOpenAreas)
{
    StoreMatinee();
    mSurfaceScenes->mRestoreMode = cTestArea::SILENT;
    cTraceCapture capture;
    Request(cShowFileManager::Q_RECALL, sShowKey("Matinee", USER_SHOWS, 0, ""));
    Request(cShowFileManager::Q_RECALL, sShowKey("Matinee", USER_SHOWS, 0, ""));
    Request(cShowFileManager::Q_ARCHIVE, sShowKey("Other", USER_SHOWS, 0, ""));
    EXPECT_EQ(Answers(cShowFileManager::R_RECALL), (std::vector<int>{0, 6}));
    EXPECT_EQ(Answers(cShowFileManager::R_ARCHIVE), std::vector<int>{2});
    GrantAndAnnounce();
    EXPECT_TRUE(mManager->IsThisBusy());
    ASSERT_TRUE(TickUntil(cShowFileManager::P_RECALL_DONE, 1, cShowFileManager::STALL_LIMIT_TICKS + 10));
    EXPECT_EQ(Payload(mClient->Received(cShowFileManager::P_RECALL_COMPLETE)[0]), RecallCompleteBytes(1, "Matinee"));
    EXPECT_EQ(capture.Count("Show area SurfaceScenes did not finish"), 1);
    EXPECT_FALSE(mManager->IsThisBusy());
    EXPECT_FALSE(mManager->IsRecallInProgress());
}

TEST_F(ShowRecallTest, ARackThatNeverAnnouncesEndsTheRecallAsFailed)
{
    StoreMatinee();
    cTraceCapture capture;
    Request(cShowFileManager::Q_RECALL, sShowKey("Matinee", USER_SHOWS, 0, ""));
    Grant();
    mManager->NewInputConfiguration();
    ASSERT_TRUE(TickUntil(cShowFileManager::P_RECALL_DONE, 1, cShowFileManager::STALL_LIMIT_TICKS + 10));
    EXPECT_EQ(Answers(cShowFileManager::P_RECALL_COMPLETE), std::vector<int>{1});
    EXPECT_EQ(capture.Count("the rack announced no mixer configuration"), 1);
    EXPECT_EQ(mSurfaceScenes->mRestored, 0);
}

TEST_F(ShowRecallTest, AGrantWithoutAnAcceptedRequestIsIgnored)
{
    StoreMatinee();
    cVQNetMessage granted(0);
    granted.mMethod = cShowFileManager::P_ACTIVATION_GRANTED;
    Send(granted);
    EXPECT_EQ(mInput->mRestored, 0);
    EXPECT_FALSE(mManager->IsThisBusy());
}
