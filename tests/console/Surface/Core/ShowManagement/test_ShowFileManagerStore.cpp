// Storing shows: the archive's layout and version, progress, the lists, refused and
// failed stores, and the one-at-a-time rule.
#include "ShowFileManagerTestSupport.h"

TEST_F(ShowFileManagerTest, StoreWritesTheWholeShowUnderItsTopFolderAndListsIt)
{
    MakeInputMixer(0x8000);
    MakeManager();
    Request(cShowFileManager::Q_ARCHIVE, sShowKey("Matinee", USER_SHOWS, 0, ""));
    EXPECT_EQ(Answers(cShowFileManager::R_ARCHIVE), std::vector<int>{0});
    EXPECT_TRUE(mManager->IsThisBusy());
    ASSERT_TRUE(TickUntil(cShowFileManager::P_ARCHIVE_COMPLETE));
    EXPECT_FALSE(mManager->IsThisBusy());

    EXPECT_EQ(Answers(cShowFileManager::P_ARCHIVE_COMPLETE), std::vector<int>{0});
    const std::vector<int> progress = Answers(cShowFileManager::P_ARCHIVE_PROGRESS);
    ASSERT_FALSE(progress.empty());
    for (int value : progress)
        EXPECT_LE(value, 254);
    const std::vector<sShowKey> added = Keys(cShowFileManager::P_SHOW_ADDED);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].mName, "Matinee");
    EXPECT_EQ(added[0].mLocation, USER_SHOWS);
    EXPECT_EQ(Sequence({cShowFileManager::P_SHOW_ADDED, cShowFileManager::P_ARCHIVE_COMPLETE}),
              (std::vector<UWORD>{cShowFileManager::P_SHOW_ADDED, cShowFileManager::P_ARCHIVE_COMPLETE}));

    const QString archive = UserShow("Matinee");
    QStringList entries = TarList(archive);
    entries.sort();
    EXPECT_EQ(entries, (QStringList{"Show/InputConfig/", "Show/InputConfig/InputConfig.dat",
                                    "Show/InputMixer/", "Show/InputMixer/InputMixer.dat", "Show/MeteringRepeater/",
                                    "Show/MeteringRepeater/MeteringRepeater.dat", "Show/MixConfig/",
                                    "Show/MixConfig/MixConfig.dat", "Show/RackScenes/", "Show/RackScenes/RackScenes.dat",
                                    "Show/SurfaceScenes/", "Show/SurfaceScenes/SurfaceScenes.dat", "Show/Version.dat"}));
    EXPECT_EQ(TarFile(archive, "Show/Version.dat"), QByteArray("Zorvel-2\n"));
    EXPECT_EQ(TarFile(archive, "Show/InputMixer/InputMixer.dat"), QByteArray("1\n1,128,0,\n"));
    EXPECT_EQ(mManager->GetShowsList(USER_SHOWS)->size(), 1);
    EXPECT_FALSE(QDir(cFileLocations::TempShowDirectory() + "Show").exists());
}

TEST_F(ShowFileManagerTest, StoreRefusesTakenNamesAndTheFactoryAndReplacesAnInternalShow)
{
    MakeInputMixer(0x8000);
    MakeManager();
    ASSERT_EQ(Store("Matinee", USER_SHOWS), 0);
    Request(cShowFileManager::Q_ARCHIVE, sShowKey("Matinee", USER_SHOWS, 0, ""));
    Request(cShowFileManager::Q_ARCHIVE, sShowKey("Matinee", FACTORY_SHOWS, 0, ""));
    EXPECT_EQ(Answers(cShowFileManager::R_ARCHIVE), (std::vector<int>{0, 1, 3}));

    ASSERT_EQ(Store("Matinee", INTERNAL_SHOWS), 0);
    mClient->mReceived.clear();
    ASSERT_EQ(Store("Matinee", INTERNAL_SHOWS), 0);
    EXPECT_EQ(mManager->GetShowsList(INTERNAL_SHOWS)->size(), 1);
    EXPECT_EQ(Sequence({cShowFileManager::P_SHOW_REMOVED, cShowFileManager::P_SHOW_ADDED}),
              (std::vector<UWORD>{cShowFileManager::P_SHOW_REMOVED, cShowFileManager::P_SHOW_ADDED}));
    EXPECT_EQ(Keys(cShowFileManager::P_SHOW_REMOVED)[0].mName, "Matinee");
}

