#include "SceneTestSupport.h"

#include "SceneText.h"

#include <QFile>

void SceneManagerTest::SetUp()
{
    NetTest::SetUp();
    mFolder.reset(new cTestDataFolder());
    mStorage.reset(new cFailableStorage());
    mClient.reset(new cClientObject("Scene Client", 4));
}

void SceneManagerTest::TearDown()
{
    mManager.reset();
    mObjects.clear();
    mClient.reset();
    mStorage.reset();
    mFolder.reset();
    NetTest::TearDown();
}

void SceneManagerTest::MakeObjects(int count, size_t statusLength)
{
    for (int i = 0; i < count; ++i)
    {
        char name[32];
        snprintf(name, sizeof(name), "Status %02d", i + 1);
        std::vector<UBYTE> status(statusLength);
        for (size_t b = 0; b < statusLength; ++b)
            status[b] = static_cast<UBYTE>(i * 7 + b);
        status[0] = 1; // the version byte
        mObjects.emplace_back(new cStatusObject(name, status));
    }
}

void SceneManagerTest::MakeManager()
{
    std::vector<std::string> names;
    for (const auto& object : mObjects)
        names.push_back(object->GetName());
    mManager.reset(new cTestSceneManager(MANAGER_NAME, mStorage.get(), names));
}

void SceneManagerTest::Send(UWORD method, const std::vector<UBYTE>& payload, UWORD connectionId)
{
    cVQNetMessage message(static_cast<UWORD>(payload.size()));
    if (!payload.empty())
        memcpy(message.GetDataBuffer(), payload.data(), payload.size());
    message.mConnectionId = connectionId;
    message.mDestination = mManager->GetHandle();
    message.mSource = mClient->GetHandle();
    message.mMethod = method;
    if (connectionId == LOCAL_CONNECTION_ID)
        Post(message);
    else
        mManager->EntrypointMessage(message); // as if it came over a unit link
    Pump();
}

void SceneManagerTest::Subscribe(UWORD parameter, bool sync)
{
    Post(Subscription(mManager->GetHandle(), mClient->GetHandle(), parameter, parameter, sync));
    Pump();
}

std::vector<UBYTE> SceneManagerTest::Scene(UWORD scene)
{
    return {static_cast<UBYTE>(scene >> 8), static_cast<UBYTE>(scene & 0xFF)};
}

QByteArray SceneManagerTest::FileBytes(UWORD scene) const
{
    QFile file(mStorage->GetFilePath(scene));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}
