#include "cAudioSendReceivePointManager.h"

#include "DebugTrace.h"
#include "cAudioPointParents.h"
#include "cAudioReceivePoint.h"
#include "cAudioSendPoint.h"

#include <QMutexLocker>

const char* const cAudioSendReceivePointManager::OBJECT_NAME = "Audio Send Receive Point Manager";

namespace
{
template <class T>
void AppendOnce(QList<T*>& list, T* item)
{
    if (!list.contains(item))
        list.append(item);
}
} // namespace

cAudioSendReceivePointManager::cAudioSendReceivePointManager(const char* name, QObject* parent)
    : QObject(parent)
    , cNetObject(name, NUMBER_OF_PATCH_PARAMETERS, true, false)
    , mSendPointsByType(NUMBER_OF_AUDIO_SOURCE_TYPES)
    , mReceivePointsByType(NUMBER_OF_AUDIO_TARGET_TYPES)
    , mUnassignedSendPoint(nullptr)
    , mInvalidReceivePoint(nullptr)
    , mTaskDepth(0)
    , mTrackingChangesToParents(false)
    , mTrackingChangesToReceivePointsForUI(false)
    , mTrackingChangesToReceivePointsForNetwork(false)
    , mNetworkChangesPending(false)
    , mTargetTypeChangedForNetwork{}
    , mApplyingNetworkPatch(false)
    , mMutedSendPoints(nullptr)
{
    setObjectName(QString::fromLatin1(name));
    for (int type = 0; type < NUMBER_OF_AUDIO_SOURCE_TYPES; ++type)
        for (UWORD n = 0; n < nAudioPoints::NUMBERS_OF_AUDIO_SEND_POINTS[type]; ++n)
            mSendPointsByType[type].push_back(new cAudioSendPoint(static_cast<UBYTE>(type), n, this));
    for (int type = 0; type < NUMBER_OF_AUDIO_TARGET_TYPES; ++type)
        for (UWORD n = 0; n < nAudioPoints::NUMBERS_OF_AUDIO_RECEIVE_POINTS[type]; ++n)
            mReceivePointsByType[type].push_back(new cAudioReceivePoint(static_cast<UBYTE>(type), n, this));
    mUnassignedSendPoint = mSendPointsByType[SOURCE_MUTED_CHANNEL][0];
    mInvalidReceivePoint = mReceivePointsByType[INVALID_TARGET][0];
    for (const auto& points : mSendPointsByType)
        for (cAudioSendPoint* point : points)
            point->ValidateList();
    // Nothing is tracked yet, so nothing is recorded.
    for (const auto& points : mReceivePointsByType)
        for (cAudioReceivePoint* point : points)
            point->Unassign();
    mMutedSendPoints = new QQmlObjectListModel<cSendPointHolder>(this, QByteArray(), QByteArray());
    mMutedSendPoints->append(new cSendPointHolder(mUnassignedSendPoint, this));
}

cAudioSendReceivePointManager::~cAudioSendReceivePointManager()
{
    Unregister();
    // Send points first: their list models cut their items off without row signals, and a
    // receive point's destructor does not touch its send point.
    for (auto& points : mSendPointsByType)
        for (cAudioSendPoint*& point : points)
        {
            delete point;
            point = nullptr;
        }
    for (auto& points : mReceivePointsByType)
        for (cAudioReceivePoint*& point : points)
        {
            delete point;
            point = nullptr;
        }
}

void cAudioSendReceivePointManager::ListenToNames()
{
    for (const auto& points : mSendPointsByType)
        for (cAudioSendPoint* point : points)
            point->ListenToNames();
    for (const auto& points : mReceivePointsByType)
        for (cAudioReceivePoint* point : points)
            point->ListenToNames();
}

void cAudioSendReceivePointManager::DestroyDrivers()
{
    Unregister();
    for (const auto& points : mSendPointsByType)
        for (cAudioSendPoint* point : points)
            point->StopListeningToNames();
    for (const auto& points : mReceivePointsByType)
        for (cAudioReceivePoint* point : points)
            point->StopListeningToNames();
}

