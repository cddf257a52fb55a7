// The table-driven rotary (its QML face and its net object) and the continuous-control
// wrapper: positions and fractions, the tick's hand-over, values from the network, links.
#include "DriverTestSupport.h"
#include "cNonLinearContCntrNetObject.h"
#include "cNonLinearLookup.h"
#include "cQtContinuousControlDriverWrapper.h"
#include "cQtNonLinearContinuousControllerDriver.h"
#include "cQtSignalSlotContinuousControllerDriver.h"

#include <QSignalSpy>

#include <cmath>
#include <memory>
#include <vector>

namespace
{
// A rising table of last index `last`, point i holding 100 + 10 i.
struct sTable
{
    explicit sTable(UBYTE last)
        : mPoints(Points(last))
        , mLookup(mPoints.data(), last)
    {
    }
    static std::vector<UWORD> Points(UBYTE last)
    {
        std::vector<UWORD> points(last + 1);
        for (std::size_t i = 0; i < points.size(); ++i)
            points[i] = static_cast<UWORD>(100 + 10 * i);
        return points;
    }
    UWORD Last() const { return mPoints.back(); }

    std::vector<UWORD> mPoints;
    cNonLinearLookup mLookup;
};

class NonLinearDriverTest : public DriverTest
{
protected:
    NonLinearDriverTest()
        : mTable(126)
    {
    }
    void SetUp() override
    {
        DriverTest::SetUp();
        mEngineObject = std::make_unique<cRecordingObject>("Engine");
    }
    void TearDown() override
    {
        mEngineObject.reset();
        DriverTest::TearDown();
    }

    // A driver over the 127-point table whose table value is watched by an engine object,
    // past the first tick (which only records).
    void Watch(cQtNonLinearContinuousControllerDriver& driver)
    {
        Subscribe(*driver.GetAudioObject(), Engine(), M_NON_LINEAR_DB_VALUE);
        Subscribe(*driver.GetAudioObject(), Engine(), M_NON_LINEAR_LINEAR_VALUE);
        Tick();
    }
    UWORD LastReceived(UWORD method) const
    {
        const std::vector<cVQNetMessage> received = Engine().Received(method);
        return received.empty() ? 0xFFFF : received.back().GetDataBufferUWORD(0);
    }

