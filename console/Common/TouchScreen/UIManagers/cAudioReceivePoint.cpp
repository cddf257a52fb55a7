#include "cAudioReceivePoint.h"

#include "AudioPointParentNames.h"
#include "DebugTrace.h"
#include "cAudioPointParents.h"
#include "cAudioSendPoint.h"
#include "cAudioSendReceivePointManager.h"
#include "cUIAudioPointNames.h"

#include <QCoreApplication>

cAudioReceivePoint::cAudioReceivePoint(UBYTE type, UWORD number, cAudioSendReceivePointManager* manager)
    : QObject(manager)
    , mValidate(false)
    , mUpdated(false)
    , mSendPoint(nullptr)
    , mParent(nullptr)
    , mTarget(static_cast<eAudioTargetType>(type), number)
    , mManager(manager)
{
    connect(this, &cAudioReceivePoint::RequestUpdateDescription, this, &cAudioReceivePoint::PrivateUpdateDescription,
            Qt::QueuedConnection);
    connect(this, &cAudioReceivePoint::RequestUpdateParentBasedName, this,
            &cAudioReceivePoint::PrivateUpdateParentBasedName, Qt::QueuedConnection);
    SetChannelStripKey();
    mDescription = CreateDescription();
    mShortDescription = CreateShortDescription();
    mParentBasedName = CreateParentBasedName();
}

cAudioReceivePoint::~cAudioReceivePoint()
{
    StopListeningToNames();
}

eAudioPointParent cAudioReceivePoint::GetParentType() const
{
    return mParent ? mParent->GetKind() : PARENT_NONE;
}

void cAudioReceivePoint::SetParent(cAudioReceivePointParent* parent, bool validate)
{
    if (parent && mParent)
        DEBUG_ERR("Parent already set");
    mParent = parent;
    mValidate = validate;
    if (parent && parent->GetKind() == PARENT_SOCKET)
        UpdateParentBasedName();
}

bool cAudioReceivePoint::IsUpdated(const cAudioReceivePointParent* parent)
{
    const bool updated = mUpdated;
    if (parent && parent == mParent)
        mUpdated = false;
    return updated;
}

// ---- Texts ---------------------------------------------------------------------------------

QString cAudioReceivePoint::CreateDescription() const
{
    return nAudioPointTexts::GetTargetDescription(mTarget, cUIAudioPointNames::Instance());
}

QString cAudioReceivePoint::CreateShortDescription() const
{
    return nAudioPointTexts::GetTargetShortDescription(mTarget, cUIAudioPointNames::Instance());
}

QString cAudioReceivePoint::CreateParentBasedName() const
{
    const bool socket = mParent && mParent->GetKind() == PARENT_SOCKET;
    const QString socketName = socket ? mParent->GetPointParentName() : QString();
    return nAudioPointTexts::GetTargetParentBasedName(mTarget, cUIAudioPointNames::Instance(),
                                                      socket ? &socketName : nullptr);
}

void cAudioReceivePoint::SetChannelStripKey()
{
    if (cUIAudioPointNames::MoveNameListening(this, mStripKey, cUIAudioPointNames::Instance().GetStripKey(mTarget)))
        UpdateAllDescriptions();
}

void cAudioReceivePoint::ListenToNames()
{
    if (cUIAudioPointNames::ListenToNames(this, mStripKey))
        UpdateAllDescriptions();
}

void cAudioReceivePoint::StopListeningToNames()
{
    cUIAudioPointNames::StopListeningToNames(this, mStripKey);
}

void cAudioReceivePoint::UpdateName(sChannelStripKey, QString)
{
    UpdateAllDescriptions();
}

void cAudioReceivePoint::UpdateAllDescriptions()
{
    UpdateDescription();
    UpdateParentBasedName();
}

void cAudioReceivePoint::UpdateDescription()
{
    emit RequestUpdateDescription();
}

void cAudioReceivePoint::UpdateParentBasedName()
{
    emit RequestUpdateParentBasedName();
}

void cAudioReceivePoint::PrivateUpdateDescription()
{
    if (cUIAudioPointNames::ReplaceText(mDescription, CreateDescription()))
        emit DescriptionChanged(mDescription);
    if (cUIAudioPointNames::ReplaceText(mShortDescription, CreateShortDescription()))
        emit ShortDescriptionChanged(mShortDescription);
}

void cAudioReceivePoint::PrivateUpdateParentBasedName()
{
    if (cUIAudioPointNames::ReplaceText(mParentBasedName, CreateParentBasedName()))
        emit ParentBasedNameChanged(this);
}

// ---- Patching ------------------------------------------------------------------------------

void cAudioReceivePoint::SetSendPoint(cAudioSendPoint* sendPoint)
{
    if (!sendPoint || sendPoint == mSendPoint)
        return;
    if (mSendPoint)
    {
        mSendPoint->RemoveReceivePoint(this);
        disconnect(mSendPoint, &cAudioSendPoint::ParentBasedNameChanged, this,
                   &cAudioReceivePoint::UpdateSendPointsParentBasedName);
    }
    mSendPoint = sendPoint;
    mSendPoint->AddReceivePoint(this);
    connect(mSendPoint, &cAudioSendPoint::ParentBasedNameChanged, this,
            &cAudioReceivePoint::UpdateSendPointsParentBasedName);
    mManager->ChangedReceivePoint(this);
    if (mParent)
    {
        mManager->ChangedParent(mParent);
        if (mValidate)
            mManager->ParentWantsToValidate(mParent);
    }
}

void cAudioReceivePoint::Unassign()
{
    SetSendPoint(mManager->GetUnassignedSendPoint());
}

void cAudioReceivePoint::UpdateSendPointsParentBasedName(cAudioSendPoint* AudioSendPoint)
{
    if (AudioSendPoint && AudioSendPoint == mSendPoint)
        emit SendPointsParentBasedNameChanged(this);
}

void cAudioReceivePoint::SendPointChangesComplete()
{
    mUpdated = true;
    if (mSendPoint)
        emit SendPointsParentBasedNameChanged(this);
    emit SendPointHasChanged(this);
    emit SendPointChanged();
}

QString cAudioReceivePoint::GetSendPointsParentBasedName() const
{
    if (!mSendPoint)
        return QCoreApplication::translate("cAudioReceivePoint", "No SendPoint set for %1",
                                           "%1:Audio receive point description")
            .arg(mDescription);
    return mSendPoint->GetParentBasedName();
}

void cAudioReceivePoint::PrintSendPoint() const
{
    if (!mSendPoint)
    {
        DEBUG_ERR("-- SendPoint is NULL");
        return;
    }
    DEBUG_ERR("-- SendPoint, Type: %d,  Num: %d,  Desc: %s", static_cast<int>(mSendPoint->GetSource().mSourceType),
              mSendPoint->GetSource().mSourceNumber, mSendPoint->GetDescription().toLocal8Bit().constData());
}

bool cAudioReceivePoint::AudioTargetCompare(const cAudioReceivePoint* a, const cAudioReceivePoint* b)
{
    return nAudioPoints::AudioTargetCompare(a->mTarget, b->mTarget);
}
