// Unit discovery against loopback only: the finder binds a free port on 127.0.0.1 and
// the tests play the units. Ageing is driven by calling TimerFired, never by waiting.
#include "cMultiUnitFinder.h"
#include "TestWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <memory>

namespace
{
QByteArray V2Datagram(const QList<QByteArray>& fields)
{
    QByteArray datagram;
    for (const QByteArray& field : fields)
    {
        datagram.append(field);
        datagram.append('\0');
    }
    return datagram;
}

// Waits (bounded) until the condition holds, letting queued socket events run.

// Records the units of one signal.
struct sUnitRecorder
{
    QList<sUnit> mUnits;
    int count() const { return mUnits.size(); }
    void clear() { mUnits.clear(); }
};

class MultiUnitFinderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sMultiUnitFinderSettings settings;
        settings.mDiscoveryBindAddress = QHostAddress(QHostAddress::LocalHost);
        settings.mDiscoveryPort = 0;
        settings.mLegacyTarget = QHostAddress(QHostAddress::LocalHost);
        settings.mLegacySourceAddresses = {QHostAddress(QHostAddress::LocalHost)};
        ASSERT_TRUE(mUnitSocket.bind(QHostAddress(QHostAddress::LocalHost), 0));
        settings.mLegacyFindPort = mUnitSocket.localPort();
        mFinder = std::make_unique<cMultiUnitFinder>(nullptr, settings);
        mFinder->GetAgeingTimer()->stop();
        ASSERT_TRUE(mFinder->IsDiscoveryPortBound());
        QObject::connect(mFinder.get(), &cMultiUnitFinder::UnitFound, [this](sUnit unit) { mFound->mUnits.append(unit); });
        QObject::connect(mFinder.get(), &cMultiUnitFinder::UnitLost, [this](sUnit unit) { mLost->mUnits.append(unit); });
    }

    void Send(const QByteArray& datagram)
    {
        mUnitSocket.writeDatagram(datagram, QHostAddress(QHostAddress::LocalHost), mFinder->GetDiscoveryPort());
    }
    // A datagram that is accepted proves every one sent before it has been read.
    void SendAndSync(const QByteArray& datagram)
    {
        Send(datagram);
        Send(V2Datagram({"VQ_UFV2", "Sync Find", "sync", ""}));
        ASSERT_TRUE(WaitUntil([this] {
            for (const sUnit& unit : mFinder->GetFoundUnits())
                if (unit.mFindString == "Sync Find")
                    return true;
            return false;
        }));
        mFinder->StopFindingUnits("Sync Find");
        mFinder->StartFindingUnits("Sync Find", false);
        mFound->clear();
        mLost->clear();
    }

    QUdpSocket mUnitSocket;
    std::unique_ptr<cMultiUnitFinder> mFinder;
    std::unique_ptr<sUnitRecorder> mFound = std::make_unique<sUnitRecorder>();
    std::unique_ptr<sUnitRecorder> mLost = std::make_unique<sUnitRecorder>();
};

sUnit Arg(const sUnitRecorder& recorder, int index)
{
    return recorder.mUnits.at(index);
}
} // namespace

