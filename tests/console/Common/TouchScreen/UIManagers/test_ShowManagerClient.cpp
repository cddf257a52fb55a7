// The show manager client against a recording stand-in of a "Show File Manager": its links,
// the list request once the manager is both found and ready, the queued and direct requests
// and what it makes of the manager's informs. Messages and ticks are handed to it on this
// thread, as the message thread would; one case runs them on a thread of their own.
#include "ShowClientTestSupport.h"
#include "TestWait.h"
#include "cShowManagerClient.h"
#include "cSystemBuilder.h"

#include <QSignalSpy>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <thread>

namespace
{
using nShowManager::eShowRecallRequestResult;

const char* const CLIENT_NAME = "Show Manager Client";

sShowKey Key(const char* name, eShowLocation location = USER_SHOWS, UWORD size = 10)
{
    return sShowKey(QString::fromUtf8(name), location, size, QStringLiteral("01.02.27  09:05:07PM"));
}

class ShowManagerClientTest : public ClientTest<cShowManagerClient>
{
protected:

    // The client of this process's manager; `withServer`: the stand-in exists before it.
    void MakeClient(bool withServer = true, bool local = true)
    {
        if (withServer)
            MakeServer(cShowManagerClient::SERVER_NAME, cShowManagerClient::NUMBER_OF_PARAMETERS);
        cSyscallPollLocker lock;
        mClient = std::make_unique<cShowManagerClient>(CLIENT_NAME, local, nullptr);
    }
    // Found and ready, with the list request it sends then taken away.
    void MakeSyncedClient()
    {
        MakeClient();
        Pump();
        Receive(Inform(cShowManagerClient::P_SERVER_READY));
        Pump();
        ASSERT_EQ(mServer->Received(cShowManagerClient::M_REQUEST_SHOW_LIST).size(), 1u);
        mServer->mReceived.clear();
    }
    void Tick()
    {
        {
            cSyscallPollLocker lock;
            mClient->ActionTick();
        }
        Pump();
    }
    QStringList Names(eShowLocation location) const
    {
        QStringList names;
        for (const sShowKey& key : mClient->GetShowsList(location))
            names << key.mName;
        return names;
    }
};

class ShowManagerClientLinkTest : public ShowManagerClientTest
{
protected:
    bool WithSystemBuilder() const override { return true; }
};
} // namespace

TEST_F(ShowManagerClientLinkTest, TenLinksFromTheManagerTheLastThreeSynchronised)
{
    MakeClient(false);
    const std::vector<sParameterLinkingCommand> links = gSystemBuilder->GetPendingLinks();
    const UWORD expected[] = {4096, 4097, 4098, 4099, 4100, 4103, 4104, 4108, 4110, 4109};
    ASSERT_EQ(links.size(), 10u);
    for (size_t index = 0; index < links.size(); ++index)
    {
        SCOPED_TRACE(index);
        EXPECT_STREQ(links[index].mSourcePath, "Show File Manager");
        EXPECT_STREQ(links[index].mDestinationPath, CLIENT_NAME);
        EXPECT_EQ(links[index].mSourceParam, expected[index]);
        EXPECT_EQ(links[index].mDestParam, expected[index]);
        EXPECT_EQ(links[index].mSync, index >= 7 ? 1 : 0);
        EXPECT_EQ(links[index].mBidirect, 0);
        EXPECT_EQ(links[index].mDataGram, 0);
    }
}

TEST_F(ShowManagerClientLinkTest, TheSurfaceUnitsManagerIsNamedBehindItsPrefix)
{
    ConnectSurface("Desk");
    MakeClient(false, false);
    EXPECT_EQ(mClient->GetServerName(), "Desk/Show File Manager");
    const std::vector<sParameterLinkingCommand> links = gSystemBuilder->GetPendingLinks();
    ASSERT_FALSE(links.empty());
    EXPECT_STREQ(links.front().mSourcePath, "Desk/Show File Manager");
}

