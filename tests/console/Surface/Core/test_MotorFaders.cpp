// The motor-fader boards' drivers on their own: their faders' controllers, the memory
// image and the PWM settings file, the board's reports, the transfer cycle, and the
// calibration sequences that "Fader Calibration Manager" runs on every board.
#include "NetTestSupport.h"
#include "cCaptureUSBDevice.h"
#include "cContinuousController.h"
#include "cFaderCalibrationManager.h"
#include "cFileLocations.h"
#include "cMotorFaderDriver.h"
#include "cMotorFaderUSBDriver.h"
#include "cNonVolatileStorageManager.h"
#include "cProcessingObjectCatalog.h"
#include "cSurfaceHardwareDiscoveryBase.h"
#include "cTestDataFolder.h"
#include "cUSBManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace nFaderCalibration;

namespace
{
using tRecord = cMotorFaderUSBDriver::tRecord;
const tRecord DEFAULT_RECORD = {0xFF, 0xC4, 0xC4, 0x7C, 0x7C, 0x3E, 0x3E, 0x00};
const QByteArray DEFAULT_PWM_FILE = QByteArray("450,450\n").repeated(12);

class MotorFaderTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        ASSERT_TRUE(mData.IsValid());
        mDiscovery.SetUnitType(static_cast<eUnitType>(1));
        OpenImage();
    }
    void TearDown() override
    {
        mScreen.reset();
        mCalibration.reset();
        DestroyBoards();
        mImage.reset();
        NetTest::TearDown();
    }
    void OpenImage()
    {
        mImage = std::make_unique<cNonVolatileStorageManager>(mData.FilePath("Surface SRAM"),
                                                              cNonVolatileStorageManager::SURFACE_SRAM_SIZE, false, true);
    }
    // Both boards, left first, from the image's start; with `device` both have that device.
    void MakeBoards(cUSBDevice* device = nullptr)
    {
        cSyscallPollLocker lock;
        for (UBYTE bank = 0; bank < 2; ++bank)
        {
            mManagers.push_back(std::make_unique<cUSBManager>(bank ? "/dev/vq_motor_right" : "/dev/vq_motor_left",
                                                              "Version 1.1", device));
            mBoards.push_back(
                std::make_unique<cMotorFaderUSBDriver>(mDiscovery, mManagers.back().get(), *mImage, bank));
        }
    }
    void DestroyBoards()
    {
        cSyscallPollLocker lock;
        mBoards.clear();
        mManagers.clear();
    }
    void MakeManager(bool withBoards = true)
    {
        mScreen.reset();
        mCalibration.reset();
        mCalibration = std::make_unique<cFaderCalibrationManager>([this, withBoards] {
            std::vector<cMotorFaderUSBDriver*> boards;
            if (withBoards)
                for (auto& board : mBoards)
                    boards.push_back(board.get());
            return boards;
        });
        mScreen = std::make_unique<cRecordingObject>("Calibration Screen", NUMBER_OF_PARAMETERS);
        Post(Subscription(mCalibration->GetHandle(), mScreen->GetHandle(), P_CALIBRATED, P_CALIBRATED));
        Post(Subscription(mCalibration->GetHandle(), mScreen->GetHandle(), P_CHECK_PID, P_CHECK_PID));
        Pump();
    }
    void Request(UWORD method, std::vector<UBYTE> bytes = {})
    {
        cVQNetMessage message = Message(mCalibration->GetHandle(), mScreen->GetHandle(), method,
                                        static_cast<UWORD>(bytes.size()));
        for (size_t i = 0; i < bytes.size(); ++i)
            message.SetDataBufferUBYTE(bytes[i], static_cast<int>(i));
        Post(message);
        Pump();
    }
    std::vector<UBYTE> Informed(UWORD method) const
    {
        std::vector<UBYTE> bytes;
        for (const cVQNetMessage& message : mScreen->Received(method))
            bytes.push_back(message.GetLength() ? message.GetDataBufferUBYTE(0) : 0xEE);
        return bytes;
    }
    static void Tick()
    {
        Post(Message(REGISTRY_HANDLE, INVALID_HANDLE, M_REG_TICK));
        Pump();
    }
    cContinuousController* Fader(UBYTE board, UBYTE fader) const
    {
        return static_cast<cContinuousController*>(mBoards[board]->GetFaderDriver(fader)->GetAudioObject());
    }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static void Write(const QString& path, const QByteArray& contents)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }
    static QString PWMFile(int firstFader) { return cFileLocations::FaderPWMSettingsFilePath().arg(firstFader); }
    const UBYTE* ImageAt(size_t offset) const { return mImage->GetStartAddress() + offset; }
    static UWORD WordAt(const UBYTE* at) { return *reinterpret_cast<const UWORD*>(at); }

    cTestDataFolder mData;
    cSurfaceHardwareDiscoveryBase mDiscovery;
    std::unique_ptr<cNonVolatileStorageManager> mImage;
    std::vector<std::unique_ptr<cUSBManager>> mManagers;
    std::vector<std::unique_ptr<cMotorFaderUSBDriver>> mBoards;
    std::unique_ptr<cFaderCalibrationManager> mCalibration;
    std::unique_ptr<cRecordingObject> mScreen;
};
} // namespace