TEST_F(ShowFileManagerTest, AFailedAreaListsNothingAndKeepsTheOlderShow)
{
    MakeInputMixer(0x8000);
    MakeManager();
    ASSERT_EQ(Store("Matinee", INTERNAL_SHOWS), 0);
    const QByteArray before = ReadFile(InternalShow("Matinee"));
    ASSERT_FALSE(before.isEmpty());
    mClient->mReceived.clear();

    cTraceCapture capture;
    mInputMixer->mRefuse = true;
    EXPECT_EQ(Store("Matinee", INTERNAL_SHOWS), 1);
    EXPECT_TRUE(mClient->Received(cShowFileManager::P_SHOW_ADDED).empty());
    EXPECT_TRUE(mClient->Received(cShowFileManager::P_SHOW_REMOVED).empty());
    EXPECT_EQ(ReadFile(InternalShow("Matinee")), before);
    EXPECT_EQ(capture.Count("Show area InputMixer failed"), 1);
    EXPECT_FALSE(mManager->IsThisBusy());
    EXPECT_FALSE(mManager->IsStoreActive());

    // A failed area of the test's own and a refused compression alike.
    mInputMixer->mRefuse = false;
    mSurfaceScenes->mArchiveMode = cTestArea::FAIL;
    EXPECT_EQ(Store("Matinee", INTERNAL_SHOWS), 1);
    EXPECT_EQ(ReadFile(InternalShow("Matinee")), before);
}

TEST_F(ShowFileManagerTest, AnAreaWithoutItsTargetStoresNothingForItAndIsNoFailure)
{
    MakeManager(true, "Nobody Answers This Name");
    EXPECT_EQ(Store("Matinee", USER_SHOWS), 0);
    const QStringList entries = TarList(UserShow("Matinee"));
    EXPECT_FALSE(entries.isEmpty());
    for (const QString& entry : entries)
        EXPECT_FALSE(entry.startsWith("Show/InputMixer")) << entry.toStdString();
}

TEST_F(ShowFileManagerTest, AStalledStoreFailsAfterItsLimitAndRefusesOthersMeanwhile)
{
    // The target exists and never answers.
    cRecordingObject silent("Input Mixer", 2);
    Pump();
    MakeManager();
    cTraceCapture capture;
    Request(cShowFileManager::Q_ARCHIVE, sShowKey("Matinee", USER_SHOWS, 0, ""));
    ASSERT_EQ(Answers(cShowFileManager::R_ARCHIVE), std::vector<int>{0});
    Tick();

    Request(cShowFileManager::Q_ARCHIVE, sShowKey("Other", USER_SHOWS, 0, ""));
    Request(cShowFileManager::Q_RECALL, sShowKey("Matinee", USER_SHOWS, 0, ""));
    EXPECT_EQ(Answers(cShowFileManager::R_ARCHIVE), (std::vector<int>{0, 2}));
    EXPECT_EQ(Answers(cShowFileManager::R_RECALL), std::vector<int>{6});

    mTicks = 0;
    ASSERT_TRUE(TickUntil(cShowFileManager::P_ARCHIVE_COMPLETE, 1, cShowFileManager::STALL_LIMIT_TICKS + 10));
    EXPECT_GE(mTicks, cShowFileManager::STALL_LIMIT_TICKS - 2);
    EXPECT_LE(mTicks, cShowFileManager::STALL_LIMIT_TICKS + 1);
    EXPECT_EQ(Answers(cShowFileManager::P_ARCHIVE_COMPLETE), std::vector<int>{1});
    EXPECT_EQ(capture.Count("Show area InputMixer did not finish"), 1);
    EXPECT_FALSE(mManager->IsThisBusy());
    EXPECT_FALSE(QFile::exists(UserShow("Matinee")));
    EXPECT_TRUE(mClient->Received(cShowFileManager::P_SHOW_ADDED).empty());
}

TEST_F(ShowFileManagerTest, AnInstanceWithoutArchiversAnswersAsWhenBusy)
{
    MakeManager(false);
    WriteFile(UserShow("Matinee"), "not read");
    Request(cShowFileManager::Q_ARCHIVE, sShowKey("Evening", USER_SHOWS, 0, ""));
    Request(cShowFileManager::Q_RECALL, sShowKey("Matinee", USER_SHOWS, 0, ""));
    EXPECT_EQ(Answers(cShowFileManager::R_ARCHIVE), std::vector<int>{2});
    EXPECT_EQ(Answers(cShowFileManager::R_RECALL), std::vector<int>{6});
    EXPECT_FALSE(QFile::exists(UserShow("Evening")));
    EXPECT_TRUE(mClient->Received(cShowFileManager::P_ACTIVATION_REQUEST).empty());
}
