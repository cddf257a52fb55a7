#pragma once
// The touch screen's client of one of the rack's dynamics units ("Dynamics Unit Client
// %02d" for "Dynamics Unit %02d"). It mirrors the unit's multiband type, key settings,
// insert state and status warnings; owns the unit's input (receive point, target 34) and
// output (send point, source 35) in the patching model; keeps the link that tells it
// whether the channel insert holding the unit is in; and after every patching change
// unpatches the unit unless it sits as a valid mono or stereo insert. Units 2k and 2k+1
// are partners: a stereo insert uses both.
//
// It also tells the dynamics screens where a control of parameter point n links: straight
// to the rack's unit when the rack runs in this process, else to one local intermediate per
// point (made on first use and shared by every screen) that alone links to the remote unit.
//
// Messages (4096 + n): 4097 type (1 byte) and 4098 key settings (18 bytes), both ways with
// the unit; 4099 insert bypass (1 byte) from the channel's insert intermediate; 4100 reset
// (no data) to the unit; 4101 status warning (no data) from the unit. A message shorter
// than its payload is dropped with one logged error.
//
// Thread rules: EntrypointMessage runs on the message thread under the poll lock, so the
// four signals are emitted there (connect them queued); the type, key settings and insert
// state it writes are atomics or under mStateMutex, read from any thread. UISetDynamicsType
// and SetSideChainChannel post to the registry queue from any thread. Everything else
// (points, validation, insert links, intermediates, linking) runs on the GUI thread; the
// intermediates are created and deleted under the poll lock.
#include "AudioSource.h"
#include "ChannelStripTypes.h"
#include "DynamicsType.h"
#include "cAudioPointParents.h"
#include "cAudioSendReceivePointManager.h"
#include "cContinuousControllerDriver.h"
#include "cNetObject.h"
#include "cDynamicsProgramDefines.h"
#include "sParameterLinkingCommand.h"

#include <QList>
#include <QMutex>
#include <QObject>

#include <array>
#include <atomic>

