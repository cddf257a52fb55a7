// The external devices' show area against the rack's real manager: the file written from
// its status block, the file read back as a set status, and the files refused.
#include "NetTestSupport.h"
#include "cExternalDevice.h"
#include "cExternalDeviceController.h"
#include "cExternalDeviceManager.h"
#include "cExternalDeviceManagerArchiverRestorer.h"
#include "cExternalDeviceWorker.h"
#include "cNonVolatileStorageManager.h"
#include "cTestDataFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

class ExternalDeviceArchiverTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        ASSERT_TRUE(mShow.isValid());
        mFolder = std::make_unique<cTestDataFolder>();
        mStore = std::make_unique<cNonVolatileStorageManager>(
            mFolder->FilePath("SRAM"), cNonVolatileStorageManager::AUDIO_CORE_SRAM_SIZE, false, true);
        mManager = std::make_unique<cExternalDeviceManager>(*mStore);
        mWorker = std::make_unique<cExternalDeviceWorker>(*mManager, false);
        cExternalDeviceController::Connect(*mManager, *mWorker, Qt::DirectConnection);
        mArchiver = std::make_unique<cExternalDeviceManagerArchiverRestorer>("");
        Pump();
        ASSERT_TRUE(mArchiver->IsFound());
    }
    void TearDown() override
    {
        mArchiver.reset();
        mWorker.reset();
        mManager.reset();
        mStore.reset();
        mFolder.reset();
        NetTest::TearDown();
    }
    QString FilePath() const { return mShow.path() + "/ExternalDeviceManager/ExternalDeviceManager.dat"; }
    QStringList Lines() const
    {
        QFile file(FilePath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromLatin1(file.readAll()).split('\n');
    }
    void WriteFile(const QString& first, const QString& second)
    {
        QDir().mkpath(mShow.path() + "/ExternalDeviceManager");
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        QTextStream(&file) << first << '\n' << second << '\n';
    }
    void Archive()
    {
        mArchiver->Archive(QDir(mShow.path()));
        EXPECT_FALSE(mArchiver->GetArchiveComplete());
        Pump();
        EXPECT_TRUE(mArchiver->GetArchiveComplete());
    }
    void Restore()
    {
        mArchiver->Restore(QDir(mShow.path()), 1);
        Pump();
    }

    QTemporaryDir mShow;
    std::unique_ptr<cTestDataFolder> mFolder;
    std::unique_ptr<cNonVolatileStorageManager> mStore;
    std::unique_ptr<cExternalDeviceManager> mManager;
    std::unique_ptr<cExternalDeviceWorker> mWorker;
    std::unique_ptr<cExternalDeviceManagerArchiverRestorer> mArchiver;
};

TEST_F(ExternalDeviceArchiverTest, TheFileHoldsTheStatusBlockByteByByte)
{
    Archive();
    EXPECT_EQ(Lines(), (QStringList{"1", "1,0,0,", ""}));
    mManager->UpdateShureSystemActive(true);
    mManager->DeviceDiscovered("1A2B3C4D", DEV_CATEGORY_ULXD, true, true);
    mManager->ChannelCountUpdated("1A2B3C4D", DEV_CATEGORY_ULXD, 1);
    mManager->DeviceAudioSourceSet("1A2B3C4D", sAudioSource(SOURCE_LOCAL_INPUT, 4), 0);
    Pump();
    Archive();
    EXPECT_EQ(Lines(),
              (QStringList{"1", "1,1,1,49,65,50,66,51,67,52,68,0,3,1,0,0,0,4,17,0,0,17,0,0,17,0,0,", ""}));
    EXPECT_TRUE(QDir(mShow.path() + "/ExternalDeviceManager").entryList(QDir::Files) ==
                QStringList{"ExternalDeviceManager.dat"});
}

TEST_F(ExternalDeviceArchiverTest, RestoringSendsTheBytesAsASetStatus)
{
    WriteFile("257", "1,1,1,49,65,50,66,51,67,52,68,0,3,1,0,0,0,4,17,0,0,17,0,0,17,0,0,");
    Restore();
    EXPECT_TRUE(mManager->IsShureSystemActive());
    EXPECT_STREQ(mManager->GetSlot(50)->GetNodeName(), "1A2B3C4D");
    EXPECT_EQ(mManager->GetSlot(50)->GetAudioSource(0), sAudioSource(SOURCE_LOCAL_INPUT, 4));

    WriteFile("1", "1,0,0,0,");
    Restore();
    EXPECT_FALSE(mManager->IsShureSystemActive());
    EXPECT_STREQ(mManager->GetSlot(50)->GetNodeName(), "");
}

TEST_F(ExternalDeviceArchiverTest, WrongVersionsAndMissingFilesChangeNothing)
{
    mManager->UpdateShureSystemActive(true);
    WriteFile("2", "1,0,0,");
    Restore();
    EXPECT_EQ(mTrace.Count("Invalid Version"), 1);
    EXPECT_TRUE(mManager->IsShureSystemActive());
    QFile::remove(FilePath());
    Restore();
    EXPECT_TRUE(mManager->IsShureSystemActive());
}

TEST_F(ExternalDeviceArchiverTest, WithoutTheManagerNothingIsWrittenOrSent)
{
    mArchiver.reset();
    mManager->UpdateShureSystemActive(true);
    auto manager = std::move(mManager);
    mWorker.reset();
    manager.reset();
    mArchiver = std::make_unique<cExternalDeviceManagerArchiverRestorer>("");
    Pump();
    EXPECT_FALSE(mArchiver->IsFound());
    mArchiver->Archive(QDir(mShow.path()));
    EXPECT_TRUE(mArchiver->GetArchiveComplete());
    EXPECT_EQ(mTrace.Count("cExternalDeviceManagerArchiverRestorer::Seek Failed / Incomplete."), 1);
    EXPECT_FALSE(QFile::exists(FilePath()));
    WriteFile("1", "1,0,0,");
    mArchiver->Restore(QDir(mShow.path()), 1);
    EXPECT_EQ(mTrace.Count("not found"), 1);
}
