// The setup screen's fader calibration client: the messages of its requests, the signals
// its answers give, and the whole path through "Fader Calibration Manager" to the boards.
#include "NetTestSupport.h"
#include "cFaderCalibrationClient.h"
#include "cFaderCalibrationManager.h"
#include "cMotorFaderUSBDriver.h"
#include "cNonVolatileStorageManager.h"
#include "cProcessingObjectCatalog.h"
#include "cSurfaceHardwareDiscoveryBase.h"
#include "cSystemBuilder.h"
#include "cTestDataFolder.h"
#include "cUSBManager.h"

#include <QSignalSpy>

#include <functional>
#include <memory>
#include <vector>

using namespace nFaderCalibration;

namespace
{
class FaderCalibrationClientTest : public NetTest
{
protected:
    void SetUp() override
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
        cSyscallPollLocker lock;
        mClient = std::make_unique<cFaderCalibrationClient>(cFaderCalibrationClient::OBJECT_NAME, nullptr);
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mClient.reset();
            mManager.reset();
            mBoard.reset();
            mUSB.reset();
            mImage.reset();
        }
        NetTest::TearDown();
    }
    static void Settle()
    {
        for (int i = 0; i < 200 && gSystemBuilder->IsBusy(); ++i)
            Pump();
        ASSERT_FALSE(gSystemBuilder->IsBusy());
    }
    cVQNetMessage Answer(UWORD method, UBYTE value) const
    {
        cVQNetMessage message = Message(mClient->GetHandle(), INVALID_HANDLE, method, 1);
        message.SetDataBufferUBYTE(value, 0);
        return message;
    }

    cTestDataFolder mData;
    std::unique_ptr<cFaderCalibrationClient> mClient;
    std::unique_ptr<cNonVolatileStorageManager> mImage;
    std::unique_ptr<cUSBManager> mUSB;
    std::unique_ptr<cMotorFaderUSBDriver> mBoard;
    std::unique_ptr<cFaderCalibrationManager> mManager;
};
} // namespace

TEST_F(FaderCalibrationClientTest, EachRequestIsItsParameterWithItsBytes)
{
    cRecordingObject manager("Manager Stand-in", NUMBER_OF_PARAMETERS);
    for (UWORD method = P_ENTER; method <= P_EXIT_TOUCH; ++method)
        SubscribeTo(*mClient, manager, method);
    struct sCase
    {
        std::function<void()> mRequest;
        UWORD mMethod;
        std::vector<UBYTE> mBytes;
    };
    const std::vector<sCase> cases = {
        {[&] { mClient->EnterFaderCalibration(); }, 4096, {}},
        {[&] { mClient->CancelFaderCalibration(); }, 4097, {}},
        {[&] { mClient->ExitFaderCalibration(); }, 4098, {}},
        {[&] { mClient->Calibrate(FCP_MINUS_30_DB); }, 4099, {3}},
        {[&] { mClient->StartFaderPIDCalibration(); }, 4101, {}},
        {[&] { mClient->CheckFaderPIDCalibration(); }, 4102, {}},
        {[&] { mClient->ExitFaderPIDCalibration(); }, 4103, {}},
        {[&] { mClient->StartTouchCalibration(true, 5, false); }, 4104, {1, 5, 0}},
        {[&] { mClient->ExitTouchCalibration(); }, 4105, {}},
    };
    for (const sCase& c : cases)
    {
        manager.mReceived.clear();
        c.mRequest();
        Pump();
        ASSERT_EQ(manager.mReceived.size(), 1u) << c.mMethod;
        const cVQNetMessage& sent = manager.mReceived[0];
        EXPECT_EQ(sent.mMethod, c.mMethod);
        std::vector<UBYTE> bytes;
        for (int i = 0; i < sent.GetLength(); ++i)
            bytes.push_back(sent.GetDataBufferUBYTE(i));
        EXPECT_EQ(bytes, c.mBytes) << c.mMethod;
    }
}