TEST_F(MotorFaderTest, TheLeftBoardHasFaders01To12AndTheRightOne13To24)
{
    MakeBoards();
    for (UBYTE bank = 0; bank < 2; ++bank)
    {
        ASSERT_EQ(mBoards[bank]->GetFaderCount(), 12);
        EXPECT_EQ(mBoards[bank]->GetFirstFaderNumber(), bank * 12);
        for (UBYTE fader = 0; fader < 12; ++fader)
        {
            char name[64];
            std::snprintf(name, sizeof(name), "Control Surface Motor Fader %02d", bank * 12 + fader + 1);
            EXPECT_STREQ(Fader(bank, fader)->GetName(), name);
            EXPECT_TRUE(cProcessingObjectCatalog::IsBuilt(name)) << name;
        }
        EXPECT_EQ(mBoards[bank]->GetFaderDriver(12), nullptr);
        // Registered on its board's manager, due on every kick.
        EXPECT_EQ(mManagers[bank]->GetDriverCount(), 1);
        EXPECT_EQ(mManagers[bank]->GetPriority(0), 32);
    }
    const cMotorFaderDriver* first = mBoards[0]->GetFaderDriver(0);
    EXPECT_EQ(first->GetMinimum(), 0);
    EXPECT_EQ(first->GetMaximum(), 255);
    EXPECT_TRUE(first->IsLevelType());
    EXPECT_EQ(mBoards[0]->GetKp(), 4);
    EXPECT_EQ(mBoards[0]->GetKi(), 30);
    EXPECT_EQ(mBoards[0]->GetKd(), 2);
    EXPECT_EQ(mBoards[0]->GetD128Numerator(), 220u);
    EXPECT_TRUE(mBoards[0]->IsTouchEnabled());
    DestroyBoards();
    EXPECT_FALSE(cProcessingObjectCatalog::IsBuilt("Control Surface Motor Fader 01"));
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Control Surface Motor Fader 24"), nullptr);
}

TEST_F(MotorFaderTest, ABankBeyondTheRightHasNoFadersButTakesItsBlocks)
{
    std::unique_ptr<cUSBManager> manager = std::make_unique<cUSBManager>("/dev/none", "Version 1.1");
    const UBYTE* before = mImage->GetNextFreeAddress();
    cSyscallPollLocker lock;
    cMotorFaderUSBDriver board(mDiscovery, manager.get(), *mImage, 2);
    EXPECT_EQ(board.GetFaderCount(), 0);
    EXPECT_EQ(board.GetFirstFaderNumber(), 0);
    EXPECT_EQ(board.GetFaderDriver(0), nullptr);
    EXPECT_EQ(mImage->GetNextFreeAddress() - before, 122);
    // Every fader operation ignores a fader it does not have.
    board.SetMotorFaderScaleValue(0, 10);
    EXPECT_EQ(board.GetMotorFaderScaleValue(0), 0);
    EXPECT_FALSE(board.GetMotorFaderMoveFlag(0));
}

TEST_F(MotorFaderTest, AValueAboveTheTopOfTheScaleIsHeldAtTheTop)
{
    MakeBoards();
    struct sCase
    {
        UWORD mSent;
        UBYTE mStored;
    };
    for (const sCase& c : std::vector<sCase>{{300, 255}, {200, 200}, {0xFFFF, 255}, {256, 255}, {0, 0}})
    {
        cVQNetMessage value = Message(Fader(0, 0)->GetHandle(), INVALID_HANDLE, PARAMETER_BASE, 2);
        value.SetDataBufferUWORD(c.mSent, 0);
        Post(value);
        Pump();
        EXPECT_EQ(mBoards[0]->GetMotorFaderScaleValue(0), c.mStored) << c.mSent;
        EXPECT_TRUE(mBoards[0]->GetMotorFaderMoveFlag(0));
        EXPECT_FALSE(mBoards[0]->GetMotorFaderMoveSentFlag(0));
    }
    EXPECT_EQ(mBoards[0]->GetMoveFlags().mBits, 0x0001);
}