cAudioSendPoint* cAudioSendReceivePointManager::GetSendPoint(eAudioSourceType type, UWORD number) const
{
    if (type < 0 || type >= NUMBER_OF_AUDIO_SOURCE_TYPES)
    {
        DEBUG_ERR("SourceType out of range: %d", static_cast<int>(type));
        return mUnassignedSendPoint;
    }
    if (number >= mSendPointsByType[type].size())
    {
        DEBUG_ERR("SourceType out of range: Type %d, Num: %d", static_cast<int>(type), number);
        return mUnassignedSendPoint;
    }
    return mSendPointsByType[type][number];
}

cAudioReceivePoint* cAudioSendReceivePointManager::GetReceivePoint(eAudioTargetType type, UWORD number) const
{
    if (type < 0 || type >= NUMBER_OF_AUDIO_TARGET_TYPES)
    {
        DEBUG_ERR("TargetType out of range: %d", static_cast<int>(type));
        return mInvalidReceivePoint;
    }
    if (number >= mReceivePointsByType[type].size())
    {
        DEBUG_ERR("TargetNumber out of range: Type %d, Num: %d", static_cast<int>(type), number);
        return mInvalidReceivePoint;
    }
    return mReceivePointsByType[type][number];
}

UWORD cAudioSendReceivePointManager::GetNumberOfSendPoints(eAudioSourceType type) const
{
    return nAudioPoints::NumberOfSendPoints(type);
}

UWORD cAudioSendReceivePointManager::GetNumberOfReceivePoints(eAudioTargetType type) const
{
    return nAudioPoints::NumberOfReceivePoints(type);
}

sASRPMTask cAudioSendReceivePointManager::CreateTaskUnassignReceivePoint(eAudioTargetType type, UWORD number) const
{
    return sASRPMTask{sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT, GetReceivePoint(type, number), nullptr};
}

sASRPMTask cAudioSendReceivePointManager::CreateTaskUnassignSendPoint(eAudioSourceType type, UWORD number) const
{
    return sASRPMTask{sASRPMTask::TASK_UNASSIGN_SEND_POINT, nullptr, GetSendPoint(type, number)};
}

sASRPMTask cAudioSendReceivePointManager::CreateTaskSetTargetToHaveSource(eAudioTargetType target, UWORD targetNumber,
                                                                          eAudioSourceType source, UWORD sourceNumber) const
{
    cAudioReceivePoint* receive = GetReceivePoint(target, targetNumber);
    return sASRPMTask{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, receive, GetSendPoint(source, sourceNumber)};
}

// ---- Transactions --------------------------------------------------------------------------

template <class Work>
void cAudioSendReceivePointManager::Transaction(Work work)
{
    sASRPMChangeEvent event;
    {
        QMutexLocker lock(&mMutex);
        ++mTaskDepth;
        StartTrackingChangesToParents();
        StartTrackingChangesToReceivePointsForUI();
        StartTrackingChangesToReceivePointsForNetwork();
        work();
        AllowParentsToValidate();
        --mTaskDepth;
        // Only the outermost transaction reports; a nested one leaves its records to it.
        if (mTaskDepth == 0)
            event = SignalChangesToNetwork();
    }
    FlushChangesToUI(event);
}

void cAudioSendReceivePointManager::PerformTask(const sASRPMTask& task)
{
    Transaction([&] { ActionTask(task); });
}

void cAudioSendReceivePointManager::PerformTasks(QList<sASRPMTask> tasks)
{
    Transaction([&] {
        while (!tasks.isEmpty())
            ActionTask(tasks.takeFirst());
    });
}

void cAudioSendReceivePointManager::PerformTaskUnassignReceivePoint(eAudioTargetType type, UWORD number)
{
    PerformTask(CreateTaskUnassignReceivePoint(type, number));
}

void cAudioSendReceivePointManager::PerformTaskUnassignSendPoint(eAudioSourceType type, UWORD number)
{
    PerformTask(CreateTaskUnassignSendPoint(type, number));
}

void cAudioSendReceivePointManager::PerformTaskSetTargetToHaveSource(eAudioTargetType target, UWORD targetNumber,
                                                                     eAudioSourceType source, UWORD sourceNumber)
{
    PerformTask(CreateTaskSetTargetToHaveSource(target, targetNumber, source, sourceNumber));
}

void cAudioSendReceivePointManager::PerformTaskSetTargetToHaveSource(cAudioReceivePoint* target, cAudioSendPoint* source)
{
    if (!target || !source)
        return;
    const sAudioTarget t = target->GetTarget();
    const sAudioSource s = source->GetSource();
    PerformTaskSetTargetToHaveSource(t.mTargetType, t.mTargetNumber, s.mSourceType, s.mSourceNumber);
}

