// Names, locations and lists: which names become files, locations without a folder, the
// keys of listed files, renames, copies, deletes and the list request.
#include "ShowFileManagerTestSupport.h"

#include <QDateTime>
#include <QTimeZone>

TEST_F(ShowFileManagerTest, NamesThatCannotBeFileNamesAreRefused)
{
    MakeInputMixer(0x8000);
    MakeManager();
    for (const char* name : {"../x", "a/b", "a\\b", ".x", "", "tab\there", "Seventeen bytes!!"})
    {
        mClient->mReceived.clear();
        Request(cShowFileManager::Q_ARCHIVE, sShowKey(name, USER_SHOWS, 0, ""));
        // Longer names travel cut to 16 bytes and are stored so.
        const int expected = QByteArray(name).size() > 16 ? 0 : 2;
        EXPECT_EQ(Answers(cShowFileManager::R_ARCHIVE), std::vector<int>{expected}) << name;
        if (expected == 0)
        {
            ASSERT_TRUE(TickUntil(cShowFileManager::P_ARCHIVE_COMPLETE));
        }
    }
    const QStringList files = QDir(cFileLocations::UserShowDirectory()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(files, QStringList{"Seventeen bytes!.tar.gz"});
    EXPECT_TRUE(QDir(mData.Path()).entryList({"x*"}).isEmpty());
}

TEST_F(ShowFileManagerTest, LocationsWithoutAFolderAreRefused)
{
    MakeManager();
    WriteFile(UserShow("Matinee"), "show");
    mManager.reset();
    MakeManager();
    Request(cShowFileManager::Q_ARCHIVE, sShowKey("Matinee", USB_SHOWS, 0, ""));
    Request(cShowFileManager::Q_ARCHIVE, sShowKey("Matinee", INVALID_SHOW_LOCATION, 0, ""));
    Request(cShowFileManager::Q_ARCHIVE, sShowKey("Matinee", static_cast<eShowLocation>(9), 0, ""));
    EXPECT_EQ(Answers(cShowFileManager::R_ARCHIVE), (std::vector<int>{3, 3, 3}));
    Request(cShowFileManager::Q_COPY, sShowKey("Matinee", USER_SHOWS, 0, ""));
    EXPECT_EQ(Answers(cShowFileManager::R_COPY), std::vector<int>{2});

    for (UBYTE location : {2, 3, 4, 9})
    {
        cVQNetMessage query(1);
        query.mMethod = cShowFileManager::Q_SPACE;
        query.SetDataBufferUBYTE(location, 0);
        Send(query);
    }
    EXPECT_EQ(Answers(cShowFileManager::R_SPACE), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_TRUE(QDir("Shows").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(ShowFileManagerTest, ListedFilesCarryTheirSizeAndDate)
{
    const QString path = cFileLocations::UserShowDirectory() + "Matinee.tar.gz";
    ASSERT_TRUE(WriteFile(path, QByteArray(2047, 'x')));
    ASSERT_TRUE(WriteFile(cFileLocations::UserShowDirectory() + "Small.tar.gz", QByteArray(1023, 'x')));
    ASSERT_TRUE(WriteFile(cFileLocations::UserShowDirectory() + "NotAShow.dat", "x"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2021, 3, 5), QTime(14, 7, 9), Qt::UTC), QFileDevice::FileModificationTime));
    file.close();
    MakeManager(false);

    const QList<cShow*>* shows = mManager->GetShowsList(USER_SHOWS);
    ASSERT_EQ(shows->size(), 2);
    EXPECT_EQ(shows->at(0)->GetShowKey().mName, "Matinee");
    EXPECT_EQ(shows->at(0)->GetShowKey().mLocation, USER_SHOWS);
    EXPECT_EQ(shows->at(0)->GetShowKey().mSize, 1);
    EXPECT_EQ(shows->at(0)->GetShowKey().mLastModified, "05.03.21  02:07:09PM");
    EXPECT_EQ(shows->at(1)->GetShowKey().mSize, 0);

    // The list request: every show, then the current show name.
    cVQNetMessage sync(0);
    sync.mMethod = cShowFileManager::Q_SYNC;
    Send(sync);
    EXPECT_EQ(Keys(cShowFileManager::P_SHOW_ADDED).size(), 2u);
    EXPECT_EQ(mClient->Received(cShowFileManager::P_RECALL_COMPLETE).size(), 1u);
    EXPECT_EQ(Sequence({cShowFileManager::P_SHOW_ADDED, cShowFileManager::P_RECALL_COMPLETE}).back(),
              cShowFileManager::P_RECALL_COMPLETE);
}

TEST_F(ShowFileManagerTest, RenameAndDeleteKeepTheListsAndOtherFilesWhole)
{
    WriteFile(UserShow("Matinee"), "matinee");
    WriteFile(UserShow("Night"), "night");
    MakeManager(false);

    cVQNetMessage rename;
    sShowKey("Matinee", USER_SHOWS, 0, "").PutShowKeyInMessage(rename, cShowFileManager::Q_RENAME, QString("Evening"));
    Send(rename);
    EXPECT_EQ(Answers(cShowFileManager::R_RENAME), std::vector<int>{0});
    EXPECT_EQ(Sequence({cShowFileManager::P_SHOW_REMOVED, cShowFileManager::P_SHOW_ADDED}),
              (std::vector<UWORD>{cShowFileManager::P_SHOW_REMOVED, cShowFileManager::P_SHOW_ADDED}));
    ASSERT_EQ(Keys(cShowFileManager::P_SHOW_ADDED).size(), 1u);
    EXPECT_EQ(Keys(cShowFileManager::P_SHOW_ADDED)[0].mName, "Evening");
    EXPECT_EQ(ReadFile(UserShow("Evening")), QByteArray("matinee"));
    EXPECT_FALSE(QFile::exists(UserShow("Matinee")));

    // Onto a file that is there but not listed; onto a listed name; to a bad name; a show
    // that does not exist.
    WriteFile(UserShow("Hidden"), "hidden");
    const struct
    {
        const char* mFrom;
        const char* mTo;
        int mResult;
    } cases[] = {{"Night", "Hidden", 2}, {"Night", "Evening", 1}, {"Night", "../x", 2}, {"Gone", "Other", 3}};
    for (const auto& testCase : cases)
    {
        mClient->mReceived.clear();
        cVQNetMessage message;
        sShowKey(testCase.mFrom, USER_SHOWS, 0, "").PutShowKeyInMessage(message, cShowFileManager::Q_RENAME, QString(testCase.mTo));
        Send(message);
        EXPECT_EQ(Answers(cShowFileManager::R_RENAME), std::vector<int>{testCase.mResult}) << testCase.mTo;
        EXPECT_TRUE(mClient->Received(cShowFileManager::P_SHOW_ADDED).empty());
    }
    EXPECT_EQ(ReadFile(UserShow("Hidden")), QByteArray("hidden"));
    EXPECT_EQ(ReadFile(UserShow("Night")), QByteArray("night"));

    // A rename request too short to hold its new name is refused unanswered.
    mClient->mReceived.clear();
    cVQNetMessage shortRename;
    sShowKey("Night", USER_SHOWS, 0, "").PutShowKeyInMessage(shortRename, cShowFileManager::Q_RENAME, false);
    Send(shortRename);
    EXPECT_TRUE(mClient->Received(cShowFileManager::R_RENAME).empty());

    Request(cShowFileManager::Q_DELETE, sShowKey("Night", USER_SHOWS, 0, ""));
    Request(cShowFileManager::Q_DELETE, sShowKey("Night", USER_SHOWS, 0, ""));
    EXPECT_EQ(Answers(cShowFileManager::R_DELETE), (std::vector<int>{0, 2}));
    EXPECT_EQ(Keys(cShowFileManager::P_SHOW_REMOVED).size(), 1u);
    EXPECT_FALSE(QFile::exists(UserShow("Night")));
    EXPECT_EQ(mManager->GetShowsList(USER_SHOWS)->size(), 1);
}

TEST_F(ShowFileManagerTest, ShortKeyRequestsAreRefusedUnanswered)
{
    MakeManager();
    for (UWORD method : {cShowFileManager::Q_ARCHIVE, cShowFileManager::Q_RECALL, cShowFileManager::Q_DELETE,
                         cShowFileManager::Q_COPY})
    {
        cVQNetMessage message(41);
        message.mMethod = method;
        for (int index = 0; index < 41; ++index)
            message.SetDataBufferUBYTE('a', index);
        Send(message);
    }
    cVQNetMessage space(0);
    space.mMethod = cShowFileManager::Q_SPACE;
    Send(space);
    for (UWORD method : {cShowFileManager::R_ARCHIVE, cShowFileManager::R_RECALL, cShowFileManager::R_DELETE,
                         cShowFileManager::R_COPY, cShowFileManager::R_SPACE})
        EXPECT_TRUE(mClient->Received(method).empty()) << method;
    EXPECT_FALSE(mManager->IsStoreActive());
}
