#pragma once
// The touch screen's live model of the console's patch: one send point for every audio
// source and one receive point for every audio target, made once. Nothing patches a point
// by itself: patch tasks are handed to PerformTasks, which carries them out in a
// transaction that changes the points, lets the owners of the changed points validate
// (often with tasks of their own, in nested transactions), and then tells every changed
// point and parent once.
//
// The exchange of the patch tables with the rack's channel mapper joins this class later;
// until then a transaction changes only the screen's model.
//
// Thread rules: the mutex (recursive) is held through a transaction, so transactions of
// different threads never interleave while a validating parent may nest its own on the same
// thread. The change lists, tracking flags and validation queues are touched only under it.
// The user-interface notifications run after it is released, on the transaction's thread.
#include "AudioSource.h"

#include <QList>
#include <QMutex>
#include <QObject>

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

class cAudioSendReceivePointManager : public QObject
{
    Q_OBJECT

public:
    using sASRPMTask = ::sASRPMTask;
    static const char* const OBJECT_NAME;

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

    sASRPMTask CreateTaskUnassignReceivePoint(eAudioTargetType type, UWORD number) const;
    sASRPMTask CreateTaskUnassignSendPoint(eAudioSourceType type, UWORD number) const;
    sASRPMTask CreateTaskSetTargetToHaveSource(eAudioTargetType target, UWORD targetNumber, eAudioSourceType source,
                                               UWORD sourceNumber) const;
    void PerformTask(const sASRPMTask& task);
    void PerformTasks(QList<sASRPMTask> tasks);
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

    void DestroyDrivers() {}

private:
    template <class Work>
    void Transaction(Work work);
    void ActionTask(const sASRPMTask& task);
    void ValidateParents(eAudioPointParent kind);
    void AllowParentsToValidate();
    sASRPMChangeEvent CreateASRPMChangeEvent();
    void FlushChangesToUI(const sASRPMChangeEvent& event);

    std::vector<std::vector<cAudioSendPoint*>> mSendPointsByType;
    std::vector<std::vector<cAudioReceivePoint*>> mReceivePointsByType;
    cAudioSendPoint* mUnassignedSendPoint;
    cAudioReceivePoint* mInvalidReceivePoint;
    QRecursiveMutex mMutex;
    UWORD mTaskDepth;
    bool mTrackingChangesToParents;
    bool mTrackingChangesToReceivePointsForUI;
    QList<cAudioReceivePoint*> mReceivePointsChangedForUI;
    QList<cAudioSendPoint*> mSendPointsChanged;
    QList<cAudioSendPointParent*> mSendPointParentsChanged;
    QList<cAudioReceivePointParent*> mReceivePointParentsChanged;
    QList<cAudioSendPointParent*> mSendPointParentsToValidate;
    QList<cAudioReceivePointParent*> mReceivePointParentsToValidate;
};
