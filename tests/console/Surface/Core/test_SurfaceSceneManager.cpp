// The surface's scene manager: the objects of a surface scene in their fixed order, roles
// and the one last recalled scene, undo, the header requests it does not keep, recall
// filter edits, manual updates, preview mode and downloads. The unit is made of status
// objects named as the surface's objects; the role cases use a whole surface root.
#include "NetTestSupport.h"
#include "StatusTestObjects.h"
#include "cFileLocations.h"
#include "cKWVSceneStorageManager.h"
#include "cKWVSurfaceSceneManager.h"
#include "cProcessingObjectCatalog.h"
#include "cLEDBrightnessNetObject.h"
#include "cLEDBrightnessUSBDriver.h"
#include "cSurface.h"
#include "cSurfaceRoleManager.h"
#include "cTestDataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace nSceneNumbers;

std::vector<UBYTE> Word(UWORD value) { return {static_cast<UBYTE>(value >> 8), static_cast<UBYTE>(value & 0xFF)}; }

std::vector<UBYTE> Bytes(const cVQNetMessage& message)
{
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

// Every object name of a surface scene, in store order.
std::vector<std::string> AllSurfaceObjectNames()
{
    std::vector<std::string> names = {"Channel Left Bank Switcher", "Channel Right Bank Switcher", "LED Brightness",
                                      "MIDI Strip Name Colour Manager"};
    char name[64];
    for (int n = 1; n <= 32; ++n)
    {
        snprintf(name, sizeof(name), "Surface Strip, MIDI %02d", n);
        names.push_back(name);
    }
    names.push_back("Surface Soft Controls");
    names.push_back("Soft Rotaries Control Manager");
    for (const char* kind : {"KP6", "KP8", "KP1"})
        for (int n = 1; n <= 16; ++n)
        {
            snprintf(name, sizeof(name), "Surface %s Manager %02d", kind, n);
            names.push_back(name);
        }
    for (int n = 1; n <= 8; ++n)
    {
        snprintf(name, sizeof(name), "Surface IP GPIO Manager %02d", n);
        names.push_back(name);
    }
    return names;
}

std::vector<std::string> EntryNames(const cSceneData& data)
{
    std::vector<std::string> names;
    cSceneData::sEntry entry;
    for (ULONG offset = 0; data.GetEntry(offset, entry); offset = entry.mNextOffset)
        names.push_back(entry.mName);
    return names;
}

class SurfaceSceneManagerTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        mFolder = std::make_unique<cTestDataFolder>();
        mStorage = std::make_unique<cKWVSceneStorageManager>(cKWVSceneStorageManager::SURFACE_SCENES);
        mClient = std::make_unique<cClientObject>("Surface Scene Client", 4);
    }
    void TearDown() override
    {
        mManager.reset();
        mDoubles.clear();
        mClient.reset();
        mStorage.reset();
        mFolder.reset();
        NetTest::TearDown();
    }
    cStatusObject& Double(const char* name, std::vector<UBYTE> status = {1, 2, 3})
    {
        mDoubles.push_back(std::make_unique<cStatusObject>(name, std::move(status)));
        return *mDoubles.back();
    }
    void MakeManager() { mManager = std::make_unique<cKWVSurfaceSceneManager>("Surface Scene Manager", nullptr, mStorage.get()); }
    void Send(UWORD method, const std::vector<UBYTE>& payload)
    {
        cVQNetMessage message = Message(mManager->GetHandle(), mClient->GetHandle(), method,
                                        static_cast<UWORD>(payload.size()));
        if (!payload.empty())
            memcpy(message.GetDataBuffer(), payload.data(), payload.size());
        Post(message);
        Pump();
    }
    void Subscribe(UWORD parameter)
    {
        Post(Subscription(mManager->GetHandle(), mClient->GetHandle(), parameter, parameter));
        Pump();
    }
    std::vector<cVQNetMessage> Received(UWORD method) const { return mClient->Received(method); }
    static std::vector<UBYTE> FilterBlock(const cSurfaceSceneSafesOrRecallFilter& filter)
    {
        cVQNetMessage block(cSurfaceSceneSafesOrRecallFilter::MESSAGE_LENGTH);
        int offset = 0;
        filter.AddSceneSafesOrRecallFilterToVQNetMessage(block, offset);
        return Bytes(block);
    }
    static QString ScenePath(UWORD scene)
    {
        return cFileLocations::SurfaceScenesDirectory() + QString("Scene %1.dat").arg(scene + 1);
    }

    std::unique_ptr<cTestDataFolder> mFolder;
    std::unique_ptr<cKWVSceneStorageManager> mStorage;
    std::unique_ptr<cClientObject> mClient;
    std::vector<std::unique_ptr<cStatusObject>> mDoubles;
    std::unique_ptr<cKWVSurfaceSceneManager> mManager;
};