TEST_F(ShowManagerClientTest, TheListRequestGoesOnceWhenFoundAndReadyInEitherOrder)
{
    // Ready first: the inform comes before the seek has answered.
    MakeClient();
    Receive(Inform(cShowManagerClient::P_SERVER_READY));
    Pump();
    EXPECT_TRUE(mClient->IsServerFound());
    Pump();
    EXPECT_EQ(mServer->Received(cShowManagerClient::M_REQUEST_SHOW_LIST).size(), 1u);

    // Found first.
    {
        cSyscallPollLocker lock;
        mClient.reset();
    }
    mServer.reset();
    MakeClient();
    Pump();
    EXPECT_TRUE(mServer->Received(cShowManagerClient::M_REQUEST_SHOW_LIST).empty());
    Receive(Inform(cShowManagerClient::P_SERVER_READY));
    Pump();
    const std::vector<cVQNetMessage> requests = mServer->Received(cShowManagerClient::M_REQUEST_SHOW_LIST);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].GetLength(), 0);
    EXPECT_EQ(requests[0].mSource, mClient->GetHandle());

    // Every later ready inform asks again.
    Receive(Inform(cShowManagerClient::P_SERVER_READY));
    Pump();
    EXPECT_EQ(mServer->Received(cShowManagerClient::M_REQUEST_SHOW_LIST).size(), 2u);
}

TEST_F(ShowManagerClientTest, AManagerNotFoundIsSoughtAgainAndNothingGoesToTheUnsetAddress)
{
    MakeClient(false);
    Pump();
    EXPECT_FALSE(mClient->IsServerFound());
    Receive(Inform(cShowManagerClient::P_SERVER_READY));
    mClient->DeleteShow(Key("Gig"));
    mClient->SendDiskSpaceQuery(USER_SHOWS);
    mClient->UploadShow(Key("Gig"));
    EXPECT_EQ(mTrace.Count("not found yet"), 2) << "direct requests are dropped with a log";

    MakeServer(cShowManagerClient::SERVER_NAME, cShowManagerClient::NUMBER_OF_PARAMETERS);
    for (int tick = 1; tick < cShowManagerClient::SEEK_RETRY_TICKS; ++tick)
        Tick();
    EXPECT_FALSE(mClient->IsServerFound());
    EXPECT_TRUE(mServer->mReceived.empty());
    // The seek repeats; the answer brings the list request (the manager was ready).
    Tick();
    Pump();
    EXPECT_TRUE(mClient->IsServerFound());
    EXPECT_EQ(ReceivedMethods(), (std::vector<UWORD>{cShowManagerClient::M_REQUEST_SHOW_LIST}));
    // The queued delete goes out in the tick after it.
    Tick();
    EXPECT_EQ(ReceivedMethods(),
              (std::vector<UWORD>{cShowManagerClient::M_REQUEST_SHOW_LIST, cShowManagerClient::M_DELETE_SHOW}));
    for (const cVQNetMessage& message : mServer->mReceived)
    {
        EXPECT_EQ(message.mConnectionId, LOCAL_CONNECTION_ID);
        EXPECT_EQ(message.mDestination, mServer->GetHandle());
    }
}

TEST_F(ShowManagerClientTest, QueuedRequestsGoOutInOrderInTheNextTickOneMessageEach)
{
    MakeSyncedClient();
    mClient->DeleteShow(Key("Gig"));
    mClient->CopyShow(Key("Other", USB_SHOWS));
    Pump();
    EXPECT_TRUE(mServer->mReceived.empty()) << "nothing before the tick";
    Tick();
    const std::vector<cVQNetMessage> sent = mServer->mReceived;
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].mMethod, cShowManagerClient::M_DELETE_SHOW);
    EXPECT_EQ(sent[1].mMethod, cShowManagerClient::M_COPY_SHOW);
    for (const cVQNetMessage& message : sent)
    {
        EXPECT_EQ(message.GetLength(), 42);
        EXPECT_EQ(message.GetDataBufferUBYTE(41), 0);
        EXPECT_EQ(message.mSource, mClient->GetHandle());
    }
    EXPECT_EQ(sShowKey::GetShowKeyFromMessage(sent[0]), Key("Gig"));
    EXPECT_EQ(sShowKey::GetShowKeyFromMessage(sent[1]), Key("Other", USB_SHOWS));
    // Nothing is sent twice.
    Tick();
    EXPECT_EQ(mServer->mReceived.size(), 2u);
}

