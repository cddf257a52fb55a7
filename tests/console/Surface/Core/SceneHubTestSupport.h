#pragma once
// Fixtures of the scene hub tests: stand-ins for both units' scene managers (headers as
// told, stores answered or held, recalls reported to the caches as the managers' links
// would), a surface root stand-in with a real role manager, preferences as told and a
// "Preferences Manager" that records the control-blocked notices, and a client that
// records the hub's informs.
#include "../../Common/Surface/SceneManagement/SceneDataCacheTestSupport.h"
#include "NetTestSupport.h"
#include "StatusTestObjects.h"
#include "cFileLocations.h"
#include "cNonVolatileStorageManager.h"
#include "cSceneHeader.h"
#include "cSceneHubSurface.h"
#include "cSceneManager.h"
#include "cSceneManagerIntermediate.h"
#include "cSurfaceEngineInterface.h"
#include "cSurfacePermissionSource.h"
#include "cSurfaceRoleManager.h"
#include "cTestDataFolder.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

inline std::vector<UBYTE> HubBytes(const cVQNetMessage& message)
{
    return std::vector<UBYTE>(message.GetDataBuffer(), message.GetDataBuffer() + message.GetLength());
}

inline std::vector<UBYTE> HubWords(std::initializer_list<UWORD> words)
{
    std::vector<UBYTE> bytes;
    for (UWORD word : words)
    {
        bytes.push_back(static_cast<UBYTE>(word >> 8));
        bytes.push_back(static_cast<UBYTE>(word & 0xFF));
    }
    return bytes;
}

// A name in its 21-byte field (with an optional leading byte).
inline std::vector<UBYTE> HubName(const std::string& name, int field = 21)
{
    std::vector<UBYTE> bytes(static_cast<size_t>(field), 0);
    std::memcpy(bytes.data(), name.data(), std::min<size_t>(name.size(), static_cast<size_t>(field)));
    return bytes;
}

// 500 words: the given ones first, 0xFFFF after them.
inline std::vector<UBYTE> HubCuelist(std::initializer_list<UWORD> words)
{
    std::vector<UBYTE> bytes = HubWords(words);
    bytes.resize(1000, 0xFF);
    return bytes;
}

// One unit's scene manager. Header requests are answered from `mHeaders`; stores are
// answered 2 (the scene then exists with data, named as a store names it) unless held or
// refused; a recall is reported to the cache it came from, and the surface's stand-in
// passes it to the rack's as the managers' links do.
class cSceneManagerDouble : public cFakeSceneManager
{
public:
    explicit cSceneManagerDouble(const char* name)
        : cFakeSceneManager(name)
    {
    }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        mReceived.push_back(message);
        switch (message.mMethod)
        {
        case cSceneManager::GET_SCENE_HEADER:
            mCache = message.mSource;
            if (message.GetLength() >= 2)
                AnswerHeader(message.GetDataBufferUWORD(0), message.mSource);
            return;
        case cSceneManager::STORE_SCENE:
        {
            mCache = message.mSource;
            if (mHoldStores)
                return;
            if (mRefuseStores)
            {
                Reply(message.mSource, M_REPLY_FAIL, {});
                return;
            }
            const UWORD scene = message.GetDataBufferUWORD(0);
            if (scene < 500)
                SetHeader(scene, true);
            Reply(message.mSource, M_REPLY_OK, {});
            return;
        }
        default: break;
        }
        if (message.mMethod >= cSceneManager::RECALL_SCENE && message.mMethod < cSceneManager::RECALL_SCENE + 5)
        {
            mCache = message.mSource;
            if (mForwardTo)
                mForwardTo->RecallFromLink(message.GetDataBufferUWORD(0));
            if (!mHoldRecallReports)
                ReportRecall(message.GetDataBufferUWORD(0));
            return;
        }
        if (message.mMethod < 256)
            cNetObject::EntrypointMessage(message);
    }
    void RecallFromLink(UWORD scene)
    {
        ++mLinkedRecalls;
        if (!mHoldRecallReports)
            ReportRecall(scene);
    }
    void ReportRecall(UWORD scene)
    {
        Reply(mCache, cSceneManagerIntermediateData::P_SCENE_RECALLED, HubWords({scene}));
    }
    void SetHeader(UWORD scene, bool withData, bool locked = false)
    {
        cSceneHeader header;
        header.SetName("Scene " + std::to_string(scene + 1));
        header.mExistsWithData = withData;
        header.mLocked = locked;
        mHeaders[scene] = header;
    }
    int Count(UWORD method) const { return static_cast<int>(Received(method).size()); }

    cSceneManagerDouble* mForwardTo = nullptr;
    UWORD mCache = INVALID_HANDLE;
    bool mHoldStores = false;
    bool mRefuseStores = false;
    bool mHoldRecallReports = false;
    int mLinkedRecalls = 0;
};