void cAudioSendReceivePointManager::PerformInitialSendPointValidation(cAudioSendPointParent* parent)
{
    Transaction([&] {
        if (parent)
            parent->ValidateSendPointChanges();
    });
}

void cAudioSendReceivePointManager::PerformInitialReceivePointValidation(cAudioReceivePointParent* parent)
{
    Transaction([&] {
        if (parent)
            parent->ValidateReceivePointChanges();
    });
}

void cAudioSendReceivePointManager::ActionTask(const sASRPMTask& task)
{
    switch (task.mTaskType)
    {
    case sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE:
        if (task.mReceivePoint && task.mSendPoint)
            task.mReceivePoint->SetSendPoint(task.mSendPoint);
        break;
    case sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT:
        if (!task.mReceivePoint)
            break;
        if (task.mReceivePoint->GetTarget().mTargetType == INVALID_TARGET)
        {
            DEBUG_ERR("Attempt to unassign INVALID_TARGET");
            break;
        }
        task.mReceivePoint->Unassign();
        break;
    case sASRPMTask::TASK_UNASSIGN_SEND_POINT:
        if (!task.mSendPoint)
            break;
        if (task.mSendPoint->GetSource().mSourceType == SOURCE_MUTED_CHANNEL)
        {
            DEBUG_ERR("Attempt to unassign SOURCE_MUTED_CHANNEL");
            break;
        }
        task.mSendPoint->UnassignAll();
        break;
    default:
        break;
    }
}

void cAudioSendReceivePointManager::AllowParentsToValidate()
{
    for (eAudioPointParent kind : {PARENT_CHANNEL, PARENT_PAFL, PARENT_FX_UNIT, PARENT_SOCKET})
        ValidateParents(kind);
    // Dynamics units wait while a table from the rack is applied: the rack has already
    // settled their inserts.
    if (!mApplyingNetworkPatch)
        ValidateParents(PARENT_DYNAMICS_UNIT);
}

void cAudioSendReceivePointManager::ValidateParents(eAudioPointParent kind)
{
    // The queues are searched from the front again after every call: a parent queued again
    // while its kind is validated is validated again.
    for (;;)
    {
        cAudioSendPointParent* next = nullptr;
        for (cAudioSendPointParent* parent : mSendPointParentsToValidate)
            if (parent->GetKind() == kind)
            {
                next = parent;
                break;
            }
        if (!next)
            break;
        mSendPointParentsToValidate.removeOne(next);
        next->ValidateSendPointChanges();
    }
    for (;;)
    {
        cAudioReceivePointParent* next = nullptr;
        for (cAudioReceivePointParent* parent : mReceivePointParentsToValidate)
            if (parent->GetKind() == kind)
            {
                next = parent;
                break;
            }
        if (!next)
            break;
        mReceivePointParentsToValidate.removeOne(next);
        next->ValidateReceivePointChanges();
    }
}

cAudioSendReceivePointManager::sASRPMChangeEvent cAudioSendReceivePointManager::CreateASRPMChangeEvent()
{
    sASRPMChangeEvent event;
    event.mReceivePoints.swap(mReceivePointsChangedForUI);
    event.mSendPoints.swap(mSendPointsChanged);
    mTrackingChangesToReceivePointsForUI = false;
    if (!mTrackingChangesToParents)
        DEBUG_ERR("Not tracking changes");
    event.mSendPointParents.swap(mSendPointParentsChanged);
    event.mReceivePointParents.swap(mReceivePointParentsChanged);
    mTrackingChangesToParents = false;
    return event;
}

void cAudioSendReceivePointManager::FlushChangesToUI(const sASRPMChangeEvent& event)
{
    for (cAudioReceivePoint* point : event.mReceivePoints)
        point->SendPointChangesComplete();
    for (cAudioSendPoint* point : event.mSendPoints)
        point->ReceivePointChangesComplete();
    for (cAudioSendPointParent* parent : event.mSendPointParents)
        parent->UpdateSendPoint();
    for (cAudioReceivePointParent* parent : event.mReceivePointParents)
        parent->UpdateReceivePoint();
}

// ---- Reports of the points -----------------------------------------------------------------

