// A socket's side of the patch: its one point, what it is patched to, the texts of its
// assignments, the patch tasks the I/O screens build for it, and virtual sound check.
#include "cSocket.h"

#include "cAudioSendReceivePointManager.h"
#include "cChannel.h"
#include "cFXUnit.h"
#include "cUIManagerHolder.h"
#include "cUserInterfaceDialog.h"
#include "cVirtualSoundCheckRangeNetObject.h"

namespace
{
bool IsInsertSend(eAudioSourceType type)
{
    return type == SOURCE_INPUT_INSERT_A_SEND || type == SOURCE_INPUT_INSERT_B_SEND || type == SOURCE_MIX_INSERT_SEND
           || (type >= SOURCE_MONO_GROUP_INSERT_SEND && type <= SOURCE_STEREO_MATRIX_INSERT_SEND);
}
} // namespace

// ---- The point --------------------------------------------------------------------------------

void cSocket::ClaimAudioParentage()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    mAudioSendReceivePointManager = holder ? holder->GetAudioSendReceivePointManager() : nullptr;
    ReleaseAllReceivePoints();
    ReleaseAllSendPoints();
    // Sockets never validate: a patch change never waits on them.
    if (mIsInput)
        ClaimChildSource(mAudioSourceType, mNumber, mAudioSendReceivePointManager, false);
    else
        ClaimChildTarget(mAudioTargetType, mNumber, mAudioSendReceivePointManager, false);
}

cAudioSendPoint* cSocket::UnassignedSendPoint() const
{
    return mAudioSendReceivePointManager ? mAudioSendReceivePointManager->GetUnassignedSendPoint() : nullptr;
}

cAudioReceivePoint* cSocket::InvalidReceivePoint() const
{
    return mAudioSendReceivePointManager ? mAudioSendReceivePointManager->GetInvalidReceivePoint() : nullptr;
}

cAudioSendPoint* cSocket::GetSendPoint() const
{
    const QList<cAudioSendPoint*>& points = GetSendPoints();
    return mIsInput && !points.isEmpty() ? points.first() : UnassignedSendPoint();
}

cAudioReceivePoint* cSocket::GetReceivePoint() const
{
    const QList<cAudioReceivePoint*>& points = GetReceivePoints();
    return !mIsInput && !points.isEmpty() ? points.first() : InvalidReceivePoint();
}

// The send point's targets; never empty while a manager exists.
QList<cAudioReceivePoint*> cSocket::SendPointTargets() const
{
    cAudioSendPoint* point = GetSendPoint();
    return point ? point->GetReceivePoints() : QList<cAudioReceivePoint*>();
}

cAudioSendPoint* cSocket::FeedingSource() const
{
    cAudioReceivePoint* point = GetReceivePoint();
    return point ? point->GetSendPoint() : nullptr;
}

// ---- Queries ----------------------------------------------------------------------------------

bool cSocket::Assigned() const
{
    if (mIsInput)
    {
        cAudioSendPoint* point = GetSendPoint();
        cAudioReceivePoint* first = point ? point->GetFirstReceivePoint() : nullptr;
        return first && first != InvalidReceivePoint();
    }
    cAudioSendPoint* source = FeedingSource();
    return source && source != UnassignedSendPoint();
}

bool cSocket::TieLineAssigned() const
{
    if (mIsInput)
    {
        for (cAudioReceivePoint* target : SendPointTargets())
        {
            if (target->GetParentType() == PARENT_SOCKET)
                return true;
        }
        return false;
    }
    cAudioSendPoint* source = FeedingSource();
    return source && source->GetParentType() == PARENT_SOCKET;
}

bool cSocket::HasMultiple() const
{
    return mIsInput && SendPointTargets().size() != 1;
}

eAudioPointParent cSocket::GetAudioPointParentType() const
{
    if (mIsInput)
    {
        const QList<cAudioReceivePoint*> targets = SendPointTargets();
        return targets.isEmpty() ? PARENT_NONE : targets.first()->GetParentType();
    }
    cAudioSendPoint* source = FeedingSource();
    return source ? source->GetParentType() : PARENT_NONE;
}

