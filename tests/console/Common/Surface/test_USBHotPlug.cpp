#include "NetTestSupport.h"

#include "ApplicationSettings.h"
#include "SettingsKeys.h"
#include "cFileLocations.h"
#include "TestWait.h"
#include "cUSBHotPlugFileManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>


class USBHotPlugTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        ASSERT_TRUE(mAppSupport.isValid());
        // The drive setting lives in the program's settings file: each case gets its own, so
        // cases running side by side never see each other's drive.
        ASSERT_TRUE(mSettings.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mSettings.path());
        qputenv(cFileLocations::APP_SUPPORT_DIR_VARIABLE, mAppSupport.path().toUtf8());
        cFileLocations::ReloadBasePaths();
        QDir().mkpath(cFileLocations::DataDirectory());
        nApplicationSettings::CreateApplicationSettings()->remove(nSettingsKeys::USB_DRIVE);
    }
    void TearDown() override
    {
        nApplicationSettings::CreateApplicationSettings()->remove(nSettingsKeys::USB_DRIVE);
        NetTest::TearDown();
    }
    // Subscribes a recorder to the watch's parameter 0 with synchronisation.
    void Subscribe(cUSBHotPlugFileManager& watch, cRecordingObject& subscriber)
    {
        Post(Subscription(watch.GetHandle(), subscriber.GetHandle(), PARAMETER_BASE + 1, PARAMETER_BASE, true));
        Pump();
    }
    static std::vector<int> Values(const cRecordingObject& subscriber)
    {
        std::vector<int> values;
        for (const cVQNetMessage& message : subscriber.Received(PARAMETER_BASE + 1))
            values.push_back(message.GetDataBufferUBYTE(0));
        return values;
    }
    QTemporaryDir mAppSupport;
    QTemporaryDir mSettings;
};

TEST_F(USBHotPlugTest, DefaultLocationIsCreatedAndAnnouncedPresentByTheTimer)
{
    cUSBHotPlugFileManager watch;
    QSignalSpy spy(&watch, &cUSBHotPlugFileManager::USBHotplugChanged);
    EXPECT_TRUE(QFileInfo::exists(cFileLocations::USBDriveDirectory()));
    EXPECT_EQ(watch.GetUSBDirectory(), cFileLocations::USBDriveDirectory());
    EXPECT_FALSE(watch.GetUSBPresent());
    ASSERT_TRUE(WaitUntil([&] { return spy.count() == 1; }));
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_TRUE(watch.GetUSBPresent());
}

TEST_F(USBHotPlugTest, StoredFolderIsWatchedAndItsRemovalReportedWithinAboutASecond)
{
    QTemporaryDir drive;
    nApplicationSettings::CreateApplicationSettings()->setValue(nSettingsKeys::USB_DRIVE,
                                                                QUrl::fromLocalFile(drive.path()));
    cUSBHotPlugFileManager watch;
    cRecordingObject subscriber("Library File Manager");
    Subscribe(watch, subscriber);
    EXPECT_EQ(Values(subscriber), std::vector<int>{0}); // synchronised at once, before any change
    EXPECT_EQ(watch.GetUSBDirectory(), drive.path() + "/");

    watch.Poll();
    Pump();
    EXPECT_EQ(Values(subscriber), (std::vector<int>{0, 1}));

    QSignalSpy spy(&watch, &cUSBHotPlugFileManager::USBHotplugChanged);
    ASSERT_TRUE(QDir(drive.path()).removeRecursively());
    ASSERT_TRUE(WaitUntil([&] { return spy.count() == 1; }));
    EXPECT_FALSE(spy.at(0).at(0).toBool());
    Pump();
    EXPECT_EQ(Values(subscriber), (std::vector<int>{0, 1, 0}));
}

TEST_F(USBHotPlugTest, NewLocationsAndDisconnect)
{
    QTemporaryDir first, second;
    cUSBHotPlugFileManager watch;
    watch.SetUSBFileLocations(first.path(), first.path());
    watch.Poll();
    ASSERT_TRUE(watch.GetUSBPresent());

    // Another existing folder: the flag drops silently and the next poll announces it.
    QSignalSpy spy(&watch, &cUSBHotPlugFileManager::USBHotplugChanged);
    watch.SetUSBFileLocations(second.path(), second.path());
    EXPECT_FALSE(watch.GetUSBPresent());
    EXPECT_EQ(spy.count(), 0);
    watch.Poll();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.at(0).at(0).toBool());

    // A folder that does not exist: nothing is announced.
    watch.SetUSBFileLocations(second.path() + "/missing", second.path() + "/missing");
    watch.Poll();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(watch.GetUSBPresent());

    watch.DisconnectUSB();
    EXPECT_FALSE(watch.IsPolling());
    EXPECT_TRUE(watch.GetUSBDirectory().isEmpty());
    ASSERT_EQ(spy.count(), 2);
    EXPECT_FALSE(spy.at(1).at(0).toBool());

    watch.SetUSBFileLocations(first.path(), first.path());
    EXPECT_TRUE(watch.IsPolling());
}

TEST_F(USBHotPlugTest, SynchronisationOfAnotherMethodIsRefused)
{
    cUSBHotPlugFileManager watch;
    watch.UpdateNewObject(0, 5, PARAMETER_BASE, PARAMETER_BASE + 3);
    EXPECT_EQ(mTrace.Count("Method undefined at this level"), 1);
    EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesInBuffer(), 0u);
}
