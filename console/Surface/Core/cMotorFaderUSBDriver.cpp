#include "cMotorFaderUSBDriver.h"

#include "DebugTrace.h"
#include "DiskUtilities.h"
#include "Syscall.h"
#include "cFileLocations.h"
#include "cMotorFaderDriver.h"
#include "cNonVolatileStorageManager.h"
#include "cProcessingObjectCatalog.h"
#include "cSurfaceHardwareDiscoveryBase.h"
#include "cUSBManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace
{
const unsigned DEFAULT_D128_NUMERATOR = 220;
const int DEFAULT_KP = 4;
const int DEFAULT_KI = 30;
const int DEFAULT_KD = 2;
const UBYTE NUMBER_OF_LAYOUT_BANKS = 2;

// Where each calibration point keeps its raw byte, the scale byte it writes (0: none) and
// the byte of the saved record that holds the next point to move to (0: no move).
struct sPoint
{
    UBYTE mRawByte;
    UBYTE mScaleByte;
    UBYTE mScaleValue;
    UBYTE mNextRawByte;
};
const sPoint POINTS[FCP_NUMBER_OF_POINTS] = {
    {0, 0, 0, 1}, {1, 2, 196, 3}, {3, 4, 124, 5}, {5, 6, 62, 7}, {7, 0, 0, 0},
};
} // namespace

const cMotorFaderUSBDriver::tRecord cMotorFaderUSBDriver::DEFAULT_RECORD = {0xFF, 0xC4, 0xC4, 0x7C,
                                                                            0x7C, 0x3E, 0x3E, 0x00};

cMotorFaderUSBDriver::cMotorFaderUSBDriver(const cSurfaceHardwareDiscoveryBase& hardware, cUSBManager* manager,
                                           cNonVolatileStorageManager& storage, UBYTE bank)
    : cUSBDriverBase(manager), mMutex(QMutex::Recursive), mFaderCount(0), mFirstFaderNumber(0), mTouch(),
      mPositions(), mCalibrationPositions(), mStatusWord(0), mInFaderCalibration(false),
      mPIDCalibrationRunning(false), mTouchEnabled(true), mTouchCalibrationEnded(false), mBoardDisabled(false),
      mD128Numerator(DEFAULT_D128_NUMERATOR), mKp(DEFAULT_KP), mKi(DEFAULT_KI), mKd(DEFAULT_KD), mPWMSettingA(),
      mPWMSettingB(), mStartSentinel(nullptr), mRecords(nullptr), mTouchSensitivities(nullptr),
      mEndSentinel(nullptr), mFallbackStartSentinel(0), mFallbackRecords(), mFallbackSensitivities(),
      mFallbackEndSentinel(0)
{
    if (bank < NUMBER_OF_LAYOUT_BANKS && bank < hardware.GetNumberOfBanks() && hardware.GetLayout())
    {
        const cSurfaceHardwareDiscoveryBase::sBankLayout& layout = hardware.GetLayout()[bank];
        mFirstFaderNumber = layout.mFirstStrip;
        // More faders than the driver keeps would write past its arrays.
        mFaderCount = layout.mNumberOfFaders <= MAX_FADERS ? layout.mNumberOfFaders : MAX_FADERS;
    }
    AllocateImage(storage);
    CreateFaderDrivers();
    mPWMSettingsFilePath = cFileLocations::FaderPWMSettingsFilePath().arg(mFirstFaderNumber);
    ReadPWMSettingsFromFile();
    AddDriver(DRIVER_PRIORITY, KICK_INTERVAL);
}

cMotorFaderUSBDriver::~cMotorFaderUSBDriver()
{
    RemoveDriver();
    cSyscallPollLocker lock;
    for (cMotorFaderDriver* driver : mFaderDrivers)
        delete driver;
    mFaderDrivers.clear();
    for (const std::string& name : mObjectNames)
        cProcessingObjectCatalog::Remove(name);
}

