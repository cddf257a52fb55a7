// The delayed continuous controller: a value that keeps changing is held back and goes out
// once, 50 ticks after the last change; the touched state goes out at once.
#include "NetTestSupport.h"
#include "cContinuousControllerWithDeltaDriver.h"
#include "cDelayedContinuousControllerWithDelta.h"

#include <memory>

namespace
{
class cHeldDriver : public cContinuousControllerWithDeltaDriver
{
public:
    cHeldDriver()
        : cContinuousControllerWithDeltaDriver(nullptr, 0, 1000, false, false)
    {
    }
    bool ReadControllerTouched() override { return mTouched; }
    UWORD ReadControllerValue() override { return mValue; }
    SWORD ReadControllerDelta() override { return 0; }
    void WriteControllerValue(UWORD value) override { mValue = value; }
    void WriteControllerDelta(SWORD) override {}

    UWORD mValue = 0;
    bool mTouched = false;
};

class DelayedControllerTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        mController = std::make_unique<cDelayedContinuousControllerWithDelta>("Delayed", &mDriver, 5);
        mEngine = std::make_unique<cRecordingObject>("Engine");
        for (UWORD method : {M_CONTINUOUS_CONTROLLER_VALUE, M_CONTINUOUS_CONTROLLER_TOUCHED})
            Post(Subscription(mController->GetHandle(), mEngine->GetHandle(), method, method));
        Pump();
    }
    void TearDown() override
    {
        mEngine.reset();
        mController.reset();
        NetTest::TearDown();
    }
    void Tick()
    {
        mController->ActionTick();
        Pump();
    }

    cHeldDriver mDriver;
    std::unique_ptr<cDelayedContinuousControllerWithDelta> mController;
    std::unique_ptr<cRecordingObject> mEngine;
};
} // namespace

TEST_F(DelayedControllerTest, AChangingValueGoesOutOnceAfterItSettles)
{
    Tick();
    for (int i = 1; i <= 80; ++i)
    {
        mDriver.mValue = static_cast<UWORD>(i);
        Tick();
    }
    EXPECT_TRUE(mEngine->Received(M_CONTINUOUS_CONTROLLER_VALUE).empty());
    for (int i = 0; i < 49; ++i)
        Tick();
    EXPECT_TRUE(mEngine->Received(M_CONTINUOUS_CONTROLLER_VALUE).empty());
    Tick();
    const std::vector<cVQNetMessage> sent = mEngine->Received(M_CONTINUOUS_CONTROLLER_VALUE);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].GetDataBufferUWORD(0), 80);
    for (int i = 0; i < 100; ++i)
        Tick();
    EXPECT_EQ(mEngine->Received(M_CONTINUOUS_CONTROLLER_VALUE).size(), 1u);
}

TEST_F(DelayedControllerTest, TouchesGoOutAtOnce)
{
    Tick();
    mDriver.mTouched = true;
    Tick();
    const std::vector<cVQNetMessage> touched = mEngine->Received(M_CONTINUOUS_CONTROLLER_TOUCHED);
    ASSERT_EQ(touched.size(), 1u);
    EXPECT_EQ(touched[0].GetDataBufferUBYTE(0), 1);
}
