// The answering side of unit discovery on loopback only: the responder listens on a free
// port and announces to a test socket; the tests play the requesters.
#include "FinderTestSupport.h"
#include "TestWait.h"
#include "cFindMe.h"
#include "cMultiUnitFinder.h"
#include "cUnitFinder.h"

#include <QUdpSocket>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Each text followed by one 0x00.
QByteArray Texts(const QList<QByteArray>& texts)
{
    QByteArray datagram;
    for (const QByteArray& text : texts)
        datagram += text + '\0';
    return datagram;
}

class FindMeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mRequester.bind(QHostAddress(QHostAddress::LocalHost), 0));
        ASSERT_TRUE(mListener.bind(QHostAddress(QHostAddress::LocalHost), 0));
        mSettings.mResponderListenAddress = QHostAddress(QHostAddress::LocalHost);
        mSettings.mLegacyFindPort = 0;
        mSettings.mAnnounceTargets = {QHostAddress(QHostAddress::LocalHost)};
        mSettings.mDiscoveryPort = mListener.localPort();
    }
    void Make(const QString& findString, const QString& name, const QString& details, bool listen = true)
    {
        mFindMe = std::make_unique<cFindMe>(findString, name, details, nullptr, listen, mSettings);
        mFindMe->GetAnnounceTimer()->stop();
    }
    void Request(const QByteArray& request)
    {
        mRequester.writeDatagram(request, QHostAddress(QHostAddress::LocalHost), mFindMe->GetListenPort());
    }
    static QByteArray Receive(QUdpSocket& socket)
    {
        if (!WaitUntil([&socket] { return socket.hasPendingDatagrams(); }))
            return QByteArray("<nothing>");
        QByteArray datagram(static_cast<int>(socket.pendingDatagramSize()), '\0');
        socket.readDatagram(datagram.data(), datagram.size());
        return datagram;
    }

    sMultiUnitFinderSettings mSettings;
    QUdpSocket mRequester;
    QUdpSocket mListener;
    std::unique_ptr<cFindMe> mFindMe;
};
} // namespace

TEST_F(FindMeTest, AnnouncementCarriesSentinelFindStringNameAndDetails)
{
    Make("Zorvel Find", "Stage Rack", "{\"N\":\"x\"}");
    mFindMe->TimerFired();
    EXPECT_EQ(Receive(mListener), Texts({"VQ_UFV2", "Zorvel Find", "Stage Rack", "{\"N\":\"x\"}"}));

    mFindMe->SetUnitName(QStringLiteral("Stage Rack 2"));
    mFindMe->TimerFired();
    EXPECT_EQ(Receive(mListener), Texts({"VQ_UFV2", "Zorvel Find", "Stage Rack 2", "{\"N\":\"x\"}"}));
    EXPECT_EQ(mFindMe->GetLegacyAnswer(), Texts({"Stage Rack 2"}));
}

TEST_F(FindMeTest, AnnouncementWithEmptyDetailsIsOneAFinderAccepts)
{
    std::unique_ptr<cMultiUnitFinder> finder = MakeLoopbackFinder({"KP 6 Find"});
    mSettings.mDiscoveryPort = finder->GetDiscoveryPort();
    Make("KP 6 Find", "Rotaries", QString());
    mFindMe->TimerFired();
    ASSERT_TRUE(WaitUntil([&finder] { return finder->GetFoundUnits().size() == 1; }));
    EXPECT_EQ(finder->GetFoundUnits()[0].mName, "Rotaries");
    EXPECT_EQ(finder->GetFoundUnits()[0].mDetails, "");
}

TEST_F(FindMeTest, OnlyTheBareRequestForItsFindStringIsAnswered)
{
    Make("KP 8 Find", "Faders", QString());
    ASSERT_NE(mFindMe->GetListenPort(), 0);
    // Every one of these is read before the bare request that follows them, and none is
    // answered: the one answer that arrives is the last request's.
    for (const QByteArray& ignored : {cUnitFinder::BuildRequest("Zorvel Find"), QByteArray("KP 8 Find\0V2\0", 13),
                                      QByteArray("KP 8 Fin"), QByteArray("KP 8 Find\0", 10), QByteArray()})
        Request(ignored);
    Request(cUnitFinder::BuildRequest("KP 8 Find"));
    EXPECT_EQ(Receive(mRequester), Texts({"Faders"}));
    QCoreApplication::processEvents();
    EXPECT_FALSE(mRequester.hasPendingDatagrams());
}

TEST_F(FindMeTest, ANameOutsideLatin1IsAnsweredInLatin1AndAnnouncedInUtf8)
{
    Make("GPIO-8 Find", QString::fromUtf8("Bühne"), QString());
    EXPECT_EQ(mFindMe->GetLegacyAnswer(), Texts({"B\xFChne"}));
    Request("GPIO-8 Find");
    EXPECT_EQ(Receive(mRequester), Texts({"B\xFChne"}));
    mFindMe->TimerFired();
    EXPECT_EQ(Receive(mListener), Texts({"VQ_UFV2", "GPIO-8 Find", "B\xC3\xBChne", ""}));
}

TEST_F(FindMeTest, WithoutListeningThereIsNoListenPortButAnnouncementsGoOut)
{
    Make("W 1 Find", "Wall", QString(), false);
    EXPECT_EQ(mFindMe->GetListenPort(), 0);
    mFindMe->TimerFired();
    EXPECT_EQ(Receive(mListener), Texts({"VQ_UFV2", "W 1 Find", "Wall", ""}));
}
