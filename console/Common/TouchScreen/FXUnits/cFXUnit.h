#pragma once
// "FX Unit %02d": the touch screen's model of one of the rack's twelve FX units. It mirrors
// its slot's "FX Manager %02d" (program type and name) and the channel mapper's two flags of
// the unit (FX return short, FX send short), owns the unit's two inputs and two outputs in
// the point manager (keeping half-made inserts complete and the FX return fed), builds the
// patch task lists of the back panel, and tells the front panels which object and
// parameter each control links to: the engine object itself when the rack runs in this
// process, one shared local intermediate per parameter when the rack is remote.
//
// Parameters: 4096 program type (UWORD), 4097 program name (text, at most 19 bytes),
// 4098 FX return short, 4099 FX send short, 4100 inserted (one byte each). Every message is
// length-checked; a short one is dropped with one logged line.
//
// Thread rules: built, linked, taken down and deleted on the GUI thread (construction and
// DestroyDrivers under the registry's poll lock, taken by the caller). EntrypointMessage and
// UpdateNewObject run on the message thread: the program type, the two short flags and the
// inserted flag they read or write are atomics, the program name is guarded by
// mProgramNameMutex. The short flags cross to the GUI thread only through the queued
// Private* signals; only the Network* slots (GUI thread) write them. The point operations
// run where the point manager runs its transactions (the GUI thread). PostMessage and
// SendProgramName take the (recursive) poll lock, so they are safe on either thread.
#include "FXGUITypes.h"
#include "VQFXTypes.h"
#include "cAudioPointParents.h"
#include "cAudioSendReceivePointManager.h"
#include "cChannel.h"
#include "cContinuousControllerDriver.h"
#include "cNetObject.h"
#include "sLibraryKey.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <array>
#include <atomic>

class cAudioReceivePoint;
class cAudioSendPoint;

class cFXUnit : public QObject, public cNetObject, public cAudioReceivePointParent, public cAudioSendPointParent
{
    Q_OBJECT
    Q_PROPERTY(bool IsFXReturnShort READ IsFXReturnShort NOTIFY FXReturnIsShort)

public:
    using sASRPMTask = ::sASRPMTask;

    static constexpr const char* NAME_FORMAT = "FX Unit %02d";
    static constexpr const char* INTERMEDIATE_NAME_FORMAT = "FX %02d Continuous Control Intermediate %02d";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 5;
    static constexpr UWORD P_PROGRAM_TYPE = 4096;
    static constexpr UWORD P_PROGRAM_NAME = 4097;
    static constexpr UWORD P_FX_RETURN_SHORT = 4098;
    static constexpr UWORD P_FX_SEND_SHORT = 4099;
    static constexpr UWORD P_INSERTED = 4100;
    // The FX engine object's parameters, and the channel mapper's flags of unit 0.
    static constexpr UWORD ENGINE_PROGRAM_TYPE = 4096;
    static constexpr UWORD ENGINE_PROGRAM_NAME = 4097;
    static constexpr UWORD ENGINE_VALUE = 4098;
    static constexpr UWORD ENGINE_RANGE = 4170;
    static constexpr UWORD MAPPER_FX_RETURN_SHORT = 4340;
    static constexpr UWORD MAPPER_FX_SEND_SHORT = 4356;
    // The intermediate's controller parameters.
    static constexpr UWORD INTERMEDIATE_VALUE = 4096;
    static constexpr UWORD INTERMEDIATE_RANGE = 4098;
    static constexpr UWORD NUMBER_OF_FX_PARAMETERS = 72;
    static constexpr int PROGRAM_NAME_LENGTH = 19;
    static constexpr int PREFIX_SIZE = 18;
    static constexpr int OBJECT_NAME_SIZE = 64;

    // The one local link end of a remote FX parameter: it holds the last value its
    // controller object took and hands it back on every tick. Its object lives on the
    // message thread only, so the value needs no lock.
    class cFXCCIntermediate : public cContinuousControllerDriver
    {
    public:
        explicit cFXCCIntermediate(const char* name);
        ~cFXCCIntermediate() override;
        bool ReadControllerTouched() override { return false; }
        UWORD ReadControllerValue() override { return mValue; }
        void WriteControllerValue(UWORD value) override { mValue = value; }

