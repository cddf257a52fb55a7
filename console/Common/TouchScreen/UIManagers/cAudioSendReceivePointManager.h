#pragma once
// The touch screen's live model of the console's patch: one send point for every audio
// source and one receive point for every audio target, made once. Nothing patches a point
// by itself: patch tasks are handed to PerformTasks, which carries them out in a
// transaction that changes the points, lets the owners of the changed points validate
// (often with tasks of their own, in nested transactions), marks the changed target types
// for the rack, and then tells every changed point and parent once.
//
// The patch exchange with the rack's "Channel Mapper" runs through 28 parameters of its own
// (one whole table per target type, linked both ways and synchronised): a table that
// arrives is applied in a transaction whose own changes are not sent back; marked types are
// sent whole on the next tick (cAudioSendReceivePointManagerNetwork.cpp).
//
// Thread rules: the points, parents and QML live on the GUI thread, and every transaction
// runs there. A table arriving on the message thread is length-checked, passed on to the
// other subscribers and queued to the GUI thread as a copy, where it is applied. mMutex
// (recursive) is held through a transaction, so a validating parent may nest its own; the
// change lists, tracking flags and validation queues are touched only under it. The
// user-interface notifications run after it is released. mNetworkMutex guards the pending
// flags and the targets changed here and not yet sent; lock order mMutex, then mNetworkMutex. The tick (message thread) only tries both
// locks and reads the points under mMutex, so it never waits and every message shows the
// state between two transactions.
#include "AudioSource.h"
#include "QQmlObjectListModel.h"
#include "cNetObject.h"

#include <QSet>
#include "cSendPointHolder.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>

#include <array>
#include <vector>

class cAudioReceivePoint;
class cAudioReceivePointParent;
class cAudioSendPoint;
class cAudioSendPointParent;

struct sASRPMTask
{
    enum eASRPMTaskType : SLONG
    {
        TASK_SET_TARGET_TO_HAVE_SOURCE = 0,
        TASK_UNASSIGN_RECEIVE_POINT = 1,
        TASK_UNASSIGN_SEND_POINT = 2,
    };
    eASRPMTaskType mTaskType;
    cAudioReceivePoint* mReceivePoint;
    cAudioSendPoint* mSendPoint;
};

class cAudioSendReceivePointManager : public QObject, public cNetObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModel<cSendPointHolder>* mutedSendPoints READ GetMutedSendPoints CONSTANT)

public:
    using sASRPMTask = ::sASRPMTask;
    static const char* const OBJECT_NAME;
    static const char* const CHANNEL_MAPPER_NAME;
    static const UWORD NUMBER_OF_PATCH_PARAMETERS = 28;
    static const UWORD VIRTUAL_SOUND_CHECK_PARAMETER = 4097;
    // Two tables: the channels' virtual sources and the recording feed of each input.
    static const UWORD VIRTUAL_SOUND_CHECK_OUTPUTS = 128;
    static const UWORD VIRTUAL_SOUND_CHECK_LENGTH = 672;

    // One patch parameter: the target type whose whole table it carries and the channel
    // mapper's parameter it is linked to, in the order the links are made.
    struct sPatchParameter
    {
        UWORD mParameter;
        eAudioTargetType mTargetType;
        UWORD mMapperParameter;
    };
    static const std::array<sPatchParameter, NUMBER_OF_PATCH_PARAMETERS> PATCH_PARAMETERS;
    // The patch parameter of a target type; 0 for a type that is never exchanged.
    static UWORD PatchParameterOf(eAudioTargetType type);

    struct sASRPMChangeEvent
    {
        QList<cAudioReceivePoint*> mReceivePoints;
        QList<cAudioSendPoint*> mSendPoints;
        QList<cAudioSendPointParent*> mSendPointParents;
        QList<cAudioReceivePointParent*> mReceivePointParents;
    };

    cAudioSendReceivePointManager(const char* name, QObject* parent);
    ~cAudioSendReceivePointManager() override;

    cAudioSendPoint* GetSendPoint(eAudioSourceType type, UWORD number) const;
    cAudioSendPoint* GetSendPoint(const sAudioSource& source) const { return GetSendPoint(source.mSourceType, source.mSourceNumber); }
    cAudioReceivePoint* GetReceivePoint(eAudioTargetType type, UWORD number) const;
    cAudioReceivePoint* GetReceivePoint(const sAudioTarget& target) const { return GetReceivePoint(target.mTargetType, target.mTargetNumber); }
    UWORD GetNumberOfSendPoints(eAudioSourceType type) const;
    UWORD GetNumberOfReceivePoints(eAudioTargetType type) const;
    cAudioSendPoint* GetUnassignedSendPoint() const { return mUnassignedSendPoint; }
    cAudioReceivePoint* GetInvalidReceivePoint() const { return mInvalidReceivePoint; }
    QQmlObjectListModel<cSendPointHolder>* GetMutedSendPoints() const { return mMutedSendPoints; }

    sASRPMTask CreateTaskUnassignReceivePoint(eAudioTargetType type, UWORD number) const;
    sASRPMTask CreateTaskUnassignSendPoint(eAudioSourceType type, UWORD number) const;
    sASRPMTask CreateTaskSetTargetToHaveSource(eAudioTargetType target, UWORD targetNumber, eAudioSourceType source,
                                               UWORD sourceNumber) const;
    void PerformTask(const sASRPMTask& task);
    void PerformTasks(QList<sASRPMTask> tasks);
    void PerformTaskUnassignReceivePoint(eAudioTargetType type, UWORD number);
    void PerformTaskUnassignSendPoint(eAudioSourceType type, UWORD number);
    void PerformTaskSetTargetToHaveSource(eAudioTargetType target, UWORD targetNumber, eAudioSourceType source,
                                          UWORD sourceNumber);
    void PerformTaskSetTargetToHaveSource(cAudioReceivePoint* target, cAudioSendPoint* source);
    void PerformInitialSendPointValidation(cAudioSendPointParent* parent);
    void PerformInitialReceivePointValidation(cAudioReceivePointParent* parent);

    // Reports of the points during a transaction.
    void ChangedReceivePoint(cAudioReceivePoint* point);
    void ChangedSendPoint(cAudioSendPoint* point);
    void ChangedParent(cAudioSendPointParent* parent);
    void ChangedParent(cAudioReceivePointParent* parent);
    void ParentWantsToValidate(cAudioSendPointParent* parent);
    void ParentWantsToValidate(cAudioReceivePointParent* parent);
    bool ParentAllowedToValidate(eAudioPointParent kind) const;

    // Configuration changes: only what the points show is refreshed (GUI thread).
    void NewMixerConfiguration();
    void NewInputConfiguration();
    // Has every point follow its strip's name (when the name manager is first built).
    void ListenToNames();
    // Unregisters the net object and stops following strip names (under the poll lock).
    void DestroyDrivers();
    void PrintAllPoints() const;

    // The patch exchange (cAudioSendReceivePointManagerNetwork.cpp).
    void CreateAssignments();
    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    // Read seam (tests): whether a target type's table waits to be sent.
    bool IsTargetTypePendingForNetwork(eAudioTargetType type) const;
    bool AreNetworkChangesPending() const;