TEST_F(SurfaceSceneManagerTest, AStoreSeeksTheSurfaceObjectsInTableOrderAndKeepsThePresentOnes)
{
    const std::vector<std::string> all = AllSurfaceObjectNames();
    ASSERT_EQ(all.size(), 94u);
    const std::vector<std::string> present = {"Channel Left Bank Switcher", "MIDI Strip Name Colour Manager",
                                              "Surface Strip, MIDI 01", "Surface Strip, MIDI 32",
                                              "Surface Soft Controls", "Surface KP1 Manager 16",
                                              "Surface IP GPIO Manager 08"};
    for (const std::string& name : present)
        Double(name.c_str(), {1, static_cast<UBYTE>(name.size())});
    MakeManager();
    Subscribe(cSceneManager::SCENE_HEADER_CHANGED);
    Send(cSceneManager::STORE_SCENE, Word(0));

    ASSERT_EQ(Received(M_REPLY_OK).size(), 1u);
    ASSERT_TRUE(QFile::exists(ScenePath(0)));
    EXPECT_TRUE(ScenePath(0).endsWith("Scenes/Surface/Scene 1.dat"));
    cSurfaceScene stored;
    ASSERT_TRUE(mStorage->LoadScene(0, stored));
    EXPECT_EQ(EntryNames(stored.mData), present);
    EXPECT_TRUE(stored.mHeader.mExistsWithData);
    // The absent ones were sought in table order, each logged.
    std::vector<std::string> missing;
    for (const cTraceCapture::sEvent& event : mTrace.Events())
        if (event.mText.find("Object could not be found - ") != std::string::npos)
        {
            const size_t start = event.mText.find(" - ") + 3;
            missing.push_back(event.mText.substr(start, event.mText.find('\t') - start));
        }
    std::vector<std::string> expected;
    for (const std::string& name : all)
        if (std::find(present.begin(), present.end(), name) == present.end())
            expected.push_back(name);
    EXPECT_EQ(missing, expected);
    for (const auto& object : mDoubles)
        EXPECT_EQ(object->Count(M_ALL_GET_CURRENT_STORE), 1) << object->GetName();
}

TEST_F(SurfaceSceneManagerTest, UndoRecallsTheSceneBeforeTheLastAndReportsTheUndoingRole)
{
    Double("LED Brightness");
    MakeManager();
    Subscribe(cSceneManager::LAST_SCENE_RECALLED);
    Send(cSceneManager::RECALL_SCENE, Word(3));
    Send(cSceneManager::RECALL_SCENE, Word(5));
    EXPECT_EQ(mManager->GetUndoSceneNumber(), 3);
    mClient->mReceived.clear();
    Send(cSceneManager::UNDO_RECALL, {2});
    const auto last = Received(cSceneManager::LAST_SCENE_RECALLED);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(Bytes(last[0]), (std::vector<UBYTE>{0, 3, 2}));
    EXPECT_EQ(mManager->GetLastSceneNumberRecalled(4), 3);
    Send(cSceneManager::RESET_UNDO, {0});
    EXPECT_EQ(mManager->GetUndoSceneNumber(), NO_SCENE_NUMBER);
}