    private:
        UWORD mValue;
    };

    cFXUnit(unsigned char index, const char* name, cAudioSendReceivePointManager* manager);
    ~cFXUnit() override;

    // ---- Links and teardown ----
    void CreateAssignments(const char* prefix);
    void DestroyDrivers();

    // ---- Net object ----
    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD parameter) override;
    void PostMessage(UWORD method, bool value);

    // ---- Program ----
    void UpdateProgramType(eVQFXProgramType type);
    void UpdateProgramName(const char* text);
    void SendProgramName(QString name);
    eVQFXProgramType GetProgramType() const { return mProgramType.load(); }
    QString GetProgramName() const;
    // The panel (GUI) type record of the running program.
    sFXUnitType GetSFXUnitType() const;
    // The GUI type record of a stored FX program: `data` holds the library's byte lists,
    // the first one the FX engine object's status block. Missing or invalid data is logged
    // with the library's name and gives the empty rack.
    static sFXUnitType GetFXUnitTypeFromLibrary(const sLibraryKey& library, const QList<QList<UBYTE>>& data);
    // The library's position in the FX class-type list; 14 ("Empty Rack") for a class the
    // list lacks.
    static UBYTE GetFXClassTypeIndex(const sLibraryKey& library, const QList<QList<UBYTE>>& data);

    // ---- Panel links (index: FX parameter 0 to 71; 72 or more is refused with a trace) ----
    void CreateCCIntermediate(UWORD index);
    void GetFXCCNameToLinkTo(char* name, UWORD index);
    UWORD GetFXCCRangeParamToLinkTo(UWORD index) const;
    UWORD GetFXCCValueParamToLinkTo(UWORD index) const;
    // Writes the FX engine object's name (prefix included); `name` holds OBJECT_NAME_SIZE.
    void SetFXCCName(char* name) const;
    bool UsesCCIntermediates() const { return mUseCCIntermediates; }
    const char* GetObjectNamePrefix() const { return mObjectNamePrefix; }
    cFXCCIntermediate* GetCCIntermediate(UWORD index) const;

    // ---- Flags ----
    UBYTE GetFXUnitNumber() const { return mFXUnitNumber; }
    bool IsFXReturnShort() const { return mFXReturnIsShort.load(); }
    bool IsFXSendShort() const { return mFXSendIsShort.load(); }
    bool IsInserted() const { return mIsInserted.load(); }
    bool IsDualMonoInsert() const { return mIsDualMonoInsert; }
    QString GetFirstReceivePointName() const { return mFirstReceivePointName; }
    QString GetSecondReceivePointName() const { return mSecondReceivePointName; }
    QString GetPrimaryReceivePointName() const { return mPrimaryReceivePointName; }

    // ---- Audio points (cFXUnitPoints.cpp) ----
    cAudioReceivePoint* GetAudioReceivePoint(UBYTE input) const;
    cAudioSendPoint* GetAudioSendPoint(UBYTE output) const;
    cAudioReceivePoint* GetFirstAudioReceivePoint() const;
    cAudioSendPoint* GetSendPointForFirstAudioReceivePoint() const;
    sAudioSource GetAudioSourceForFirstAudioReceivePoint() const;
    cAudioReceivePoint* GetPrimaryReceivePointForFirstAudioSendPoint() const { return mPrimaryReceivePoint; }
    sAudioTarget GetAudioTargetForPrimaryReceivePointForFirstAudioSendPoint() const;
    bool CheckIfMultipleTargets() const;
    void CalculatePrimaryReceivePoint();
    bool CheckIfFXIsInserted() const;
    bool CheckIfFXIsDualMonoInsert() const;
    void ReCheckIfDualMonoInsert();
    void ClaimParentage();
    void PrintSendReceivePoints() const;

    void UpdateReceivePoint() override;
    void UpdateSendPoint() override;
    void ValidateReceivePointChanges() override;
    void ValidateSendPointChanges() override;

    static bool IsSourceAvailable(cAudioSendPoint* sendPoint);
    static bool TreatSourceAsStereo(sAudioSource source);
    static bool TreatTargetAsStereo(sAudioTarget target);
    static bool IsAudioSourceStereoMixSend(sAudioSource source);
    static cChannel::eInsertPoint GetInsertPointForAudioSourceType(eAudioSourceType type);
    static cChannel::eInsertPoint GetInsertPointForAudioTargetType(eAudioTargetType type);
    static bool IsInsertSend(eAudioSourceType type);
    static bool IsInsertReturn(eAudioTargetType type);

    QList<sASRPMTask> CreateFullyUnassignTasks() const;
    QList<sASRPMTask> CreateStandardChannelInsertTasks(cChannel* channel, cChannel::eInsertPoint insert) const;
    QList<sASRPMTask> CreateDualMonoChannelInsertTasks(cChannel* first, cChannel* second,
                                                        cChannel::eInsertPoint insert) const;
    QList<sASRPMTask> CreateUnassignInsertReturnTasks() const;

