#include "cAudioReceivePoint.h"

#include "DebugTrace.h"
#include "cAudioPointParents.h"
#include "cAudioSendPoint.h"
#include "cAudioSendReceivePointManager.h"

cAudioReceivePoint::cAudioReceivePoint(UBYTE type, UWORD number, cAudioSendReceivePointManager* manager)
    : QObject(manager)
    , mValidate(false)
    , mUpdated(false)
    , mSendPoint(nullptr)
    , mParent(nullptr)
    , mTarget(static_cast<eAudioTargetType>(type), number)
    , mManager(manager)
{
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
}

bool cAudioReceivePoint::IsUpdated(const cAudioReceivePointParent* parent)
{
    const bool updated = mUpdated;
    if (parent && parent == mParent)
        mUpdated = false;
    return updated;
}

void cAudioReceivePoint::SetSendPoint(cAudioSendPoint* sendPoint)
{
    if (!sendPoint || sendPoint == mSendPoint)
        return;
    if (mSendPoint)
        mSendPoint->RemoveReceivePoint(this);
    mSendPoint = sendPoint;
    mSendPoint->AddReceivePoint(this);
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

void cAudioReceivePoint::SendPointChangesComplete()
{
    mUpdated = true;
    emit SendPointHasChanged(this);
    emit SendPointChanged();
}

bool cAudioReceivePoint::AudioTargetCompare(const cAudioReceivePoint* a, const cAudioReceivePoint* b)
{
    return nAudioPoints::AudioTargetCompare(a->mTarget, b->mTarget);
}