TEST_F(MotorFaderTest, AFreshImageHoldsTheDefaultRecordsAndSensitivitiesAndAKeptOneItsOwn)
{
    MakeBoards();
    // Blocks on 8-byte boundaries: start sentinel, twelve records, twelve sensitivities,
    // end sentinel; the right board's blocks follow the left's.
    for (size_t start : {size_t(0), size_t(128)})
    {
        EXPECT_EQ(WordAt(ImageAt(start)), 5737) << start;
        EXPECT_EQ(WordAt(ImageAt(start + 120)), 5158) << start;
        for (size_t fader = 0; fader < 12; ++fader)
        {
            EXPECT_EQ(0, std::memcmp(ImageAt(start + 8 + fader * 8), DEFAULT_RECORD.data(), 8)) << fader;
            EXPECT_EQ(*ImageAt(start + 104 + fader), 7) << fader;
        }
    }
    mBoards[1]->SetFaderCalibrationPoint(FCP_0_DB, 3, 0xB0);
    DestroyBoards();
    mImage.reset();
    OpenImage();
    MakeBoards();
    tRecord kept = DEFAULT_RECORD;
    kept[1] = 0xB0;
    EXPECT_EQ(mBoards[1]->GetCalibrationRecord(3), kept);
    EXPECT_EQ(mBoards[1]->GetCalibrationRecord(2), DEFAULT_RECORD);
}

TEST_F(MotorFaderTest, WithoutASettingsFileEachBoardWritesTheDefaults)
{
    MakeBoards();
    EXPECT_TRUE(PWMFile(0).endsWith("FaderPWMSettings0.dat"));
    EXPECT_EQ(Read(PWMFile(0)), DEFAULT_PWM_FILE);
    EXPECT_EQ(Read(PWMFile(12)), DEFAULT_PWM_FILE);
    for (UBYTE fader = 0; fader < 12; ++fader)
    {
        EXPECT_EQ(mBoards[1]->GetPWMSettingA(fader), 450);
        EXPECT_EQ(mBoards[1]->GetPWMSettingB(fader), 450);
    }
}

TEST_F(MotorFaderTest, TheSettingsFileIsReadLineByLine)
{
    struct sCase
    {
        const char* mName;
        QByteArray mFile;
        UWORD mFirstA;
        UWORD mFirstB;
        UWORD mLastA;
        UWORD mLastB;
        QByteArray mFileAfterStart;
    };
    const QByteArray twelve300 = QByteArray("300,500\n").repeated(12);
    const std::vector<sCase> cases = {
        {"twelve pairs", twelve300, 300, 500, 300, 500, twelve300},
        {"no comma", "7\n", 7, 7, 0, 0, "7\n"},
        {"not a number", "x,5\n", 0, 5, 0, 0, "x,5\n"},
        {"empty", "", 450, 450, 450, 450, DEFAULT_PWM_FILE},
        {"lines after the twelfth", twelve300 + "9,9\n", 300, 500, 300, 500, twelve300 + "9,9\n"},
    };
    for (const sCase& c : cases)
    {
        Write(PWMFile(0), c.mFile);
        MakeBoards();
        cMotorFaderUSBDriver& left = *mBoards[0];
        EXPECT_EQ(left.GetPWMSettingA(0), c.mFirstA) << c.mName;
        EXPECT_EQ(left.GetPWMSettingB(0), c.mFirstB) << c.mName;
        EXPECT_EQ(left.GetPWMSettingA(11), c.mLastA) << c.mName;
        EXPECT_EQ(left.GetPWMSettingB(11), c.mLastB) << c.mName;
        EXPECT_EQ(Read(PWMFile(0)), c.mFileAfterStart) << c.mName;
        if (c.mFile == twelve300)
        {
            // Written back, the file is the same text.
            ASSERT_TRUE(left.WritePWMSettingsToFile());
            EXPECT_EQ(Read(PWMFile(0)), twelve300);
        }
        DestroyBoards();
    }
}

