#pragma once
// The touch screen's object for one audio socket of the console system: one input or one
// output at one place (the rack's own panel, an I/O port card, the expander link, USB, the
// personal-monitor outputs, the virtual sound-check inputs). It answers what the socket is
// and what it can have, whether it is present now (card fitted, port size), binds its
// phantom power, polarity and personal-monitor stereo-link switches to the rack's objects,
// and owns the one send point (input) or receive point (output) that stands for it in the
// patch (cSocketPatch.cpp).
//
// The phantom-power switch is linked exactly while the socket exists and the preamp rule
// holds; every change of presence, socket type or reported input socket type unlinks it
// under the old state and links it under the new one.
//
// Thread rules: built by the socket manager and used on the GUI thread. The switch drivers'
// values change on the message thread and reach the socket's signals through queued
// connections. Links are queued with the system builder (any thread). No locks of its own.
#include "AudioSource.h"
#include "VQTypes.h"
#include "cAudioPointParents.h"
#include "cAudioReceivePoint.h"
#include "cAudioSendPoint.h"
#include "cPortBSocketType.h"

#include <QList>
#include <QObject>
#include <QString>

class cAudioSendReceivePointManager;
class cChannel;
class cFXUnit;
class cQtBooleanSwitchDriver;
struct sASRPMTask;

class cSocket : public QObject, public cAudioReceivePointParent, public cAudioSendPointParent
{
    Q_OBJECT

public:
    enum eDirection
    {
        Input = 0,
        Output = 1,
    };
    Q_ENUM(eDirection)

    enum eSocketType
    {
        SOCKET_XLR = 0,
        SOCKET_AES = 1,
        SOCKET_USB = 2,
        SOCKET_REMOTE = 3,
    };
    Q_ENUM(eSocketType)

    enum eSocketLocation
    {
        LOC_HEADPHONES = 0,
        LOC_LOCAL = 1,
        LOC_IO_PORT_1 = 2,
        LOC_IO_PORT_2 = 3,
        LOC_WJ = 4,
        LOC_USB = 5,
        LOC_ZU = 6,
        LOC_VIRTUAL_SOUND_CHECK = 7,
        NUMBER_OF_SOCKET_LOCATIONS = 8,
    };
    Q_ENUM(eSocketLocation)

    enum eVorlixSlotType
    {
        VorlixInputSlot = 0,
        VorlixOutputSlot = 1,
        Vorlix1608Slot = 2,
        Vorlix1604Slot = 3,
        VorlixWJ4816Slot = 4,
        Vorlix012Slot = 5,
        PZendoSlot = 6,
        DualMasterSlot = 7,
        VorlixEmptySlot = 8,
    };
    Q_ENUM(eVorlixSlotType)

    static constexpr int NAME_LENGTH = 128;
    static constexpr UWORD PHANTOM_POWER_PARAMETER = 4099;
    static constexpr UBYTE SWITCH_READ_DIVIDER = 50;

