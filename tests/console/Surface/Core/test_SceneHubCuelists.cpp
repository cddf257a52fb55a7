// The scene hub's cue lists: the current list and its file, the role's part of it, the
// choice of order, the named files (names that could leave the scenes folder refused,
// nothing removed before its replacement is written), the memory image, a show restore,
// and the exchange with a paired peer.
#include "SceneHubTestSupport.h"

namespace
{
using Hub = cSceneManagerIntermediate;

std::vector<UBYTE> AllowedInform(std::initializer_list<UWORD> words) { return HubCuelist(words); }

std::vector<UBYTE> Status(UBYTE action, const std::string& name)
{
    std::vector<UBYTE> bytes = {action};
    const std::vector<UBYTE> field = HubName(name);
    bytes.insert(bytes.end(), field.begin(), field.end());
    return bytes;
}

TEST_F(SceneHubTest, ANewCueListIsWrittenPackedAndMarksTheLoadedFileChangedOnce)
{
    MakeHub();
    Send(Hub::SET_CUELIST, HubCuelist({0xFFFF, 5, 0xFFFF, 9}));
    EXPECT_EQ(FileBytes(CuePath("Cuelist.dat")), QByteArray::fromHex("0105000900"));
    ASSERT_EQ(Count(Hub::P_ALLOWED_CUELIST), 1);
    EXPECT_EQ(Last(Hub::P_ALLOWED_CUELIST), AllowedInform({5, 9}));
    EXPECT_EQ(Last(Hub::P_CUE_FILE_STATUS), Status(Hub::CUE_FILE_CHANGED, "Cuelist.dat"));
    ASSERT_EQ(Count(Hub::P_LAST_LOADED_DIRTY), 1);
    EXPECT_EQ(Last(Hub::P_LAST_LOADED_DIRTY), std::vector<UBYTE>{1});
    Send(Hub::SET_CUELIST, HubCuelist({7}));
    EXPECT_EQ(Count(Hub::P_LAST_LOADED_DIRTY), 1);
    // The list read back at the next start is packed.
    MakeHub();
    EXPECT_EQ(mHub->GetCuelist()[0], 7);
    EXPECT_EQ(mHub->GetCuelist()[1], 0xFFFF);
}

TEST_F(SceneHubTest, LoadingAFileSkipsValuesAboveFiveHundredAndStopsAtFiveHundredValues)
{
    WriteFile(CuePath("Old"), QByteArray::fromHex("01030058020700"));
    QByteArray many(1, 1);
    for (int i = 0; i < 600; ++i)
        many.append(static_cast<char>(i % 200)).append('\0');
    WriteFile(CuePath("Many"), many);
    MakeHub();
    Send(Hub::LOAD_CUE_FILE, HubName("Old"));
    EXPECT_EQ(mHub->GetCuelist()[0], 3);
    EXPECT_EQ(mHub->GetCuelist()[1], 7);
    EXPECT_EQ(mHub->GetCuelist()[2], 0xFFFF);
    EXPECT_EQ(FileBytes(CuePath("Cuelist.dat")), QByteArray::fromHex("01030058020700"));
    EXPECT_EQ(Last(Hub::P_LAST_LOADED_NAME), HubName("Old"));
    EXPECT_EQ(Last(Hub::P_LAST_LOADED_DIRTY), std::vector<UBYTE>{0});
    EXPECT_EQ(Last(Hub::P_CUE_FILE_STATUS), Status(Hub::CUE_FILE_LOADED, "Old"));
    Send(Hub::LOAD_CUE_FILE, HubName("Many"));
    EXPECT_EQ(mHub->GetCuelist()[499], 499 % 200);
}

TEST_F(SceneHubTest, TheRoleLimitsTheCueListAndSelectingItPlacesBothIndexes)
{
    MakeHub();
    SetRoleRange(10, 20);
    Send(Hub::SET_CUELIST, HubCuelist({5, 12, 25, 15}));
    EXPECT_EQ(Last(Hub::P_ALLOWED_CUELIST), AllowedInform({12, 15}));
    Send(Hub::SET_CURRENT_AND_GO_INDEX, HubWords({12, 15}));
    Send(Hub::P_CUELIST_SELECTED, {1});
    EXPECT_EQ(Last(Hub::P_INDEXES), HubWords({0, 12, 1, 15}));
    // Back to the plain order: the indexes are the scene numbers again.
    Send(Hub::P_CUELIST_SELECTED, {0});
    EXPECT_EQ(Last(Hub::P_INDEXES), HubWords({12, 12, 15, 15}));
    // An empty allowed list: no index at all.
    Send(Hub::SET_CUELIST, HubCuelist({5, 25}));
    Send(Hub::P_CUELIST_SELECTED, {1});
    EXPECT_EQ(Last(Hub::P_INDEXES), std::vector<UBYTE>(8, 0xFF));
    // Leaving it with no current scene starts the plain order at 0.
    mClient->mReceived.clear();
    Send(Hub::P_CUELIST_SELECTED, {0});
    EXPECT_EQ(Last(Hub::P_INDEXES), HubWords({0, 0, 0, 0}));
    // The same choice again informs nothing.
    Send(Hub::P_CUELIST_SELECTED, {0});
    EXPECT_EQ(Count(Hub::P_INDEXES), 1);
}

TEST_F(SceneHubTest, SavingLoadingAndDeletingNamedFiles)
{
    MakeHub();
    Send(Hub::SET_CUELIST, HubCuelist({5, 9}));
    mClient->mReceived.clear();
    Send(Hub::SAVE_CUE_FILE, HubName("Gig"));
    EXPECT_EQ(FileBytes(CuePath("Gig")).size(), 5);
    EXPECT_EQ(Last(Hub::P_LAST_LOADED_NAME), HubName("Gig"));
    EXPECT_EQ(Last(Hub::P_LAST_LOADED_DIRTY), std::vector<UBYTE>{0});
    EXPECT_EQ(Last(Hub::P_CUE_FILE_ADDED), HubName("Gig"));
    EXPECT_EQ(Last(Hub::P_CUE_FILE_STATUS), Status(Hub::CUE_FILE_ADDED, "Gig"));
    EXPECT_EQ(mHub->GetCueFileNames(), QStringList{"Gig"});

    mClient->mReceived.clear();
    Send(Hub::SAVE_CUE_FILE, HubName("Gig"));
    EXPECT_EQ(Last(Hub::P_CUE_FILE_STATUS), Status(Hub::CUE_FILE_CHANGED, "Gig"));
    EXPECT_EQ(Count(Hub::P_CUE_FILE_ADDED), 0);

    mClient->mReceived.clear();
    Send(Hub::DELETE_CUE_FILE, HubName("Gig"));
    EXPECT_FALSE(QFile::exists(CuePath("Gig")));
    EXPECT_EQ(Last(Hub::P_LAST_LOADED_NAME), HubName(""));
    EXPECT_EQ(Last(Hub::P_CUE_FILE_DELETED), HubName("Gig"));
    EXPECT_EQ(Last(Hub::P_CUE_FILE_STATUS), Status(Hub::CUE_FILE_DELETED, "Gig"));
    EXPECT_TRUE(mHub->GetCueFileNames().isEmpty());

    mClient->mReceived.clear();
    Send(Hub::LOAD_CUE_FILE, HubName("Missing"));
    ASSERT_EQ(mClient->mReceived.size(), 1u);
    EXPECT_EQ(Last(Hub::P_CUE_FILE_STATUS), Status(Hub::CUE_FILE_LOADED, "Missing"));
}

TEST_F(SceneHubTest, TheLastLoadedNameAndItsFlagSurviveARestartUnlessTheImageIsBad)
{
    MakeHub();
    Send(Hub::SAVE_CUE_FILE, HubName("Gig"));
    Send(Hub::SET_CUELIST, HubCuelist({1}));
    MakeHub();
    EXPECT_EQ(mHub->GetLastLoadedCuelistName(), "Gig");
    EXPECT_TRUE(mHub->GetLastLoadedCuelistDirty());
    // A new subscriber asking for the current values gets them.
    cClientObject late("Late Scene Client", 60);
    Post(Subscription(mHub->GetHandle(), late.GetHandle(), Hub::P_LAST_LOADED_NAME, Hub::P_LAST_LOADED_NAME, true));
    Post(Subscription(mHub->GetHandle(), late.GetHandle(), Hub::P_LAST_LOADED_DIRTY, Hub::P_LAST_LOADED_DIRTY, true));
    Post(Subscription(mHub->GetHandle(), late.GetHandle(), Hub::P_ALLOWED_CUELIST, Hub::P_ALLOWED_CUELIST, true));
    Pump();
    ASSERT_EQ(late.Received(Hub::P_LAST_LOADED_NAME).size(), 1u);
    EXPECT_EQ(HubBytes(late.Received(Hub::P_LAST_LOADED_NAME)[0]), HubName("Gig"));
    ASSERT_EQ(late.Received(Hub::P_LAST_LOADED_DIRTY).size(), 1u);
    EXPECT_EQ(HubBytes(late.Received(Hub::P_LAST_LOADED_DIRTY)[0]), std::vector<UBYTE>{1});
    ASSERT_EQ(late.Received(Hub::P_ALLOWED_CUELIST).size(), 1u);
    EXPECT_EQ(HubBytes(late.Received(Hub::P_ALLOWED_CUELIST)[0]), HubCuelist({1}));

    // The start sentinel broken: both go back to their reset values.
    mHub.reset();
    mHubStorage.reset();
    {
        QFile image(mFolder->FilePath("Hub SRAM"));
        ASSERT_TRUE(image.open(QIODevice::ReadWrite));
        image.write(QByteArray(2, '\0'));
    }
    MakeHub();
    EXPECT_EQ(mHub->GetLastLoadedCuelistName(), "");
    EXPECT_FALSE(mHub->GetLastLoadedCuelistDirty());
}

TEST_F(SceneHubTest, ARestoreReadsTheListsAgainAndListsTheFilesIgnoringCase)
{
    MakeHub();
    WriteFile(CuePath("B"), QByteArray::fromHex("010100"));
    WriteFile(CuePath("a"), QByteArray::fromHex("010200"));
    WriteFile(CuePath("Cuelist.dat"), QByteArray::fromHex("01040005000600"));
    mHub->CuelistFilesRestored("a", true);
    Pump();
    EXPECT_EQ(mHub->GetCueFileNames(), (QStringList{"a", "B"}));
    const std::vector<cVQNetMessage> added = Informed(Hub::P_CUE_FILE_ADDED);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(HubBytes(added[0]), HubName("a"));
    EXPECT_EQ(HubBytes(added[1]), HubName("B"));
    EXPECT_EQ(Count(Hub::P_CUE_FILE_LIST_START), 1);
    EXPECT_EQ(Last(Hub::P_ALLOWED_CUELIST), AllowedInform({4, 5, 6}));
    EXPECT_EQ(Last(Hub::P_LAST_LOADED_NAME), HubName("a"));
    EXPECT_EQ(Last(Hub::P_LAST_LOADED_DIRTY), std::vector<UBYTE>{1});
    // "Cuelist.dat" and each file are reported changed.
    EXPECT_EQ(Count(Hub::P_CUE_FILE_STATUS), 3);
    // A restored name that could name another file is not taken.
    mHub->CuelistFilesRestored("../up", false);
    EXPECT_EQ(mHub->GetLastLoadedCuelistName(), "");
}

// ---------------------------------------------------------------------------------------
// Names and failed steps

TEST_F(SceneHubTest, NamesThatCouldLeaveTheScenesFolderCreateNothing)
{
    MakeHub();
    Send(Hub::SET_CUELIST, HubCuelist({5}));
    const QStringList before = QDir(cFileLocations::ScenesDirectory()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    mClient->mReceived.clear();
    for (const char* name : {"../x", "a/b", ".h", "Cuelist.dat", "a\\b", "tab\there", ""})
        Send(Hub::SAVE_CUE_FILE, HubName(name));
    Send(Hub::SAVE_CUE_FILE, {});
    EXPECT_EQ(QDir(cFileLocations::ScenesDirectory()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    EXPECT_FALSE(QFile::exists(cFileLocations::ScenesDirectory() + "../x.cue"));
    EXPECT_TRUE(mClient->mReceived.empty());
    EXPECT_EQ(mTrace.Count("cue list name refused"), 7);

    WriteFile(cFileLocations::ScenesDirectory() + "../Outside.cue", "x");
    Send(Hub::DELETE_CUE_FILE, HubName("../Outside"));
    EXPECT_TRUE(QFile::exists(cFileLocations::ScenesDirectory() + "../Outside.cue"));
    EXPECT_TRUE(mClient->mReceived.empty());
}

TEST_F(SceneHubTest, ALongNameIsCutOnACharacterBoundaryForTheFileAndEveryInform)
{
    MakeHub();
    // 19 ASCII bytes and a two-byte character: the character does not fit.
    const std::string name = std::string(19, 'n') + "\xC3\xA9" + "tail";
    std::vector<UBYTE> payload(name.begin(), name.end());
    payload.push_back(0);
    Send(Hub::SAVE_CUE_FILE, payload);
    EXPECT_TRUE(QFile::exists(CuePath(QString(19, 'n'))));
    EXPECT_EQ(Last(Hub::P_CUE_FILE_ADDED), HubName(std::string(19, 'n')));
    EXPECT_EQ(Last(Hub::P_LAST_LOADED_NAME), HubName(std::string(19, 'n')));
    // A name without its NUL is read within the payload only.
    Send(Hub::SAVE_CUE_FILE, {'Z'});
    EXPECT_TRUE(QFile::exists(CuePath("Z")));
}

TEST_F(SceneHubTest, AFileThatCannotBeReadChangesNothing)
{
    MakeHub();
    Send(Hub::SET_CUELIST, HubCuelist({5}));
    const QByteArray current = FileBytes(CuePath("Cuelist.dat"));
    ASSERT_TRUE(QDir().mkpath(CuePath("Bad")));
    mClient->mReceived.clear();
    Send(Hub::LOAD_CUE_FILE, HubName("Bad"));
    EXPECT_EQ(FileBytes(CuePath("Cuelist.dat")), current);
    EXPECT_EQ(mHub->GetCuelist()[0], 5);
    EXPECT_TRUE(mClient->mReceived.empty());
    EXPECT_GE(mTrace.Count("Could not open file"), 1);
    // Saving over a folder writes nothing and lists nothing; deleting it keeps it.
    Send(Hub::SAVE_CUE_FILE, HubName("Bad"));
    Send(Hub::DELETE_CUE_FILE, HubName("Bad"));
    EXPECT_TRUE(QFileInfo(CuePath("Bad")).isDir());
    EXPECT_EQ(Count(Hub::P_CUE_FILE_ADDED) + Count(Hub::P_CUE_FILE_DELETED) + Count(Hub::P_LAST_LOADED_NAME), 0);
    EXPECT_GE(mTrace.Count("Unable to delete file"), 1);
}

TEST_F(SceneHubTest, SavingNeedsNoCurrentListFile)
{
    MakeHub();
    Send(Hub::SET_CUELIST, HubCuelist({8}));
    ASSERT_TRUE(QFile::remove(CuePath("Cuelist.dat")));
    Send(Hub::SAVE_CUE_FILE, HubName("Show"));
    EXPECT_EQ(FileBytes(CuePath("Show")), QByteArray::fromHex("010800"));
}

// ---------------------------------------------------------------------------------------
// Peer

class SceneHubPeerTest : public SceneHubTest
{
protected:
    void SetUp() override
    {
        SceneHubTest::SetUp();
        mPeer = std::make_unique<cClientObject>("Peer Scene Manager Intermediate", 41);
    }
    void TearDown() override
    {
        mPeer.reset();
        SceneHubTest::TearDown();
    }
    void PeerReply(UWORD method, const std::vector<UBYTE>& payload = {})
    {
        cVQNetMessage reply = Message(mHub->GetHandle(), mPeer->GetHandle(), method, static_cast<UWORD>(payload.size()));
        if (!payload.empty())
            std::memcpy(reply.GetDataBuffer(), payload.data(), payload.size());
        Post(reply);
        Pump();
    }
    std::vector<std::string> UploadNames() const
    {
        std::vector<std::string> names;
        for (const cVQNetMessage& upload : mPeer->Received(Hub::UPLOAD_CUE_FILE))
            names.push_back(upload.GetDataBufferString(0));
        return names;
    }

    std::unique_ptr<cClientObject> mPeer;
};

TEST_F(SceneHubPeerTest, PushingSendsTheCurrentListThenEachFileUntilTheFirstRefusal)
{
    WriteFile(CuePath("One"), QByteArray::fromHex("010100"));
    WriteFile(CuePath("Two"), QByteArray::fromHex("010200"));
    MakeHub();
    mHub->SetRemoteSceneManagerIntermediate("Peer Scene Manager Intermediate", true);
    Pump();
    ASSERT_TRUE(mHub->IsPaired());
    EXPECT_EQ(UploadNames(), std::vector<std::string>{"Cuelist.dat"});
    ASSERT_EQ(mPeer->Received(Hub::UPLOAD_CUE_FILE)[0].GetLength(), 1021);
    PeerReply(M_REPLY_OK);
    EXPECT_EQ(UploadNames(), (std::vector<std::string>{"Cuelist.dat", "One"}));
    EXPECT_EQ(HubBytes(mPeer->Received(Hub::UPLOAD_CUE_FILE)[1]).at(21 + 1), 1);
    // A reply from anyone else does not count.
    cClientObject other("Other Object", 4);
    cVQNetMessage stray = Message(mHub->GetHandle(), other.GetHandle(), M_REPLY_OK);
    Post(stray);
    Pump();
    EXPECT_EQ(UploadNames().size(), 2u);
    PeerReply(M_REPLY_FAIL);
    EXPECT_EQ(mHub->GetSyncQueueLength(), 0u);
    EXPECT_FALSE(mHub->IsSyncInProgress());
    EXPECT_EQ(mTrace.Count("Sync of Cue List One Failed"), 1);
    EXPECT_EQ(UploadNames().size(), 2u);
}

TEST_F(SceneHubPeerTest, ThePeerSideAnswersFetchesAndUploads)
{
    WriteFile(CuePath("Listed"), QByteArray::fromHex("010300"));
    MakeHub();
    cClientObject asker("Asking Hub", 41);
    auto ask = [&](UWORD method, const std::vector<UBYTE>& payload) {
        asker.mReceived.clear();
        cVQNetMessage request = Message(mHub->GetHandle(), asker.GetHandle(), method, static_cast<UWORD>(payload.size()));
        std::memcpy(request.GetDataBuffer(), payload.data(), payload.size());
        Post(request);
        Pump();
    };
    ask(Hub::DOWNLOAD_CUE_FILE, HubName("Unlisted"));
    EXPECT_EQ(asker.Received(M_REPLY_FAIL).size(), 1u);
    ask(Hub::DOWNLOAD_CUE_FILE, HubName("Listed"));
    ASSERT_EQ(asker.Received(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(HubBytes(asker.Received(M_REPLY_OK)[0]), HubCuelist({3}));

    std::vector<UBYTE> upload = HubName("../evil");
    const std::vector<UBYTE> words = HubCuelist({4});
    upload.insert(upload.end(), words.begin(), words.end());
    ask(Hub::UPLOAD_CUE_FILE, upload);
    EXPECT_EQ(asker.Received(M_REPLY_FAIL).size(), 1u);
    EXPECT_FALSE(QFile::exists(cFileLocations::ScenesDirectory() + "../evil.cue"));

    upload = HubName("Sent");
    upload.insert(upload.end(), words.begin(), words.end());
    ask(Hub::UPLOAD_CUE_FILE, upload);
    EXPECT_EQ(asker.Received(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(FileBytes(CuePath("Sent")), QByteArray::fromHex("010400"));
    // The sent file becomes this hub's current list.
    EXPECT_EQ(mHub->GetCuelist()[0], 4);
    EXPECT_EQ(mHub->GetLastLoadedCuelistName(), "Sent");
}

TEST_F(SceneHubPeerTest, FetchingOnPairingAndTheEndOfThePeersConnection)
{
    MakeHub();
    mHub->SetRemoteSceneManagerIntermediate("Peer Scene Manager Intermediate", false);
    Pump();
    ASSERT_EQ(mPeer->Received(Hub::DOWNLOAD_CUE_FILE).size(), 1u);
    EXPECT_EQ(mPeer->Received(Hub::SEND_CUE_FILE_LIST).size(), 1u);
    // A short answer is refused; the entry stays for the next start.
    PeerReply(M_REPLY_OK, std::vector<UBYTE>(999, 0));
    EXPECT_FALSE(mHub->IsSyncInProgress());
    EXPECT_EQ(mHub->GetSyncQueueLength(), 1u);
    // The peer's connection ends: unpaired, its late answers ignored, nothing more sent.
    mHub->ConnectionTerminated(LOCAL_CONNECTION_ID, true);
    EXPECT_FALSE(mHub->IsPaired());
    PeerReply(M_REPLY_OK, HubCuelist({9}));
    EXPECT_EQ(mHub->GetCuelist()[0], 0xFFFF);
    // The peer here shares the local connection, whose end drops the local subscribers too.
    Post(Subscription(mHub->GetHandle(), mClient->GetHandle(), Hub::P_CUE_FILE_STATUS, Hub::P_CUE_FILE_STATUS));
    Pump();
    Send(Hub::SAVE_CUE_FILE, HubName("Local"));
    EXPECT_EQ(mPeer->Received(Hub::UPLOAD_CUE_FILE).size(), 0u);
    EXPECT_EQ(Last(Hub::P_CUE_FILE_STATUS), Status(Hub::CUE_FILE_ADDED, "Local"));
}

TEST_F(SceneHubPeerTest, APeersFileEventsAreRepeatedWithoutAnEcho)
{
    WriteFile(CuePath("Gone"), QByteArray::fromHex("010100"));
    WriteFile(CuePath("Next"), QByteArray::fromHex("010200"));
    MakeHub();
    mClient->mReceived.clear();
    PeerReply(Hub::P_CUE_FILE_STATUS, Status(Hub::CUE_FILE_DELETED, "Gone"));
    EXPECT_FALSE(QFile::exists(CuePath("Gone")));
    EXPECT_EQ(Last(Hub::P_CUE_FILE_DELETED), HubName("Gone"));
    PeerReply(Hub::P_CUE_FILE_STATUS, Status(Hub::CUE_FILE_LOADED, "Next"));
    EXPECT_EQ(mHub->GetCuelist()[0], 2);
    EXPECT_EQ(Count(Hub::P_CUE_FILE_STATUS), 0);
    PeerReply(Hub::P_CUE_FILE_STATUS, Status(Hub::CUE_FILE_DELETED, "../Next"));
    PeerReply(Hub::P_CUE_FILE_STATUS, {9, 'x', 0});
    EXPECT_EQ(mTrace.Count("Unhandled  eCueFileAction 9"), 1);
    EXPECT_TRUE(QFile::exists(CuePath("Next")));
}
} // namespace