TEST_F(FaderCalibrationClientTest, AnswersBecomeSignals)
{
    QSignalSpy calibrated(mClient.get(), &cFaderCalibrationClient::Calibrated);
    QSignalSpy pid(mClient.get(), &cFaderCalibrationClient::PIDCalibrated);
    Post(Answer(P_CHECK_PID, 0));
    Post(Answer(P_CALIBRATED, 2));
    Pump();
    EXPECT_EQ(pid.count(), 0);
    ASSERT_EQ(calibrated.count(), 1);
    EXPECT_EQ(calibrated.at(0).at(0).value<eFaderCalibrationPoint>(), FCP_GEQ_LINE);
    Post(Answer(P_CHECK_PID, 1));
    Pump();
    EXPECT_EQ(pid.count(), 1);
    // An answer without its byte is dropped with a logged error.
    Post(Message(mClient->GetHandle(), INVALID_HANDLE, P_CALIBRATED));
    Pump();
    EXPECT_EQ(calibrated.count(), 1);
    EXPECT_EQ(mTrace.Events().size(), 1u);
}

TEST_F(FaderCalibrationClientTest, ASequenceRunsThroughTheManagerOnTheBoards)
{
    ASSERT_TRUE(mData.IsValid());
    cSurfaceHardwareDiscoveryBase layout;
    layout.SetUnitType(static_cast<eUnitType>(1));
    {
        cSyscallPollLocker lock;
        mImage = std::make_unique<cNonVolatileStorageManager>(mData.FilePath("Surface SRAM"),
                                                              cNonVolatileStorageManager::SURFACE_SRAM_SIZE, false, true);
        mUSB = std::make_unique<cUSBManager>("/dev/vq_motor_left", "Version 1.1");
        mBoard = std::make_unique<cMotorFaderUSBDriver>(layout, mUSB.get(), *mImage, 0);
        mManager = std::make_unique<cFaderCalibrationManager>([this] {
            return std::vector<cMotorFaderUSBDriver*>{mBoard.get()};
        });
    }
    // Not built yet: nothing is queued that the builder would wait for.
    mClient->CreateAssignments();
    EXPECT_FALSE(gSystemBuilder->HasPendingLinks());
    cProcessingObjectCatalog::Add(MANAGER_NAME);
    mClient->CreateAssignments();
    Settle();
    cProcessingObjectCatalog::Remove(MANAGER_NAME);
    QSignalSpy calibrated(mClient.get(), &cFaderCalibrationClient::Calibrated);
    QSignalSpy pid(mClient.get(), &cFaderCalibrationClient::PIDCalibrated);

    mClient->EnterFaderCalibration();
    Pump();
    EXPECT_TRUE(mBoard->IsInFaderCalibration());
    mBoard->ReportCalibrationPosition(0, 0xFC);
    mClient->Calibrate(FCP_PLUS_10_DB);
    Pump();
    ASSERT_EQ(calibrated.count(), 1);
    EXPECT_EQ(calibrated.at(0).at(0).value<eFaderCalibrationPoint>(), FCP_PLUS_10_DB);
    EXPECT_EQ(mBoard->GetCalibrationRecord(0)[0], 0xFC);
    mClient->CancelFaderCalibration();
    mClient->ExitFaderCalibration();
    Pump();
    EXPECT_FALSE(mBoard->IsInFaderCalibration());
    EXPECT_EQ(mBoard->GetCalibrationRecord(0)[0], 0xFF);

    mClient->StartFaderPIDCalibration();
    mClient->CheckFaderPIDCalibration();
    Pump();
    EXPECT_EQ(pid.count(), 1);
    mClient->StartTouchCalibration(false, 3, true);
    mClient->ExitTouchCalibration();
    Pump();
    EXPECT_TRUE(mBoard->IsTouchCalibrationEnded());
    mClient->DestroyDrivers();
    EXPECT_FALSE(mClient->IsRegistered());
}