void cMotorFaderUSBDriver::AllocateImage(cNonVolatileStorageManager& storage)
{
    mStartSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mRecords = storage.AllocateBBSRAM(MAX_FADERS * RECORD_LENGTH);
    mTouchSensitivities = storage.AllocateBBSRAM(MAX_FADERS);
    mEndSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!mStartSentinel || !mRecords || !mTouchSensitivities || !mEndSentinel)
    {
        // No room anywhere: the records live for this run only.
        DEBUG_ERR("No memory image for the motor-fader board of fader %u", mFirstFaderNumber + 1);
        mStartSentinel = &mFallbackStartSentinel;
        mRecords = mFallbackRecords;
        mTouchSensitivities = mFallbackSensitivities;
        mEndSentinel = &mFallbackEndSentinel;
    }
    if (storage.AreSentinelsCorrect(mStartSentinel, START_SENTINEL, mEndSentinel, END_SENTINEL,
                                    "Motor Fader USB Driver"))
        return;
    for (UBYTE fader = 0; fader < mFaderCount; ++fader)
    {
        std::memcpy(Record(fader), DEFAULT_RECORD.data(), RECORD_LENGTH);
        mTouchSensitivities[fader] = DEFAULT_TOUCH_SENSITIVITY;
    }
    *mStartSentinel = START_SENTINEL;
    *mEndSentinel = END_SENTINEL;
}

void cMotorFaderUSBDriver::CreateFaderDrivers()
{
    cSyscallPollLocker lock;
    for (UBYTE fader = 0; fader < mFaderCount; ++fader)
    {
        char name[64];
        std::snprintf(name, sizeof(name), FADER_NAME_FORMAT, mFirstFaderNumber + fader + 1);
        mFaderDrivers.push_back(new cMotorFaderDriver(name, *this, fader));
        mSavedRecords[fader] = DEFAULT_RECORD;
        mObjectNames.emplace_back(name);
        cProcessingObjectCatalog::Add(name);
    }
}

cMotorFaderDriver* cMotorFaderUSBDriver::GetFaderDriver(UBYTE fader) const
{
    return fader < mFaderDrivers.size() ? mFaderDrivers[fader] : nullptr;
}

bool cMotorFaderUSBDriver::USBSetup()
{
    if (!IsKickDue() || IsBoardDisabled())
        return false;
    TakeKickDue();
    QMutexLocker lock(&mMutex);
    if (mPIDCalibrationRunning)
        return true;
    mMoveSentFlags = mInFaderCalibration ? mCalibrationMoveFlags : mMoveFlags;
    return true;
}

void cMotorFaderUSBDriver::SetMotorFaderScaleValue(UBYTE fader, UBYTE value)
{
    QMutexLocker lock(&mMutex);
    if (!IsFader(fader))
        return;
    mPositions[fader] = value;
    mMoveFlags.mBits |= Bit(fader);
    mMoveSentFlags.mBits &= static_cast<UWORD>(~Bit(fader));
}

UBYTE cMotorFaderUSBDriver::GetMotorFaderScaleValue(UBYTE fader) const
{
    QMutexLocker lock(&mMutex);
    return IsFader(fader) ? mPositions[fader] : 0;
}

UBYTE cMotorFaderUSBDriver::GetMotorFaderCalibrationScaleValue(UBYTE fader) const
{
    QMutexLocker lock(&mMutex);
    return IsFader(fader) ? mCalibrationPositions[fader] : 0;
}

bool cMotorFaderUSBDriver::GetMotorFaderIsTouched(UBYTE fader) const
{
    QMutexLocker lock(&mMutex);
    if (!mTouchEnabled || !IsFader(fader) || mInFaderCalibration)
        return false;
    const UBYTE touch = mTouch[fader];
    return touch != NO_TOUCH_READING && (touch & TOUCHED_BIT) != 0;
}

void cMotorFaderUSBDriver::SetMotorFaderMoveFlag(UBYTE fader, bool set)
{
    QMutexLocker lock(&mMutex);
    if (!IsFader(fader))
        return;
    if (set)
    {
        mMoveFlags.mBits |= Bit(fader);
        mMoveSentFlags.mBits &= static_cast<UWORD>(~Bit(fader));
    }
    else
        mMoveFlags.mBits &= static_cast<UWORD>(~Bit(fader));
}