TEST_F(ShowManagerClientTest, EachQueuedTaskHasItsOwnForm)
{
    MakeSyncedClient();
    mClient->CreateShow(Key("New"));
    mClient->RenameShow(Key("Gig"), QStringLiteral("Renamed"));
    mClient->RecallShow(Key("Gig"), true);
    mClient->RecallShow(Key("Gig"), false);
    Tick();
    const std::vector<cVQNetMessage>& sent = mServer->mReceived;
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].mMethod, cShowManagerClient::M_ARCHIVE_SHOW);
    EXPECT_EQ(sent[0].GetLength(), 42);
    EXPECT_EQ(sent[1].mMethod, cShowManagerClient::M_RENAME_SHOW);
    EXPECT_EQ(sent[1].GetLength(), 59);
    EXPECT_EQ(sShowKey::GetNewNameFromMessage(sent[1]), QStringLiteral("Renamed"));
    EXPECT_EQ(sent[2].mMethod, cShowManagerClient::M_RECALL_SHOW);
    EXPECT_TRUE(sShowKey::GetLegacyBoolFromMessage(sent[2]));
    EXPECT_EQ(sent[3].GetDataBufferUBYTE(41), 0);
    EXPECT_EQ(mTrace.Count("Recall show request: User: Show:\"Gig\""), 2);
}

TEST_F(ShowManagerClientTest, DirectRequestsCarryTheSurfacePrefix)
{
    ConnectSurface("Desk");
    MakeClient(true, true);
    Pump();
    ASSERT_TRUE(mClient->IsServerFound());
    mClient->UploadShow(Key("Gig"));
    mClient->DownloadShow(Key("Gig"));
    mClient->RecallShowOnRemoteUnit(Key("Gig"), true);
    mClient->StoreShowOnRemoteUnit(Key("Gig"));
    mClient->SendDiskSpaceQuery(USB_SHOWS);
    Pump();
    const UWORD methods[] = {270, 271, 272, 273};
    for (size_t index = 0; index < 4; ++index)
    {
        SCOPED_TRACE(methods[index]);
        const std::vector<cVQNetMessage> sent = mServer->Received(methods[index]);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].GetLength(), 48);
        EXPECT_EQ(Payload(sent[0]).mid(42), QByteArray("Desk/", 6));
        EXPECT_EQ(sent[0].GetDataBufferUBYTE(41), methods[index] == 272 ? 1 : 0);
        EXPECT_EQ(sShowKey::GetShowKeyFromMessage(sent[0]), Key("Gig"));
    }
    const std::vector<cVQNetMessage> query = mServer->Received(cShowManagerClient::M_QUERY_SHOW_SPACE);
    ASSERT_EQ(query.size(), 1u);
    EXPECT_EQ(Payload(query[0]), QByteArray(1, USB_SHOWS));
}

TEST_F(ShowManagerClientTest, AddedShowsTakeTheirSortedPlaceOnceEach)
{
    MakeSyncedClient();
    QSignalSpy changed(mClient.get(), &cShowManagerClient::ShowsChanged);
    for (const char* name : {"Gig", "banana", "apple", "Zebra", "Cherry"})
        Receive(KeyInform(cShowManagerClient::P_SHOW_ADDED, Key(name)));
    EXPECT_EQ(Names(USER_SHOWS), (QStringList{"apple", "banana", "Cherry", "Gig", "Zebra"}));
    EXPECT_EQ(changed.count(), 5);

    // The same name and location again: nothing, whatever its size.
    Receive(KeyInform(cShowManagerClient::P_SHOW_ADDED, Key("Gig", USER_SHOWS, 20)));
    EXPECT_EQ(changed.count(), 5);
    EXPECT_EQ(Names(USER_SHOWS).size(), 5);
    // Another case is another show, next to the first.
    Receive(KeyInform(cShowManagerClient::P_SHOW_ADDED, Key("gig")));
    EXPECT_EQ(changed.count(), 6);
    EXPECT_EQ(changed.last().at(0).value<eShowLocation>(), USER_SHOWS);
    const QStringList names = Names(USER_SHOWS);
    ASSERT_EQ(names.size(), 6);
    EXPECT_EQ(QStringList(names.mid(3, 2)).join(',').toLower(), QStringLiteral("gig,gig"));
    // A second "gig" is found among the names equal but for case.
    Receive(KeyInform(cShowManagerClient::P_SHOW_ADDED, Key("gig")));
    Receive(KeyInform(cShowManagerClient::P_SHOW_ADDED, Key("GIG")));
    EXPECT_EQ(Names(USER_SHOWS).size(), 7);

    // Each location keeps its own list; a location without one is ignored.
    Receive(KeyInform(cShowManagerClient::P_SHOW_ADDED, Key("Gig", INTERNAL_SHOWS)));
    Receive(KeyInform(cShowManagerClient::P_SHOW_ADDED, Key("Gig", INVALID_SHOW_LOCATION)));
    Receive(KeyInform(cShowManagerClient::P_SHOW_ADDED, Key("Gig", static_cast<eShowLocation>(7))));
    EXPECT_EQ(Names(INTERNAL_SHOWS), QStringList{"Gig"});
    EXPECT_TRUE(mClient->GetShowsList(INVALID_SHOW_LOCATION).isEmpty());
    EXPECT_TRUE(mClient->DoesShowExist(Key("Gig", INTERNAL_SHOWS)));
    EXPECT_FALSE(mClient->DoesShowExist(Key("Gig", FACTORY_SHOWS)));
    EXPECT_EQ(changed.count(), 8);
}

