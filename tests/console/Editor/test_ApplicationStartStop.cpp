#include "ApplicationTestSupport.h"

#include "Syscall.h"
#include "TestWait.h"
#include "cRegistryRouter.h"
#include "cSystemBuilder.h"
#include "cSystemBusyStatusNode.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

TEST_F(ApplicationTest, OfflineStartAndStopRunInOrder)
{
    cApplicationLauncher launcher(nullptr, 0.68);
    EXPECT_DOUBLE_EQ(launcher.GetMaxScaleFactor(), 0.7);
    launcher.runOfflineSlot();

    cApplication* application = cApplication::Instance();
    ASSERT_NE(application, nullptr);
    EXPECT_TRUE(application->IsRunningOffline());
    EXPECT_NE(gRegistryRouter, nullptr);
    EXPECT_NE(gSystemBuilder, nullptr);
    EXPECT_NE(gSystemBusyStatusNode, nullptr);
    EXPECT_TRUE(SyscallGetStartTicks());
    EXPECT_EQ(application->GetTouchScreenApplicationState(), TSAS_CONNECTING_TO_SURFACE);
    EXPECT_EQ(mTrace.Count("Application Started - V1.12 - Rev. 69019"), 1);
    EXPECT_GE(mTrace.Count("System Started"), 1);
    EXPECT_EQ(ReadAll(cFileLocations::FirmwareHistoryFilePath(APP_TYPE_TAVRENOR)), "V1.12 - Rev. 69019");
    EXPECT_EQ(ReadAll(cFileLocations::SurfaceHostNameFilePath(APP_TYPE_TAVRENOR)), "");
    EXPECT_TRUE(Inhibited());

    launcher.disconnectFromRemoteUnitSlot();
    EXPECT_EQ(cApplication::Instance(), nullptr);
    EXPECT_EQ(gRegistryRouter, nullptr);
    EXPECT_EQ(gSystemBuilder, nullptr);
    EXPECT_EQ(gSystemBusyStatusNode, nullptr);
    EXPECT_FALSE(SyscallGetStartTicks());
    EXPECT_FALSE(launcher.IsStarted());
}

// Offline, the rack discovery object links to engine objects this process may not build
// yet; such a link would keep the system builder waiting for ever, and every link queued
// after it (the MIDI-over-TCP clients' links, the editor interface's release).
TEST_F(ApplicationTest, OfflineTheBuilderIsNeverHeldByALinkToAnObjectNothingBuilds)
{
    cApplicationLauncher launcher(nullptr, 1.0);
    launcher.runOfflineSlot();
    ASSERT_NE(cApplication::Instance(), nullptr);
    // The rack engine builds the channel selector manager, so the discovery object's slot
    // request is linked and made.
    EXPECT_TRUE(WaitUntil([&] { return gSystemBuilder && !gSystemBuilder->HasPendingLinks(); }, 30000));
    EXPECT_EQ(mTrace.Count("Channel Selector Manager is not built here; not linked"), 0);
    EXPECT_EQ(mTrace.Count("Can't find = \"Channel Selector Manager\""), 0);
    EXPECT_EQ(mTrace.Count("Can't find"), 0);
    launcher.disconnectFromRemoteUnitSlot();
}

TEST_F(ApplicationTest, ConnectKeepsSixteenCharactersAndARunningObjectIsStoppedAtExit)
{
    {
        cApplicationLauncher launcher(nullptr, 1.0);
        launcher.connectToRemoteUnitSlot("a-very-long-console-name", false);
        EXPECT_STREQ(launcher.GetSurfaceHostName(), "a-very-long-cons");
        EXPECT_EQ(ReadAll(cFileLocations::SurfaceHostNameFilePath(APP_TYPE_TAVRENOR)), "a-very-long-cons");
        ASSERT_NE(cApplication::Instance(), nullptr);
        EXPECT_FALSE(cApplication::Instance()->IsRunningOffline());
    }
    EXPECT_EQ(cApplication::Instance(), nullptr);
    EXPECT_EQ(gRegistryRouter, nullptr);
}

TEST_F(ApplicationTest, DisconnectWhileIdleStartsNothing)
{
    cApplicationLauncher launcher(nullptr, 1.0);
    launcher.disconnectFromRemoteUnitSlot();
    EXPECT_EQ(cApplication::Instance(), nullptr);
    EXPECT_EQ(gRegistryRouter, nullptr);
    EXPECT_EQ(ReadAll(cFileLocations::SurfaceHostNameFilePath(APP_TYPE_TAVRENOR)), "");
}

TEST_F(ApplicationTest, FirmwareHistoryHoldsExactlyTheVersionText)
{
    const QString path = cFileLocations::FirmwareHistoryFilePath(APP_TYPE_TAVRENOR);
    QDir().mkpath(QFileInfo(path).absolutePath());
    for (const QByteArray& before : {QByteArray(), QByteArray("V1.12 - Rev. 69019"),
                                     QByteArray("V1.10 - Rev. 61234 and more text"), QByteArray("V1.12 - Rev. 69019\0x", 20)})
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(before);
        file.close();
        cApplicationLauncher launcher(nullptr, 1.0);
        launcher.runOfflineSlot();
        launcher.disconnectFromRemoteUnitSlot();
        const QByteArray expected = before.startsWith("V1.12 - Rev. 69019") ? before : QByteArray("V1.12 - Rev. 69019");
        EXPECT_EQ(ReadAll(path), expected) << before.constData();
    }
}

TEST_F(ApplicationTest, FirstStartSeedsTheDataFolderFromTheDefaults)
{
    QTemporaryDir resources;
    qputenv(cFileLocations::RESOURCES_DIR_VARIABLE, resources.path().toUtf8());
    cFileLocations::ReloadBasePaths();
    const QString defaults = cFileLocations::DefaultDataLocation();
    QDir().mkpath(defaults + "SRAM");
    for (const QString& name : cFileLocations::MemoryImageNames())
    {
        QFile image(defaults + name);
        ASSERT_TRUE(image.open(QIODevice::WriteOnly));
        image.write(name.toUtf8());
    }
    cApplicationLauncher::CheckDataDirAndCreate();
    qunsetenv(cFileLocations::RESOURCES_DIR_VARIABLE);
    for (const QString& name : cFileLocations::MemoryImageNames())
        EXPECT_EQ(ReadAll(cFileLocations::DataDirectory() + name), name.toUtf8());
    cFileLocations::ReloadBasePaths();
}
