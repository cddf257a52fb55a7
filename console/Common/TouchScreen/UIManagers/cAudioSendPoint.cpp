#include "cAudioSendPoint.h"

#include "AudioPointParentNames.h"
#include "DebugTrace.h"
#include "cAudioReceivePoint.h"
#include "cAudioSendReceivePointManager.h"
#include "cUIAudioPointNames.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <algorithm>

cAudioSendPoint::cAudioSendPoint(UBYTE type, UWORD number, cAudioSendReceivePointManager* manager)
    : QObject(manager)
    , mValidate(false)
    , mUpdated(false)
    , mReceivePoints(new QQmlObjectListModel<cAudioReceivePoint>(this, QByteArray(), QByteArray()))
    , mParent(nullptr)
    , mSource(static_cast<eAudioSourceType>(type), number)
    , mManager(manager)
{
    connect(this, &cAudioSendPoint::RequestUpdateDescription, this, &cAudioSendPoint::PrivateUpdateDescription,
            Qt::QueuedConnection);
    connect(this, &cAudioSendPoint::RequestUpdateParentBasedName, this, &cAudioSendPoint::PrivateUpdateParentBasedName,
            Qt::QueuedConnection);
    SetChannelStripKey();
    mDescription = CreateDescription();
    mShortDescription = CreateShortDescription();
    mParentBasedName = CreateParentBasedName();
}

cAudioSendPoint::~cAudioSendPoint()
{
    StopListeningToNames();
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
    if (parent && parent->GetKind() == PARENT_SOCKET)
        UpdateParentBasedName();
}

bool cAudioSendPoint::IsUpdated(const cAudioSendPointParent* parent)
{
    const bool updated = mUpdated;
    if (parent && parent == mParent)
        mUpdated = false;
    return updated;
}

// ---- Texts ---------------------------------------------------------------------------------

QString cAudioSendPoint::CreateDescription() const
{
    return nAudioPointTexts::GetSourceDescription(mSource, cUIAudioPointNames::Instance());
}

QString cAudioSendPoint::CreateShortDescription() const
{
    return nAudioPointTexts::GetSourceShortDescription(mSource, cUIAudioPointNames::Instance());
}

QString cAudioSendPoint::CreateParentBasedName() const
{
    const QString socketName =
        mParent && mParent->GetKind() == PARENT_SOCKET ? mParent->GetPointParentName() : QString();
    return nAudioPointTexts::GetSourceParentBasedName(
        mSource, cUIAudioPointNames::Instance(), mParent && mParent->GetKind() == PARENT_SOCKET ? &socketName : nullptr);
}

void cAudioSendPoint::SetChannelStripKey()
{
    if (cUIAudioPointNames::MoveNameListening(this, mStripKey, cUIAudioPointNames::Instance().GetStripKey(mSource)))
        UpdateAllDescriptions();
}

void cAudioSendPoint::ListenToNames()
{
    if (cUIAudioPointNames::ListenToNames(this, mStripKey))
        UpdateAllDescriptions();
}

void cAudioSendPoint::StopListeningToNames()
{
    cUIAudioPointNames::StopListeningToNames(this, mStripKey);
}

void cAudioSendPoint::UpdateName(sChannelStripKey, QString)
{
    UpdateAllDescriptions();
}

void cAudioSendPoint::UpdateAllDescriptions()
{
    UpdateDescription();
    UpdateParentBasedName();
}

void cAudioSendPoint::UpdateDescription()
{
    emit RequestUpdateDescription();
}

void cAudioSendPoint::UpdateParentBasedName()
{
    emit RequestUpdateParentBasedName();
}

void cAudioSendPoint::PrivateUpdateDescription()
{
    if (cUIAudioPointNames::ReplaceText(mDescription, CreateDescription()))
        emit DescriptionChanged(mDescription);
    if (cUIAudioPointNames::ReplaceText(mShortDescription, CreateShortDescription()))
        emit ShortDescriptionChanged(mShortDescription);
}

void cAudioSendPoint::PrivateUpdateParentBasedName()
{
    if (cUIAudioPointNames::ReplaceText(mParentBasedName, CreateParentBasedName()))
        emit ParentBasedNameChanged(this);
}

bool cAudioSendPoint::IsStereoRightHandSide() const
{
    return nAudioPointTexts::IsSourceStereoRightHandSide(mSource, cUIAudioPointNames::Instance());
}

// ---- The list ------------------------------------------------------------------------------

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
        connect(point, &cAudioReceivePoint::DescriptionChanged, this, &cAudioSendPoint::ReceivePointDescriptionChanged,
                Qt::UniqueConnection);
        mReceivePoints->append(point);
    }
    ReportChange();
}

void cAudioSendPoint::RemoveReceivePoint(cAudioReceivePoint* point)
{
    {
        QMutexLocker lock(&mListMutex);
        if (mReceivePoints->itemCount() > 0)
            disconnect(point, &cAudioReceivePoint::DescriptionChanged, this,
                       &cAudioSendPoint::ReceivePointDescriptionChanged);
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

QString cAudioSendPoint::GetReceivePointsParentBasedName() const
{
    QMutexLocker lock(&mListMutex);
    if (mReceivePoints->itemCount() == 0)
        return QCoreApplication::translate("cAudioSendPoint", "No Receive points set for %1", "%1:Send point description")
            .arg(mDescription);
    return mReceivePoints->first()->GetParentBasedName();
}

QString cAudioSendPoint::ConcatenatedDescriptionsLocked() const
{
    if (IsMutedSendPoint())
        return QCoreApplication::translate("cAudioSendPoint", "Muted");
    if (mReceivePoints->itemCount() == 0)
        return QCoreApplication::translate("cAudioSendPoint", "No Receive points set for %1", "%1:Send point description")
            .arg(mDescription);
    QStringList descriptions;
    for (cAudioReceivePoint* point : *mReceivePoints)
        descriptions << point->GetDescription();
    return descriptions.join(
        QCoreApplication::translate("cAudioSendPoint", ";  ", "Separator for multiple send points"));
}

QString cAudioSendPoint::GetConcatenatedReceivePointDescriptions() const
{
    QMutexLocker lock(&mListMutex);
    return ConcatenatedDescriptionsLocked();
}

void cAudioSendPoint::ReceivePointDescriptionChanged()
{
    emit ConcatenatedReceivePointDescriptionsChanged(GetConcatenatedReceivePointDescriptions(), this);
}

void cAudioSendPoint::ReceivePointChangesComplete()
{
    {
        QMutexLocker lock(&mListMutex);
        // Views are told of the new order (layout signals), so a delegate never shows a row
        // that moved.
        if (mReceivePoints->itemCount() > 1)
            mReceivePoints->sort(cAudioReceivePoint::AudioTargetCompare);
    }
    mUpdated = true;
    emit ConcatenatedReceivePointDescriptionsChanged(GetConcatenatedReceivePointDescriptions(), this);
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

void cAudioSendPoint::PrintReceivePoints() const
{
    QMutexLocker lock(&mListMutex);
    DEBUG_ERR("-- Number of Receive Points: %d", mReceivePoints->itemCount());
    int position = 1;
    for (cAudioReceivePoint* point : *mReceivePoints)
    {
        DEBUG_ERR("-- ReceivePoint %d, Type: %d,  Num: %d,  Desc: %s", position++,
                  static_cast<int>(point->GetTarget().mTargetType), point->GetTarget().mTargetNumber,
                  point->GetDescription().toLocal8Bit().constData());
    }
}