    sTable mTable;
    std::unique_ptr<cRecordingObject> mEngineObject;
    cRecordingObject& Engine() const { return *mEngineObject; }
};

TEST_F(NonLinearDriverTest, HalfWaySetsTheMiddleIndex)
{
    cQtNonLinearContinuousControllerDriver driver(nullptr, "Le Ratio", &mTable.mLookup, 50);
    EXPECT_EQ(driver.GetMin(), 0);
    EXPECT_EQ(driver.GetMax(), 126);
    EXPECT_EQ(driver.GetdBValue(), 100);
    driver.setValue(0.5);
    EXPECT_EQ(driver.GetNetworkValue(), 63);
    EXPECT_TRUE(driver.IsDirty());
}

TEST_F(NonLinearDriverTest, AValueAboveOneIsClampedSentAndEchoed)
{
    cQtNonLinearContinuousControllerDriver driver(nullptr, "Le Ratio", &mTable.mLookup, 50);
    Watch(driver);
    QSignalSpy changed(&driver, &cQtNonLinearContinuousControllerDriver::valueChanged);
    QSignalSpy property(&driver, &cQtNonLinearContinuousControllerDriver::valuePropertyChanged);
    driver.setValue(1.7);
    EXPECT_EQ(driver.GetNetworkValue(), 126);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FLOAT_EQ(changed.at(0).at(0).toFloat(), 1.7f);
    EXPECT_EQ(property.count(), 1);
    Tick();
    EXPECT_EQ(LastReceived(M_NON_LINEAR_DB_VALUE), mTable.Last());
    EXPECT_EQ(LastReceived(M_NON_LINEAR_LINEAR_VALUE), 126);
    EXPECT_DOUBLE_EQ(driver.GetValue(), 1.0);
    EXPECT_FALSE(driver.IsDirty());
    EXPECT_EQ(driver.property("dbValue").toInt(), mTable.Last());
}

TEST_F(NonLinearDriverTest, AnIndexPastTheTableIsShownUntilTheTickClampsIt)
{
    cQtNonLinearContinuousControllerDriver driver(nullptr, "Le Ratio", &mTable.mLookup, 50);
    Watch(driver);
    driver.setNetworkValue(200);
    EXPECT_EQ(driver.GetNetworkValue(), 200);
    EXPECT_DOUBLE_EQ(driver.GetValue(), 200.0 / 126.0);
    Tick();
    EXPECT_EQ(driver.GetNetworkValue(), 126);
    EXPECT_EQ(LastReceived(M_NON_LINEAR_DB_VALUE), mTable.Last());

    // Already at the last index: nothing moves, so nothing is echoed and 200 stays.
    QSignalSpy changed(&driver, &cQtNonLinearContinuousControllerDriver::valueChanged);
    driver.setNetworkValue(200);
    Tick();
    EXPECT_EQ(driver.GetNetworkValue(), 200);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(NonLinearDriverTest, NegativeAndWideValuesStayInTheWord)
{
    cQtNonLinearContinuousControllerDriver driver(nullptr, "Le Ratio", &mTable.mLookup, 50);
    driver.setValue(-3.0);
    EXPECT_EQ(driver.GetNetworkValue(), 0);
    driver.setValue(std::nan(""));
    EXPECT_EQ(driver.GetNetworkValue(), 0);
    driver.setNetworkValue(0x10005);
    EXPECT_EQ(driver.GetNetworkValue(), 5);
}

TEST_F(NonLinearDriverTest, AOnePointTableGivesFractionZero)
{
    sTable single(0);
    cQtNonLinearContinuousControllerDriver driver(nullptr, "Le Single", &single.mLookup, 50);
    QSignalSpy changed(&driver, &cQtNonLinearContinuousControllerDriver::valueChanged);
    driver.setNetworkValue(3);
    EXPECT_EQ(driver.GetValue(), 0.0);
    EXPECT_EQ(driver.valueFromNetworkValue(7), 0.0f);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toFloat(), 0.0f);
    driver.setValue(0.8);
    EXPECT_EQ(driver.GetNetworkValue(), 0);
}

TEST_F(NonLinearDriverTest, APositionSetDuringTheTicksEchoIsNotLost)
{
    // The echo of the tick's position must not overwrite a newer position from the user.
    cQtNonLinearContinuousControllerDriver driver(nullptr, "Le Ratio", &mTable.mLookup, 50);
    Watch(driver);
    driver.setNetworkValue(10);
    driver.SyncControl();
    driver.setNetworkValue(20);
    driver.InternalValueChanged();
    EXPECT_EQ(driver.GetNetworkValue(), 20);
    EXPECT_TRUE(driver.IsDirty());
    Tick();
    EXPECT_EQ(LastReceived(M_NON_LINEAR_LINEAR_VALUE), 20);
    EXPECT_EQ(driver.GetNetworkValue(), 20);
}

TEST_F(NonLinearDriverTest, ValuesFromTheNetworkMoveThePosition)
{
    sTable eleven(10);
    cQtNonLinearContinuousControllerDriver driver(nullptr, "Le Eleven", &eleven.mLookup, 50);
    cRecordingObject peer("Peer");
    QSignalSpy changed(&driver, &cQtNonLinearContinuousControllerDriver::valueChanged);

    // A position past the table: the last position and the last table value.
    Post(Word(*driver.GetAudioObject(), peer, M_NON_LINEAR_LINEAR_VALUE, 20));
    Pump();
    EXPECT_EQ(driver.GetLinearValue(), 10);
    EXPECT_EQ(driver.GetdBValue(), eleven.Last());
    EXPECT_EQ(driver.GetNetworkValue(), 10);

    // A table value between two points keeps the exact value and takes the lookup's index.
    Post(Word(*driver.GetAudioObject(), peer, M_NON_LINEAR_DB_VALUE, 125));
    Pump();
    EXPECT_EQ(driver.GetdBValue(), 125);
    EXPECT_EQ(driver.GetLinearValue(), 3);

    // Landing on the same position still reports, since the table value moved.
    const int before = changed.count();
    Post(Word(*driver.GetAudioObject(), peer, M_NON_LINEAR_DB_VALUE, 128));
    Pump();
    EXPECT_EQ(driver.GetLinearValue(), 3);
    EXPECT_EQ(changed.count(), before + 1);

    // Short and read-only messages are refused.
    cVQNetMessage shortMessage = Message(driver.GetAudioObject()->GetHandle(), peer.GetHandle(), M_NON_LINEAR_DB_VALUE, 1);
    Post(shortMessage);
    Post(Byte(*driver.GetAudioObject(), peer, M_NON_LINEAR_TOUCHED, 1));
    Pump();
    EXPECT_EQ(driver.GetdBValue(), 128);
    EXPECT_EQ(mTrace.Count("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only"), 1);
}

TEST_F(NonLinearDriverTest, NewSubscribersGetTheRanges)
{
    cQtNonLinearContinuousControllerDriver driver(nullptr, "Le Ratio", &mTable.mLookup, 50);
    Subscribe(*driver.GetAudioObject(), Engine(), M_NON_LINEAR_DB_RANGE, true);
    Subscribe(*driver.GetAudioObject(), Engine(), M_NON_LINEAR_LINEAR_RANGE, true);
    const std::vector<cVQNetMessage> tableRange = Engine().Received(M_NON_LINEAR_DB_RANGE);
    ASSERT_EQ(tableRange.size(), 1u);
    EXPECT_EQ(tableRange[0].GetLength(), 5);
    EXPECT_EQ(tableRange[0].GetDataBufferUWORD(0), 100);
    EXPECT_EQ(tableRange[0].GetDataBufferUWORD(2), mTable.Last());
    EXPECT_EQ(tableRange[0].GetDataBufferUBYTE(4), 0);
    const std::vector<cVQNetMessage> positions = Engine().Received(M_NON_LINEAR_LINEAR_RANGE);
    ASSERT_EQ(positions.size(), 1u);
    EXPECT_EQ(positions[0].GetDataBufferUWORD(2), 126);
}

TEST_F(NonLinearDriverTest, LinksGoToTheTableValueWithSync)
{
    cQtNonLinearContinuousControllerDriver driver(nullptr, "Le Ratio", &mTable.mLookup, 50);
    driver.Link("Compressor 1", 4123, 0, true);
    driver.ReverseLink("Compressor 1", 4124, 1, false);
    ASSERT_EQ(Links().size(), 2u);
    EXPECT_STREQ(Links()[0].mSourcePath, "Compressor 1");
    EXPECT_EQ(Links()[0].mSourceParam, 4123);
    EXPECT_STREQ(Links()[0].mDestinationPath, "Le Ratio");
    EXPECT_EQ(Links()[0].mDestParam, 4096);
    EXPECT_EQ(Links()[0].mSync, 1);
    EXPECT_STREQ(Links()[1].mSourcePath, "Le Ratio");
    EXPECT_EQ(Links()[1].mRemove, 1);
    driver.DestroyDriver();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Le Ratio"), nullptr);
    driver.Link("Compressor 1", 4123, 0, true);
    EXPECT_EQ(Links().size(), 2u);
}

class WrapperTest : public DriverTest
{
protected:
    sTable mTable{126};
};

TEST_F(WrapperTest, TheThreeForms)
{
    cQtContinuousControlDriverWrapper linear("Le Gain", 0, 1000, false, 50,
                                             cQtContinuousControlDriverWrapper::DELTA_CONTROL);
    ASSERT_NE(linear.GetLinearDriver(), nullptr);
    EXPECT_EQ(linear.GetNonLinearDriver(), nullptr);
    EXPECT_EQ(linear.GetDriverType(), cQtContinuousControlDriverWrapper::LINEAR);
    EXPECT_EQ(linear.GetDeltaControl(), cQtContinuousControlDriverWrapper::DELTA_CONTROL);
    EXPECT_EQ(linear.GetLinearDriver()->objectName(), "Le Gain");
    EXPECT_EQ(linear.netObjectName(), "Le Gain");

    cQtContinuousControlDriverWrapper table(nullptr, "Le Ratio", &mTable.mLookup, 50);
    ASSERT_NE(table.GetNonLinearDriver(), nullptr);
    EXPECT_EQ(table.GetDriverType(), cQtContinuousControlDriverWrapper::NON_LINEAR);
    EXPECT_EQ(table.GetDeltaControl(), cQtContinuousControlDriverWrapper::VALUE_CONTROL);
    EXPECT_EQ(table.GetNonLinearDriver()->objectName(), "Le Ratio");
    EXPECT_EQ(table.netObjectName(), "Le Ratio");
    EXPECT_EQ(table.property("driverType").toInt(), 1);
}

TEST_F(WrapperTest, RangeLinksAreRefusedForATableDriver)
{
    cQtContinuousControlDriverWrapper table(nullptr, "Le Ratio", &mTable.mLookup, 50);
    table.LinkRange("Compressor 1", 4125, 0);
    table.ReverseLinkRange("Compressor 1", 4125, 0);
    EXPECT_TRUE(Links().empty());
    EXPECT_EQ(mTrace.Count("LinkRange called for NON_LINEAR"), 2);
    table.Link("Compressor 1", 4123, 0, true);
    ASSERT_EQ(Links().size(), 1u);
    EXPECT_STREQ(Links()[0].mDestinationPath, "Le Ratio");

    cQtContinuousControlDriverWrapper linear("Le Gain", 0, 1000, false, 50,
                                             cQtContinuousControlDriverWrapper::VALUE_CONTROL);
    linear.LinkRange("Input Mixer", 4200, 0);
    ASSERT_EQ(Links().size(), 2u);
    EXPECT_EQ(Links()[1].mDestParam, 4098);
}

TEST_F(WrapperTest, OnlyOwnDriversAreDestroyed)
{
    cQtSignalSlotContinuousControllerDriver owned("Le Other", 0, 100, false, 50);
    cQtContinuousControlDriverWrapper wrapped(&owned);
    wrapped.DestroyDriver();
    EXPECT_NE(gRegistryRouter->FindObjectByName("Le Other"), nullptr);

    cQtContinuousControlDriverWrapper linear("Le Gain", 0, 1000, false, 50,
                                             cQtContinuousControlDriverWrapper::VALUE_CONTROL);
    linear.DestroyDriver();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Le Gain"), nullptr);

    cQtContinuousControlDriverWrapper table(nullptr, "Le Ratio", &mTable.mLookup, 50);
    table.DestroyDriver();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Le Ratio"), nullptr);
}
} // namespace