void cMotorFaderUSBDriver::SetMotorFaderCalibrationScaleValue(UBYTE fader, UBYTE value)
{
    QMutexLocker lock(&mMutex);
    if (!IsFader(fader))
        return;
    mCalibrationPositions[fader] = value;
    mCalibrationMoveFlags.mBits |= Bit(fader);
}

void cMotorFaderUSBDriver::SetMotorFaderCalibrationMoveFlag(UBYTE fader, bool set)
{
    QMutexLocker lock(&mMutex);
    if (!IsFader(fader))
        return;
    if (set)
        mCalibrationMoveFlags.mBits |= Bit(fader);
    else
        mCalibrationMoveFlags.mBits &= static_cast<UWORD>(~Bit(fader));
}

bool cMotorFaderUSBDriver::GetMotorFaderMotionFlag(UBYTE fader, const sMoveFlags* flags) const
{
    QMutexLocker lock(&mMutex);
    return flags && IsFader(fader) && (flags->mBits & Bit(fader)) != 0;
}

bool cMotorFaderUSBDriver::GetMotorFaderMoveFlag(UBYTE fader) const
{
    QMutexLocker lock(&mMutex);
    return GetMotorFaderMotionFlag(fader, &mMoveFlags);
}

bool cMotorFaderUSBDriver::GetMotorFaderCalibrationMoveFlag(UBYTE fader) const
{
    QMutexLocker lock(&mMutex);
    return GetMotorFaderMotionFlag(fader, &mCalibrationMoveFlags);
}

bool cMotorFaderUSBDriver::GetMotorFaderMoveSentFlag(UBYTE fader) const
{
    QMutexLocker lock(&mMutex);
    return GetMotorFaderMotionFlag(fader, &mMoveSentFlags);
}

void cMotorFaderUSBDriver::SetMotorFaderMoveSentFlag(UBYTE fader, bool set)
{
    QMutexLocker lock(&mMutex);
    if (!IsFader(fader))
        return;
    if (set)
        mMoveSentFlags.mBits |= Bit(fader);
    else
        mMoveSentFlags.mBits &= static_cast<UWORD>(~Bit(fader));
}

void cMotorFaderUSBDriver::SetSurfaceLock(bool locked)
{
    QMutexLocker lock(&mMutex);
    mBoardDisabled = locked;
    if (!locked)
        mMoveFlags.mBits = ALL_FADERS;
}

void cMotorFaderUSBDriver::SetTouchEnable(bool enabled)
{
    QMutexLocker lock(&mMutex);
    mTouchEnabled = enabled;
}

bool cMotorFaderUSBDriver::IsTouchEnabled() const
{
    QMutexLocker lock(&mMutex);
    return mTouchEnabled;
}

bool cMotorFaderUSBDriver::CheckFaderStatus()
{
    QMutexLocker lock(&mMutex);
    if (mStatusWord == LOST_SUPPLY)
    {
        DEBUG_ERR("Fader Board has lost 24V supply. Disabling Fader Board communication");
        mBoardDisabled = true;
        return false;
    }
    if (mStatusWord >= 2)
        for (UBYTE fader = 0; fader < mFaderCount; ++fader)
            if (mStatusWord & Bit(fader))
                DEBUG_ERR("Fader %i is shorted out", fader + 1);
    return true;
}

void cMotorFaderUSBDriver::SetFaderCalibrationPoint(eFaderCalibrationPoint point, UBYTE fader, UBYTE raw)
{
    QMutexLocker lock(&mMutex);
    if (!IsFader(fader) || point >= FCP_NUMBER_OF_POINTS)
        return;
    const sPoint& where = POINTS[point];
    Record(fader)[where.mRawByte] = raw;
    if (where.mScaleByte != 0)
        Record(fader)[where.mScaleByte] = where.mScaleValue;
}