    // Roles of the socket list model follow this order.
    Q_PROPERTY(QString Name READ GetName CONSTANT)
    Q_PROPERTY(QString shortDescription READ ShortDescription NOTIFY ShortDescriptionChanged)
    Q_PROPERTY(int SocketIndex READ GetSocketIndex CONSTANT)
    Q_PROPERTY(QString reallyShortNameMono READ ReallyShortNameMono CONSTANT)
    Q_PROPERTY(QString reallyShortNameStereo READ ReallyShortNameStereo CONSTANT)
    Q_PROPERTY(bool Assigned READ Assigned NOTIFY AssignedChanged)
    Q_PROPERTY(QString AssignmentsDescription READ GetAssignmentsDescription NOTIFY AssignmentsDescriptionChanged)
    Q_PROPERTY(bool AssignedInvalid READ GetAssignedInvalid WRITE setAssignedInvalid NOTIFY AssignedInvalidChanged)
    Q_PROPERTY(bool IsInput READ IsInput CONSTANT)
    Q_PROPERTY(eSocketType SocketType READ GetSocketType WRITE SetSocketType NOTIFY SocketTypeChanged)
    Q_PROPERTY(bool Polarity READ GetPolarity WRITE setPolarity NOTIFY PolarityChanged)
    Q_PROPERTY(bool PhantomPower READ GetPhantomPower WRITE setPhantomPower NOTIFY PhantomPowerChanged)
    Q_PROPERTY(bool HasPreamp READ HasPreamp NOTIFY HasPreampChanged)
    Q_PROPERTY(bool HasPolarity READ GetHasPolarity NOTIFY HasPolarityChanged)
    Q_PROPERTY(bool HasSRC READ HasSRC NOTIFY HasSRCChanged)
    Q_PROPERTY(bool HasSRCBypass READ HasSRCBypass NOTIFY HasSRCBypassChanged)
    Q_PROPERTY(bool HasDeluxePreamp READ HasDeluxePreamp NOTIFY HasDeluxePreampChanged)
    Q_PROPERTY(bool IsSurfaceDigitalOut READ IsSurfaceDigitalOut CONSTANT)
    Q_PROPERTY(bool Exists READ GetExists WRITE setExists NOTIFY ExistsChanged)
    Q_PROPERTY(bool OtherTypeFitted READ GetOtherTypeFitted WRITE setOtherTypeFitted NOTIFY OtherTypeFittedChanged)
    Q_PROPERTY(eVorlixSlotType SlotType READ GetSlotType WRITE setSlotType NOTIFY SlotTypeChanged)
    Q_PROPERTY(bool IsTarnellLocalSocket READ IsTarnellLocalSocket CONSTANT)
    Q_PROPERTY(bool IsSurfaceLocalAnalogueSocket READ IsSurfaceLocalAnalogueSocket CONSTANT)
    Q_PROPERTY(bool IsSurfaceLocalDigitalSocket READ IsSurfaceLocalDigitalSocket CONSTANT)
    Q_PROPERTY(bool IsZUOutputSocket READ IsZUOutputSocket CONSTANT)
    Q_PROPERTY(bool IsIOPortSocket READ IsIOPortSocket CONSTANT)
    Q_PROPERTY(bool IsVorlixSocket READ IsVorlixSocket NOTIFY IsVorlixSocketChanged)
    Q_PROPERTY(bool IsVirtualSoundCheckSocket READ IsVirtualSoundCheckSocket CONSTANT)
    Q_PROPERTY(bool SocketOutOfRange READ GetSocketOutOfRange WRITE setSocketOutOfRange NOTIFY SocketOutOfRangeChanged)
    Q_PROPERTY(bool ZUStereoLink READ GetZUStereoLink WRITE setZUStereoLink NOTIFY ZUStereoLinkChanged)
    Q_PROPERTY(bool virtualInputActive READ virtualInputActive NOTIFY virtualInputActiveChanged)
    Q_PROPERTY(QString virtualSource READ VirtualAssignmentDescription NOTIFY virtualSourceChanged)
    Q_PROPERTY(QString virtualOutputSource READ VirtualOutputSource NOTIFY virtualSourceChanged)
    Q_PROPERTY(bool virtualRecordSendActive READ GetVirtualRecordSendActive WRITE setVirtualRecordSendActive NOTIFY virtualRecordSendActiveChanged)
    Q_PROPERTY(bool hasSafe READ CouldHavePreamp NOTIFY IsVorlixSocketChanged)
    Q_PROPERTY(bool IsAESOptionCardSocket READ IsAESOptionCardSocket CONSTANT)
    Q_PROPERTY(cAudioSendPoint* audioSendPoint READ GetSendPoint NOTIFY SocketAudioChanged)
    Q_PROPERTY(cAudioReceivePoint* audioReceivePoint READ GetReceivePoint NOTIFY SocketAudioChanged)

public:
    // An input socket: the source its send point stands for.
    cSocket(QObject* parent, eAudioSourceType type, UWORD number, eSocketLocation location, UWORD index,
            eSocketType socketType);
    // An output socket: the target its receive point stands for.
    cSocket(QObject* parent, eAudioTargetType type, int number, eSocketLocation location, int index,
            eSocketType socketType);
    ~cSocket() override;

    static int GetNumberOfSockets(eDirection direction, eSocketLocation location);
    static QString GetLocationName(eSocketLocation location);
    static QString GetShortLocationName(eSocketLocation location);
    static eSocketLocation IOPortToLocation(int port);
    static int LocationToIOPort(eSocketLocation location);