TEST_F(MotorFaderTest, TheSettingsFileIsReplacedWholeNeverCutInPlace)
{
    MakeBoards();
    struct stat before = {};
    ASSERT_EQ(stat(PWMFile(0).toLocal8Bit().constData(), &before), 0);
    mBoards[0]->ReportPWMSettings(0, 610, 620);
    ASSERT_TRUE(mBoards[0]->WritePWMSettingsToFile());
    struct stat after = {};
    ASSERT_EQ(stat(PWMFile(0).toLocal8Bit().constData(), &after), 0);
    // A new file took the old one's name: a crash while writing would have left the old.
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_TRUE(Read(PWMFile(0)).startsWith("610,620\n450,450\n"));
    EXPECT_EQ(Read(PWMFile(0)).count('\n'), 12);
}

TEST_F(MotorFaderTest, ATouchedFaderIsReportedExceptDuringACalibrationOrWhenTouchIsOff)
{
    MakeBoards();
    cRecordingObject bank("Bank Fader", 2);
    SubscribeTo(*Fader(0, 0), bank, PARAMETER_BASE + 1);
    Tick();
    struct sStep
    {
        const char* mName;
        std::function<void()> mAction;
        UBYTE mTouched;
    };
    const std::vector<sStep> steps = {
        {"touched", [&] { mBoards[0]->ReportTouch(0, 0x80); }, 1},
        {"in calibration", [&] { mBoards[0]->EnterFaderCalibration(); }, 0},
        {"calibration left", [&] { mBoards[0]->ExitFaderCalibration(); }, 1},
        {"touch off", [&] { mBoards[0]->SetTouchEnable(false); }, 0},
        {"touch on", [&] { mBoards[0]->SetTouchEnable(true); }, 1},
        {"no reading", [&] { mBoards[0]->ReportTouch(0, 0xFF); }, 0},
        {"touched again", [&] { mBoards[0]->ReportTouch(0, 0x81); }, 1},
        {"released", [&] { mBoards[0]->ReportTouch(0, 0x01); }, 0},
    };
    for (const sStep& step : steps)
    {
        bank.mReceived.clear();
        step.mAction();
        Tick();
        const std::vector<cVQNetMessage> touched = bank.Received(PARAMETER_BASE + 1);
        ASSERT_EQ(touched.size(), 1u) << step.mName;
        EXPECT_EQ(touched[0].GetDataBufferUBYTE(0), step.mTouched) << step.mName;
    }
    EXPECT_FALSE(mBoards[0]->GetMotorFaderIsTouched(12));
}

TEST_F(MotorFaderTest, AReportedPositionIsInformedOnTheTickAndMovesNoMotor)
{
    MakeBoards();
    cRecordingObject bank("Bank Fader", 2);
    SubscribeTo(*Fader(1, 11), bank, PARAMETER_BASE);
    Tick();
    mBoards[1]->ReportPosition(11, 201);
    Tick();
    ASSERT_EQ(bank.Received(PARAMETER_BASE).size(), 1u);
    EXPECT_EQ(bank.Received(PARAMETER_BASE)[0].GetDataBufferUWORD(0), 201);
    EXPECT_FALSE(mBoards[1]->GetMotorFaderMoveFlag(11));
}

TEST_F(MotorFaderTest, TheStatusWordReportsShortedFadersAndALostSupplyDisablesTheBoard)
{
    MakeBoards();
    mBoards[0]->ReportStatusWord(1);
    EXPECT_EQ(mTrace.Count("shorted out"), 0);
    mBoards[0]->ReportStatusWord(3);
    EXPECT_EQ(mTrace.Count("Fader 1 is shorted out"), 1);
    EXPECT_EQ(mTrace.Count("Fader 2 is shorted out"), 1);
    EXPECT_EQ(mTrace.Count("shorted out"), 2);
    EXPECT_TRUE(mBoards[0]->CheckFaderStatus());
    EXPECT_FALSE(mBoards[0]->IsBoardDisabled());
    mTrace.Clear();
    mBoards[0]->ReportStatusWord(0xFFFF);
    EXPECT_EQ(mTrace.Count("Fader Board has lost 24V supply. Disabling Fader Board communication"), 1);
    EXPECT_TRUE(mBoards[0]->IsBoardDisabled());
    EXPECT_FALSE(mBoards[0]->CheckFaderStatus());
    // The end of a PID calibration gives the board another chance.
    mBoards[0]->ExitPIDCalibration();
    EXPECT_FALSE(mBoards[0]->IsBoardDisabled());
}