TEST_F(MultiUnitFinderTest, VersionTwoDatagramReportsUnitWithAllFields)
{
    mFinder->StartFindingUnits("Zorvel Find", false);
    Send(V2Datagram({"VQ_UFV2", "Zorvel Find", "Stage Rack", "rack details"}));
    ASSERT_TRUE(WaitUntil([this] { return mFound->count() == 1; }));
    const sUnit unit = Arg(*mFound, 0);
    EXPECT_EQ(unit.mAddress, QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(unit.mName, "Stage Rack");
    EXPECT_EQ(unit.mFindString, "Zorvel Find");
    EXPECT_EQ(unit.mDetails, "rack details");
    EXPECT_EQ(mFinder->GetHostAddressByUnitName("Zorvel Find", "Stage Rack"), QHostAddress(QHostAddress::LocalHost));
    EXPECT_TRUE(mFinder->GetHostAddressByUnitName("Zorvel Find", "Other").isNull());
}

TEST_F(MultiUnitFinderTest, SilentUnitIsLostOnFifthPeriodAndKeptWhileAnnouncing)
{
    mFinder->StartFindingUnits("Zorvel Find", false);
    mFinder->StartFindingUnits("Sync Find", false);
    SendAndSync(V2Datagram({"VQ_UFV2", "Zorvel Find", "Desk", ""}));
    ASSERT_EQ(mFinder->GetFoundUnitsOfFindString("Zorvel Find").size(), 1);
    for (int period = 0; period < 3; ++period)
        mFinder->TimerFired();
    // A new sighting restores the full age.
    SendAndSync(V2Datagram({"VQ_UFV2", "Zorvel Find", "Desk", "changed details"}));
    EXPECT_EQ(mFinder->GetFoundUnitsOfFindString("Zorvel Find").at(0).mDetails, "");
    for (int period = 0; period < 4; ++period)
        mFinder->TimerFired();
    EXPECT_EQ(mLost->count(), 0);
    mFinder->TimerFired();
    ASSERT_EQ(mLost->count(), 1);
    EXPECT_EQ(Arg(*mLost, 0).mName, "Desk");
    EXPECT_TRUE(mFinder->GetFoundUnitsOfFindString("Zorvel Find").isEmpty());
}

TEST_F(MultiUnitFinderTest, MalformedOrUnsearchedDatagramsAreIgnored)
{
    mFinder->StartFindingUnits("Zorvel Find", false);
    mFinder->StartFindingUnits("Sync Find", false);
    const QList<QByteArray> ignored = {
        V2Datagram({"VQ_UFV2", "KWV Find", "Other", "d"}),      // find string not searched
        V2Datagram({"VQ_UFV1", "Zorvel Find", "Old", "d"}),     // wrong sentinel
        V2Datagram({"VQ_UFV2", "Zorvel Find", "NoDetails"}),    // details field missing
        V2Datagram({"VQ_UFV2", "Zorvel Find"}),                 // name missing
        QByteArray("VQ_UFV2"),                                  // sentinel only, unterminated
        QByteArray(),                                           // empty
    };
    for (const QByteArray& datagram : ignored)
        SendAndSync(datagram);
    EXPECT_TRUE(mFinder->GetFoundUnitsOfFindString("Zorvel Find").isEmpty());
    EXPECT_TRUE(mFinder->GetFoundUnitsOfFindString("KWV Find").isEmpty());

    // Once searched, the next datagram of that type is taken.
    mFinder->StartFindingUnits("KWV Find", false);
    Send(V2Datagram({"VQ_UFV2", "KWV Find", "Other", "d"}));
    ASSERT_TRUE(WaitUntil([this] { return mFinder->GetFoundUnitsOfFindString("KWV Find").size() == 1; }));
}

TEST_F(MultiUnitFinderTest, TakeStringFromDatagramStaysInsideTheDatagram)
{
    struct sCase
    {
        QByteArray mDatagram;
        int mStart;
        bool mTaken;
        QString mText;
        int mNext;
    };
    const sCase cases[] = {
        {QByteArray("ab\0cd", 5), 0, true, "ab", 3},
        {QByteArray("ab\0cd", 5), 3, true, "cd", 5},
        {QByteArray("ab\0cd", 5), 5, false, "", 5},
        {QByteArray("\0", 1), 0, true, "", 1},
        {QByteArray(), 0, false, "", 0},
    };
    for (const sCase& testCase : cases)
    {
        int position = testCase.mStart;
        QString text;
        EXPECT_EQ(cMultiUnitFinder::TakeStringFromDatagram(testCase.mDatagram, position, text), testCase.mTaken);
        EXPECT_EQ(text, testCase.mText);
        EXPECT_EQ(position, testCase.mNext);
    }
}

TEST_F(MultiUnitFinderTest, StoppingAFindStringLosesOnlyItsUnits)
{
    const QHostAddress local(QHostAddress::LocalHost);
    mFinder->StartFindingUnits("Zorvel Find", false);
    mFinder->StartFindingUnits("KWV Find", false);
    mFinder->StartFindingUnits("Zorvel Find", true); // second start changes nothing
    mFinder->UnitSeen(sUnit{local, "A", "Zorvel Find", ""});
    mFinder->UnitSeen(sUnit{local, "B", "Zorvel Find", ""});
    mFinder->UnitSeen(sUnit{local, "C", "KWV Find", ""});
    mFinder->UnitSeen(sUnit{QHostAddress("127.0.0.2"), "A", "Zorvel Find", ""}); // other address: other unit
    EXPECT_EQ(mFound->count(), 4);
    mFinder->StopFindingUnits("Zorvel Find");
    EXPECT_EQ(mLost->count(), 3);
    EXPECT_EQ(mFinder->GetFoundUnits().size(), 1);
    EXPECT_EQ(mFinder->GetFoundUnits().at(0).mName, "C");
    mFinder->StopFindingAllUnits();
    EXPECT_EQ(mLost->count(), 4);
}

TEST_F(MultiUnitFinderTest, SeenListHoldsAtMost256Units)
{
    mFinder->StartFindingUnits("Zorvel Find", false);
    for (int i = 0; i < 300; ++i)
        mFinder->UnitSeen(sUnit{QHostAddress(QHostAddress::LocalHost), QString::number(i), "Zorvel Find", ""});
    EXPECT_EQ(mFound->count(), 256);
    EXPECT_EQ(mFinder->GetNumberOfSeenRecords(), 256);
}

TEST_F(MultiUnitFinderTest, LegacyRequestFormsAndAnswers)
{
    EXPECT_EQ(cUnitFinder::BuildRequest("KP 6 Find"), QByteArray("KP 6 Find"));
    EXPECT_EQ(cUnitFinder::BuildRequest("Zorvel Find"), QByteArray("Zorvel Find\0V2\0", 15));

    mFinder->StartFindingUnits("KP 6 Find", true);
    mFinder->TimerFired();
    ASSERT_TRUE(WaitUntil([this] { return mUnitSocket.hasPendingDatagrams(); }));
    QByteArray request(static_cast<int>(mUnitSocket.pendingDatagramSize()), '\0');
    QHostAddress sender;
    quint16 senderPort = 0;
    mUnitSocket.readDatagram(request.data(), request.size(), &sender, &senderPort);
    EXPECT_EQ(request, QByteArray("KP 6 Find"));
    // An answer without a terminator gives the whole datagram as the name.
    mUnitSocket.writeDatagram(QByteArray("Remote Six"), sender, senderPort);
    ASSERT_TRUE(WaitUntil([this] { return mFound->count() == 1; }));
    const sUnit unit = Arg(*mFound, 0);
    EXPECT_EQ(unit.mName, "Remote Six");
    EXPECT_EQ(unit.mFindString, "KP 6 Find");
    EXPECT_TRUE(unit.mDetails.isEmpty());
}
