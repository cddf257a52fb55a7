#pragma once
// The driver of one motor-fader board (one fader bank, up to twelve motorised,
// touch-sensitive faders). It keeps what the board would take or report: the position each
// motor is to take, the touch bytes, the calibration records that map raw positions onto
// the fader scale (kept in the memory image with the touch sensitivities), the move flags,
// the PID gains and the two PWM settings per fader (kept in "FaderPWMSettings<n>.dat").
// Each fader is a "Control Surface Motor Fader %02d" controller (cMotorFaderDriver) that
// the banks and the on-screen surface link to.
//
// What the board reports (touch bytes, positions, the status word, raw positions while the
// scale is calibrated, the end of a PID calibration, PWM settings) enters through the
// Report operations, which a transfer's completion calls. Without a device nothing is ever
// transferred: the state stays in memory, and a PID calibration ends as soon as it starts,
// since no board would report its end.
//
// Thread rules: every call comes on the message thread (the controllers' ticks, the
// calibration manager's messages, the hardware manager's cycle); constructed and destroyed
// under the registry's poll lock. One recursive mutex still guards the positions, touch
// bytes, calibration positions, flag words and calibration flags; operations that call one
// another take it again. The hardware description, manager and image outlive the driver.
#include "FaderCalibrationTypes.h"
#include "cUSBDriverBase.h"

#include <QMutex>
#include <QString>

#include <array>
#include <string>
#include <vector>

class cMotorFaderDriver;
class cNonVolatileStorageManager;
class cSurfaceHardwareDiscoveryBase;

class cMotorFaderUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE MAX_FADERS = 12;
    static constexpr UBYTE RECORD_LENGTH = 8;
    static constexpr UBYTE DRIVER_PRIORITY = 32;
    static constexpr UBYTE KICK_INTERVAL = 1;
    static constexpr UWORD START_SENTINEL = 5737;
    static constexpr UWORD END_SENTINEL = 5158;
    static constexpr UBYTE DEFAULT_TOUCH_SENSITIVITY = 7;
    static constexpr UWORD DEFAULT_PWM_SETTING = 450;
    static constexpr UBYTE NO_TOUCH_READING = 0xFF;
    static constexpr UBYTE TOUCHED_BIT = 0x80;
    static constexpr UWORD LOST_SUPPLY = 0xFFFF;
    static constexpr UWORD ALL_FADERS = 0xFFFF;
    static constexpr UBYTE MAX_POSITION = 255;
    static constexpr const char* FADER_NAME_FORMAT = "Control Surface Motor Fader %02d";

    using tRecord = std::array<UBYTE, RECORD_LENGTH>;
    static const tRecord DEFAULT_RECORD;

    // One of the driver's flag words (bit i = fader i).
    struct sMoveFlags
    {
        UWORD mBits = 0;
    };

    // `bank` 0 is the left board, 1 the right; any other bank has no faders but still takes
    // its blocks of the image.
    cMotorFaderUSBDriver(const cSurfaceHardwareDiscoveryBase& hardware, cUSBManager* manager,
                         cNonVolatileStorageManager& storage, UBYTE bank);
    ~cMotorFaderUSBDriver() override;

    bool USBSetup() override;
    void USBReturn() override {}

    // Positions and flags; a fader index not below the fader count does nothing, or reads 0.
    void SetMotorFaderScaleValue(UBYTE fader, UBYTE value);
    UBYTE GetMotorFaderScaleValue(UBYTE fader) const;
    bool GetMotorFaderIsTouched(UBYTE fader) const;
    void SetMotorFaderMoveFlag(UBYTE fader, bool set);
    void SetMotorFaderCalibrationScaleValue(UBYTE fader, UBYTE value);
    void SetMotorFaderCalibrationMoveFlag(UBYTE fader, bool set);
    bool GetMotorFaderMoveFlag(UBYTE fader) const;
    bool GetMotorFaderCalibrationMoveFlag(UBYTE fader) const;
    bool GetMotorFaderMoveSentFlag(UBYTE fader) const;
    void SetMotorFaderMoveSentFlag(UBYTE fader, bool set);
    bool GetMotorFaderMotionFlag(UBYTE fader, const sMoveFlags* flags) const;
    UBYTE GetMotorFaderCalibrationScaleValue(UBYTE fader) const;

    void Kp(int gain) { mKp = gain; }
    void Ki(int gain) { mKi = gain; }
    void Kd(int gain) { mKd = gain; }
    void D128Numerator(unsigned numerator) { mD128Numerator = numerator; }
    int GetKp() const { return mKp; }
    int GetKi() const { return mKi; }
    int GetKd() const { return mKd; }
    unsigned GetD128Numerator() const { return mD128Numerator; }

    void SetSurfaceLock(bool locked);
    void SetTouchEnable(bool enabled);
    bool IsTouchEnabled() const;
    // False when the board has lost its supply (it is then disabled).
    bool CheckFaderStatus();

    // One point of one fader's record: the raw byte and, for the inner points, the scale
    // byte of that point.
    void SetFaderCalibrationPoint(eFaderCalibrationPoint point, UBYTE fader, UBYTE raw);

    // The calibration sequences, driven by "Fader Calibration Manager".
    void EnterFaderCalibration();
    // False (nothing done) outside a fader calibration or for a point beyond the five.
    bool Calibrate(UBYTE point);
    // False (nothing done) outside a fader calibration.
    bool CancelFaderCalibration();
    void ExitFaderCalibration();
    void StartPIDCalibration();
    void ExitPIDCalibration();
    void StartTouchCalibration(UBYTE fader, bool firstStage);
    void ExitTouchCalibration();

    void ReadPWMSettingsFromFile();
    // Replaces the file whole; false (logged) when it could not be written, and then the
    // earlier file stays.
    bool WritePWMSettingsToFile();

    // What the board reports.
    void ReportTouch(UBYTE fader, UBYTE touchByte);
    void ReportPosition(UBYTE fader, UBYTE position);
    void ReportStatusWord(UWORD status);
    void ReportCalibrationPosition(UBYTE fader, UBYTE raw);
    void ReportPIDCalibrationEnded();
    void ReportPWMSettings(UBYTE fader, UWORD first, UWORD second);

    UBYTE GetFaderCount() const { return mFaderCount; }
    UBYTE GetFirstFaderNumber() const { return mFirstFaderNumber; }
    cMotorFaderDriver* GetFaderDriver(UBYTE fader) const;
    const std::vector<std::string>& GetObjectNames() const { return mObjectNames; }
    tRecord GetCalibrationRecord(UBYTE fader) const;
    UWORD GetPWMSettingA(UBYTE fader) const { return fader < MAX_FADERS ? mPWMSettingA[fader] : 0; }
    UWORD GetPWMSettingB(UBYTE fader) const { return fader < MAX_FADERS ? mPWMSettingB[fader] : 0; }
    UWORD GetStatusWord() const { return mStatusWord; }
    sMoveFlags GetMoveFlags() const;
    sMoveFlags GetCalibrationMoveFlags() const;
    sMoveFlags GetMoveSentFlags() const;
    bool IsInFaderCalibration() const;
    bool IsPIDCalibrationRunning() const;
    bool IsTouchCalibrationEnded() const;
    bool IsBoardDisabled() const;