TEST_F(SurfaceSceneManagerTest, HeaderFieldsAreNotKeptButAnsweredAndAnnounced)
{
    struct sCase
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        const char* mLog;
        bool mReply;
    };
    const sCase cases[] = {
        {cSceneManager::SET_SCENE_NAME, {0, 4, 'A', 0}, "Scene names are not set on surface", true},
        {cSceneManager::SET_SCENE_DESCRIPTION, {0, 4, 'B', 0}, "Scene descriptions are not set on surface", true},
        {cSceneManager::SET_SCENE_LOCKED, {0, 4, 1}, "Scene locks are not set on surface", false},
        {cSceneManager::SET_SCENE_CROSSFADE, {0, 4, 0, 9}, "Scene crossfades are not set on surface", false},
    };
    MakeManager();
    Subscribe(cSceneManager::SCENE_HEADER_CHANGED);
    for (const sCase& c : cases)
    {
        mClient->mReceived.clear();
        mTrace.Clear();
        Send(c.mMethod, c.mPayload);
        EXPECT_EQ(mTrace.Count(c.mLog), 1) << c.mLog;
        EXPECT_EQ(Received(M_REPLY_OK).size(), c.mReply ? 1u : 0u) << c.mLog;
        const auto changed = Received(cSceneManager::SCENE_HEADER_CHANGED);
        ASSERT_EQ(changed.size(), 1u) << c.mLog;
        EXPECT_EQ(Bytes(changed[0]), Word(4));
        EXPECT_FALSE(QFile::exists(ScenePath(4)));
    }
}

TEST_F(SurfaceSceneManagerTest, RecallFilterEditsAreStoredAnnouncedAndCopied)
{
    MakeManager();
    Subscribe(cSceneManager::SCENE_HEADER_CHANGED);
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mSoftRotaries.Left(0) = true;
    std::vector<UBYTE> edit = Word(0);
    const std::vector<UBYTE> block = FilterBlock(filter);
    edit.insert(edit.end(), block.begin(), block.end());
    ASSERT_EQ(edit.size(), 275u);
    ASSERT_NE(edit[142], 0); // the left soft rotary 1
    Send(cSceneManager::SET_RECALL_FILTERS, edit);
    auto changed = Received(cSceneManager::SCENE_HEADER_CHANGED);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(Bytes(changed[0]), Word(0));

    mClient->mReceived.clear();
    Send(cSceneManager::GET_SCENE_HEADER, Word(0));
    auto header = Received(M_REPLY_OK);
    ASSERT_EQ(header.size(), 1u);
    ASSERT_EQ(header[0].GetLength(), cSceneHeader::MESSAGE_LENGTH);
    EXPECT_EQ(header[0].GetDataBufferUBYTE(cSceneHeader::HAS_FILTERS_OFFSET), 1);

    mClient->mReceived.clear();
    Send(cSceneManager::GET_RECALL_FILTERS, Word(0));
    auto got = Received(M_REPLY_OK);
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(got[0].GetLength(), 273);
    EXPECT_NE(got[0].GetDataBufferUBYTE(140), 0);

    mClient->mReceived.clear();
    Send(cSceneManager::COPY_RECALL_FILTERS, {0, 0, 0, 2, 0, 5, 0, 9});
    changed = Received(cSceneManager::SCENE_HEADER_CHANGED);
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(Bytes(changed[0]), Word(5));
    EXPECT_EQ(Bytes(changed[1]), Word(9));
    cSurfaceScene copied;
    ASSERT_TRUE(mStorage->LoadScene(9, copied));
    EXPECT_TRUE(copied.mRecallFilter.mSoftRotaries.Left(0));
    EXPECT_TRUE(copied.mHeader.mHasFilters);
}