TEST_F(MotorFaderTest, TheTransferCycleTakesTheMoveFlagsOfTheRightSetUnlessLockedOrCalibratingTheLoop)
{
    cCaptureUSBDevice device;
    MakeBoards(&device);
    cMotorFaderUSBDriver& left = *mBoards[0];
    left.SetMotorFaderScaleValue(2, 100);
    mManagers[0]->KickerTick();
    EXPECT_EQ(left.GetMoveSentFlags().mBits, 0x0004);
    EXPECT_FALSE(left.IsKickDue());

    left.EnterFaderCalibration();
    mManagers[0]->KickerTick();
    EXPECT_EQ(left.GetMoveSentFlags().mBits, 0x0FFF);

    left.ExitFaderCalibration();
    left.SetSurfaceLock(true);
    left.SetMotorFaderMoveSentFlag(0, false);
    mManagers[0]->KickerTick();
    EXPECT_TRUE(left.IsKickDue());
    EXPECT_FALSE(left.GetMotorFaderMoveSentFlag(0));
    // Unlocking sends every position again.
    left.SetSurfaceLock(false);
    EXPECT_EQ(left.GetMoveFlags().mBits, 0xFFFF);
    mManagers[0]->KickerTick();
    EXPECT_EQ(left.GetMoveSentFlags().mBits, 0xFFFF);

    left.StartPIDCalibration();
    EXPECT_TRUE(left.IsPIDCalibrationRunning());
    left.SetMotorFaderMoveSentFlag(0, false);
    mManagers[0]->KickerTick();
    EXPECT_FALSE(left.GetMotorFaderMoveSentFlag(0));
    EXPECT_FALSE(left.IsKickDue());
}

TEST_F(MotorFaderTest, ScaleCalibrationTakesEachPointAndMovesToTheNext)
{
    MakeBoards();
    MakeManager();
    Request(P_ENTER);
    for (auto& board : mBoards)
    {
        EXPECT_TRUE(board->IsInFaderCalibration());
        EXPECT_EQ(board->GetCalibrationRecord(5), DEFAULT_RECORD);
        // The motors go to where +10 dB was.
        EXPECT_EQ(board->GetMotorFaderCalibrationScaleValue(5), 0xFF);
    }
    mBoards[0]->ReportCalibrationPosition(0, 0xC8);
    Request(P_CALIBRATE, {1});
    const tRecord first = mBoards[0]->GetCalibrationRecord(0);
    EXPECT_EQ(first[1], 0xC8);
    EXPECT_EQ(first[2], 0xC4);
    EXPECT_EQ(mBoards[0]->GetMotorFaderCalibrationScaleValue(0), 0x7C);
    EXPECT_EQ(Informed(P_CALIBRATED), std::vector<UBYTE>{1});
    // In the image too: the left board's first record follows its start sentinel.
    EXPECT_EQ(*ImageAt(8 + 1), 0xC8);

    // The last point writes its byte and moves nothing.
    mBoards[0]->ReportCalibrationPosition(0, 0x03);
    mBoards[0]->SetMotorFaderCalibrationMoveFlag(0, false);
    Request(P_CALIBRATE, {4});
    EXPECT_EQ(mBoards[0]->GetCalibrationRecord(0)[7], 0x03);
    EXPECT_EQ(mBoards[0]->GetMotorFaderCalibrationScaleValue(0), 0x03);
    EXPECT_FALSE(mBoards[0]->GetMotorFaderCalibrationMoveFlag(0));

    // Cancelled and left: every record as before, in the image too.
    Request(P_CANCEL);
    EXPECT_TRUE(mBoards[0]->IsInFaderCalibration());
    Request(P_EXIT);
    EXPECT_FALSE(mBoards[0]->IsInFaderCalibration());
    EXPECT_EQ(mBoards[0]->GetCalibrationRecord(0), DEFAULT_RECORD);
    EXPECT_EQ(0, std::memcmp(ImageAt(8), DEFAULT_RECORD.data(), 8));
    EXPECT_EQ(Informed(P_CALIBRATED), (std::vector<UBYTE>{1, 4}));
}

