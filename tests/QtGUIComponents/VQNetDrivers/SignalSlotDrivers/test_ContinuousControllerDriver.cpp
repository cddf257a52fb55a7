#include "DriverTestSupport.h"
#include "cContinuousControllerWithDelta.h"
#include "cQtSignalSlotContinuousControllerDriver.h"

#include <QSignalSpy>

namespace
{
typedef cQtSignalSlotContinuousControllerDriver cDriver;

class ContinuousDriverTest : public DriverTest
{
};

TEST_F(ContinuousDriverTest, ValueFromTheUserInterfaceIsStoredAndSignalledOnce)
{
    cDriver driver("Le Level", 0, 100, false, 50);
    QSignalSpy raw(&driver, static_cast<void (cDriver::*)(int)>(&cDriver::ValueChanged));
    QSignalSpy normalised(&driver, static_cast<void (cDriver::*)(float)>(&cDriver::ValueChanged));
    QSignalSpy property(&driver, &cDriver::ValuePropertyChanged);
    EXPECT_EQ(driver.GetNetworkValue(), 0);
    driver.SetValue(0.5f);
    EXPECT_EQ(driver.GetNetworkValue(), 50);
    driver.SetValue(0.5f);
    EXPECT_EQ(raw.count(), 1);
    EXPECT_EQ(normalised.count(), 1);
    EXPECT_EQ(property.count(), 1);
    driver.SetNetworkValue(200);
    EXPECT_EQ(driver.GetNetworkValue(), 100);
}

TEST_F(ContinuousDriverTest, LevelTypeHoldsOffAtAndBelowItsMinimum)
{
    cDriver driver("Le Level", 10, 100, true, 50);
    driver.SetNetworkValue(50);
    driver.SetNetworkValue(10);
    EXPECT_EQ(driver.GetNetworkValue(), 0);
    EXPECT_FLOAT_EQ(driver.GetValue(), 0.0f);
    driver.SetNetworkValue(5);
    EXPECT_EQ(driver.GetNetworkValue(), 0);
}

TEST_F(ContinuousDriverTest, EngineValuesAreTakenUnclamped)
{
    cDriver driver("Le Level", 0, 100, false, 50);
    driver.WriteControllerValue(150);
    EXPECT_EQ(driver.GetNetworkValue(), 150);
    EXPECT_FLOAT_EQ(driver.GetValue(), 1.0f);
}

TEST_F(ContinuousDriverTest, SmallRangeKeepsTheRemainder)
{
    cDriver driver("Le Small", 0, 9, false, 50);
    for (int i = 0; i < 3; ++i)
        driver.WriteControllerDelta(3);
    EXPECT_EQ(driver.GetNetworkValue(), 0);
    driver.WriteControllerDelta(3);
    EXPECT_EQ(driver.GetNetworkValue(), 1);
    EXPECT_EQ(driver.GetDeltaRemainder(), 2);
}

TEST_F(ContinuousDriverTest, StepRuleTable)
{
    struct sCase
    {
        SWORD mDelta;
        UWORD mRange;
        SWORD mRemainder;
        ULONG mSteps;
        SWORD mNewRemainder;
        bool mApply;
    };
    const sCase cases[] = {
        {-4, 100, 0, 4, 0, true},
        {5, 1000, 0, 5, 0, true},
        {-5, 1000, 0, 5, 0, true},
        {1, 1000, 0, 1, 0, true},
        {3, 65535, 0, 7, 0, true},
        {3, 9, 9, 1, 2, true},
        {3, 9, 0, 0, 3, false},
        // Range 0 never steps and never divides.
        {3, 0, 4, 0, 4, false},
        // The whole negative range has a magnitude.
        {-32768, 100, 0, 32768, 0, true},
        {-32768, 9, -9, 3277, -7, true},
    };
    for (const sCase& c : cases)
    {
        const cDriver::sDeltaResult result = cDriver::ApplyDelta(c.mDelta, c.mRange, c.mRemainder, false, false);
        EXPECT_EQ(result.mSteps, c.mSteps) << c.mDelta << " on " << c.mRange;
        EXPECT_EQ(result.mRemainder, c.mNewRemainder) << c.mDelta << " on " << c.mRange;
        EXPECT_EQ(result.mApply, c.mApply) << c.mDelta << " on " << c.mRange;
    }
    // Both options set, as QML's applyDelta uses them.
    EXPECT_EQ(cDriver::ApplyDelta(2, 0, 0, true, true).mSteps, 0u);
    EXPECT_FALSE(cDriver::ApplyDelta(2, 0, 0, true, true).mApply);
    EXPECT_TRUE(cDriver::ApplyDelta(1, 200, 0, true, true).mApply);
    EXPECT_EQ(cDriver::ApplyDelta(1, 200, 0, true, true).mSteps, 0u);
    EXPECT_EQ(cDriver::ApplyDelta(1, 200, 0, true, true).mRemainder, 1);
    EXPECT_EQ(cDriver::ApplyDelta(2, 60, 0, true, true).mRemainder, 2);
}

TEST_F(ContinuousDriverTest, LargeDeltasClampInsteadOfWrapping)
{
    cDriver driver("Le Big", 0, 65535, false, 50);
    driver.SetNetworkValue(100);
    driver.WriteControllerDelta(-32768);
    EXPECT_EQ(driver.GetNetworkValue(), 0);
    driver.SetNetworkValue(65000);
    driver.WriteControllerDelta(32767);
    EXPECT_EQ(driver.GetNetworkValue(), 65535);
    driver.SetNetworkValue(30);
    driver.WriteControllerDelta(-100);
    EXPECT_EQ(driver.GetNetworkValue(), 0);
}

TEST_F(ContinuousDriverTest, DeltaMovesAtLeastOneUnitButNotPastTheLimit)
{
    cDriver driver("Le Small", 0, 100, false, 50);
    driver.SetNetworkValue(100);
    driver.WriteControllerDelta(1);
    EXPECT_EQ(driver.GetNetworkValue(), 100);
    driver.SetNetworkValue(50);
    driver.WriteControllerDelta(-4);
    EXPECT_EQ(driver.GetNetworkValue(), 46);
}

TEST_F(ContinuousDriverTest, LevelTypeAtOffStepsFromItsMinimum)
{
    cDriver driver("Le Level", 1000, 60000, true, 50);
    driver.SetNetworkValue(1000);
    ASSERT_EQ(driver.GetNetworkValue(), 0);
    driver.WriteControllerDelta(1);
    EXPECT_EQ(driver.GetNetworkValue(), 1001);
    driver.WriteControllerDelta(-5);
    EXPECT_EQ(driver.GetNetworkValue(), 1000);
    EXPECT_EQ(driver.ReadControllerValue(), 0);
}

TEST_F(ContinuousDriverTest, EmptyRangeIgnoresDeltas)
{
    cDriver driver("Le Empty", 5, 5, false, 50);
    driver.WriteControllerDelta(3);
    EXPECT_EQ(driver.GetNetworkValue(), 5);
    EXPECT_EQ(driver.GetDeltaRemainder(), 0);
}

TEST_F(ContinuousDriverTest, ReadDividerPacesTheReadSignal)
{
    struct sCase
    {
        UBYTE mDivider;
        int mReads;
        int mSignals;
    };
    const sCase cases[] = {{50, 100, 2}, {50, 49, 0}, {0, 256, 1}, {0, 255, 0}};
    for (const sCase& c : cases)
    {
        cDriver driver(nullptr, 0, 100, false, c.mDivider);
        QSignalSpy reads(&driver, &cDriver::ControllerValueRead);
        for (int i = 0; i < c.mReads; ++i)
            driver.ReadControllerValue();
        EXPECT_EQ(reads.count(), c.mSignals);
    }
}

TEST_F(ContinuousDriverTest, SecondNameIsRefused)
{
    cDriver driver("Le A", 0, 100, false, 50);
    QSignalSpy named(&driver, &cDriver::NetObjectNameChanged);
    driver.setNetObjectName("Le B");
    EXPECT_EQ(mTrace.Count("Driver already has a net object"), 1);
    EXPECT_EQ(driver.netObjectName(), "Le A");
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Le B"), nullptr);
    EXPECT_EQ(named.count(), 0);
}

TEST_F(ContinuousDriverTest, NamelessDriverLinksNothingAndDestroyUnregisters)
{
    cDriver nameless(nullptr, 0, 100, false, 50);
    nameless.Link("Input Mixer", 9472, 0, true);
    EXPECT_TRUE(Links().empty());
    EXPECT_EQ(nameless.netObjectName(), QString());

    cDriver driver("Le Gain", 0, 100, false, 50);
    driver.Link("Input Mixer", 9472, 0, true);
    driver.LinkRange("Input Mixer", 9473, 0);
    ASSERT_EQ(Links().size(), 2u);
    EXPECT_STREQ(Links()[0].mSourcePath, "Input Mixer");
    EXPECT_STREQ(Links()[0].mDestinationPath, "Le Gain");
    EXPECT_EQ(Links()[0].mDestParam, 4096);
    EXPECT_EQ(Links()[1].mDestParam, 4098);
    driver.DestroyDriver();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Le Gain"), nullptr);
    EXPECT_EQ(driver.GetObjectName(), nullptr);
}

TEST_F(ContinuousDriverTest, UserValueLeavesAtTheNextTickAndEngineValueIsNotEchoed)
{
    cDriver driver("Le Gain", 0, 0xFFFF, false, 50);
    cRecordingObject engine("Engine");
    Subscribe(*driver.GetAudioObject(), engine, M_CONTINUOUS_CONTROLLER_VALUE);
    Tick();
    driver.SetNetworkValue(0x8000);
    EXPECT_TRUE(engine.Received(M_CONTINUOUS_CONTROLLER_VALUE).empty());
    Tick();
    ASSERT_EQ(engine.Received(M_CONTINUOUS_CONTROLLER_VALUE).size(), 1u);
    EXPECT_EQ(engine.Received(M_CONTINUOUS_CONTROLLER_VALUE)[0].GetDataBufferUWORD(0), 0x8000);

    QSignalSpy property(&driver, &cDriver::ValuePropertyChanged);
    Post(Word(*driver.GetAudioObject(), engine, M_CONTINUOUS_CONTROLLER_VALUE, 0x1234));
    Pump();
    Tick();
    EXPECT_EQ(driver.GetNetworkValue(), 0x1234);
    EXPECT_EQ(property.count(), 1);
    EXPECT_EQ(engine.Received(M_CONTINUOUS_CONTROLLER_VALUE).size(), 1u);
}

TEST_F(ContinuousDriverTest, RangeFromTheEngineSignalsAndClampsTheValue)
{
    cDriver driver("Le Gain", 0, 1000, false, 50);
    QSignalSpy range(&driver, &cDriver::rangeChanged);
    driver.SetNetworkValue(900);
    cRecordingObject engine("Engine");
    cVQNetMessage message = Message(driver.GetAudioObject()->GetHandle(), engine.GetHandle(),
                                    M_CONTINUOUS_CONTROLLER_RANGE, 5);
    message.SetDataBufferUWORD(0, 0);
    message.SetDataBufferUWORD(500, 2);
    message.SetDataBufferUBYTE(0, 4);
    Post(message);
    Pump();
    EXPECT_EQ(range.count(), 1);
    EXPECT_EQ(driver.GetMax(), 500);
    EXPECT_LE(driver.GetNetworkValue(), 500);
}

TEST_F(ContinuousDriverTest, ShortMessagesAreDroppedWithOneError)
{
    cDriver driver("Le Gain", 0, 1000, false, 50);
    cRecordingObject engine("Engine");
    Post(Message(driver.GetAudioObject()->GetHandle(), engine.GetHandle(), M_CONTINUOUS_CONTROLLER_DELTA, 1));
    Pump();
    EXPECT_EQ(mTrace.Count("too short"), 1);
    EXPECT_EQ(driver.GetNetworkValue(), 0);
}
} // namespace