TEST_F(SurfaceSceneManagerTest, FilterEditsNeverSaveOverAnUnreadableSceneAndShortEditsAreRefused)
{
    MakeManager();
    Subscribe(cSceneManager::SCENE_HEADER_CHANGED);
    QDir().mkpath(cFileLocations::SurfaceScenesDirectory());
    const QByteArray garbage("not a scene file");
    for (UWORD scene : {UWORD(3), UWORD(6)})
    {
        QFile file(ScenePath(scene));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    std::vector<UBYTE> edit = Word(3);
    const std::vector<UBYTE> block = FilterBlock(cSurfaceSceneSafesOrRecallFilter());
    edit.insert(edit.end(), block.begin(), block.end());
    const std::vector<std::vector<UBYTE>> shortEdit = {{0, 1}, {0, 1, 0, 0}};
    Send(cSceneManager::SET_RECALL_FILTERS, edit);
    Send(cSceneManager::COPY_RECALL_FILTERS, {0, 1, 0, 1, 0, 6});
    mTrace.Clear();
    for (const auto& payload : shortEdit)
        Send(cSceneManager::SET_RECALL_FILTERS, payload);
    EXPECT_EQ(mTrace.Count("recall filter edit of"), 2);
    EXPECT_TRUE(Received(cSceneManager::SCENE_HEADER_CHANGED).empty());
    for (UWORD scene : {UWORD(3), UWORD(6)})
    {
        QFile file(ScenePath(scene));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), garbage);
    }
    EXPECT_FALSE(QFile::exists(ScenePath(1)));
}

TEST_F(SurfaceSceneManagerTest, AManualUpdateOfSoftRotaryFlagsUpdatesOnlyTheirObjects)
{
    cStatusObject& left = Double("Channel Left Bank Switcher");
    cStatusObject& right = Double("Channel Right Bank Switcher");
    cStatusObject& rotaries = Double("Soft Rotaries Control Manager");
    cStatusObject& softControls = Double("Surface Soft Controls");
    cStatusObject& names = Double("MIDI Strip Name Colour Manager");
    cStatusObject& led = Double("LED Brightness");
    MakeManager();
    Send(cSceneManager::STORE_SCENE, Word(1));
    mClient->mReceived.clear();
    Send(cSceneManager::SET_UPDATE_MODE, {nSceneUpdate::ABSOLUTE_MODE});
    Send(cSceneManager::SET_UPDATE_SCOPE, {nSceneUpdate::MANUAL, 0});
    cSurfaceSceneSafesOrRecallFilter filter;
    filter.mSoftRotaries.Right(2) = true;
    std::vector<UBYTE> update = {0, 2, 0, 1, 0, 3};
    const std::vector<UBYTE> block = FilterBlock(filter);
    update.insert(update.end(), block.begin(), block.end());
    Send(cSceneManager::APPLY_UPDATE, update);

    EXPECT_EQ(rotaries.Count(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), 1);
    EXPECT_EQ(softControls.Count(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), 1);
    EXPECT_EQ(names.Count(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), 1);
    for (cStatusObject* other : {&left, &right, &led})
        EXPECT_EQ(other->Count(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), 0) << other->GetName();
    EXPECT_EQ(Received(M_REPLY_OK).size(), 1u);
    EXPECT_TRUE(mManager->GetUpdateFilter().mSoftRotaries.Right(2));
    EXPECT_TRUE(mManager->GetManualUpdateScope().mSoftRotaries.Right(2));
    EXPECT_EQ(mManager->GetUpdateScope(), nSceneUpdate::NO_SCOPE);
    EXPECT_TRUE(mManager->IsIdle());
}