cChannel* cSocket::GetChannel() const
{
    if (mIsInput)
    {
        const QList<cAudioReceivePoint*> targets = SendPointTargets();
        if (targets.isEmpty())
            return nullptr;
        cAudioReceivePoint* first = targets.first();
        if (first->GetParentType() != PARENT_CHANNEL || cFXUnit::IsInsertReturn(first->GetTarget().mTargetType))
            return nullptr;
        return static_cast<cChannel*>(first->GetParent());
    }
    cAudioSendPoint* source = FeedingSource();
    if (!source || source->GetParentType() != PARENT_CHANNEL || IsInsertSend(source->GetSource().mSourceType))
        return nullptr;
    return static_cast<cChannel*>(source->GetParent());
}

// The object at the other end when it is of the given kind: the first target of an input's
// send point, the source feeding an output.
template <typename T>
T* cSocket::OtherEndOfKind(eAudioPointParent kind) const
{
    if (mIsInput)
    {
        const QList<cAudioReceivePoint*> targets = SendPointTargets();
        if (targets.isEmpty() || targets.first()->GetParentType() != kind)
            return nullptr;
        return static_cast<T*>(targets.first()->GetParent());
    }
    cAudioSendPoint* source = FeedingSource();
    if (!source || source->GetParentType() != kind)
        return nullptr;
    return static_cast<T*>(source->GetParent());
}

cSocket* cSocket::GetTieLineSocket() const
{
    return OtherEndOfKind<cSocket>(PARENT_SOCKET);
}

cFXUnit* cSocket::GetFXUnit() const
{
    return OtherEndOfKind<cFXUnit>(PARENT_FX_UNIT);
}

QString cSocket::ShortDescription() const
{
    if (mIsInput)
    {
        cAudioSendPoint* point = GetSendPoint();
        return point ? point->GetShortDescription() : QString();
    }
    cAudioReceivePoint* point = GetReceivePoint();
    return point ? point->GetShortDescription() : QString();
}

// ---- Assignment texts -------------------------------------------------------------------------

void cSocket::UpdateAssignmentsDescription()
{
    mAssignmentsDescription.clear();
    if (mIsInput)
    {
        cAudioReceivePoint* invalid = InvalidReceivePoint();
        for (cAudioReceivePoint* target : SendPointTargets())
        {
            const eAudioTargetType type = target->GetTarget().mTargetType;
            if (type == INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET)
                continue;
            if (target->GetParent() || type == TALKBACK_TARGET || target == invalid)
                mAssignmentsDescription += target->GetDescription() + QLatin1Char('\n');
        }
    }
    else if (cAudioSendPoint* source = FeedingSource())
    {
        mAssignmentsDescription = source->GetDescription();
        if (!source->GetParent() && source != UnassignedSendPoint())
            mAssignmentsDescription += QStringLiteral(" (Unavailable)");
    }
    UpdateAssignedInvalid();
    emit AssignmentsDescriptionChanged(mAssignmentsDescription);
}

void cSocket::UpdateAssignedInvalid()
{
    bool invalid = false;
    if (mIsInput)
    {
        const QList<cAudioReceivePoint*> targets = SendPointTargets();
        cAudioReceivePoint* placeholder = InvalidReceivePoint();
        invalid = !targets.isEmpty();
        for (cAudioReceivePoint* target : targets)
        {
            if (target->GetParent() || target == placeholder)
                invalid = false;
        }
    }
    else
    {
        cAudioSendPoint* source = FeedingSource();
        invalid = Assigned() && source && !source->GetParent();
    }
    setAssignedInvalid(invalid);
}

void cSocket::setAssignedInvalid(bool AssignedInvalid)
{
    if (AssignedInvalid == mAssignedInvalid)
        return;
    mAssignedInvalid = AssignedInvalid;
    emit AssignedInvalidChanged(AssignedInvalid);
}