private:
    void AllocateImage(cNonVolatileStorageManager& storage);
    void CreateFaderDrivers();
    // Every fader's position again, so the motors return to them.
    void ResendPositions();
    UBYTE* Record(UBYTE fader) const { return mRecords + fader * RECORD_LENGTH; }
    bool IsFader(UBYTE fader) const { return fader < mFaderCount; }
    static UWORD Bit(UBYTE fader) { return static_cast<UWORD>(1u << fader); }

    mutable QMutex mMutex;
    UBYTE mFaderCount;
    UBYTE mFirstFaderNumber;
    std::vector<cMotorFaderDriver*> mFaderDrivers;
    std::vector<std::string> mObjectNames;
    UBYTE mTouch[MAX_FADERS];
    UBYTE mPositions[MAX_FADERS];
    UBYTE mCalibrationPositions[MAX_FADERS];
    sMoveFlags mMoveFlags;
    sMoveFlags mCalibrationMoveFlags;
    sMoveFlags mMoveSentFlags;
    UWORD mStatusWord;
    bool mInFaderCalibration;
    bool mPIDCalibrationRunning;
    bool mTouchEnabled;
    bool mTouchCalibrationEnded;
    bool mBoardDisabled;
    unsigned mD128Numerator;
    int mKp;
    int mKi;
    int mKd;
    UWORD mPWMSettingA[MAX_FADERS];
    UWORD mPWMSettingB[MAX_FADERS];
    tRecord mSavedRecords[MAX_FADERS];
    QString mPWMSettingsFilePath;
    // Blocks of the memory image (or, without room there, of the fallbacks below).
    UWORD* mStartSentinel;
    UBYTE* mRecords;
    UBYTE* mTouchSensitivities;
    UWORD* mEndSentinel;
    UWORD mFallbackStartSentinel;
    UBYTE mFallbackRecords[MAX_FADERS * RECORD_LENGTH];
    UBYTE mFallbackSensitivities[MAX_FADERS];
    UWORD mFallbackEndSentinel;
};