TEST_F(ShowManagerClientTest, RemovedAndClearedListsAnnounceThemselves)
{
    MakeSyncedClient();
    for (const char* name : {"One", "Two", "Three"})
        Receive(KeyInform(cShowManagerClient::P_SHOW_ADDED, Key(name)));
    Receive(KeyInform(cShowManagerClient::P_SHOW_ADDED, Key("Stick", USB_SHOWS)));
    QSignalSpy changed(mClient.get(), &cShowManagerClient::ShowsChanged);

    Receive(KeyInform(cShowManagerClient::P_SHOW_REMOVED, Key("Two", USER_SHOWS, 99)));
    EXPECT_EQ(Names(USER_SHOWS), (QStringList{"One", "Three"}));
    // A show that is not there still announces its list.
    Receive(KeyInform(cShowManagerClient::P_SHOW_REMOVED, Key("Missing")));
    EXPECT_EQ(changed.count(), 2);
    Receive(KeyInform(cShowManagerClient::P_SHOW_REMOVED, Key("One", INVALID_SHOW_LOCATION)));
    EXPECT_EQ(changed.count(), 2);

    // GetShows appends without clearing.
    QList<sShowKey> shows{Key("Already")};
    mClient->GetShows(shows, USER_SHOWS);
    ASSERT_EQ(shows.size(), 3);
    EXPECT_EQ(shows[1].mName, QStringLiteral("One"));

    Receive(Inform(cShowManagerClient::P_CLEAR_SHOWS, {USER_SHOWS}));
    EXPECT_TRUE(mClient->GetShowsList(USER_SHOWS).isEmpty());
    EXPECT_EQ(Names(USB_SHOWS), QStringList{"Stick"});
    Receive(Inform(cShowManagerClient::P_CLEAR_SHOWS, {INVALID_SHOW_LOCATION}));
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(changed.last().at(0).value<eShowLocation>(), USER_SHOWS);
}

TEST_F(ShowManagerClientTest, TheListIsACopyTheCallerOwns)
{
    MakeSyncedClient();
    Receive(KeyInform(cShowManagerClient::P_SHOW_ADDED, Key("Gig")));
    QList<sShowKey> copy = mClient->GetShowsList(USER_SHOWS);
    Receive(Inform(cShowManagerClient::P_CLEAR_SHOWS, {USER_SHOWS}));
    ASSERT_EQ(copy.size(), 1);
    EXPECT_EQ(copy[0].mName, QStringLiteral("Gig"));
}

