#include "ApplicationTestSupport.h"

#include "Syscall.h"

#include <QPointer>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace
{
struct sStep
{
    int mRequest;
    int mSubType;
    eTouchScreenApplicationState mExpected;
};
} // namespace

class ApplicationStatesTest : public ApplicationTest
{
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        // A surface that never answers keeps the application connecting to the surface for
        // the whole test (offline, the in-process surface answers at once).
        cNetworkSettings::SetTCPPort(FreeTcpPort());
        mLauncher = std::make_unique<cApplicationLauncher>(nullptr, 1.0);
        mLauncher->connectToRemoteUnitSlot("127.0.0.2", false);
    }
    void TearDown() override
    {
        mLauncher.reset();
        ApplicationTest::TearDown();
    }
    void Run(const std::vector<sStep>& steps)
    {
        cApplication* application = cApplication::Instance();
        ASSERT_EQ(application->GetTouchScreenApplicationState(), TSAS_CONNECTING_TO_SURFACE);
        for (const sStep& step : steps)
        {
            emit application->SetTouchscreenApplicationState(step.mRequest, step.mSubType);
            QCoreApplication::processEvents();
            EXPECT_EQ(application->GetTouchScreenApplicationState(), step.mExpected)
                << "request " << step.mRequest;
        }
    }
    std::unique_ptr<cApplicationLauncher> mLauncher;
};

TEST_F(ApplicationStatesTest, ConnectingAcceptsOnlyItsSuccessorsAndFailureIsFinalButForLossAndShutdown)
{
    Run({
        {TSAS_INITIALISING, 0, TSAS_CONNECTING_TO_SURFACE},
        {TSAS_CONNECTED_TO_SURFACE_CONNECTING_TO_RORAVAZU, 0, TSAS_CONNECTING_TO_SURFACE},
        {TSAS_CONNECTED_OK, 0, TSAS_CONNECTING_TO_SURFACE},
        {9, 0, TSAS_CONNECTING_TO_SURFACE},
        {TSAS_CONNECTION_FAILED, TSCFST_SURFACE_CONNECTION_TIMEOUT, TSAS_CONNECTION_FAILED},
        {TSAS_CONNECTED_TO_SURFACE_WAITING_FOR_RORAVAZU, 0, TSAS_CONNECTION_FAILED},
        {TSAS_CONNECTED_OK, 0, TSAS_CONNECTION_FAILED},
        {TSAS_LOST_COMMS, 0, TSAS_LOST_COMMS},
    });
    cApplication* application = cApplication::Instance();
    EXPECT_EQ(mTrace.Count("Unhandled ApplicationState: 9"), 1);
    EXPECT_EQ(mTrace.Count("ConnectionFailed - TSCFST_SURFACE_CONNECTION_TIMEOUT"), 1);
    EXPECT_EQ(application->GetConnectionFailedSubType(), TSCFST_SURFACE_CONNECTION_TIMEOUT);
    EXPECT_EQ(application->GetTitleStateString(), "Connection to Kelvara failed");
    EXPECT_EQ(application->GetStateString(), "TSAS_LOST_COMMS");
}

TEST_F(ApplicationStatesTest, SurfaceReportsAreTranslatedToTouchScreenRequests)
{
    cApplication* application = cApplication::Instance();
    application->SurfacesConnectionState(SAS_CONNECTION_FAILED, SCFS_RORAVAZU_FIRMWARE_VERSION_MISMATCH);
    QCoreApplication::processEvents();
    EXPECT_EQ(application->GetTouchScreenApplicationState(), TSAS_CONNECTION_FAILED);
    EXPECT_EQ(application->GetConnectionFailedSubType(), TSCFST_SURFACE_REPORTS_RORAVAZU_FIRMWARE_VERSION_MISMATCH);
    EXPECT_EQ(application->GetDetailStateString(), "Surface reports Firmware mismatch with Tarnell.");

    application->SurfacesConnectionState(SAS_CONNECTION_FAILED, static_cast<eSurfaceConnectionFailedSubTypes>(7));
    EXPECT_EQ(mTrace.Count("Unhandled ConnectionFailedSubType: 7"), 1);
}

// The start page reads the failure's detail on the GUI thread while the message thread stores
// the discovery objects' answers: the read waits for the poll lock.
TEST_F(ApplicationStatesTest, DetailTextIsReadUnderThePollLock)
{
    cApplication* application = cApplication::Instance();
    application->SurfacesConnectionState(SAS_CONNECTION_FAILED, SCFS_RORAVAZU_FIRMWARE_VERSION_MISMATCH);
    QCoreApplication::processEvents();
    std::atomic<bool> locked(false);
    std::atomic<bool> reading(false);
    std::atomic<bool> released(false);
    std::thread messageThread([&] {
        cSyscallPollLocker lock;
        locked = true;
        for (int i = 0; i < 1000 && !reading; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Long enough that an unguarded read has long returned.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        released = true;
    });
    while (!locked)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    reading = true;
    const QString detail = application->GetDetailStateString();
    EXPECT_TRUE(released);
    messageThread.join();
    EXPECT_EQ(detail, "Surface reports Firmware mismatch with Tarnell.");
}

TEST_F(ApplicationStatesTest, SafeShutdownStopsEverythingAndTheObjectGoesLater)
{
    cApplication* application = cApplication::Instance();
    QPointer<cApplication> watch(application);
    application->ShutDownRequested(false);
    ASSERT_TRUE(WaitUntil([&] { return watch.isNull(); }));
    EXPECT_EQ(cApplication::Instance(), nullptr);
    EXPECT_EQ(mTrace.Count("System Shutdown"), 1);
    // The launcher's next request skips what no longer exists.
    mLauncher->disconnectFromRemoteUnitSlot();
    EXPECT_FALSE(mLauncher->IsStarted());
}