TEST_F(SurfaceSceneManagerTest, AManualUpdateOverAbsentScenesRepliesAtOnce)
{
    cStatusObject& softControls = Double("Surface Soft Controls");
    MakeManager();
    Send(cSceneManager::SET_UPDATE_MODE, {nSceneUpdate::ABSOLUTE_MODE});
    Send(cSceneManager::SET_UPDATE_SCOPE, {nSceneUpdate::MANUAL, 0});
    std::vector<UBYTE> update = {0, 1, 0, 7};
    const std::vector<UBYTE> block = FilterBlock(cSurfaceSceneSafesOrRecallFilter());
    update.insert(update.end(), block.begin(), block.end());
    Send(cSceneManager::APPLY_UPDATE, update);
    EXPECT_EQ(Received(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(softControls.Count(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), 0);
    // Without its filter block the update is refused.
    Send(cSceneManager::SET_UPDATE_SCOPE, {nSceneUpdate::MANUAL, 0});
    Send(cSceneManager::APPLY_UPDATE, {0, 1, 0, 7});
    EXPECT_EQ(Received(M_REPLY_FAIL).size(), 1u);
    EXPECT_TRUE(mManager->IsIdle());
}

TEST_F(SurfaceSceneManagerTest, LeavingPreviewBringsBackTheSavedSettingsOnlyWhenAsked)
{
    struct sCase
    {
        UBYTE mSecondByte;
        std::vector<UBYTE> mExpected;
    };
    const sCase cases[] = {{1, {1, 10, 10}}, {0, {1, 20, 20}}};
    for (const sCase& c : cases)
    {
        cStatusObject& led = Double("LED Brightness", {1, 10, 10});
        MakeManager();
        Send(cSceneManager::PREVIEW_MODE, {1});
        EXPECT_TRUE(mManager->IsPreviewMode());
        EXPECT_EQ(led.Count(M_ALL_GET_CURRENT_STORE), 1);
        led.mStatus = {1, 20, 20};
        Send(cSceneManager::PREVIEW_MODE, {0, c.mSecondByte});
        EXPECT_FALSE(mManager->IsPreviewMode());
        ASSERT_EQ(led.Count(M_ALL_SET_CURRENT_STORE), 1) << int(c.mSecondByte);
        EXPECT_EQ(led.mApplied.back(), c.mExpected) << int(c.mSecondByte);
        mManager.reset();
        mDoubles.clear();
    }
}

TEST_F(SurfaceSceneManagerTest, DownloadsAnswerHeaderFilterAndDataAndRefuseOtherNumbers)
{
    Double("LED Brightness", {1, 2, 3, 4});
    MakeManager();
    Send(cSceneManager::STORE_SCENE, Word(2));
    mClient->mReceived.clear();
    Send(cSceneManager::DOWNLOAD_SCENE, Word(2));
    auto parts = Received(M_REPLY_OK);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0].GetLength(), cSceneHeader::MESSAGE_LENGTH);
    EXPECT_EQ(parts[1].GetLength(), 273);
    EXPECT_EQ(parts[2].GetLength(), 4);
    EXPECT_EQ(parts[3].GetLength(), parts[2].GetDataBufferULONG(0));
    mClient->mReceived.clear();
    Send(cSceneManager::DOWNLOAD_SCENE, Word(LOOPBACK_TEST_SCENE_NUMBER));
    EXPECT_TRUE(mClient->mReceived.empty());
    Send(cSceneManager::DOWNLOAD_SCENE, Word(CURRENT_SETTINGS_SCENE_NUMBER));
    parts = Received(M_REPLY_OK);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[3].GetLength(), parts[2].GetDataBufferULONG(0));
}

TEST_F(SurfaceSceneManagerTest, ACurrentSettingsUploadSkipsItsFilterAndAPasteReloadsTheWorkingScene)
{
    cStatusObject& led = Double("LED Brightness", {1, 5});
    MakeManager();
    Send(cSceneManager::UPLOAD_SCENE_START, Word(CURRENT_SETTINGS_SCENE_NUMBER));
    cSceneHeader header;
    cVQNetMessage headerMessage;
    header.CreateVQNetMessage(headerMessage);
    Send(cSceneManager::UPLOAD_SCENE_PART, Bytes(headerMessage));
    // Any part stands in for the filter of the current settings; it is not read.
    Send(cSceneManager::UPLOAD_SCENE_PART, {9});
    Send(cSceneManager::UPLOAD_SCENE_PART, {0, 0, 0, 0});
    EXPECT_EQ(Received(M_REPLY_OK).size(), 1u);
    EXPECT_TRUE(Received(M_REPLY_FAIL).empty());

    // Scene 4 becomes the working scene by a store; a paste over it is what is used next.
    Send(cSceneManager::STORE_SCENE, Word(1));
    led.mStatus = {1, 6};
    Send(cSceneManager::STORE_SCENE, Word(4));
    ASSERT_EQ(mManager->GetSceneSceneNumber(), 4);
    Send(cSceneManager::COPY_SCENE, Word(1));
    Send(cSceneManager::PASTE_SCENE, Word(4));
    cSurfaceScene pasted;
    ASSERT_TRUE(mStorage->LoadScene(4, pasted));
    EXPECT_TRUE(mManager->GetWorkingScene().mData == pasted.mData);
    Send(cSceneManager::RECALL_SCENE, Word(4));
    ASSERT_FALSE(led.mApplied.empty());
    EXPECT_EQ(led.mApplied.back(), (std::vector<UBYTE>{1, 5}));
}

