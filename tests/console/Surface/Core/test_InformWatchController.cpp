// The controller with inform watch: its watch flag follows whether anything listens to the
// rotary's value or delta.
#include "NetTestSupport.h"
#include "cContinuousControllerWithDeltaAndInformWatch.h"

#include <memory>

namespace
{
class cWatchDriver : public cContinuousControllerWithDeltaAndInformWatchDriver
{
public:
    cWatchDriver() : cContinuousControllerWithDeltaAndInformWatchDriver("Test Watched Rotary", 0, 0xFFFF, false) {}
    bool ReadControllerTouched() override { return false; }
    UWORD ReadControllerValue() override { return 0; }
    void WriteControllerValue(UWORD) override {}
    SWORD ReadControllerDelta() override { return 0; }
    void WriteControllerDelta(SWORD) override {}
};

class InformWatchTest : public NetTest
{
protected:
    void Tick()
    {
        cVQNetMessage tick = Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK);
        Post(tick);
        Pump();
    }
    std::vector<UBYTE> Watches() const
    {
        std::vector<UBYTE> values;
        for (const cVQNetMessage& message : mLed->Received(PARAMETER_BASE))
            values.push_back(message.GetDataBufferUBYTE(0));
        return values;
    }
    std::unique_ptr<cWatchDriver> mDriver;
    std::unique_ptr<cRecordingObject> mLed;
    std::unique_ptr<cRecordingObject> mFirst;
    std::unique_ptr<cRecordingObject> mSecond;
};
} // namespace

TEST_F(InformWatchTest, TheWatchFlagFollowsTheSubscribersOfValueAndDelta)
{
    mDriver = std::make_unique<cWatchDriver>();
    cNetObject* rotary = mDriver->GetAudioObject();
    ASSERT_NE(rotary, nullptr);
    EXPECT_EQ(rotary->GetNumberOfParameters(), 6);
    mLed = std::make_unique<cRecordingObject>("Test Rotary LED", 1);
    mFirst = std::make_unique<cRecordingObject>("Test First Listener", 1);
    mSecond = std::make_unique<cRecordingObject>("Test Second Listener", 1);
    Post(Subscription(rotary->GetHandle(), mLed->GetHandle(), PARAMETER_BASE,
                      cContinuousControllerWithDeltaAndInformWatch::P_WATCH));
    Pump();
    Tick();
    EXPECT_TRUE(Watches().empty());
    Post(Subscription(rotary->GetHandle(), mFirst->GetHandle(), PARAMETER_BASE, PARAMETER_BASE));
    Pump();
    Tick();
    EXPECT_EQ(Watches(), (std::vector<UBYTE>{1}));
    Post(Subscription(rotary->GetHandle(), mSecond->GetHandle(), PARAMETER_BASE, M_CONTINUOUS_CONTROLLER_DELTA));
    Pump();
    Tick();
    Tick();
    EXPECT_EQ(Watches(), (std::vector<UBYTE>{1, 1}));
    mFirst.reset();
    mSecond.reset();
    Pump();
    Tick();
    EXPECT_EQ(Watches(), (std::vector<UBYTE>{1, 1, 0}));
    mDriver.reset();
}