private:
    template <class Work>
    void Transaction(Work work);
    void ActionTask(const sASRPMTask& task);
    void ValidateParents(eAudioPointParent kind);
    void AllowParentsToValidate();
    sASRPMChangeEvent CreateASRPMChangeEvent();
    void FlushChangesToUI(const sASRPMChangeEvent& event);
    void StartTrackingChangesToParents() { mTrackingChangesToParents = true; }
    void StartTrackingChangesToReceivePointsForUI() { mTrackingChangesToReceivePointsForUI = true; }
    void StartTrackingChangesToReceivePointsForNetwork() { mTrackingChangesToReceivePointsForNetwork = true; }

    // Network half.
    void NewAudioPatch(cVQNetMessage& message, eAudioTargetType type);
    void NewVirtualAudioPatch(cVQNetMessage& message);
    // Applies the entries of one incoming table in one transaction (GUI thread).
    // `unsent`: the targets of the type changed here and not yet sent when the table arrived.
    void ApplyNetworkPatch(eAudioTargetType type, const QByteArray& entries, QSet<UWORD> unsent);
    QSet<UWORD> UnsentTargets(eAudioTargetType type) const;
    void Update(const sAudioTarget& target, const sAudioSource& source);
    sASRPMChangeEvent SignalChangesToNetwork();
    void CreateMessage(eAudioTargetType type);
    void CreateVirtualSoundCheckMessage();
    void WriteSource(cVQNetMessage& message, int offset, const sAudioSource& source) const;

    std::vector<std::vector<cAudioSendPoint*>> mSendPointsByType;
    std::vector<std::vector<cAudioReceivePoint*>> mReceivePointsByType;
    cAudioSendPoint* mUnassignedSendPoint;
    cAudioReceivePoint* mInvalidReceivePoint;
    QRecursiveMutex mMutex;
    UWORD mTaskDepth;
    bool mTrackingChangesToParents;
    bool mTrackingChangesToReceivePointsForUI;
    bool mTrackingChangesToReceivePointsForNetwork;
    QList<cAudioReceivePoint*> mReceivePointsChangedForUI;
    QList<cAudioReceivePoint*> mReceivePointsChangedForNetwork;
    QList<cAudioSendPoint*> mSendPointsChanged;
    QList<cAudioSendPointParent*> mSendPointParentsChanged;
    QList<cAudioReceivePointParent*> mReceivePointParentsChanged;
    QList<cAudioSendPointParent*> mSendPointParentsToValidate;
    QList<cAudioReceivePointParent*> mReceivePointParentsToValidate;
    mutable QMutex mNetworkMutex;
    bool mNetworkChangesPending;
    std::array<bool, NUMBER_OF_AUDIO_TARGET_TYPES> mTargetTypeChangedForNetwork;
    // A table from the rack that arrives before these are sent was made without them: it
    // must not overwrite them, or the next message would send the older state back.
    std::array<QSet<UWORD>, NUMBER_OF_AUDIO_TARGET_TYPES> mTargetsChangedForNetwork;
    bool mApplyingNetworkPatch;
    QQmlObjectListModel<cSendPointHolder>* mMutedSendPoints;
    cVQNetMessage mOutgoing;
};