void cSocket::UpdateSendPoint()
{
    emit SocketAudioChanged();
    emit AssignedChanged(Assigned());
    emit AssignedInvalidChanged(mAssignedInvalid);
    emit ShortDescriptionChanged();
}

void cSocket::UpdateReceivePoint()
{
    UpdateSendPoint();
}

// ---- Patch tasks ------------------------------------------------------------------------------

sASRPMTask cSocket::CreateSetOutputSourceTask(cAudioSendPoint* source) const
{
    return sASRPMTask{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, GetReceivePoint(), source};
}

void cSocket::AddSetOutputSourceTask(cAudioSendPoint* source, QList<sASRPMTask>& tasks) const
{
    tasks << CreateSetOutputSourceTask(source);
}

QList<sASRPMTask> cSocket::CreateSetInputTargetTask(cAudioReceivePoint* target) const
{
    cAudioSendPoint* point = GetSendPoint();
    QList<sASRPMTask> tasks;
    if (target != InvalidReceivePoint())
    {
        tasks << sASRPMTask{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, target, point};
        return tasks;
    }
    if (cUserInterfaceDialog::CurrentUserPermission(nPermissions::OUTPUT_INSERT_FX_ROUTING))
    {
        tasks << sASRPMTask{sASRPMTask::TASK_UNASSIGN_SEND_POINT, nullptr, point};
        return tasks;
    }
    // Without the routing permission the insert returns stay patched.
    for (cAudioReceivePoint* patched : SendPointTargets())
    {
        if (!cFXUnit::IsInsertReturn(patched->GetTarget().mTargetType))
            tasks << sASRPMTask{sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT, patched, nullptr};
    }
    return tasks;
}

// ---- Virtual sound check ----------------------------------------------------------------------

bool cSocket::virtualInputActive() const
{
    if (mLocation != LOC_VIRTUAL_SOUND_CHECK)
        return false;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cVirtualSoundCheckRangeNetObject* range = holder ? holder->GetVirtualSoundCheckManager() : nullptr;
    return range && range->inRange(mSocketIndex);
}

cChannel* cSocket::VirtualSourceChannel() const
{
    cAudioSendPoint* point = mIsInput ? GetSendPoint() : UnassignedSendPoint();
    if (!point)
        return nullptr;
    for (cAudioReceivePoint* target : point->GetReceivePoints())
    {
        if (target->GetTarget().mTargetType != INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET)
            continue;
        return target->GetParentType() == PARENT_CHANNEL ? static_cast<cChannel*>(target->GetParent()) : nullptr;
    }
    return nullptr;
}

QString cSocket::VirtualAssignmentDescription() const
{
    cChannel* channel = VirtualSourceChannel();
    if (!channel)
        return QString();
    QString text = QStringLiteral("%1 %2")
                       .arg(QString::fromUtf8(channel->GetChannelTypeName()))
                       .arg(channel->GetChannelNumberString());
    if (channel->IsStereo())
        text += mNumber % 2 == 0 ? QStringLiteral(" L") : QStringLiteral(" R");
    return text;
}

QString cSocket::VirtualOutputSource() const
{
    cChannel* channel = VirtualSourceChannel();
    cAudioSendPoint* source = channel ? channel->GetInputSource() : nullptr;
    return source ? source->GetDescription() : QString();
}

QList<sASRPMTask> cSocket::VirtualSoundCheckValidation() const
{
    if (!mPairedSocket)
        return {};
    // Two outputs paired with each other would ask each other for ever.
    if (!mIsInput)
        return mPairedSocket->IsInput() ? mPairedSocket->VirtualSoundCheckValidation() : QList<sASRPMTask>();
    cChannel* channel = GetChannel();
    cAudioSendPoint* source = channel ? channel->GetInputSource() : UnassignedSendPoint();
    cAudioReceivePoint* paired = mPairedSocket->GetReceivePoint();
    if (!source || !paired || paired->GetSendPoint() == source)
        return {};
    return {sASRPMTask{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, paired, source}};
}