    // What the socket is.
    QString GetName() const { return mName; }
    QString GetLocationDescription() const { return mLocationDescription; }
    int GetSocketIndex() const { return mSocketIndex; }
    UWORD GetNumber() const { return mNumber; }
    eSocketLocation GetLocation() const { return mLocation; }
    bool IsInput() const { return mIsInput; }
    eAudioSourceType GetAudioSourceType() const { return mAudioSourceType; }
    eAudioTargetType GetAudioTargetType() const { return mAudioTargetType; }
    QString ReallyShortNameMono() const;
    QString ReallyShortNameStereo() const;
    eSocketType GetSocketType() const { return mSocketType; }
    bool GetExists() const { return mExists; }
    bool GetOtherTypeFitted() const { return mOtherTypeFitted; }
    eVorlixSlotType GetSlotType() const { return mSlotType; }
    bool GetSocketOutOfRange() const { return mSocketOutOfRange; }
    bool GetHasPolarity() const { return mHasPolarity; }
    bool GetVirtualRecordSendActive() const { return mVirtualRecordSendActive; }
    eInputSocketType GetInputSocketType() const { return mInputSocketType; }
    QString GetPointParentName() const override { return mName; }

    // What it can have.
    bool CouldHavePreamp() const;
    bool CouldHaveDigitalIn() const;
    bool CouldHaveDigitalOut() const;
    bool CouldHavePolSwitch() const;
    bool LocationCanHavePolarity() const;
    bool HasPreamp() const;
    bool HasDeluxePreamp() const;
    bool HasSRC() const;
    bool HasSRCBypass() const;
    bool IsVorlixSocket() const;
    bool IsDanteSocket() const;
    bool IsAESOptionCardSocket() const;
    bool IsIOPortSocket() const;
    bool IsSurfaceDigitalOut() const;
    bool IsTQOAviom() const { return false; }
    bool IsTarnellLocalSocket() const { return mLocation == LOC_LOCAL; }
    bool IsSurfaceLocalAnalogueSocket() const { return false; }
    bool IsSurfaceLocalDigitalSocket() const { return false; }
    bool IsZUOutputSocket() const { return mLocation == LOC_ZU; }
    bool IsVirtualSoundCheckSocket() const { return mLocation == LOC_VIRTUAL_SOUND_CHECK; }

    // Switch values; false without the driver.
    bool GetPolarity() const;
    bool GetPhantomPower() const;
    bool GetZUStereoLink() const;
    cQtBooleanSwitchDriver* GetPhantomPowerDriver() const { return mPhantomPowerDriver; }
    cQtBooleanSwitchDriver* GetPolarityDriver() const { return mPolarityDriver; }
    cQtBooleanSwitchDriver* GetZUStereoLinkDriver() const { return mZUStereoLinkDriver; }

    // Rack objects and parameters that other screens link to.
    const char* GetPreampName() const { return mPreampName; }
    const char* GetDigitalInputName() const { return mDigitalInputName; }
    const char* GetDigitalOutputName() const { return mDigitalOutputName; }
    const char* GetSceneSafeManagerName() const { return mSceneSafeManagerName; }
    UWORD GetPolarityParam() const;
    UWORD GetSceneSafeParam() const;
    UWORD GetDigitalInputSRCBypassParameter() const;
    UWORD GetDigitalOutputSampleRateParameter() const { return 4096; }
    void CreatePreampName();
    void CreateDigitalInputName();
    void CreateDigitalOutputName();
    void CreateSceneSafeManagerName();

    void CreateStaticAssignments();
    void CreateDynamicAssignments(UBYTE remove);
    void SetHasPolarity(bool hasPolarity);
    void UpdateHasPolarity();
    void InputSocketTypeChanged(eInputSocketType type);
    void DestroyDrivers();

    UBYTE GetAviomRelativeMask() const;
    UWORD GetAviomRelativeParam() const;
    const char* GetAviomSourceName() const;