TEST_F(ShowManagerClientTest, RepliesBecomeTheirSignals)
{
    MakeSyncedClient();
    QSignalSpy archive(mClient.get(), &cShowManagerClient::ShowArchiveResultRecieved);
    QSignalSpy recall(mClient.get(), &cShowManagerClient::ShowRecallResultRecieved);
    QSignalSpy remove(mClient.get(), &cShowManagerClient::ShowDeleteResultRecieved);
    QSignalSpy rename(mClient.get(), &cShowManagerClient::ShowRenameResultRecieved);
    QSignalSpy copy(mClient.get(), &cShowManagerClient::ShowCopyResultRecieved);
    QSignalSpy space(mClient.get(), &cShowManagerClient::QueryShowSpaceResponseReceived);
    QSignalSpy archived(mClient.get(), &cShowManagerClient::ShowArchived);
    Receive(Inform(263, {1}));
    Receive(Inform(265, {6}));
    Receive(Inform(266, {2}));
    Receive(Inform(267, {3}));
    Receive(Inform(268, {4}));
    Receive(Inform(269, {1}));
    Receive(Inform(cShowManagerClient::P_SHOW_ARCHIVED, {1}));
    ASSERT_EQ(archive.count(), 1);
    EXPECT_EQ(archive[0][0].value<nShowManager::eShowArchiveRequestResult>(), nShowManager::ARCHIVE_NAME_NOT_UNIQUE);
    EXPECT_EQ(recall[0][0].value<eShowRecallRequestResult>(), nShowManager::RECALL_SHOW_ALREADY_PENDING);
    EXPECT_EQ(remove[0][0].value<nShowManager::eShowDeleteResult>(), nShowManager::DELETE_SHOW_NOT_FOUND);
    EXPECT_EQ(rename[0][0].value<nShowManager::eShowReNameResult>(), nShowManager::RENAME_SHOW_NOT_FOUND);
    EXPECT_EQ(copy[0][0].value<nShowManager::eShowCopyResult>(), nShowManager::COPY_SPACE_INSUFFICIENT);
    EXPECT_TRUE(space[0][0].toBool());
    EXPECT_EQ(archived[0][0].value<nShowManager::eShowArchiveCompleteResult>(),
              nShowManager::ARCHIVE_COMPLETE_ERROR_RESULT);

    // Empty replies are refused, logged.
    for (UWORD method : {263, 265, 266, 267, 268, 269, 4099, 4100, 4103, 4104, 4110, 4096})
        Receive(Inform(method));
    EXPECT_EQ(archive.count() + recall.count() + remove.count() + rename.count() + copy.count() + space.count()
                  + archived.count(),
              7);
    EXPECT_EQ(mTrace.Count("too short"), 12);
}

TEST_F(ShowManagerClientTest, ARecallDoneNamesTheShowThenItsResult)
{
    MakeSyncedClient();
    std::vector<QString> order;
    QObject::connect(mClient.get(), &cShowManagerClient::ShowRecalled,
                     [&](const QString& name) { order.push_back(QStringLiteral("recalled ") + name); });
    QObject::connect(mClient.get(), &cShowManagerClient::ShowRecallComplete,
                     [&](nShowManager::eShowRecallCompleteResult result) {
                         order.push_back(QStringLiteral("complete %1").arg(result));
                     });
    cVQNetMessage message(18);
    message.mMethod = cShowManagerClient::P_SHOW_RECALLED;
    message.SetDataBufferUBYTE(0, 0);
    message.SetDataBufferString("Sunday Service", 1);
    Receive(message);
    EXPECT_EQ(order, (std::vector<QString>{"recalled Sunday Service", "complete 0"}));
    EXPECT_EQ(mClient->GetLastRecalledShowName(), QStringLiteral("Sunday Service"));

    // A name without its NUL is read up to the payload's end.
    Receive(Inform(cShowManagerClient::P_SHOW_RECALLED, {1, 'A', 'b'}));
    EXPECT_EQ(mClient->GetLastRecalledShowName(), QStringLiteral("Ab"));
    // Names are UTF-8, whatever the locale.
    Receive(Inform(cShowManagerClient::P_SHOW_RECALLED, {0, 0xC3, 0x89, 't', 0xC3, 0xA9, 0}));
    EXPECT_EQ(mClient->GetLastRecalledShowName(), QString::fromUtf8("\xC3\x89t\xC3\xA9"));
}

TEST_F(ShowManagerClientTest, TheGuiThreadReadsTheListsWhileTheyChange)
{
    MakeSyncedClient();
    const int shows = 300;
    std::thread messages([&] {
        for (int index = 0; index < shows; ++index)
        {
            Receive(KeyInform(cShowManagerClient::P_SHOW_ADDED, Key(qPrintable(QString::number(index)))));
            if (index % 3 == 0)
                Receive(KeyInform(cShowManagerClient::P_SHOW_REMOVED, Key(qPrintable(QString::number(index)))));
        }
    });
    int reads = 0;
    bool sorted = true;
    while (mClient->GetShowsList(USER_SHOWS).size() < shows * 2 / 3 && reads < 1000000)
    {
        const QList<sShowKey> copy = mClient->GetShowsList(USER_SHOWS);
        sorted = sorted && std::is_sorted(copy.begin(), copy.end(), &sShowKey::CaseInsensitiveShowCompare);
        mClient->DoesShowExist(Key("150"));
        QList<sShowKey> appended;
        mClient->GetShows(appended, USER_SHOWS);
        ++reads;
    }
    messages.join();
    EXPECT_TRUE(sorted);
    EXPECT_EQ(mClient->GetShowsList(USER_SHOWS).size(), shows * 2 / 3);
    EXPECT_FALSE(mClient->DoesShowExist(Key("150")));
    EXPECT_TRUE(mClient->DoesShowExist(Key("151")));
}

