// A QObject continuous-controller driver bound to the input mixer's main gain.
#include "InputMixerTestSupport.h"
#include "cContinuousController.h"
#include "cQtSignalSlotContinuousControllerDriver.h"

#include <QSignalSpy>

TEST_F(InputMixerTest, DriverValueReachesTheMixerAtTheNextTickWithoutEcho)
{
    Build();
    cQtSignalSlotContinuousControllerDriver driver("Ed Main Gain", 0, 0xFFFF, false, 50);
    const UWORD controller = driver.GetAudioObject()->GetHandle();
    // Both directions of a bidirectional link, as the system builder makes them.
    Post(Subscription(controller, Id(), cInputMixer::P_MAIN_GAIN, M_CONTINUOUS_CONTROLLER_VALUE));
    Post(Subscription(Id(), controller, M_CONTINUOUS_CONTROLLER_VALUE, cInputMixer::P_MAIN_GAIN));
    Pump();
    Subscribe(*mView, 4116);
    Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
    Pump();

    driver.SetNetworkValue(ZERO_DB);
    QSignalSpy values(&driver, &cQtSignalSlotContinuousControllerDriver::ValuePropertyChanged);
    EXPECT_TRUE(mView->Received(4116).empty());
    Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
    Pump();

    const auto announced = mView->Received(4116);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].GetDataBufferUWORD(0), MINUS_4_DB);
    EXPECT_EQ(values.count(), 0);
    EXPECT_EQ(driver.GetNetworkValue(), ZERO_DB);
}