void cMotorFaderUSBDriver::EnterFaderCalibration()
{
    QMutexLocker lock(&mMutex);
    // A repeated start keeps the records saved by the first, so a cancel still brings back
    // the calibration that was in use before.
    const bool alreadyIn = mInFaderCalibration;
    mInFaderCalibration = true;
    for (UBYTE fader = 0; fader < mFaderCount; ++fader)
    {
        if (!alreadyIn)
            std::memcpy(mSavedRecords[fader].data(), Record(fader), RECORD_LENGTH);
        std::memcpy(Record(fader), DEFAULT_RECORD.data(), RECORD_LENGTH);
        SetMotorFaderCalibrationScaleValue(fader, mSavedRecords[fader][POINTS[FCP_PLUS_10_DB].mRawByte]);
    }
}

bool cMotorFaderUSBDriver::Calibrate(UBYTE point)
{
    QMutexLocker lock(&mMutex);
    // Outside a calibration a stray request would overwrite the stored records.
    if (!mInFaderCalibration || point >= FCP_NUMBER_OF_POINTS)
        return false;
    const sPoint& where = POINTS[point];
    for (UBYTE fader = 0; fader < mFaderCount; ++fader)
        SetFaderCalibrationPoint(static_cast<eFaderCalibrationPoint>(point), fader, mCalibrationPositions[fader]);
    if (where.mNextRawByte != 0)
        for (UBYTE fader = 0; fader < mFaderCount; ++fader)
            SetMotorFaderCalibrationScaleValue(fader, mSavedRecords[fader][where.mNextRawByte]);
    return true;
}

bool cMotorFaderUSBDriver::CancelFaderCalibration()
{
    QMutexLocker lock(&mMutex);
    if (!mInFaderCalibration)
        return false;
    for (UBYTE fader = 0; fader < mFaderCount; ++fader)
        std::memcpy(Record(fader), mSavedRecords[fader].data(), RECORD_LENGTH);
    return true;
}

void cMotorFaderUSBDriver::ExitFaderCalibration()
{
    QMutexLocker lock(&mMutex);
    mInFaderCalibration = false;
    ResendPositions();
}

void cMotorFaderUSBDriver::ResendPositions()
{
    QMutexLocker lock(&mMutex);
    for (UBYTE fader = 0; fader < mFaderCount; ++fader)
        SetMotorFaderScaleValue(fader, mPositions[fader]);
}

void cMotorFaderUSBDriver::StartPIDCalibration()
{
    QMutexLocker lock(&mMutex);
    // Only a board reports the end of its PID calibration: without one it ends at once.
    mPIDCalibrationRunning = mManager && mManager->HasDevice();
}

void cMotorFaderUSBDriver::ExitPIDCalibration()
{
    QMutexLocker lock(&mMutex);
    // Leaving the sequence ends it even when the board never reported its end, so the
    // positions go out again.
    mPIDCalibrationRunning = false;
    ResendPositions();
    mBoardDisabled = false;
    WritePWMSettingsToFile();
}

void cMotorFaderUSBDriver::StartTouchCalibration(UBYTE, bool)
{
    QMutexLocker lock(&mMutex);
}

void cMotorFaderUSBDriver::ExitTouchCalibration()
{
    QMutexLocker lock(&mMutex);
    ResendPositions();
    mTouchCalibrationEnded = true;
}

void cMotorFaderUSBDriver::ReadPWMSettingsFromFile()
{
    QFile file(mPWMSettingsFilePath);
    QByteArray contents;
    if (file.exists())
    {
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            DEBUG_ERR("Cannot read %s: %s", qPrintable(mPWMSettingsFilePath), qPrintable(file.errorString()));
        else
            contents = file.readAll();
    }
    if (contents.isEmpty())
    {
        // A missing or empty file gets the defaults, written so the file holds them.
        for (UBYTE fader = 0; fader < MAX_FADERS; ++fader)
            mPWMSettingA[fader] = mPWMSettingB[fader] = DEFAULT_PWM_SETTING;
        WritePWMSettingsToFile();
        return;
    }
    const QList<QByteArray> lines = contents.split('\n');
    for (UBYTE fader = 0; fader < MAX_FADERS; ++fader)
    {
        // A line missing at the end of a short file, and a field that is not a number, read
        // as 0; a line without a comma gives both settings the same value.
        const QList<QByteArray> fields = fader < lines.size() ? lines[fader].split(',') : QList<QByteArray>();
        mPWMSettingA[fader] = fields.isEmpty() ? 0 : static_cast<UWORD>(fields.first().trimmed().toUShort());
        mPWMSettingB[fader] = fields.isEmpty() ? 0 : static_cast<UWORD>(fields.last().trimmed().toUShort());
    }
}