TEST_F(ShowManagerClientTest, AnArrivedShowReportsARecallResultOrAnUpload)
{
    MakeSyncedClient();
    QSignalSpy recall(mClient.get(), &cShowManagerClient::ShowRecallResultRecieved);
    QSignalSpy upload(mClient.get(), &cShowManagerClient::showUploadComplete);
    Receive(Inform(cShowManagerClient::P_SHOW_RECEIVED, {0x01, 0x04}));
    ASSERT_EQ(recall.count(), 1);
    EXPECT_EQ(recall[0][0].value<eShowRecallRequestResult>(), nShowManager::RECALL_SHOW_NOT_FOUND);
    EXPECT_EQ(upload.count(), 0);

    Receive(Inform(cShowManagerClient::P_SHOW_RECEIVED, {0x00}));
    EXPECT_EQ(upload.count(), 1);
    // A recall result without its byte is refused.
    Receive(Inform(cShowManagerClient::P_SHOW_RECEIVED, {0x01}));
    EXPECT_EQ(recall.count(), 1);
    EXPECT_EQ(upload.count(), 1);
    // Disk usage is ignored.
    Receive(Inform(cShowManagerClient::P_DISK_USAGE, {0, 0, 0, 1, 0, 0, 0, 2}));
}

TEST_F(ShowManagerClientTest, AShortKeyIsTheDefaultKeyAndChangesNoList)
{
    MakeSyncedClient();
    QSignalSpy changed(mClient.get(), &cShowManagerClient::ShowsChanged);
    cVQNetMessage message = KeyInform(cShowManagerClient::P_SHOW_ADDED, Key("Gig"));
    message.SetLength(30);
    Receive(message);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(mClient->GetShowsList(USER_SHOWS).isEmpty());
}

TEST_F(ShowManagerClientTest, ProgressReachesQmlOnTheGuiThreadOnly)
{
    MakeSyncedClient();
    std::atomic<int> notifications{0};
    std::atomic<bool> offGuiThread{false};
    QThread* gui = QThread::currentThread();
    auto record = [&](UBYTE) {
        if (QThread::currentThread() != gui)
            offGuiThread = true;
        ++notifications;
    };
    QObject::connect(mClient.get(), &cShowManagerClient::ArchiveProgressUpdated, record);
    QObject::connect(mClient.get(), &cShowManagerClient::RestoreProgressUpdated, record);

    std::thread messages([&] {
        Receive(Inform(cShowManagerClient::P_ARCHIVE_PROGRESS, {128}));
        Receive(Inform(cShowManagerClient::P_RESTORE_PROGRESS, {255}));
    });
    messages.join();
    // The copies QML reads change only when the GUI thread takes the queued calls.
    EXPECT_EQ(mClient->property("archiveProgress").toInt(), 0);
    EXPECT_EQ(notifications, 0);
    ASSERT_TRUE(WaitUntil([&] { return notifications == 2; }));
    EXPECT_FALSE(offGuiThread);
    EXPECT_EQ(mClient->property("archiveProgress").toInt(), 128);
    EXPECT_EQ(mClient->property("restoreProgress").toInt(), 255);

    // A write through the property stores the value and announces nothing.
    mClient->setProperty("archiveProgress", 7);
    EXPECT_EQ(mClient->GetArchiveProgress(), 7);
    EXPECT_EQ(notifications, 2);
}

TEST_F(ShowManagerClientTest, AManagerBehindAnEndedLinkIsSoughtAgain)
{
    MakeClient(false);
    Pump();
    {
        cSyscallPollLocker lock;
        mClient->FoundObject("Desk/Show File Manager", 5, 12);
    }
    EXPECT_TRUE(mClient->IsServerFound());
    {
        cSyscallPollLocker lock;
        mClient->ConnectionTerminated(6, true);
    }
    EXPECT_TRUE(mClient->IsServerFound());
    {
        cSyscallPollLocker lock;
        mClient->ConnectionTerminated(5, true);
    }
    EXPECT_FALSE(mClient->IsServerFound());
    mClient->UploadShow(Key("Gig"));
    EXPECT_EQ(mTrace.Count("not found yet"), 1);
}
