#pragma once
// The touch screen's model of one channel strip: one object per strip the console can
// show, made once by the channel manager in a fixed pool and re-synchronised in place when
// the mixer or input configuration changes (SyncState). From its category and index, and the
// configurations, it derives the strip it currently is (its key), whether it is stereo and
// which half it is; it shows the strip's names and colour, follows its mute, DCA mute and
// solo-in-place-safe state through switch drivers linked to the rack's mixer objects, and
// names the rack objects that process the strip and its meter points.
//
// Thread rules: built, synchronised and read on the GUI thread (QML reads its properties;
// its Qt signals are emitted there). UpdateName and UpdateColour come from the name and
// colour manager on the thread of the change, which the manager keeps to the GUI thread;
// they only emit signals. The switch drivers share their values with their net objects as
// the drivers document; links go through the system builder's queue. No locks of its own.
#include "ChannelStripTypes.h"
#include "InputConfigurationSettings.h"
#include "MixerConfigurationSettings.h"
#include "QStringTrUnsafe.h"
#include "RGBLEDColours.h"
#include "cAudioPointParents.h"
#include "cAudioReceivePoint.h"
#include "cAudioSendPoint.h"
#include "cAudioSendReceivePointManager.h"
#include "cColourChangeListener.h"
#include "cNameChangeListener.h"
#include "nSafeTypes.h"
#include "sMeterPoint.h"

#include <QByteArray>
#include <QList>
#include <QColor>
#include <QObject>
#include <QString>

#include <initializer_list>
#include <string>

class cQtBooleanSwitchDriver;

// Where an insert's sends go and what feeds its returns, left and right.
struct sChannelInsertTargetAndSourcePoints
{
    cAudioReceivePoint* mLeftTarget = nullptr;
    cAudioReceivePoint* mRightTarget = nullptr;
    cAudioSendPoint* mLeftSource = nullptr;
    cAudioSendPoint* mRightSource = nullptr;
};
class cUINameColourManager;