signals:
    void FXSendIsShort(bool);
    void FXReturnIsShort(bool);
    void FXIsDualMonoInsert(bool);
    void ReceivePointUpdated(cFXUnit* FXUnit);
    void SendPointUpdated();
    void PrimaryReceivePointForFirstAudioSendPointUpdated(cFXUnit* FXUnit);
    void EFXUnitTypeChanged(cFXUnit* FXUnit);
    void VQFXDSPProgTypeChanged(cFXUnit* FXUnit);
    // For listeners; the unit itself never emits it.
    void ExpandedIOTypeChanged(cFXUnit* FXUnit);
    void ProgramNameChanged(QString ProgramName);
    void FirstReceivePointNameChanged(QString ReceivePointName);
    void SecondReceivePointNameChanged(QString ReceivePointName);
    void FirstSendPointsPrimaryRecievePointsParentBasedNameChanged(QString FirstSendPointName);
    void PrivateFXReturnIsShort(bool Short);
    void PrivateFXSendIsShort(bool Short);

private slots:
    void FirstReceivePointsSendPointsParentBasedNameChanged();
    void SecondReceivePointsSendPointsParentBasedNameChanged();
    void PrimaryReceivePointsParentBasedNameChanged();
    void NetworkFXReturnIsShort(bool Short);
    void NetworkFXSendIsShort(bool Short);

private:
    void HandleProgramName(const cVQNetMessage& message);
    void HandleShortFlag(const cVQNetMessage& message, void (cFXUnit::*crossing)(bool));
    void SetFXManagerName(char* name) const;
    void ConnectReceivePointNames();
    void RefreshReceivePointName(UBYTE input, QString& stored, void (cFXUnit::*changed)(QString));
    cChannel* ChannelOf(cAudioSendPoint* point) const;
    cChannel* ChannelOf(cAudioReceivePoint* point) const;
    bool InputMatches(UBYTE input, cChannel::eInsertPoint insert) const;
    QList<cAudioReceivePoint*> InsertReturnsFedBy(UBYTE output, cChannel::eInsertPoint insert) const;
    QList<sASRPMTask> DualMonoInsertSendValidation(cChannel::eInsertPoint insert) const;
    QList<sASRPMTask> DualMonoInsertReturnValidation(cChannel::eInsertPoint insert) const;
    QList<sASRPMTask> FXShortReturnValidation() const;
    void ValidateAllChanges();
    bool IsIndexInRange(UWORD index, const char* operation) const;

    const UBYTE mFXUnitNumber;
    std::atomic<eVQFXProgramType> mProgramType;
    mutable QMutex mProgramNameMutex;
    QString mProgramName;
    QString mFirstReceivePointName;
    QString mSecondReceivePointName;
    QString mPrimaryReceivePointName;
    cAudioSendReceivePointManager* mSendReceivePointManager;
    std::array<cAudioReceivePoint*, 2> mDefaultReturnPoints;
    cAudioReceivePoint* mPrimaryReceivePoint;
    std::atomic<bool> mFXSendIsShort;
    std::atomic<bool> mFXReturnIsShort;
    std::atomic<bool> mIsInserted;
    bool mIsDualMonoInsert;
    char mObjectNamePrefix[PREFIX_SIZE];
    bool mUseCCIntermediates;
    std::array<cFXCCIntermediate*, NUMBER_OF_FX_PARAMETERS> mCCIntermediates;
};