TEST_F(SurfaceSceneManagerTest, RecallsAreLoggedAsHistoryOrDiagnostics)
{
    struct sCase
    {
        UWORD mScene;
        const char* mText;
        int mLevel;
    };
    const sCase cases[] = {{0, "Surface Scene Recall: 1", 0},
                           {LOOPBACK_TEST_SCENE_NUMBER, "Surface Scene Recall: 502", 3},
                           {UNDO_SCENE_NUMBER, "Undo Scene Recall", 0},
                           {PREVIEW_SCENE_NUMBER, "Surface Scene Recall: 65531", 3}};
    MakeManager();
    for (const sCase& c : cases)
    {
        mTrace.Clear();
        mManager->LogRecallScene(c.mScene);
        const auto events = mTrace.Events();
        ASSERT_EQ(events.size(), 1u) << c.mText;
        EXPECT_EQ(events[0].mText, c.mText);
        EXPECT_EQ(events[0].mLevel, c.mLevel) << c.mText;
    }
}

// The manager inside the surface root, whose role manager decides which roles recall.
class SurfaceRootSceneManagerTest : public SurfaceSceneManagerTest
{
protected:
    void SetUp() override
    {
        SurfaceSceneManagerTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        cSurface::sSetup setup;
        setup.mImagePath = mDir.filePath("Surface SRAM");
        cSyscallPollLocker lock;
        mSurface = std::make_unique<cSurface>(setup);
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mSurface.reset();
        }
        cProcessingObjectCatalog::Clear();
        SurfaceSceneManagerTest::TearDown();
    }
    void SendToRoot(UWORD method, const std::vector<UBYTE>& payload)
    {
        cVQNetMessage message = Message(mSurface->GetSceneManager()->GetHandle(), mClient->GetHandle(), method,
                                        static_cast<UWORD>(payload.size()));
        memcpy(message.GetDataBuffer(), payload.data(), payload.size());
        Post(message);
        Pump();
    }

    QTemporaryDir mDir;
    std::unique_ptr<cSurface> mSurface;
};

TEST_F(SurfaceRootSceneManagerTest, OnlyTheSurfacesCurrentRoleRecalls)
{
    cKWVSurfaceSceneManager* manager = mSurface->GetSceneManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_STREQ(manager->GetName(), "Surface Scene Manager");
    EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt("Surface Scene Manager"));
    // The root's own "LED Brightness" shows whether a recall reached the surface's objects.
    cLEDBrightnessNetObject* led = mSurface->GetLEDBrightnessDriver()->GetNetObject();
    ASSERT_TRUE(mSurface->GetRoleManager()->SetCurrentRoleID(1));
    Pump();
    Post(Subscription(manager->GetHandle(), mClient->GetHandle(), cSceneManager::LAST_SCENE_RECALLED,
                      cSceneManager::LAST_SCENE_RECALLED));
    Pump();
    SendToRoot(cSceneManager::STORE_SCENE, Word(2));
    ASSERT_EQ(Received(M_REPLY_OK).size(), 1u);
    mClient->mReceived.clear();
    cVQNetMessage brighter = Message(led->GetHandle(), INVALID_HANDLE, cLEDBrightnessNetObject::P_LED, 2);
    brighter.SetDataBufferUWORD(900, 0);
    Post(brighter);
    Pump();
    ASSERT_EQ(led->GetSetting(0), 900);

    SendToRoot(cSceneManager::RECALL_SCENE + 2, Word(2));
    EXPECT_EQ(led->GetSetting(0), 900);
    EXPECT_TRUE(Received(cSceneManager::LAST_SCENE_RECALLED).empty());

    SendToRoot(cSceneManager::RECALL_SCENE + 1, Word(2));
    const auto last = Received(cSceneManager::LAST_SCENE_RECALLED);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(Bytes(last[0]), (std::vector<UBYTE>{0, 2, 1}));
    EXPECT_EQ(led->GetSetting(0), 512);
}
} // namespace