bool cMotorFaderUSBDriver::WritePWMSettingsToFile()
{
    QByteArray contents;
    for (UBYTE fader = 0; fader < MAX_FADERS; ++fader)
        contents += QByteArray::number(mPWMSettingA[fader]) + ',' + QByteArray::number(mPWMSettingB[fader]) + '\n';
    // Written whole under a temporary name and renamed: a crash while writing leaves the
    // earlier settings, never a cut file.
    QDir().mkpath(QFileInfo(mPWMSettingsFilePath).absolutePath());
    if (WriteFileWhole(mPWMSettingsFilePath, contents))
        return true;
    DEBUG_ERR("Cannot write %s", qPrintable(mPWMSettingsFilePath));
    return false;
}

void cMotorFaderUSBDriver::ReportTouch(UBYTE fader, UBYTE touchByte)
{
    QMutexLocker lock(&mMutex);
    if (IsFader(fader))
        mTouch[fader] = touchByte;
}

void cMotorFaderUSBDriver::ReportPosition(UBYTE fader, UBYTE position)
{
    // The fader stands there already: nothing is to be sent back to the motor.
    QMutexLocker lock(&mMutex);
    if (IsFader(fader))
        mPositions[fader] = position;
}

void cMotorFaderUSBDriver::ReportStatusWord(UWORD status)
{
    QMutexLocker lock(&mMutex);
    mStatusWord = status;
    CheckFaderStatus();
}

void cMotorFaderUSBDriver::ReportCalibrationPosition(UBYTE fader, UBYTE raw)
{
    QMutexLocker lock(&mMutex);
    if (IsFader(fader))
        mCalibrationPositions[fader] = raw;
}

void cMotorFaderUSBDriver::ReportPIDCalibrationEnded()
{
    QMutexLocker lock(&mMutex);
    mPIDCalibrationRunning = false;
}

void cMotorFaderUSBDriver::ReportPWMSettings(UBYTE fader, UWORD first, UWORD second)
{
    QMutexLocker lock(&mMutex);
    if (!IsFader(fader))
        return;
    mPWMSettingA[fader] = first;
    mPWMSettingB[fader] = second;
}

cMotorFaderUSBDriver::tRecord cMotorFaderUSBDriver::GetCalibrationRecord(UBYTE fader) const
{
    QMutexLocker lock(&mMutex);
    tRecord record{};
    if (fader < MAX_FADERS)
        std::memcpy(record.data(), Record(fader), RECORD_LENGTH);
    return record;
}

cMotorFaderUSBDriver::sMoveFlags cMotorFaderUSBDriver::GetMoveFlags() const
{
    QMutexLocker lock(&mMutex);
    return mMoveFlags;
}

cMotorFaderUSBDriver::sMoveFlags cMotorFaderUSBDriver::GetCalibrationMoveFlags() const
{
    QMutexLocker lock(&mMutex);
    return mCalibrationMoveFlags;
}

cMotorFaderUSBDriver::sMoveFlags cMotorFaderUSBDriver::GetMoveSentFlags() const
{
    QMutexLocker lock(&mMutex);
    return mMoveSentFlags;
}

bool cMotorFaderUSBDriver::IsInFaderCalibration() const
{
    QMutexLocker lock(&mMutex);
    return mInFaderCalibration;
}

bool cMotorFaderUSBDriver::IsPIDCalibrationRunning() const
{
    QMutexLocker lock(&mMutex);
    return mPIDCalibrationRunning;
}

bool cMotorFaderUSBDriver::IsTouchCalibrationEnded() const
{
    QMutexLocker lock(&mMutex);
    return mTouchCalibrationEnded;
}

bool cMotorFaderUSBDriver::IsBoardDisabled() const
{
    QMutexLocker lock(&mMutex);
    return mBoardDisabled;
}
