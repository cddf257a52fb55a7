#include "cAudioSendPoint.h"

#include "DebugTrace.h"
#include "cAudioPointParents.h"
#include "cAudioReceivePoint.h"
#include "cAudioSendReceivePointManager.h"

#include <QMutexLocker>

#include <algorithm>

cAudioSendPoint::cAudioSendPoint(UBYTE type, UWORD number, cAudioSendReceivePointManager* manager)
    : QObject(manager)
    , mValidate(false)
    , mUpdated(false)
    , mReceivePoints(new QQmlObjectListModel<cAudioReceivePoint>(this))
    , mParent(nullptr)
    , mSource(static_cast<eAudioSourceType>(type), number)
    , mManager(manager)
{
}

eAudioPointParent cAudioSendPoint::GetParentType() const
{
    return mParent ? mParent->GetKind() : PARENT_NONE;
}

void cAudioSendPoint::SetParent(cAudioSendPointParent* parent, bool validate)
{
    if (parent && mParent)
        DEBUG_ERR("Parent already set");
    mParent = parent;
    mValidate = validate;
}

bool cAudioSendPoint::IsUpdated(const cAudioSendPointParent* parent)
{
    const bool updated = mUpdated;
    if (parent && parent == mParent)
        mUpdated = false;
    return updated;
}

void cAudioSendPoint::ReportChange()
{
    mManager->ChangedSendPoint(this);
    if (mParent)
    {
        mManager->ChangedParent(mParent);
        if (mValidate)
            mManager->ParentWantsToValidate(mParent);
    }
}

void cAudioSendPoint::AddReceivePoint(cAudioReceivePoint* point)
{
    {
        QMutexLocker lock(&mListMutex);
        const int placeholder = mReceivePoints->indexOf(mManager->GetInvalidReceivePoint());
        if (placeholder >= 0)
            mReceivePoints->remove(placeholder);
        mReceivePoints->append(point);
    }
    ReportChange();
}

void cAudioSendPoint::RemoveReceivePoint(cAudioReceivePoint* point)
{
    {
        QMutexLocker lock(&mListMutex);
        const int row = mReceivePoints->indexOf(point);
        if (row >= 0)
            mReceivePoints->remove(row);
        if (mReceivePoints->itemCount() == 0)
            mReceivePoints->append(mManager->GetInvalidReceivePoint());
    }
    ReportChange();
}

void cAudioSendPoint::ValidateList()
{
    QMutexLocker lock(&mListMutex);
    if (mReceivePoints->itemCount() == 0)
        mReceivePoints->append(mManager->GetInvalidReceivePoint());
}

cAudioReceivePoint* cAudioSendPoint::GetFirstReceivePoint() const
{
    QMutexLocker lock(&mListMutex);
    return mReceivePoints->itemCount() > 0 ? mReceivePoints->first() : mManager->GetInvalidReceivePoint();
}

QList<cAudioReceivePoint*> cAudioSendPoint::GetReceivePoints() const
{
    QMutexLocker lock(&mListMutex);
    QList<cAudioReceivePoint*> points;
    for (cAudioReceivePoint* point : *mReceivePoints)
        points << point;
    return points;
}

QQmlObjectListModelBase* cAudioSendPoint::GetReceivePointsModel() const
{
    return mReceivePoints;
}

void cAudioSendPoint::ReceivePointChangesComplete()
{
    mUpdated = true;
    emit ReceivePointHasChanged(this);
}

void cAudioSendPoint::UnassignAll()
{
    const QList<cAudioReceivePoint*> points = GetReceivePoints();
    if (points.contains(mManager->GetInvalidReceivePoint()))
        return;
    for (cAudioReceivePoint* point : points)
        point->SetSendPoint(mManager->GetUnassignedSendPoint());
}
