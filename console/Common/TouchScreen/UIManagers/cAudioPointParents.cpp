#include "cAudioPointParents.h"

#include "DebugTrace.h"
#include "cAudioReceivePoint.h"
#include "cAudioSendPoint.h"
#include "cAudioSendReceivePointManager.h"

cAudioSendPointParent::~cAudioSendPointParent()
{
    cAudioSendPointParent::ReleaseAllSendPoints();
}

void cAudioSendPointParent::ClaimChildSource(eAudioSourceType type, UWORD number, cAudioSendReceivePointManager* manager,
                                             bool validate)
{
    if (!manager)
        return;
    cAudioSendPoint* point = manager->GetSendPoint(type, number);
    point->SetParent(this, validate);
    mSendPoints.append(point);
}

void cAudioSendPointParent::ReleaseAllSendPoints()
{
    while (!mSendPoints.isEmpty())
    {
        cAudioSendPoint* point = mSendPoints.takeFirst();
        // A point another owner has taken over stays with that owner.
        if (point->GetParent() == this)
            point->SetParent(nullptr, false);
    }
}

QList<sASRPMTask> cAudioSendPointParent::CreateUnassignSendPointTasks() const
{
    QList<sASRPMTask> tasks;
    for (cAudioSendPoint* point : mSendPoints)
        tasks << sASRPMTask{sASRPMTask::TASK_UNASSIGN_SEND_POINT, nullptr, point};
    return tasks;
}

void cAudioSendPointParent::PrintSendPoints() const
{
    DEBUG_ERR("Number of Send Points: %d", mSendPoints.size());
    int position = 1;
    for (cAudioSendPoint* point : mSendPoints)
    {
        DEBUG_ERR("SendPoint %d, Desc: %s", position++, point->GetDescription().toLocal8Bit().constData());
        point->PrintReceivePoints();
    }
}

cAudioReceivePointParent::~cAudioReceivePointParent()
{
    cAudioReceivePointParent::ReleaseAllReceivePoints();
}

void cAudioReceivePointParent::ClaimChildTarget(eAudioTargetType type, UWORD number,
                                                cAudioSendReceivePointManager* manager, bool validate)
{
    if (!manager)
        return;
    cAudioReceivePoint* point = manager->GetReceivePoint(type, number);
    point->SetParent(this, validate);
    mReceivePoints.append(point);
}

void cAudioReceivePointParent::ReleaseAllReceivePoints()
{
    while (!mReceivePoints.isEmpty())
    {
        cAudioReceivePoint* point = mReceivePoints.takeFirst();
        if (point->GetParent() == this)
            point->SetParent(nullptr, false);
    }
}

QList<sASRPMTask> cAudioReceivePointParent::CreateUnassignReceivePointTasks() const
{
    QList<sASRPMTask> tasks;
    for (cAudioReceivePoint* point : mReceivePoints)
        tasks << sASRPMTask{sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT, point, nullptr};
    return tasks;
}

void cAudioReceivePointParent::PrintReceivePoints() const
{
    DEBUG_ERR("Number of Receive Points: %d", mReceivePoints.size());
    int position = 1;
    for (cAudioReceivePoint* point : mReceivePoints)
    {
        DEBUG_ERR("ReceivePoint %d, Desc: %s", position++, point->GetDescription().toLocal8Bit().constData());
        point->PrintSendPoint();
    }
}
