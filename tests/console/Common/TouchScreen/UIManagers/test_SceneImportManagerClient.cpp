// The scene import client against a recording stand-in of the surface's "Scene Import
// Manager": its links, its two requests, the headers it keeps and the answers it passes on.
#include "ShowClientTestSupport.h"
#include "cSceneImportManagerClient.h"
#include "cSystemBuilder.h"

#include <QSignalSpy>

namespace
{
cVQNetMessage HeaderInform(UWORD sceneNumber, const char* name, UWORD length = cSceneHeader::MESSAGE_LENGTH)
{
    cSceneHeader header;
    header.SetName(name);
    header.mExistsWithData = true;
    cVQNetMessage message;
    header.CreateVQNetMessage(message);
    message.SetLength(length);
    message.mMethod = static_cast<UWORD>(cSceneImportManagerClient::P_FIRST_SCENE_HEADER + sceneNumber);
    return message;
}

class SceneImportManagerClientTest : public ClientTest<cSceneImportManagerClient>
{
protected:
    void MakeClient(bool withServer = true)
    {
        if (withServer)
            MakeServer(cSceneImportManagerClient::MANAGER_NAME, cSceneImportManagerClient::NUMBER_OF_PARAMETERS);
        cSyscallPollLocker lock;
        mClient = std::make_unique<cSceneImportManagerClient>(nullptr);
    }
};

class SceneImportManagerClientLinkTest : public SceneImportManagerClientTest
{
protected:
    bool WithSystemBuilder() const override { return true; }
};
} // namespace

TEST_F(SceneImportManagerClientLinkTest, FiveHundredAndTwoLinksFromTheManagerParameterToParameter)
{
    ConnectSurface("Desk");
    MakeClient(false);
    const std::vector<sParameterLinkingCommand> links = gSystemBuilder->GetPendingLinks();
    ASSERT_EQ(links.size(), 502u);
    for (size_t index = 0; index < links.size(); ++index)
    {
        SCOPED_TRACE(index);
        EXPECT_STREQ(links[index].mSourcePath, "Desk/Scene Import Manager");
        EXPECT_STREQ(links[index].mDestinationPath, "Scene Import Manager Client");
        EXPECT_EQ(links[index].mSourceParam, 4096 + index);
        EXPECT_EQ(links[index].mDestParam, 4096 + index);
        EXPECT_EQ(links[index].mSync + links[index].mBidirect + links[index].mDataGram, 0);
    }
}

TEST_F(SceneImportManagerClientTest, RequestsReachTheFoundManagerOneMessageEach)
{
    MakeClient();
    Pump();
    ASSERT_TRUE(mClient->IsManagerFound());
    const sShowKey key(QStringLiteral("Gig"), USB_SHOWS, 300, QStringLiteral("01.02.27  09:05:07PM"));
    mClient->LoadShow(key);
    mClient->ImportScene(3, 10);
    Pump();
    ASSERT_EQ(mServer->mReceived.size(), 2u);
    const cVQNetMessage& load = mServer->mReceived[0];
    EXPECT_EQ(load.mMethod, cSceneImportManagerClient::M_LOAD_SHOW);
    EXPECT_EQ(load.GetLength(), 42);
    EXPECT_EQ(load.GetDataBufferUBYTE(41), 0);
    EXPECT_EQ(sShowKey::GetShowKeyFromMessage(load), key);
    const cVQNetMessage& import = mServer->mReceived[1];
    EXPECT_EQ(import.mMethod, cSceneImportManagerClient::M_IMPORT_SCENE);
    EXPECT_EQ(Payload(import), QByteArray("\x00\x03\x00\x0A", 4));
    for (const cVQNetMessage& message : mServer->mReceived)
    {
        EXPECT_EQ(message.mSource, mClient->GetHandle());
        EXPECT_EQ(message.mDestination, mServer->GetHandle());
    }
}