void cAudioSendReceivePointManager::ChangedReceivePoint(cAudioReceivePoint* point)
{
    if (mTrackingChangesToReceivePointsForUI)
        AppendOnce(mReceivePointsChangedForUI, point);
    if (mTrackingChangesToReceivePointsForNetwork)
        AppendOnce(mReceivePointsChangedForNetwork, point);
}

void cAudioSendReceivePointManager::ChangedSendPoint(cAudioSendPoint* point)
{
    if (mTrackingChangesToReceivePointsForUI)
        AppendOnce(mSendPointsChanged, point);
}

void cAudioSendReceivePointManager::ChangedParent(cAudioSendPointParent* parent)
{
    if (mTrackingChangesToParents)
        AppendOnce(mSendPointParentsChanged, parent);
}

void cAudioSendReceivePointManager::ChangedParent(cAudioReceivePointParent* parent)
{
    if (mTrackingChangesToParents)
        AppendOnce(mReceivePointParentsChanged, parent);
}

bool cAudioSendReceivePointManager::ParentAllowedToValidate(eAudioPointParent kind) const
{
    if (kind == PARENT_DYNAMICS_UNIT)
        return !mApplyingNetworkPatch;
    return kind >= PARENT_CHANNEL && kind <= PARENT_PAFL;
}

void cAudioSendReceivePointManager::ParentWantsToValidate(cAudioSendPointParent* parent)
{
    if (parent && ParentAllowedToValidate(parent->GetKind()))
        AppendOnce(mSendPointParentsToValidate, parent);
}

void cAudioSendReceivePointManager::ParentWantsToValidate(cAudioReceivePointParent* parent)
{
    if (parent && ParentAllowedToValidate(parent->GetKind()))
        AppendOnce(mReceivePointParentsToValidate, parent);
}

// ---- Configuration changes -----------------------------------------------------------------

void cAudioSendReceivePointManager::NewMixerConfiguration()
{
    for (eAudioSourceType type : {SOURCE_MAIN_INSERT_SEND, SOURCE_MAIN_OUTPUT, SOURCE_FX_SEND})
        for (cAudioSendPoint* point : mSendPointsByType[type])
            point->SetChannelStripKey();
    for (eAudioTargetType type : {MAIN_INSERT_RETURN_TARGET, MAIN_EXTERNAL_INPUT_TARGET})
        for (cAudioReceivePoint* point : mReceivePointsByType[type])
            point->SetChannelStripKey();
}

void cAudioSendReceivePointManager::NewInputConfiguration()
{
    for (eAudioSourceType type : {SOURCE_INPUT_DIRECT_OUTPUT, SOURCE_INPUT_INSERT_A_SEND, SOURCE_INPUT_INSERT_B_SEND})
        for (cAudioSendPoint* point : mSendPointsByType[type])
            point->UpdateAllDescriptions();
    for (eAudioTargetType type : {INPUT_CHANNEL_SOURCE_TARGET, INPUT_INSERT_RETURN_A_TARGET, INPUT_INSERT_RETURN_B_TARGET})
        for (cAudioReceivePoint* point : mReceivePointsByType[type])
            point->UpdateAllDescriptions();
}

// ---- Diagnostics ---------------------------------------------------------------------------

void cAudioSendReceivePointManager::PrintAllPoints() const
{
    DEBUG_ERR("PrintAllPoints() -- SendPoints:");
    for (const auto& points : mSendPointsByType)
    {
        DEBUG_ERR("Number of Send Points: %d", static_cast<int>(points.size()));
        for (const cAudioSendPoint* point : points)
        {
            DEBUG_ERR("SendPoint %d, Desc: %s", point->GetSource().mSourceNumber + 1,
                      point->GetDescription().toLocal8Bit().constData());
            point->PrintReceivePoints();
        }
    }
    DEBUG_ERR("PrintAllPoints() -- ReceivePoints:");
    for (const auto& points : mReceivePointsByType)
    {
        DEBUG_ERR("Number of Receive Points: %d", static_cast<int>(points.size()));
        for (const cAudioReceivePoint* point : points)
        {
            DEBUG_ERR("ReceivePoint %d, Desc: %s", point->GetTarget().mTargetNumber + 1,
                      point->GetDescription().toLocal8Bit().constData());
            point->PrintSendPoint();
        }
    }
}