class cChannel : public QObject,
                 public cAudioReceivePointParent,
                 public cAudioSendPointParent,
                 public cNameChangeListener,
                 public cColourChangeListener
{
    Q_OBJECT
    Q_PROPERTY(QString name READ GetName WRITE SetName NOTIFY NameChanged)
    Q_PROPERTY(QString ShortName READ ShortName NOTIFY ShortNameChanged)
    Q_PROPERTY(QString shortName READ ShortName NOTIFY ShortNameChanged)
    Q_PROPERTY(QString typeName READ typeName NOTIFY typeNameChanged)
    Q_PROPERTY(QString reallyShortName READ reallyShortName NOTIFY reallyShortNameChanged)
    Q_PROPERTY(bool Stereo READ IsStereo NOTIFY StereoChanged)
    Q_PROPERTY(bool stereo READ IsStereo NOTIFY StereoChanged)
    Q_PROPERTY(bool LeftHandSide READ IsLeftHandSide NOTIFY LeftHandSideChanged)
    Q_PROPERTY(bool leftHandSide READ IsLeftHandSide NOTIFY LeftHandSideChanged)
    Q_PROPERTY(QColor colour READ GetQColour NOTIFY ColourChanged)
    Q_PROPERTY(eRGBLEDColours rgbColour READ GetColour WRITE SetColour NOTIFY ColourChanged)
    Q_PROPERTY(bool isValid READ IsValid NOTIFY IsValidChanged)
    Q_PROPERTY(bool IsValid READ IsValid NOTIFY IsValidChanged)
    Q_PROPERTY(bool HasGate READ HasGate CONSTANT)
    Q_PROPERTY(bool HasComp READ HasComp NOTIFY ChannelStripKeyChanged)
    Q_PROPERTY(bool HasPEQ READ HasPEQ NOTIFY ChannelStripKeyChanged)
    Q_PROPERTY(bool HasFXUnitPEQ READ HasFXUnitPEQ CONSTANT)
    Q_PROPERTY(bool HasLPF READ HasLPF CONSTANT)
    Q_PROPERTY(bool HasHPF READ HasHPF CONSTANT)
    Q_PROPERTY(bool HasGEQ READ HasGEQ NOTIFY ChannelStripKeyChanged)
    Q_PROPERTY(bool HasDelays READ HasDelays NOTIFY ChannelStripKeyChanged)
    Q_PROPERTY(bool HasInserts READ HasInserts NOTIFY ChannelStripKeyChanged)
    Q_PROPERTY(bool HasPreamp READ HasPreamp NOTIFY HasPreampChanged)
    Q_PROPERTY(bool isInput READ isInput CONSTANT)
    Q_PROPERTY(bool isMixOutput READ isMixOutput CONSTANT)
    Q_PROPERTY(bool isDCA READ isDCA CONSTANT)
    Q_PROPERTY(bool isMuteGroup READ isMuteGroup CONSTANT)
    Q_PROPERTY(bool isFX READ isFX NOTIFY ChannelStripKeyChanged)
    Q_PROPERTY(bool isFXSend READ IsFXSend NOTIFY ChannelStripKeyChanged)
    Q_PROPERTY(bool isFXReturn READ isFXReturn CONSTANT)
    Q_PROPERTY(bool isMonitor READ isMonitor CONSTANT)
    Q_PROPERTY(bool isMain READ IsMain NOTIFY ChannelStripKeyChanged)
    Q_PROPERTY(bool isGroup READ IsGroup NOTIFY ChannelStripKeyChanged)
    Q_PROPERTY(bool isMIDI READ isMIDI CONSTANT)
    Q_PROPERTY(bool HasInputAssigned READ HasInputAssigned NOTIFY HasInputAssignedChanged)
    Q_PROPERTY(bool HasVirtualInputAssigned READ HasVirtualInputAssigned NOTIFY HasVirtualInputAssignedChanged)
    Q_PROPERTY(int ChannelNumber READ GetChannelIndex CONSTANT)
    Q_PROPERTY(QString channelNumberString READ GetChannelNumberString NOTIFY ChannelNumberStringChanged)
    Q_PROPERTY(bool isShortFXReturn READ IsShortFXReturn NOTIFY IsShortFXReturnChanged)
    Q_PROPERTY(bool isShortFXSend READ IsShortFXSend NOTIFY IsShortFXSendChanged)
    Q_PROPERTY(bool isVisible READ isVisible NOTIFY IsVisibleChanged)
    Q_PROPERTY(bool isHiddenFX READ isHiddenFX NOTIFY isHiddenFXChanged)
    Q_PROPERTY(QString part READ GetPart NOTIFY partChanged)
    Q_PROPERTY(bool virtualInputActive READ virtualInputActive WRITE setVirtualInputActive NOTIFY virtualInputActiveChanged)
    Q_PROPERTY(nSafeTypes::eMixRow mixSafeRow READ mixSafeRow NOTIFY mixSafeRowChanged)
    Q_PROPERTY(nSafeTypes::eFXSendRow fxSendSafeRow READ fxSendSafeRow NOTIFY fxSendSafeRowChanged)
    Q_PROPERTY(bool isMuted READ IsMuted NOTIFY IsMutedChanged)
    Q_PROPERTY(bool isSIPSafe READ IsSIPSafe WRITE SetSIPSafe NOTIFY IsSIPSafeChanged)
    Q_PROPERTY(UBYTE channelNumber READ GetChannelIndex CONSTANT)
    Q_PROPERTY(eChannelStripType channelType READ GetChannelStripType NOTIFY ChannelStripKeyChanged)
    Q_PROPERTY(cAudioReceivePoint* channelStartReceivePoint READ GetChannelStart NOTIFY ReceivePointUpdated)
    Q_PROPERTY(cChannel* pairedChannel READ GetPairedChannel CONSTANT)
    Q_PROPERTY(QString defaultName READ defaultName NOTIFY ChannelStripKeyChanged)
    Q_PROPERTY(eRGBLEDColours defaultColour READ defaultColour NOTIFY ChannelStripKeyChanged)
    Q_PROPERTY(sChannelStripKey channelStripKey READ GetChannelStripKey NOTIFY ChannelStripKeyChanged)
    Q_PROPERTY(bool followPan READ GetFollowPanSetting WRITE SetFollowPanSetting NOTIFY followPanSettingsChanged)
    Q_PROPERTY(int ammNumber READ ammNumber WRITE setAMMNumber NOTIFY ammNumberChanged)

public:
    // The category a channel is created with; fixed for its life.
    enum eChannelType : int
    {
        INPUT_CATEGORY = 0,
        MIX_CATEGORY = 1,
        FX_RETURN_CATEGORY = 2,
        DCA_CATEGORY = 3,
        MONITOR_CATEGORY = 4,
        MIDI_CATEGORY = 5,
        INVALID_CATEGORY = 6,
        MUTE_GROUP_CATEGORY = 7,
    };
    enum eInsertPoint : int
    {
        INSERT_A = 0,
        INSERT_B = 1,
    };
    Q_ENUM(eInsertPoint)

    static constexpr int OBJECT_NAME_LENGTH = 128;
    static constexpr int DRIVER_READ_DIVIDER = 50;
    // Mute groups are DCA keys after the 16 DCAs.
    static constexpr UBYTE FIRST_MUTE_GROUP = 16;

    // With `deferSync` false the constructor ends with the first synchronisation; the
    // channel manager defers it for the channels it pairs first.
    cChannel(eChannelType category, UBYTE index, cAudioSendReceivePointManager* points,
             const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs, bool deferSync,
             QObject* parent);
    ~cChannel() override;

    void SyncState(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs, bool initial);
    void DestroyDrivers();
    void ReleaseAllParentage();
    void SetPairedChannel(cChannel* paired);
    cChannel* GetPairedChannel() const;

    // Category, index and key.
    eChannelType GetChannelType() const { return mChannelType; }
    UBYTE GetChannelIndex() const { return mChannelNumber; }
    eChannelStripType GetChannelStripType() const { return mCST; }
    UBYTE GetChannelStripTypeNumber() const { return mCSTN; }
    sChannelStripKey GetChannelStripKey() const { return sChannelStripKey(mCST, mCSTN); }
    bool IsStereo() const { return mStereo; }
    bool IsLeftHandSide() const { return mLeftHandSide; }
    bool IsValid() const { return mCST != UNUSED_CHANNEL; }
    bool isVisible() const { return IsValid() && mLeftHandSide; }
    bool isInput() const { return mChannelType == INPUT_CATEGORY; }
    bool isMixOutput() const { return mChannelType == MIX_CATEGORY; }
    bool isFXReturn() const { return mChannelType == FX_RETURN_CATEGORY; }
    bool isDCA() const { return mChannelType == DCA_CATEGORY; }
    bool isMonitor() const { return mChannelType == MONITOR_CATEGORY; }
    bool isMIDI() const { return mChannelType == MIDI_CATEGORY; }
    bool isMuteGroup() const { return mChannelType == MUTE_GROUP_CATEGORY; }
    bool isFX() const { return IsFXSend() || isFXReturn(); }

    // Strip-type texts and families.
    static QString TypeName(eChannelStripType type, bool stereo);
    QString typeName() const { return TypeName(mCST, mStereo); }
    const char* GetChannelTypeName() const;
    const char* GetChannelTypeShortName() const;
    QString GetReallyShortChannelTypeName() const;
    bool IsFXSend() const;
    bool IsMain() const;
    bool IsAux() const;
    bool IsGroup() const;
    bool IsMatrix() const;
    bool IsPAFL() const;
    nSafeTypes::eMixRow mixSafeRow() const;
    nSafeTypes::eFXSendRow fxSendSafeRow() const;

    // Names and colour.
    QString GetName() const;
    QString ShortName() const;
    QString reallyShortName() const;
    QString GetChannelNumberString() const;
    QString defaultName() const;
    QString GetPart() const { return mPart; }
    UBYTE GetMixSourceNumber() const;
    eRGBLEDColours GetColour() const;
    QColor GetQColour() const;
    eRGBLEDColours defaultColour() const;
    void SetName(const QString& name);
    void ResetName();
    void SetColour(eRGBLEDColours colour);
    void UpdateName(sChannelStripKey key, QString name) override;
    void UpdateColour(sChannelStripKey key, eRGBLEDColours colour) override;

    // The rack objects the mute, DCA mute and safe drivers link to, and the bus.
    const char* GetMixerName() const { return mMixerName.c_str(); }
    const char* GetSecondMixerName() const { return mSecondMixerName.c_str(); }
    UBYTE GetBusNumber() const { return mBusNumber; }
    UBYTE GetFXNumber() const { return mFXNumber; }
    bool HasMixProcessing() const { return mMixProcessing; }

    // Mute, safe, FX flags, follow pan, AMM.
    bool IsMuted() const;
    bool IsSIPSafe() const;
    void SetSIPSafe(bool safe);
    bool IsShortFXSend() const { return mShortFXSend; }
    bool IsShortFXReturn() const { return mShortFXReturn; }
    bool isHiddenFX() const;
    UBYTE GetFXUnitNumber() const;
    UWORD GetMuteParam() const { return mMuteParameter; }
    UWORD GetDCAMuteParam() const { return mDCAMuteParameter; }
    UWORD GetSIPSafeParam() const { return mSIPSafeParameter; }
    void LinkMute(UBYTE remove);
    void LinkDCAMute(UBYTE remove);
    void LinkSIPSafe(UBYTE remove);
    bool GetFollowPanSetting() const { return mFollowPan; }
    void SetFollowPanSetting(bool follow);
    int ammNumber() const { return mAMMNumber; }
    cQtBooleanSwitchDriver* GetMuteDriver() const { return mMuteDriver; }
    cQtBooleanSwitchDriver* GetDCAMuteDriver() const { return mDCAMuteDriver; }
    cQtBooleanSwitchDriver* GetSIPSafeDriver() const { return mChannelSIPSafeDriver; }
    cQtBooleanSwitchDriver* GetVirtualInputDriver() const { return mVirtualInputDriver; }

    // Audio points of the strip (claimed from the send/receive point manager; without a
    // manager, or before the claim, every lookup gives the manager's fallback points, or
    // null without a manager).
    void ClaimAudioParentage();
    bool IsParentageClaimed() const { return mParentageClaimed; }
    cAudioSendPoint* GetInputSource() const;
    cAudioReceivePoint* GetChannelStart() const;
    cAudioSendPoint* GetVirtualInputSource() const;
    cAudioReceivePoint* GetChannelVirtualStart() const;
    cAudioSendPoint* GetInsertSendPoint(eInsertPoint insert) const;
    cAudioReceivePoint* GetInsertReturnPoint(eInsertPoint insert) const;
    cAudioSendPoint* GetMixOutputSendPoint(int unused) const;
    bool HasInputAssigned() const;
    bool HasVirtualInputAssigned() const;
    bool virtualInputActive() const;
    bool HasPreamp() const;
    bool HasChannelTypeGotPreamp() const;
    void SetInputSource(cAudioSendPoint* left, cAudioSendPoint* right);
    void SetVirtualInputSource(cAudioSendPoint* left, cAudioSendPoint* right);
    void SetInserts(sChannelInsertTargetAndSourcePoints points, eInsertPoint insert);
    QList<sASRPMTask> CreateSetInputTask(cAudioSendPoint* source) const;
    QList<sASRPMTask> CreateSetVirtualInputTask(cAudioSendPoint* source) const;
    QList<sASRPMTask> CreateSetInsertSendTargetTask(cAudioReceivePoint* target, eInsertPoint insert, bool unassign) const;
    QList<sASRPMTask> CreateSetInsertReturnSourceTask(cAudioSendPoint* source, eInsertPoint insert) const;
    QList<sASRPMTask> StereoInputAndMixValidation() const;
    QList<sASRPMTask> InsertValidation(eInsertPoint insert) const;
    QList<sASRPMTask> StereoVirtualInputValidation() const;
    void ValidateAllChanges();
    bool IsDynamicsInsertValid(eInsertPoint insert);
    bool HasValidDynamicsInsertA() { return IsDynamicsInsertValid(INSERT_A); }
    bool HasValidDynamicsInsertB() { return IsDynamicsInsertValid(INSERT_B); }
    void PrintSendReceivePoints() const;

    // Hooks of the send/receive point manager.
    void UpdateReceivePoint() override;
    void UpdateSendPoint() override;
    void ValidateReceivePointChanges() override;
    void ValidateSendPointChanges() override;

    // Processing objects of the rack (null when the strip has no such object).
    QStringTrUnsafe GetHPFAudioObjectName() const;
    QStringTrUnsafe GetLPFAudioObjectName() const;
    QStringTrUnsafe GetGateAudioObjectName() const;
    QStringTrUnsafe GetGateSCFAudioObjectName() const;
    QStringTrUnsafe GetStereoImageAudioObjectName() const;
    QStringTrUnsafe GetPreampModelAudioObjectName() const;
    QStringTrUnsafe GetDigitalAttenuatorName() const;
    QStringTrUnsafe GetCompAudioObjectName() const;
    QStringTrUnsafe GetPEQAudioObjectName() const;
    QStringTrUnsafe GetFXUnitPEQAudioObjectName() const;
    QStringTrUnsafe GetGEQAudioObjectName() const;
    QStringTrUnsafe GetDelayAudioObjectName() const;
    // Intermediate objects, built once per key (null when the category has none).
    const char* GetHPFIntermediateName();
    const char* GetLPFIntermediateName();
    const char* GetGateIntermediateName();
    const char* GetCompIntermediateName();
    const char* GetPEQIntermediateName();
    const char* GetFXUnitPEQIntermediateName();
    const char* GetProcessingOrderingSelectNetObjectName();
    bool HasGate() const;
    bool HasComp() const;
    bool HasPEQ() const;
    bool HasFXUnitPEQ() const;
    bool HasGEQ() const;
    bool HasLPF() const;
    bool HasHPF() const;
    bool HasPreampModel() const;
    bool HasStereoImage() const;
    bool HasInserts() const;
    bool HasInserts(eInsertPoint insert) const;
    bool HasDelays() const;
    UBYTE GetNumberOfParamEQBands() const;

    // Meter points ({0, 0} when the strip has no such meter).
    sMeterPoint GetMainMeterPoint() const;
    sMeterPoint GetPostDigitalAttenMeterPoint() const;
    sMeterPoint GetPostPreampModelMeterPoint() const;
    sMeterPoint GetPostPEQMeterPoint() const;
    sMeterPoint GetPostCompMeterPoint() const;
    sMeterPoint GetPostDelayMeterPoint() const;
    sMeterPoint GetPostGateSCMeterPoint() const;
    sMeterPoint GetPostCompSCMeterPoint() const;
    sMeterPoint GetGateGRMeterPoint() const;
    sMeterPoint GetCompGRMeterPoint() const;
    sMeterPoint GetPostMixMatrixMeterPoint() const;
    sMeterPoint GetPostGEQMeterPoint() const;
    sMeterPoint GetMixPostFaderMuteMeterPoint() const;
    sMeterPoint GetMixPostInsertMeterPoint() const;
    sMeterPoint GetFXSendMeterPoint() const;
    sMeterPoint GetFXUnitPreEQMeterPoint() const;
    sMeterPoint GetFXUnitPostEQMeterPoint() const;
    sMeterPoint GetPAFLChannelMeterPoint() const;

    Q_INVOKABLE QColor getQColorWithAlpha(int Alpha);
    Q_INVOKABLE double getContrastRatio(QColor LighterColour, QColor DarkerColour);
    Q_INVOKABLE QString getChannelTypeShortName();

public slots:
    void IsShortFXSendChangedSlot(bool isShort);
    void IsShortFXReturnChangedSlot(bool isShort);
    void setVirtualInputActive(bool active);
    void setAMMNumber(int number);

signals:
    void ChannelNameChanged(QString NewName, cChannel* Channel);
    void ChannelColourChanged(eRGBLEDColours LCDColour, QColor Colour, cChannel* Channel);
    void ChannelNumberStringChanged(QString NewNumberString);
    void ReceivePointUpdated(cChannel*);
    void SendPointUpdated(cChannel*);
    void ChannelStartReceivePointUpdated(cChannel*);
    void InsertReturnReceivePointUpdated(cChannel*);
    void InsertSendPointUpdated(cChannel*);
    void VirtualSourceReceivePointUpdated(cChannel*);
    void NameChanged(QString);
    void StereoChanged(bool);
    void ColourChanged(QColor);
    void LeftHandSideChanged(bool);
    void ShortNameChanged(QString);
    void reallyShortNameChanged(QString);
    void typeNameChanged(QString);
    void IsValidChanged(bool);
    void HasInputAssignedChanged(bool);
    void IsShortFXReturnChanged(bool);
    void IsShortFXSendChanged(bool);
    void IsVisibleChanged(bool);
    void partChanged(QString);
    void isHiddenFXChanged(bool);
    void HasPreampChanged();
    void ChannelStripKeyChanged();
    void HasVirtualInputAssignedChanged(bool);
    void virtualInputActiveChanged();
    void IsMutedChanged(bool);
    void IsSIPSafeChanged(bool);
    void socketChanged();
    void preampSocketChanged();
    void mixSafeRowChanged(nSafeTypes::eMixRow);
    void fxSendSafeRowChanged(nSafeTypes::eFXSendRow);
    void followPanSettingsChanged();
    void ammNumberChanged(int);

private slots:
    void IsMutedUpdated();
    void IsSIPSafeUpdated();

private:
    struct sSyncedKey
    {
        sChannelStripKey mKey;
        UBYTE mBusNumber = 0;
        UBYTE mFXNumber = 0;
        bool mMixProcessing = false;
    };
    sSyncedKey WorkOutKey(const sMixerConfigurationSettings& mixer) const;
    bool WorkOutStereo(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs) const;
    void ChangeKey(sChannelStripKey key);
    void CreateMixerName();
    void CreatePart();
    void SetCurrentPreampProperties();
    void LinkVirtualInput();
    void LinkDrivers(bool initial, eChannelStripType previousType);
    void ComputeLinkParameters(UWORD& mute, UWORD& dcaMute, UWORD& safe) const;
    bool SafeLinkApplies(eChannelStripType type) const;
    void FreeNameCaches();
    // The leader of the pair whose parameters a right-hand half uses.
    UBYTE PairIndex() const;
    // Builds the named cache once; null (and the error) for the wrong category.
    const char* CachedName(QByteArray& cache, bool applies, const char* error, const char* format, int number);
    QStringTrUnsafe MixObjectName(const char* format) const;
    QString SideText() const;
    static cUINameColourManager* NameColourManager();
    void StopListening();
    // The first claimed point of one of the types (null when there is none).
    cAudioReceivePoint* FirstTarget(std::initializer_list<int> types) const;
    cAudioSendPoint* FirstSource(std::initializer_list<int> types) const;
    cAudioSendPoint* UnassignedSendPoint() const;
    cAudioReceivePoint* InvalidReceivePoint() const;
    // The source that keeps the right half of a pair with the left one's source.
    cAudioSendPoint* Follower(cAudioSendPoint* source, bool insert) const;
    bool IsStartTargetChannel() const;

    const eChannelType mChannelType;
    const UBYTE mChannelNumber;
    cAudioSendReceivePointManager* mPoints;
    bool mParentageClaimed;
    eChannelStripType mCST;
    UBYTE mCSTN;
    bool mStereo;
    bool mLeftHandSide;
    bool mShortFXSend;
    bool mShortFXReturn;
    QMetaObject::Connection mFXSendConnection;
    UBYTE mBusNumber;
    UBYTE mFXNumber;
    bool mMixProcessing;
    cChannel* mPairedChannel;
    QByteArray mHPFIntermediateName;
    QByteArray mLPFIntermediateName;
    QByteArray mGateIntermediateName;
    QByteArray mCompIntermediateName;
    QByteArray mPEQIntermediateName;
    QByteArray mFXUnitPEQIntermediateName;
    QByteArray mProcessingOrderingSelectName;
    std::string mMixerName;
    std::string mSecondMixerName;
    QString mPart;
    cQtBooleanSwitchDriver* mVirtualInputDriver;
    cQtBooleanSwitchDriver* mMuteDriver;
    cQtBooleanSwitchDriver* mDCAMuteDriver;
    cQtBooleanSwitchDriver* mChannelSIPSafeDriver;
    std::string mMuteLinkObject;
    std::string mSIPLinkObject;
    UWORD mMuteParameter;
    UWORD mSIPSafeParameter;
    UWORD mDCAMuteParameter;
    // What is linked now, so a link is removed exactly as it was made.
    bool mMuteLinked;
    bool mDCAMuteLinked;
    bool mSIPSafeLinked;
    bool mFollowPan;
    int mAMMNumber;
};


