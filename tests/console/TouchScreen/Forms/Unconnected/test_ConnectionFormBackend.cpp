#include "cConnectionFormBackend.h"

#include "TestWait.h"
#include "cEditorContextProperties.h"
#include "cMultiUnitFinder.h"

#include <QSignalSpy>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace
{
sUnit Unit(const char* name, const char* address, const char* findString = "Zorvel Find")
{
    sUnit unit;
    unit.mName = name;
    unit.mAddress = QHostAddress(QString::fromLatin1(address));
    unit.mFindString = findString;
    unit.mDetails = "details";
    return unit;
}

QStringList Names(const cConnectionFormBackend& backend)
{
    QStringList names;
    for (int row = 0; row < backend.GetUnitList().count(); ++row)
        names << backend.GetUnitList().at(row)->GetName();
    return names;
}
} // namespace

TEST(ConnectionFormBackend, AddressCheckMatchesTheWholeText)
{
    cConnectionFormBackend backend;
    struct
    {
        const char* mText;
        bool mValid;
    } const cases[] = {
        {"192.168.1.10", true}, {"300.300.300.300", true}, {"1.2.3.4", true},     {"192.168.1", false},
        {"192.168.1.10 ", false}, {" 192.168.1.10", false}, {"1234.1.1.1", false}, {"a.b.c.d", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(backend.isIPAddressValid(c.mText), c.mValid) << c.mText;
}

TEST(ConnectionFormBackend, ListsEachConsoleOnceAndOnlyConsoles)
{
    cConnectionFormBackend backend;
    backend.UnitFound(Unit("FOH", "192.168.1.20"));
    backend.UnitFound(Unit("FOH", "192.168.1.20"));
    backend.UnitFound(Unit("Remote", "192.168.1.30", "KP 6 Find"));
    backend.UnitFound(Unit("Monitors", "192.168.1.21"));
    EXPECT_EQ(Names(backend), (QStringList{"FOH", "Monitors"}));
    EXPECT_EQ(backend.GetUnitList().at(0)->GetAddress(), "192.168.1.20");

    backend.UnitLost(Unit("FOH", "192.168.1.20"));
    EXPECT_EQ(Names(backend), QStringList{"Monitors"});
    backend.UnitLost(Unit("Nobody", "10.0.0.1"));
    EXPECT_EQ(Names(backend), QStringList{"Monitors"});
    EXPECT_FALSE(backend.unitNameConflict("Monitors")); // no rack discovery yet
}

TEST(ConnectionFormBackend, RequestsRaiseInhibitAndReachTheLauncherSignals)
{
    cConnectionFormBackend backend;
    QSignalSpy connectSpy(&backend, &cConnectionFormBackend::connectToRemoteUnitSignal);
    QSignalSpy offlineSpy(&backend, &cConnectionFormBackend::runOfflineSignal);
    QSignalSpy disconnectSpy(&backend, &cConnectionFormBackend::disconnectFromRemoteUnitSignal);
    cEditorContextProperties::Instance()->SetProperty(cEditorContextProperties::INHIBIT, false);
    backend.connectToUnit("FOH", true);
    EXPECT_TRUE(cEditorContextProperties::Instance()->GetProperty(cEditorContextProperties::INHIBIT).toBool());
    ASSERT_EQ(connectSpy.count(), 1);
    EXPECT_EQ(connectSpy.at(0).at(0).toString(), "FOH");
    EXPECT_TRUE(connectSpy.at(0).at(1).toBool());
    backend.runOffline();
    backend.disconnectFromUnit();
    EXPECT_EQ(offlineSpy.count(), 1);
    EXPECT_EQ(disconnectSpy.count(), 1);
}

TEST(ConnectionFormBackend, AConsoleAnnouncingItselfAppearsInTheList)
{
    // The program's finder, on a free loopback port instead of the system's.
    sMultiUnitFinderSettings settings;
    settings.mDiscoveryBindAddress = QHostAddress(QHostAddress::LocalHost);
    settings.mDiscoveryPort = 0;
    settings.mLegacyTarget = QHostAddress(QHostAddress::LocalHost);
    settings.mLegacySourceAddresses = {QHostAddress(QHostAddress::LocalHost)};
    gMultiUnitFinder = new cMultiUnitFinder(nullptr, settings);
    gMultiUnitFinder->StartFindingUnits(cConnectionFormBackend::CONSOLE_FIND_STRING, true);
    {
        cConnectionFormBackend backend;
        QByteArray datagram;
        for (const char* field : {"VQ_UFV2", "Zorvel Find", "FOH Console", "details"})
            datagram.append(field).append('\0');
        QUdpSocket console;
        console.writeDatagram(datagram, QHostAddress(QHostAddress::LocalHost), gMultiUnitFinder->GetDiscoveryPort());
        ASSERT_TRUE(WaitUntil([&] { return backend.GetUnitList().count() == 1; }));
        EXPECT_EQ(backend.GetUnitList().at(0)->GetName(), "FOH Console");
        EXPECT_EQ(backend.GetUnitList().at(0)->GetAddress(), "127.0.0.1");
    }
    delete gMultiUnitFinder;
    gMultiUnitFinder = nullptr;
}