    // The patch side (cSocketPatch.cpp).
    void ClaimAudioParentage();
    cAudioSendPoint* GetSendPoint() const;
    cAudioReceivePoint* GetReceivePoint() const;
    bool Assigned() const;
    bool TieLineAssigned() const;
    bool HasMultiple() const;
    eAudioPointParent GetAudioPointParentType() const;
    cChannel* GetChannel() const;
    cSocket* GetTieLineSocket() const;
    cFXUnit* GetFXUnit() const;
    QString ShortDescription() const;
    QString GetAssignmentsDescription() const { return mAssignmentsDescription; }
    bool GetAssignedInvalid() const { return mAssignedInvalid; }
    void UpdateSendPoint() override;
    void UpdateReceivePoint() override;
    sASRPMTask CreateSetOutputSourceTask(cAudioSendPoint* source) const;
    void AddSetOutputSourceTask(cAudioSendPoint* source, QList<sASRPMTask>& tasks) const;
    QList<sASRPMTask> CreateSetInputTargetTask(cAudioReceivePoint* target) const;
    bool virtualInputActive() const;
    QString VirtualAssignmentDescription() const;
    QString VirtualOutputSource() const;
    QList<sASRPMTask> VirtualSoundCheckValidation() const;
    void SetPairedSocket(cSocket* socket) { mPairedSocket = socket; }
    cSocket* GetPairedSocket() const { return mPairedSocket; }

public slots:
    void setPolarity(bool Polarity);
    void setPhantomPower(bool PhantomPower);
    void SetSocketType(eSocketType SocketType);
    void VorlixDeviceChanged(bool Present, int CardID);
    void setExists(bool exists);
    void setZUStereoLink(bool link);
    void setOtherTypeFitted(bool fitted);
    void setSlotType(eVorlixSlotType slotType);
    void setSocketOutOfRange(bool outOfRange);
    void setVirtualRecordSendActive(bool VirtualRecordSendActive);

signals:
    void SocketAudioChanged();
    void AssignedChanged(bool assigned);
    void AssignmentsDescriptionChanged(QString description);
    void PolarityChanged(bool polarity);
    void PhantomPowerChanged(bool phantomPower);
    void AssignedInvalidChanged(bool assignedInvalid);
    void HasPreampChanged();
    void HasDeluxePreampChanged();
    void HasPolarityChanged(bool hasPolarity);
    void HasSRCChanged(bool hasSRC);
    void HasSRCBypassChanged(bool hasSRCBypass);
    void SocketTypeChanged();
    void ExistsChanged(bool exists);
    void ZUStereoLinkChanged(bool link);
    void OtherTypeFittedChanged(bool fitted);
    void SlotTypeChanged(cSocket::eVorlixSlotType slotType);
    void IsVorlixSocketChanged(bool isVorlixSocket);
    void SocketOutOfRangeChanged(bool outOfRange);
    void virtualInputActiveChanged();
    void virtualSourceChanged(QString virtualSource);
    void virtualRecordSendActiveChanged(bool virtualRecordSendActive);
    void ShortDescriptionChanged();

private slots:
    void UpdateAssignmentsDescription();
    void UpdateAssignedInvalid();
    void setAssignedInvalid(bool AssignedInvalid);

private:
    void Initialise(eSocketType socketType);
    void Construct();
    QString CreateLocationDescription() const;
    bool IsLocalAnalogue() const { return mLocation == LOC_LOCAL && mNumber < 12; }
    bool PreampRule() const;
    bool PolarityRule() const;
    bool PhantomPowerQualifies() const { return mExists && PreampRule(); }
    // Links or unlinks the phantom-power switch and records the state.
    void LinkPhantomPower(bool link);
    // Brings the phantom-power link in line with the current state.
    void UpdatePhantomPowerLink();
    void EmitCapabilities();
    void CreatePhantomPowerDriver();
    void CreatePolarityDriver();
    void CreateZUStereoLinkDriver();
    cQtBooleanSwitchDriver* CreateSwitchDriver(const char* name, void (cSocket::*signal)(bool));
    QList<cAudioReceivePoint*> SendPointTargets() const;
    cAudioSendPoint* FeedingSource() const;
    template <typename T>
    T* OtherEndOfKind(eAudioPointParent kind) const;
    cChannel* VirtualSourceChannel() const;
    cAudioSendPoint* UnassignedSendPoint() const;
    cAudioReceivePoint* InvalidReceivePoint() const;

    cAudioSendReceivePointManager* mAudioSendReceivePointManager;
    cQtBooleanSwitchDriver* mPolarityDriver;
    cQtBooleanSwitchDriver* mPhantomPowerDriver;
    cQtBooleanSwitchDriver* mZUStereoLinkDriver;
    eAudioSourceType mAudioSourceType;
    eAudioTargetType mAudioTargetType;
    UWORD mNumber;
    UWORD mSocketIndex;
    bool mIsInput;
    QString mLocationDescription;
    QString mName;
    char mPreampName[NAME_LENGTH];
    char mDigitalInputName[NAME_LENGTH];
    char mDigitalOutputName[NAME_LENGTH];
    char mSceneSafeManagerName[NAME_LENGTH];
    eSocketLocation mLocation;
    eSocketType mSocketType;
    bool mExists;
    bool mOtherTypeFitted;
    eVorlixSlotType mSlotType;
    QString mAssignmentsDescription;
    bool mSocketOutOfRange;
    bool mAssignedInvalid;
    cSocket* mPairedSocket;
    bool mVirtualRecordSendActive;
    bool mHasPolarity;
    eInputSocketType mInputSocketType;
    bool mPhantomPowerLinked;
};
Q_DECLARE_METATYPE(cSocket*)