class cHubPermissions : public cSurfacePermissionSource
{
public:
    bool GetCurrentUserPermission(nPermissions::eUserPermissions permission) const override
    {
        return mRefused.count(permission) == 0;
    }
    void NotifyPermissionBlocked() override { ++mNotices; }
    std::set<int> mRefused;
    int mNotices = 0;
};

// The surface root as the hub and the role manager see it.
class cHubSurfaceDouble : public cSceneHubSurface, public cSurfaceEngineInterface
{
public:
    bool GetScenePreference(eScenePreference preference) const override { return mPreferences.count(preference) != 0; }
    void SceneControlBlocked() override
    {
        // As the preferences manager does: its parameter 4116, empty.
        if (!mPreferencesManager)
            return;
        cVQNetMessage notice(0);
        notice.mConnectionId = LOCAL_CONNECTION_ID;
        notice.mDestination = mPreferencesManager->GetHandle();
        notice.mSource = INVALID_HANDLE;
        notice.mMethod = 4116;
        SyscallSendMessage(notice);
    }
    const cSurfaceRoleManager* GetSceneRoleManager() const override { return mRoles; }
    cSurfacePermissionSource* GetScenePermissions() const override { return const_cast<cHubPermissions*>(&mPermissions); }

    void SetSurfaceLock(bool) override {}
    void PortBInputSocketTypeChanging(UBYTE, UBYTE) override {}
    void PortBInputSocketTypeChanged(UBYTE, UBYTE) override {}
    void RoleChanged(UBYTE roleId) override
    {
        if (mHub)
            mHub->RoleChanged(roleId);
    }
    void CurrentRoleProfileChanged() override
    {
        if (mHub)
            mHub->RoleProfileChanged();
    }

    std::set<int> mPreferences;
    cHubPermissions mPermissions;
    cSurfaceRoleManager* mRoles = nullptr;
    cSceneManagerIntermediate* mHub = nullptr;
    cRecordingObject* mPreferencesManager = nullptr;
};

class SceneHubTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        mFolder = std::make_unique<cTestDataFolder>();
        ASSERT_TRUE(mFolder->IsValid());
        ASSERT_TRUE(QDir().mkpath(cFileLocations::ScenesDirectory()));
        mRackManager = std::make_unique<cSceneManagerDouble>("RoravAzu Scene Manager");
        mSurfaceManager = std::make_unique<cSceneManagerDouble>("Surface Scene Manager");
        mSurfaceManager->mForwardTo = mRackManager.get();
        mPreferences = std::make_unique<cRecordingObject>("Preferences Manager", 21);
        mSurface.mPreferencesManager = mPreferences.get();
        mClient = std::make_unique<cClientObject>("Scene Client", 60);
        mRoleStorage = std::make_unique<cNonVolatileStorageManager>(mFolder->FilePath("Roles SRAM"), 0x10000, true, true);
        mRoles = std::make_unique<cSurfaceRoleManager>(&mSurface, *mRoleStorage);
        mSurface.mRoles = mRoles.get();
    }
    void TearDown() override
    {
        mHub.reset();
        mHubStorage.reset();
        mRoles.reset();
        mRoleStorage.reset();
        mClient.reset();
        mPreferences.reset();
        mSurfaceManager.reset();
        mRackManager.reset();
        mFolder.reset();
        NetTest::TearDown();
    }

    // The hub on the memory image "Hub SRAM", subscribed to by the client on every
    // parameter it informs.
    cSceneManagerIntermediate& MakeHub(bool clearImage = false)
    {
        mHub.reset();
        mHubStorage.reset();
        mHubStorage = std::make_unique<cNonVolatileStorageManager>(mFolder->FilePath("Hub SRAM"), 0x10000, clearImage,
                                                                   true);
        mHub = std::make_unique<cSceneManagerIntermediate>(*mHubStorage, &mSurface);
        mSurface.mHub = mHub.get();
        mHub->RoleChanged(mRoles->GetCurrentRoleID());
        mHub->RoleProfileChanged();
        Pump();
        for (UWORD parameter = cSceneManagerIntermediate::P_SCENE_RECALLED;
             parameter <= cSceneManagerIntermediate::P_AUTO_UPDATE_STATE; ++parameter)
            Post(Subscription(mHub->GetHandle(), mClient->GetHandle(), parameter, parameter));
        Pump();
        mClient->mReceived.clear();
        return *mHub;
    }
    // A message from the client to the hub.
    void Send(UWORD method, const std::vector<UBYTE>& payload = {})
    {
        cVQNetMessage message = Message(mHub->GetHandle(), mClient->GetHandle(), method,
                                        static_cast<UWORD>(payload.size()));
        if (!payload.empty())
            std::memcpy(message.GetDataBuffer(), payload.data(), payload.size());
        Post(message);
        Pump();
    }
    void Key(UWORD parameter, UBYTE pressed = 1) { Send(parameter, {pressed}); }
    // The role's scene range, as the rack's role manager tells it.
    void SetRoleRange(UWORD first, UWORD last)
    {
        cVQNetMessage profile = Message(mRoles->GetHandle(), mClient->GetHandle(), cSurfaceRoleManager::P_ROLE_PROFILE, 4);
        profile.SetDataBufferUWORD(first, 0);
        profile.SetDataBufferUWORD(last, 2);
        Post(profile);
        Pump();
    }
    // A scene that both units hold (or that neither does), as their header reports tell.
    void SetScene(UWORD scene, bool withData, bool locked = false)
    {
        for (cSceneManagerDouble* manager : {mRackManager.get(), mSurfaceManager.get()})
        {
            manager->SetHeader(scene, withData, locked);
            if (!mHub)
                continue;
            cNetObject* cache = manager == mRackManager.get() ? static_cast<cNetObject*>(mHub->GetRoravAzuData())
                                                               : static_cast<cNetObject*>(mHub->GetSurfaceData());
            manager->Reply(cache->GetHandle(), cSceneManagerIntermediateData::P_SCENE_HEADER_CHANGED, HubWords({scene}));
        }
        Pump();
    }
    // The units report `scene` as their last recalled one.
    void SetLastRecalled(UWORD scene)
    {
        mRackManager->Reply(mHub->GetRoravAzuData()->GetHandle(), cSceneManagerIntermediateData::P_LAST_SCENE_RECALLED,
                            HubWords({scene}));
        mSurfaceManager->Reply(mHub->GetSurfaceData()->GetHandle(),
                               cSceneManagerIntermediateData::P_LAST_SCENE_RECALLED, HubWords({scene}));
        Pump();
    }
    std::vector<cVQNetMessage> Informed(UWORD parameter) const { return mClient->Received(parameter); }
    int Count(UWORD parameter) const { return static_cast<int>(mClient->Received(parameter).size()); }
    std::vector<UBYTE> Last(UWORD parameter) const
    {
        const std::vector<cVQNetMessage> messages = mClient->Received(parameter);
        return messages.empty() ? std::vector<UBYTE>() : HubBytes(messages.back());
    }
    int Blocked() const { return static_cast<int>(mPreferences->Received(4116).size()); }
    int Stores() const { return mRackManager->Count(cSceneManager::STORE_SCENE) + mSurfaceManager->Count(cSceneManager::STORE_SCENE); }
    static QString CuePath(const QString& name) { return cSceneManagerIntermediate::CuelistFilePath(name); }
    static QByteArray FileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    std::unique_ptr<cTestDataFolder> mFolder;
    std::unique_ptr<cSceneManagerDouble> mRackManager;
    std::unique_ptr<cSceneManagerDouble> mSurfaceManager;
    std::unique_ptr<cRecordingObject> mPreferences;
    std::unique_ptr<cClientObject> mClient;
    std::unique_ptr<cNonVolatileStorageManager> mRoleStorage;
    std::unique_ptr<cSurfaceRoleManager> mRoles;
    std::unique_ptr<cNonVolatileStorageManager> mHubStorage;
    std::unique_ptr<cSceneManagerIntermediate> mHub;
    cHubSurfaceDouble mSurface;
};