class cDynamicsUnitClient : public QObject,
                            public cNetObject,
                            public cAudioReceivePointParent,
                            public cAudioSendPointParent
{
    Q_OBJECT

public:
    class cDyncCCIntermediate;

    static const UWORD NUMBER_OF_PARAMETERS = 6;
    static const UWORD P_TYPE = 4097;
    static const UWORD P_SIDE_CHAIN = 4098;
    static const UWORD P_INSERT_BYPASS = 4099;
    static const UWORD P_RESET = 4100;
    static const UWORD P_STATUS_WARNING = 4101;
    static const UWORD SIDE_CHAIN_LENGTH = 18;
    // The rack unit's parameters of point n.
    static const UWORD UNIT_VALUE_BASE = 4103;
    static const UWORD UNIT_RANGE_BASE = 4163;
    static const UWORD NUMBER_OF_POINTS = NUMBER_OF_ZERAZU_PARAM_POINTS;
    static const int NUMBER_OF_SIDE_CHAIN_FLAGS = 16;
    // The host name (at most 16 characters) and its slash.
    static const int MAX_PREFIX_LENGTH = 17;
    static const int NAME_BUFFER_SIZE = 64;

    // The key settings in the order of the 18-byte message: per band, multiband and dynamic
    // EQ self-keyed (1 the band's own signal, 0 the side-chain channel), then multiband and
    // dynamic EQ wide; then the side-chain channel.
    struct sSideChainSettings
    {
        std::array<bool, NUMBER_OF_SIDE_CHAIN_FLAGS> mFlags;
        eChannelStripType mStripType;
        UBYTE mStripNumber;
    };

    cDynamicsUnitClient(UBYTE number, const char* name, cAudioSendReceivePointManager* manager);
    ~cDynamicsUnitClient() override;

    UBYTE GetDynamicsUnitNumber() const { return mUnitNumber; }
    cDynamicsUnitClient* GetPairedUnit() const { return mPairedUnit; }
    // Set once; a second partner is refused with a trace.
    void SetPairedUnit(cDynamicsUnitClient* partner);
    // A non-empty prefix is kept (an empty one keeps the earlier prefix); then queues the
    // four links with the rack's unit.
    void SetTargetHostNameAndLink(const char* prefix);
    const char* GetRackPrefix() const { return mRackPrefix; }
    bool IsPrefixSet() const { return mPrefixSet; }

    eDynamicsType GetDynamicsType() const { return mDynamicsType.load(); }
    sSideChainSettings GetSideChainSettings() const;
    bool IsInsertIn() const { return mInsertIn.load(); }

    // Both go to the unit through the client's own queue entry, so the client stores and
    // signals them as if the unit had sent them.
    void UISetDynamicsType(eDynamicsType type);
    void SetSideChainChannel(const bool* mbcSelfKeyed, const bool* dynEQSelfKeyed, const bool* mbcWide,
                             const bool* dynEQWide, sChannelStripKey channel);
    void ResetUnit();
    // Stores a differing type and signals it, without any message.
    void UpdateDynamicsType(eDynamicsType type);

    void FullyUnassign();
    QList<sASRPMTask> CreateFullyUnassignTasks() const;
    QList<sASRPMTask> CreateUnassignInsertReturnTasks() const;

    // Where a control of parameter point `point` links. A point of 60 or more is refused
    // with a trace: an empty name and parameter 0, so nothing links.
    void GetCCNameToLinkTo(char* name, UWORD point);
    UWORD GetCCRangeParamToLinkTo(UWORD point) const;
    UWORD GetCCValueParamToLinkTo(UWORD point) const;
    void CreateCCIntermediate(UWORD point);
    cDyncCCIntermediate* GetCCIntermediate(UWORD point) const;
    // The rack unit's name behind the prefix.
    void SetCCName(char* name) const;

    // Takes the unit's two points back (after another owner took them over); the points it
    // still holds are given up first, so it never holds one twice.
    void ClaimParentage();
    cAudioReceivePoint* GetAudioReceivePoint(UBYTE index) const;
    cAudioReceivePoint* GetFirstAudioReceivePoint() const;
    cAudioSendPoint* GetSendPointForFirstAudioReceivePoint() const;
    sAudioSource GetAudioSourceForFirstAudioReceivePoint() const;
    cAudioSendPoint* GetAudioSendPoint() const;
    cAudioReceivePoint* GetReceivePointForAudioSendPoint() const;
    sAudioTarget GetAudioTargetForAudioSendPoint() const;
    void PrintSendReceivePoints() const;

    // The link from the channel insert that holds the unit (read seam for tests too).
    const QList<sParameterLinkingCommand>& GetInsertLinkCommands() const { return mInsertLinks; }
    void CreateInsertInAssignment();
    void RemoveInsertInLinks();
    // A new configuration: the rack rebuilt its intermediates, so the old link is forgotten
    // rather than removed.
    void ConfigurationChanged();

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateReceivePoint() override;
    void UpdateSendPoint() override {}
    void ValidateReceivePointChanges() override { ValidateAllChanges(); }
    void ValidateSendPointChanges() override { ValidateAllChanges(); }

    void DestroyDrivers();

signals:
    void NetworkSelectedSource();
    void InsertIn(bool In);
    void SetStatusWarning();
    void DynamicsTypeChanged();

private:
    void ValidateAllChanges();
    void PostToSelf(cVQNetMessage& message);
    void QueueLink(const char* source, UWORD sourceParameter, const char* destination, UWORD destinationParameter,
                   bool bidirectional, UBYTE sync);
    void DeleteIntermediates();
    bool IsPointInRange(UWORD point, const char* operation) const;

    const UBYTE mUnitNumber;
    cAudioSendReceivePointManager* const mPointManager;
    cDynamicsUnitClient* mPairedUnit;
    char mRackPrefix[MAX_PREFIX_LENGTH + 1];
    bool mPrefixSet;
    std::array<cDyncCCIntermediate*, NUMBER_OF_POINTS> mCCIntermediates;
    std::atomic<eDynamicsType> mDynamicsType;
    mutable QMutex mStateMutex;
    sSideChainSettings mSideChain;
    QList<sParameterLinkingCommand> mInsertLinks;
    std::atomic<bool> mInsertIn;
};

// A local stand-in for one parameter point of a remote dynamics unit: every control of that
// point on any screen links here, and only this links to the rack.
class cDynamicsUnitClient::cDyncCCIntermediate : public cContinuousControllerDriver
{
public:
    cDyncCCIntermediate(const char* name, UWORD minimum, UWORD maximum)
        : cContinuousControllerDriver(name, minimum, maximum, false, true)
        , mValue(minimum)
    {
    }
    ~cDyncCCIntermediate() override { DestroyAudioObject(); }

    bool ReadControllerTouched() override { return false; }
    UWORD ReadControllerValue() override { return mValue.load(); }
    void WriteControllerValue(UWORD value) override { mValue.store(value); }

private:
    std::atomic<UWORD> mValue;
};