TEST_F(SceneImportManagerClientTest, NotFoundStaysNotFoundAndTheNextRequestSeeksAgain)
{
    MakeClient(false);
    Pump();
    EXPECT_FALSE(mClient->IsManagerFound());
    QSignalSpy loaded(mClient.get(), &cSceneImportManagerClient::LoadShowResultReceived);

    // The manager appears later: the dropped request's seek finds it.
    MakeServer(cSceneImportManagerClient::MANAGER_NAME, cSceneImportManagerClient::NUMBER_OF_PARAMETERS);
    mClient->LoadShow(sShowKey());
    Pump();
    EXPECT_TRUE(mServer->mReceived.empty());
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_EQ(mTrace.Count("Load show dropped"), 1);
    EXPECT_TRUE(mClient->IsManagerFound());
    mClient->ImportScene(0, 499);
    Pump();
    ASSERT_EQ(mServer->mReceived.size(), 1u);
    EXPECT_EQ(Payload(mServer->mReceived[0]), QByteArray("\x00\x00\x01\xF3", 4));
}

TEST_F(SceneImportManagerClientTest, HeadersFillTheirEntriesAndShortOnesAreRefused)
{
    MakeClient();
    Receive(HeaderInform(0, "First"));
    Receive(HeaderInform(499, "Last"));
    EXPECT_EQ(mClient->GetSceneHeader(0).GetName(), "First");
    EXPECT_EQ(mClient->GetSceneHeader(499).GetName(), "Last");
    EXPECT_TRUE(mClient->GetSceneHeader(499).mExistsWithData);
    EXPECT_EQ(mClient->GetSceneHeader(1).GetName(), "");
    EXPECT_EQ(mClient->GetSceneHeader(500).GetName(), "");

    Receive(HeaderInform(0, "Cut", 100));
    EXPECT_EQ(mClient->GetSceneHeader(0).GetName(), "First");
    EXPECT_EQ(mTrace.Count("Scene header message too short"), 1);
    EXPECT_FALSE(mClient->NewHeaderMessage(HeaderInform(500, "Beyond")));
    EXPECT_EQ(mClient->GetSceneHeaders().size(), 500u);
}

TEST_F(SceneImportManagerClientTest, ResultsArePassedOnAndAFailedLoadKeepsTheHeaders)
{
    MakeClient();
    QSignalSpy loaded(mClient.get(), &cSceneImportManagerClient::LoadShowResultReceived);
    QSignalSpy imported(mClient.get(), &cSceneImportManagerClient::ImportSceneResultReceived);
    Receive(HeaderInform(7, "Kept"));
    Receive(Inform(cSceneImportManagerClient::P_LOAD_SHOW_RESULT, {LSR_SUCCESS}));
    Receive(Inform(cSceneImportManagerClient::P_LOAD_SHOW_RESULT, {LSR_INVALID_VERSION}));
    Receive(Inform(cSceneImportManagerClient::P_IMPORT_SCENE_RESULT, {ISR_SCENE_LOCKED}));
    Receive(Inform(cSceneImportManagerClient::P_IMPORT_SCENE_RESULT, {9}));
    ASSERT_EQ(loaded.count(), 2);
    EXPECT_EQ(loaded[1][0].value<eLoadShowResult>(), LSR_INVALID_VERSION);
    EXPECT_EQ(mClient->GetSceneHeader(7).GetName(), "Kept");
    ASSERT_EQ(imported.count(), 2);
    EXPECT_EQ(imported[0][0].value<eImportSceneResult>(), ISR_SCENE_LOCKED);
    EXPECT_EQ(static_cast<int>(imported[1][0].value<eImportSceneResult>()), 9) << "unknown values pass unchanged";
    // Empty answers are refused.
    Receive(Inform(cSceneImportManagerClient::P_LOAD_SHOW_RESULT));
    Receive(Inform(cSceneImportManagerClient::P_IMPORT_SCENE_RESULT));
    EXPECT_EQ(loaded.count() + imported.count(), 4);
}