TEST_F(MotorFaderTest, ARepeatedStartKeepsTheCalibrationInUseForACancel)
{
    MakeBoards();
    MakeManager();
    Request(P_ENTER);
    const UBYTE raw[5] = {0xF8, 0xC0, 0x80, 0x40, 0x04};
    for (UBYTE point = 0; point < 5; ++point)
    {
        for (auto& board : mBoards)
            for (UBYTE fader = 0; fader < 12; ++fader)
                board->ReportCalibrationPosition(fader, raw[point]);
        Request(P_CALIBRATE, {point});
    }
    Request(P_EXIT);
    const tRecord finished = {0xF8, 0xC0, 0xC4, 0x80, 0x7C, 0x40, 0x3E, 0x04};
    ASSERT_EQ(mBoards[1]->GetCalibrationRecord(11), finished);

    Request(P_ENTER);
    Request(P_ENTER);
    Request(P_CANCEL);
    Request(P_EXIT);
    EXPECT_EQ(mBoards[1]->GetCalibrationRecord(11), finished);
    EXPECT_EQ(mBoards[0]->GetCalibrationRecord(0), finished);
}

TEST_F(MotorFaderTest, StrayScaleRequestsOutsideACalibrationChangeNothing)
{
    MakeBoards();
    MakeManager();
    mBoards[0]->ReportCalibrationPosition(0, 0x11);
    Request(P_CALIBRATE, {1});
    Request(P_CANCEL);
    EXPECT_EQ(mBoards[0]->GetCalibrationRecord(0), DEFAULT_RECORD);
    Request(P_ENTER);
    Request(P_CALIBRATE, {5});
    EXPECT_TRUE(Informed(P_CALIBRATED).empty());
    EXPECT_EQ(mBoards[0]->GetCalibrationRecord(0), DEFAULT_RECORD);
    // Short requests are dropped with one logged error each.
    mTrace.Clear();
    Request(P_CALIBRATE);
    Request(P_START_TOUCH, {0, 1});
    EXPECT_TRUE(Informed(P_CALIBRATED).empty());
    EXPECT_EQ(mTrace.Events().size(), 2u);
}

TEST_F(MotorFaderTest, ThePIDCheckAnswersWhetherEveryBoardHasEnded)
{
    MakeBoards();
    MakeManager(false);
    Request(P_CHECK_PID);
    EXPECT_EQ(Informed(P_CHECK_PID), (std::vector<UBYTE>{1}));
    MakeManager();
    // Without a device no board would report the end: it ends at once.
    Request(P_START_PID);
    EXPECT_FALSE(mBoards[0]->IsPIDCalibrationRunning());
    Request(P_CHECK_PID);
    Request(P_EXIT_PID);
    EXPECT_EQ(Informed(P_CHECK_PID), (std::vector<UBYTE>{1}));
    EXPECT_EQ(Read(PWMFile(12)), DEFAULT_PWM_FILE);

    mCalibration.reset();
    DestroyBoards();
    cCaptureUSBDevice device;
    MakeBoards(&device);
    MakeManager();
    Request(P_START_PID);
    Request(P_CHECK_PID);
    mBoards[0]->ReportPIDCalibrationEnded();
    Request(P_CHECK_PID);
    mBoards[1]->ReportPWMSettings(4, 500, 510);
    mBoards[1]->ReportPIDCalibrationEnded();
    Request(P_CHECK_PID);
    EXPECT_EQ(Informed(P_CHECK_PID), (std::vector<UBYTE>{0, 0, 1}));
    Request(P_EXIT_PID);
    EXPECT_TRUE(Read(PWMFile(12)).contains("450,450\n500,510\n450,450\n"));
}

TEST_F(MotorFaderTest, TouchCalibrationGoesToTheNamedBoardOnly)
{
    MakeBoards();
    MakeManager();
    Request(P_START_TOUCH, {1, 5, 1});
    EXPECT_EQ(mTrace.Count("does not exist"), 0);
    Request(P_START_TOUCH, {2, 5, 1});
    EXPECT_EQ(mTrace.Count("does not exist"), 1);
    mBoards[0]->SetMotorFaderScaleValue(3, 77);
    mBoards[0]->SetMotorFaderMoveFlag(3, false);
    Request(P_EXIT_TOUCH);
    for (auto& board : mBoards)
        EXPECT_TRUE(board->IsTouchCalibrationEnded());
    // Every fader is sent to its position again.
    EXPECT_TRUE(mBoards[0]->GetMotorFaderMoveFlag(3));
    EXPECT_EQ(mBoards[0]->GetMotorFaderScaleValue(3), 77);
}
