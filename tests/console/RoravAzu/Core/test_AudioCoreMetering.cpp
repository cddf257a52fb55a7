// The metering of the offline rack engine: a frame flows on every tick from "Metering
// Sources" through the engine's "Metering Repeater".
#include "AudioCoreTestSupport.h"
#include "cAudioCoreDM.h"
#include "cAudioCoreMetering.h"
#include "cMeterLevelTodBConvertLookup.h"
#include "cMeteringDriver.h"
#include "cMeteringSources.h"
#include "cTouchScreenMeteringRepeater.h"

TEST_F(AudioCoreTest, EveryTickSendsAFrameOfSilenceThroughTheRepeater)
{
    // Only the objects the engine builds: the selectors' links wait until those exist.
    cProcessingObjectCatalog::Clear();
    std::unique_ptr<cKZBox> box = Start();
    cAudioCoreMetering& metering = *box->GetAudioCore()->GetMetering();
    EXPECT_NE(gMeterTodBLookup, nullptr);
    for (int i = 0; i < 200 && gSystemBuilder->IsBusy(); ++i)
        Tick();
    ASSERT_FALSE(gSystemBuilder->IsBusy());
    EXPECT_TRUE(metering.GetDriver()->GetSources()->IsEnabled());
    // The nine block links, 4100 among them though nothing is ever sent on it.
    for (UWORD method = 4097; method <= 4105; ++method)
        EXPECT_EQ(metering.GetDriver()->GetSources()->GetNumberOfInformListItems(method), 1) << method;

    cRecordingObject meter("Meter", 4);
    Post(Subscription(metering.GetRepeater()->GetHandle(), meter.GetHandle(), 4096, 4489));
    Post(Subscription(metering.GetRepeater()->GetHandle(), meter.GetHandle(), 4097, 6718));
    Pump();
    Tick();
    Tick();
    const auto pairs = meter.Received(4096);
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(Bytes(pairs[1]), (std::vector<UBYTE>{0x80, 0x01, 0x80, 0x01}));
    EXPECT_EQ(meter.Received(4097).size(), 2u);
    Stop(box);
    EXPECT_EQ(gMeterTodBLookup, nullptr);
    EXPECT_FALSE(Exists("Metering Repeater"));
    EXPECT_FALSE(Exists("Metering Sources"));
    EXPECT_FALSE(Exists("Global Metering Sources"));
}
