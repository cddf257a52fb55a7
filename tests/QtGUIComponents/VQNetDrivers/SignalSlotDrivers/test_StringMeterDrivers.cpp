#include "DriverTestSupport.h"
#include "cMeterNet.h"
#include "cQtSignalSlotMeterDriver.h"
#include "cQtSignalSlotStringDriver.h"
#include "cStringNetObject.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <cstring>

namespace
{
class StringMeterTest : public DriverTest
{
protected:
    static void DeliverQueued() { QCoreApplication::processEvents(); }
    // One level, with ballistics, as a metering object sends it.
    static void Level(const cQtSignalSlotMeterDriver& meter, const cNetObject& source, SWORD value)
    {
        cVQNetMessage message = Message(meter.GetAudioObject()->GetHandle(), source.GetHandle(), M_METER_LEVEL, 3);
        message.SetDataBufferSWORD(value, 0);
        message.SetDataBufferUBYTE(0, 2);
        Post(message);
        Pump();
    }
};

int argc = 1;
char name[] = "test";
char* argv[] = {name, nullptr};
void App()
{
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

TEST_F(StringMeterTest, StringFromTheUserInterfaceGoesOutAtOnceWithItsEncodedLength)
{
    cQtSignalSlotStringDriver driver("Le Name");
    cRecordingObject engine("Engine");
    Subscribe(*driver.GetStringObject(), engine, cStringNetObject::M_STRING_VALUE);
    const QString text = QString::fromUtf8("Gr\xC3\xBC\xC3\x9F");
    driver.SetValue(text);
    Pump();
    ASSERT_EQ(engine.Received(cStringNetObject::M_STRING_VALUE).size(), 1u);
    const cVQNetMessage sent = engine.Received(cStringNetObject::M_STRING_VALUE)[0];
    EXPECT_EQ(sent.GetLength(), text.toLocal8Bit().size() + 1);
    EXPECT_EQ(cStringNetObject::DecodeStringPayload(sent), text);
    driver.SetValue(text);
    Pump();
    EXPECT_EQ(engine.Received(cStringNetObject::M_STRING_VALUE).size(), 1u);
}

TEST_F(StringMeterTest, StringFromTheEngineReachesTheDriverWithoutEcho)
{
    App();
    cQtSignalSlotStringDriver driver("Le Name");
    cRecordingObject engine("Engine");
    Subscribe(*driver.GetStringObject(), engine, cStringNetObject::M_STRING_VALUE);
    cVQNetMessage message = cStringNetObject::BuildStringMessage("Vocals");
    message.mDestination = driver.GetStringObject()->GetHandle();
    message.mSource = engine.GetHandle();
    message.mConnectionId = LOCAL_CONNECTION_ID;
    Post(message);
    Pump();
    DeliverQueued();
    Pump();
    EXPECT_EQ(driver.GetValue(), "Vocals");
    EXPECT_EQ(engine.Received(cStringNetObject::M_STRING_VALUE).size(), 0u);
}

TEST_F(StringMeterTest, StringPayloadIsReadNoFurtherThanItsLength)
{
    cStringNetObject object("Le Text");
    cRecordingObject engine("Engine");
    QSignalSpy changed(&object, &cStringNetObject::StringChanged);
    cVQNetMessage unterminated = Message(object.GetHandle(), engine.GetHandle(), cStringNetObject::M_STRING_VALUE, 3);
    std::memcpy(unterminated.GetDataBuffer(), "abc", 3);
    Post(unterminated);
    Post(Message(object.GetHandle(), engine.GetHandle(), cStringNetObject::M_STRING_VALUE, 0));
    Pump();
    EXPECT_EQ(object.GetString(), "abc");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(mTrace.Count("too short"), 1);
}

TEST_F(StringMeterTest, StringObjectSyncsOnlyItsOwnParameter)
{
    cStringNetObject object("Le Text");
    object.SendStringMessage("Bass");
    cRecordingObject engine("Engine");
    Post(Subscription(object.GetHandle(), engine.GetHandle(), 5000, cStringNetObject::M_STRING_VALUE, true));
    Pump();
    Pump();
    ASSERT_EQ(engine.Received(5000).size(), 1u);
    EXPECT_EQ(cStringNetObject::DecodeStringPayload(engine.Received(5000)[0]), "Bass");
    object.UpdateNewObject(LOCAL_CONNECTION_ID, engine.GetHandle(), 5001, 4097);
    EXPECT_EQ(mTrace.Count("Method undefined at this level"), 1);
}

TEST_F(StringMeterTest, MeterNormalisesBetweenBottomAndTop)
{
    cQtSignalSlotMeterDriver meter("Le Meter", -12288, 0, 32767, -768);
    EXPECT_EQ(meter.GetGainValue(), -32767);
    EXPECT_FLOAT_EQ(meter.GetFloatForUWORD(-6144), 0.5f);
    EXPECT_FLOAT_EQ(meter.GetFloatForUWORD(-20000), 0.0f);
    meter.setTopOfMeter(-12288);
    EXPECT_FLOAT_EQ(meter.GetFloatForUWORD(-6144), 0.0f);
    cQtSignalSlotMeterDriver resting("Le GR", -6400, 0, 32767, -32767, true);
    EXPECT_EQ(resting.GetGainValue(), 0);
}

TEST_F(StringMeterTest, MeterValueUpdates)
{
    cQtSignalSlotMeterDriver meter("Le Meter", -12288, 0, 32767, -768);
    QSignalSpy gain(&meter, &cQtSignalSlotMeterDriver::GainValueChanged);
    QSignalSpy peak(&meter, &cQtSignalSlotMeterDriver::PeakChanged);
    QSignalSpy both(&meter, &cQtSignalSlotMeterDriver::MeterValuesChanged1);
    meter.NewMeterValueLog(-6144, -6144);
    EXPECT_EQ(gain.count(), 1);
    EXPECT_FLOAT_EQ(meter.GetNormalisedValue(), 0.5f);
    meter.NewMeterValueLog(-6144, -1000);
    EXPECT_EQ(gain.count(), 1);
    EXPECT_EQ(peak.count(), 2);
    EXPECT_EQ(both.count(), 2);
    EXPECT_EQ(meter.GetGainPeak(), -1000);
}

TEST_F(StringMeterTest, MeterLinksAndResetTakesTheNextLevelAsItComes)
{
    cQtSignalSlotMeterDriver meter("Le Meter", -12288, 0, 32767, -768);
    meter.Link("Input Meters", 6502, false);
    meter.setNoBallistics(true);
    meter.Link("Input Meters", 6503, true);
    ASSERT_EQ(Links().size(), 2u);
    EXPECT_EQ(Links()[0].mDestParam, 4096);
    EXPECT_EQ(Links()[0].mSync, 0);
    EXPECT_EQ(Links()[1].mDestParam, 4097);
    EXPECT_EQ(Links()[1].mRemove, 1);

    cRecordingObject source("Source");
    Level(meter, source, 0);
    Level(meter, source, -6144);
    EXPECT_EQ(meter.GetGainValue(), -768);
    meter.resetMeterBallistics();
    Level(meter, source, -6144);
    EXPECT_EQ(meter.GetGainValue(), -6144);
}

TEST_F(StringMeterTest, MeterStepsReachTheMeterObject)
{
    cQtSignalSlotMeterDriver meter("Le Meter", -12288, 0, 32767, -768);
    QSignalSpy decay(&meter, &cQtSignalSlotMeterDriver::decayStepChanged);
    meter.setDecayStep(-32767);
    meter.setDecayStep(-32767);
    EXPECT_EQ(decay.count(), 1);
    cRecordingObject source("Source");
    Level(meter, source, 0);
    Level(meter, source, -6144);
    EXPECT_EQ(meter.GetGainValue(), -6144);
}
} // namespace
