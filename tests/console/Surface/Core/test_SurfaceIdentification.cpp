#include "NetTestSupport.h"
#include "cFileLocations.h"
#include "cSurfaceEngineInterface.h"
#include "cSurfaceIdentification.h"
#include "cSurfaceIdentificationOwner.h"
#include "cTestDataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <memory>
#include <string>

namespace
{
class cRecordingOwner : public cSurfaceIdentificationOwner, public cSurfaceEngineInterface
{
public:
    void SurfaceShutDownRequested(bool quit) override
    {
        // The inform is queued before the request comes, so it is waiting to be delivered.
        mShutdowns.push_back(quit);
        mQueuedAtShutdown = SyscallGetNumberOfMessagesInBuffer();
    }
    void SurfaceRoravazuConnectionCancelRequested() override { ++mCancels; }
    cSurfaceEngineInterface* GetSurfaceEngineInterface() const override
    {
        return mHasEngine ? const_cast<cRecordingOwner*>(this) : nullptr;
    }
    void SetSurfaceLock(bool locked) override { mLocks.push_back(locked); }
    void PortBInputSocketTypeChanging(UBYTE, UBYTE) override {}
    void PortBInputSocketTypeChanged(UBYTE, UBYTE) override {}

    std::vector<bool> mShutdowns;
    std::vector<bool> mLocks;
    ULONG mQueuedAtShutdown = 0;
    int mCancels = 0;
    bool mHasEngine = true;
};

class IdentificationTest : public NetTest
{
protected:
    // Each case writes the unit's one-line files: a private folder keeps cases that run at
    // the same time in other processes from reading each other's files.
    void SetUp() override
    {
        NetTest::SetUp();
        mFolder = std::make_unique<cTestDataFolder>();
        ASSERT_TRUE(mFolder->IsValid());
        ASSERT_TRUE(QDir().mkpath(QFileInfo(cFileLocations::RoravAzuHostNameFilePath()).absolutePath()));
    }
    void TearDown() override
    {
        mFolder.reset();
        NetTest::TearDown();
    }
    static void WriteFile(const QString& path, const char* text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    static QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    cVQNetMessage Ask(cNetObject& target, cRecordingObject& asker, UWORD method)
    {
        const size_t before = asker.Received(M_REPLY_OK).size();
        Post(Message(target.GetHandle(), asker.GetHandle(), method));
        Pump();
        const std::vector<cVQNetMessage> replies = asker.Received(M_REPLY_OK);
        EXPECT_EQ(replies.size(), before + 1);
        return replies.empty() ? cVQNetMessage() : replies.back();
    }

    cRecordingOwner mOwner;
    std::unique_ptr<cTestDataFolder> mFolder;
};

TEST_F(IdentificationTest, BoxTypeAndNetworkSettings)
{
    cSurfaceIdentification identification(&mOwner, UNIT_TYPE_ZORVEL);
    cRecordingObject asker("Asker");
    const cVQNetMessage box = Ask(identification, asker, 256);
    EXPECT_STREQ(box.GetDataBufferString(0), "Zorvel V1.12 - Rev. 69019");
    EXPECT_EQ(box.GetLength(), std::strlen("Zorvel V1.12 - Rev. 69019") + 1);

    const cVQNetMessage network = Ask(identification, asker, 261);
    ASSERT_EQ(network.GetLength(), 49);
    EXPECT_EQ(network.GetDataBufferUBYTE(0), 0);
    const std::string fields(reinterpret_cast<const char*>(network.GetDataBuffer()) + 1, 48);
    EXPECT_EQ(fields, "192.168.1.80    255.255.255.0   192.168.1.254   ");

    cVQNetMessage set = Message(identification.GetHandle(), asker.GetHandle(), 262, 49);
    Post(set);
    Pump();
    EXPECT_EQ(Ask(identification, asker, 261).GetLength(), 49);
    EXPECT_EQ(Ask(identification, asker, 257).GetDataBufferUBYTE(0), 13);
    identification.SetProcessingBoardVersion("V2.03.0004-long");
    const cVQNetMessage version = Ask(identification, asker, 263);
    EXPECT_EQ(version.GetLength(), 13);
    EXPECT_STREQ(version.GetDataBufferString(0), "V2.03.0004-l");
}

TEST_F(IdentificationTest, UnknownUnitTypeIsReported)
{
    cSurfaceIdentification identification(&mOwner, UNIT_TYPE_NONE);
    cRecordingObject asker("Asker");
    EXPECT_STREQ(Ask(identification, asker, 256).GetDataBufferString(0), "ZorvelUnknown V1.12 - Rev. 69019");
    EXPECT_EQ(mTrace.Count("Unknown UnitType: 0"), 1);
}

TEST_F(IdentificationTest, OfflineModeFile)
{
    {
        cSurfaceIdentification identification(&mOwner, UNIT_TYPE_ZORVEL);
        EXPECT_FALSE(identification.GetOfflineMode());
    }
    EXPECT_EQ(ReadFile(cFileLocations::RoravAzuOfflineModeFilePath()), QByteArray("off"));
    struct sCase
    {
        const char* mText;
        bool mOffline;
    };
    const sCase cases[] = {{"Offline", false}, {"on", false}, {"offline\n", true}, {"", false}};
    for (const sCase& c : cases)
    {
        WriteFile(cFileLocations::RoravAzuOfflineModeFilePath(), c.mText);
        cSurfaceIdentification identification(&mOwner, UNIT_TYPE_ZORVEL);
        EXPECT_EQ(identification.GetOfflineMode(), c.mOffline) << c.mText;
    }
}

TEST_F(IdentificationTest, HostNameFile)
{
    WriteFile(cFileLocations::RoravAzuHostNameFilePath(), "rack-host-name-2026\n");
    cSurfaceIdentification identification(&mOwner, UNIT_TYPE_ZORVEL);
    EXPECT_STREQ(identification.GetRoravAzuHostName(), "rack-host-name-2");
    EXPECT_EQ(mTrace.Count("RoravAzu host name not set to localhost!"), 1);
}

TEST_F(IdentificationTest, HostNameSetInformsBeforeTheShutdownRequest)
{
    WriteFile(cFileLocations::RoravAzuHostNameFilePath(), "127.0.0.1");
    cSurfaceIdentification identification(&mOwner, UNIT_TYPE_ZORVEL);
    cRecordingObject watcher("Watcher");
    cRecordingObject sender("Sender");
    Post(Subscription(identification.GetHandle(), watcher.GetHandle(), 4099, 4099));
    Pump();
    const char host[] = "stagebox";
    cVQNetMessage message = Message(identification.GetHandle(), sender.GetHandle(), 4099, 2 + sizeof(host));
    message.SetDataBufferUBYTE(1, 0);
    message.SetDataBufferUBYTE(1, 1);
    std::memcpy(message.GetDataBuffer() + 2, host, sizeof(host));
    Post(message);
    Pump();
    ASSERT_EQ(mOwner.mShutdowns.size(), 1u);
    EXPECT_GE(mOwner.mQueuedAtShutdown, 1u);
    EXPECT_EQ(watcher.Received(4099).size(), 1u);
    EXPECT_TRUE(identification.GetOfflineMode());
    EXPECT_STREQ(identification.GetRoravAzuHostName(), "127.0.0.1");
    EXPECT_EQ(ReadFile(cFileLocations::RoravAzuOfflineModeFilePath()), QByteArray("offline"));
    EXPECT_EQ(ReadFile(cFileLocations::RoravAzuHostNameFilePath()), QByteArray("127.0.0.1"));

    cRecordingObject late("Late");
    Post(Subscription(identification.GetHandle(), late.GetHandle(), 4099, 4099, true));
    Pump();
    Pump();
    ASSERT_EQ(late.Received(4099).size(), 1u);
    EXPECT_EQ(late.Received(4099)[0].GetLength(), 36);
    EXPECT_STREQ(late.Received(4099)[0].GetDataBufferString(2), "stagebox");
}

TEST_F(IdentificationTest, StateLockCancelAndShortMessages)
{
    cSurfaceIdentification identification(&mOwner, UNIT_TYPE_ZORVEL);
    cRecordingObject late("Late");
    Post(Subscription(identification.GetHandle(), late.GetHandle(), 4098, 4098, true));
    Pump();
    Pump();
    ASSERT_EQ(late.Received(4098).size(), 1u);
    EXPECT_EQ(late.Received(4098)[0].GetDataBufferUBYTE(0), 0);
    identification.ApplicationStateChanged(SAS_CONNECTED_OK, SCFS_NONE);
    Pump();
    ASSERT_EQ(late.Received(4098).size(), 2u);
    EXPECT_EQ(late.Received(4098)[1].GetDataBufferUBYTE(0), SAS_CONNECTED_OK);

    cRecordingObject sender("Sender");
    cVQNetMessage lock = Message(identification.GetHandle(), sender.GetHandle(), 4101, 1);
    lock.SetDataBufferUBYTE(1, 0);
    Post(lock);
    Post(Message(identification.GetHandle(), sender.GetHandle(), 4100));
    Post(Message(identification.GetHandle(), sender.GetHandle(), 4099, 1));
    Post(Message(identification.GetHandle(), sender.GetHandle(), 266));
    Pump();
    EXPECT_TRUE(identification.GetSurfaceLock());
    EXPECT_EQ(mOwner.mLocks, std::vector<bool>{true});
    EXPECT_EQ(mOwner.mCancels, 1);
    EXPECT_EQ(mTrace.Count("too short"), 2);
    EXPECT_TRUE(mOwner.mShutdowns.empty());

    mOwner.mHasEngine = false;
    lock.SetDataBufferUBYTE(0, 0);
    Post(lock);
    Pump();
    EXPECT_FALSE(identification.GetSurfaceLock());
    EXPECT_EQ(mOwner.mLocks.size(), 1u);
}
} // namespace
