// cFXUnit: the unit's two inputs (receive points (30, 2n) and (30, 2n + 1)) and two outputs
// (send points (25, 2n) and (25, 2n + 1)): the primary place output 1 feeds, the names the
// forms show, the stereo and insert predicates, the patch task lists of the back panel and
// the validation that completes half-made inserts and keeps the FX return fed.
#include "cFXUnit.h"

#include "DebugTrace.h"
#include "cAudioReceivePoint.h"
#include "cAudioSendPoint.h"
#include "cProjectConfigurationSource.h"
#include "cProjectUIUtility.h"
#include "cUIAudioPointNames.h"

namespace
{
const UBYTE NUMBER_OF_POINTS = 2;

sASRPMTask SetTask(cAudioReceivePoint* target, cAudioSendPoint* source)
{
    return sASRPMTask{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, target, source};
}

sASRPMTask UnassignReceiveTask(cAudioReceivePoint* target)
{
    return sASRPMTask{sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT, target, nullptr};
}

sASRPMTask UnassignSendTask(cAudioSendPoint* source)
{
    return sASRPMTask{sASRPMTask::TASK_UNASSIGN_SEND_POINT, nullptr, source};
}

bool IsInputPairStereo(UWORD inputNumber)
{
    return cUIAudioPointNames::Instance().IsInputPairStereo(static_cast<UBYTE>(inputNumber / 2));
}

bool IsMainMixStereo(UWORD mainNumber)
{
    return cUIAudioPointNames::Instance().IsMainStripStereo(static_cast<UBYTE>(mainNumber));
}

sMixerConfigurationSettings CurrentMixerConfiguration()
{
    const cProjectConfigurationSource* source = cProjectUIUtility::GetConfigurationSource();
    return source ? source->GetMixerConfiguration() : DefaultMixerConfiguration();
}

bool IsCountedTarget(const cAudioReceivePoint* point)
{
    const eAudioTargetType type = point->GetTarget().mTargetType;
    return type != INVALID_TARGET && type != FX_RETURN_TARGET;
}
} // namespace

// ---- Claims and names ------------------------------------------------------------------------

void cFXUnit::ClaimParentage()
{
    cAudioSendReceivePointManager* manager = mSendReceivePointManager;
    if (!manager)
        return;
    // A repeated claim replaces the earlier one: each list holds exactly two points.
    ReleaseAllReceivePoints();
    ReleaseAllSendPoints();
    const UWORD first = static_cast<UWORD>(2 * mFXUnitNumber);
    ClaimChildTarget(FX_UNIT_INPUT_TARGET, first, manager, true);
    ClaimChildTarget(FX_UNIT_INPUT_TARGET, static_cast<UWORD>(first + 1), manager, true);
    ClaimChildSource(SOURCE_FX_UNIT_OUTPUT, first, manager, true);
    ClaimChildSource(SOURCE_FX_UNIT_OUTPUT, static_cast<UWORD>(first + 1), manager, true);
    manager->PerformInitialSendPointValidation(static_cast<cAudioSendPointParent*>(this));
}

void cFXUnit::ConnectReceivePointNames()
{
    if (cAudioReceivePoint* input = GetAudioReceivePoint(0))
    {
        connect(input, &cAudioReceivePoint::SendPointsParentBasedNameChanged, this,
                &cFXUnit::FirstReceivePointsSendPointsParentBasedNameChanged);
        mFirstReceivePointName = input->GetSendPointsParentBasedName();
    }
    if (cAudioReceivePoint* input = GetAudioReceivePoint(1))
    {
        connect(input, &cAudioReceivePoint::SendPointsParentBasedNameChanged, this,
                &cFXUnit::SecondReceivePointsSendPointsParentBasedNameChanged);
        mSecondReceivePointName = input->GetSendPointsParentBasedName();
    }
}

void cFXUnit::RefreshReceivePointName(UBYTE input, QString& stored, void (cFXUnit::*changed)(QString))
{
    cAudioReceivePoint* point = GetAudioReceivePoint(input);
    const QString name = point ? point->GetSendPointsParentBasedName() : QString();
    if (name == stored)
        return;
    stored = name;
    emit(this->*changed)(name);
}

void cFXUnit::FirstReceivePointsSendPointsParentBasedNameChanged()
{
    RefreshReceivePointName(0, mFirstReceivePointName, &cFXUnit::FirstReceivePointNameChanged);
}

void cFXUnit::SecondReceivePointsSendPointsParentBasedNameChanged()
{
    RefreshReceivePointName(1, mSecondReceivePointName, &cFXUnit::SecondReceivePointNameChanged);
}

void cFXUnit::CalculatePrimaryReceivePoint()
{
    cAudioReceivePoint* candidate = mDefaultReturnPoints[0];
    cAudioSendPoint* output = GetAudioSendPoint(0);
    if (!mFXReturnIsShort.load() && output)
    {
        for (cAudioReceivePoint* point : output->GetReceivePoints())
        {
            if (IsCountedTarget(point))
            {
                candidate = point;
                break;
            }
        }
    }
    if (candidate == mPrimaryReceivePoint)
        return;
    if (mPrimaryReceivePoint)
        disconnect(mPrimaryReceivePoint, &cAudioReceivePoint::ParentBasedNameChanged, this,
                   &cFXUnit::PrimaryReceivePointsParentBasedNameChanged);
    mPrimaryReceivePoint = candidate;
    if (mPrimaryReceivePoint)
        connect(mPrimaryReceivePoint, &cAudioReceivePoint::ParentBasedNameChanged, this,
                &cFXUnit::PrimaryReceivePointsParentBasedNameChanged);
    PrimaryReceivePointsParentBasedNameChanged();
    emit PrimaryReceivePointForFirstAudioSendPointUpdated(this);
}

void cFXUnit::PrimaryReceivePointsParentBasedNameChanged()
{
    const QString name = mPrimaryReceivePoint ? mPrimaryReceivePoint->GetParentBasedName() : QString();
    if (name == mPrimaryReceivePointName)
        return;
    mPrimaryReceivePointName = name;
    emit FirstSendPointsPrimaryRecievePointsParentBasedNameChanged(name);
}

// ---- Points ----------------------------------------------------------------------------------

cAudioReceivePoint* cFXUnit::GetAudioReceivePoint(UBYTE input) const
{
    if (input >= NUMBER_OF_POINTS)
    {
        DEBUG_ERR("GetAudioReceivePoint(FXInputNumber:%d) out of range", input);
        return nullptr;
    }
    const QList<cAudioReceivePoint*>& points = GetReceivePoints();
    return input < points.size() ? points.at(input) : nullptr;
}

cAudioSendPoint* cFXUnit::GetAudioSendPoint(UBYTE output) const
{
    if (output >= NUMBER_OF_POINTS)
    {
        DEBUG_ERR("GecAudioSendPoint(FXOutputNumber:%d) out of range", output);
        return nullptr;
    }
    const QList<cAudioSendPoint*>& points = GetSendPoints();
    return output < points.size() ? points.at(output) : nullptr;
}

cAudioReceivePoint* cFXUnit::GetFirstAudioReceivePoint() const
{
    return GetAudioReceivePoint(0);
}

cAudioSendPoint* cFXUnit::GetSendPointForFirstAudioReceivePoint() const
{
    cAudioReceivePoint* input = GetAudioReceivePoint(0);
    return input ? input->GetSendPoint() : nullptr;
}

sAudioSource cFXUnit::GetAudioSourceForFirstAudioReceivePoint() const
{
    cAudioSendPoint* source = GetSendPointForFirstAudioReceivePoint();
    return source ? source->GetSource() : sAudioSource();
}

sAudioTarget cFXUnit::GetAudioTargetForPrimaryReceivePointForFirstAudioSendPoint() const
{
    return mPrimaryReceivePoint ? mPrimaryReceivePoint->GetTarget() : sAudioTarget();
}

void cFXUnit::PrintSendReceivePoints() const
{
    DEBUG_ERR("FXUnit: %d,   VQFXDSPProgType: %d,   \"%s\"", mFXUnitNumber, static_cast<int>(mProgramType.load()),
              GetProgramName().toUtf8().constData());
    PrintReceivePoints();
    PrintSendPoints();
}

// ---- Updates from the point manager -----------------------------------------------------------

void cFXUnit::UpdateReceivePoint()
{
    const bool inserted = CheckIfFXIsInserted();
    if (inserted != mIsInserted.load())
    {
        mIsInserted = inserted;
        PostMessage(P_INSERTED, inserted);
    }
    ReCheckIfDualMonoInsert();
    CalculatePrimaryReceivePoint();
    emit ReceivePointUpdated(this);
}

void cFXUnit::UpdateSendPoint()
{
    CalculatePrimaryReceivePoint();
    emit SendPointUpdated();
}

void cFXUnit::ReCheckIfDualMonoInsert()
{
    const bool dualMono = CheckIfFXIsDualMonoInsert();
    if (dualMono == mIsDualMonoInsert)
        return;
    mIsDualMonoInsert = dualMono;
    emit FXIsDualMonoInsert(dualMono);
}

// ---- Predicates ------------------------------------------------------------------------------

bool cFXUnit::IsInsertSend(eAudioSourceType type)
{
    return type == SOURCE_INPUT_INSERT_A_SEND || type == SOURCE_INPUT_INSERT_B_SEND ||
           (type >= SOURCE_MONO_GROUP_INSERT_SEND && type <= SOURCE_STEREO_MATRIX_INSERT_SEND);
}

bool cFXUnit::IsInsertReturn(eAudioTargetType type)
{
    return type == INPUT_INSERT_RETURN_A_TARGET || type == INPUT_INSERT_RETURN_B_TARGET ||
           (type >= MONO_GROUP_INSERT_RETURN_TARGET && type <= STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET);
}

cChannel::eInsertPoint cFXUnit::GetInsertPointForAudioSourceType(eAudioSourceType type)
{
    return type == SOURCE_INPUT_INSERT_B_SEND ? cChannel::INSERT_B : cChannel::INSERT_A;
}

cChannel::eInsertPoint cFXUnit::GetInsertPointForAudioTargetType(eAudioTargetType type)
{
    return type == INPUT_INSERT_RETURN_B_TARGET ? cChannel::INSERT_B : cChannel::INSERT_A;
}

bool cFXUnit::CheckIfFXIsInserted() const
{
    cAudioSendPoint* source = GetSendPointForFirstAudioReceivePoint();
    return source && IsInsertSend(source->GetSource().mSourceType);
}

bool cFXUnit::CheckIfFXIsDualMonoInsert() const
{
    cAudioReceivePoint* first = GetAudioReceivePoint(0);
    cAudioReceivePoint* second = GetAudioReceivePoint(1);
    if (!first || !second || !first->GetSendPoint() || !second->GetSendPoint())
        return false;
    const sAudioSource s1 = first->GetSendPoint()->GetSource();
    const sAudioSource s2 = second->GetSendPoint()->GetSource();
    if (s1.mSourceType != s2.mSourceType || !IsInsertSend(s1.mSourceType))
        return false;
    switch (s1.mSourceType)
    {
    case SOURCE_INPUT_INSERT_A_SEND:
    case SOURCE_INPUT_INSERT_B_SEND:
        if (IsInputPairStereo(s1.mSourceNumber) || IsInputPairStereo(s2.mSourceNumber))
            return false;
        break;
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return false;
    case SOURCE_MAIN_INSERT_SEND:
        if (IsMainMixStereo(s1.mSourceNumber))
            return false;
        break;
    default:
        break;
    }
    return s1.mSourceNumber != s2.mSourceNumber;
}

bool cFXUnit::CheckIfMultipleTargets() const
{
    for (UBYTE output = 0; output < NUMBER_OF_POINTS; ++output)
    {
        cAudioSendPoint* point = GetAudioSendPoint(output);
        if (!point)
            continue;
        int count = 0;
        for (cAudioReceivePoint* target : point->GetReceivePoints())
            if (IsCountedTarget(target))
                ++count;
        if (count > 1)
            return true;
    }
    return false;
}

bool cFXUnit::IsSourceAvailable(cAudioSendPoint* sendPoint)
{
    if (!sendPoint)
        return false;
    const eAudioPointParent kind = sendPoint->GetParentType();
    return kind == PARENT_CHANNEL || kind == PARENT_FX_UNIT || kind == PARENT_SOCKET;
}

bool cFXUnit::TreatSourceAsStereo(sAudioSource source)
{
    switch (source.mSourceType)
    {
    case SOURCE_INPUT_DIRECT_OUTPUT:
    case SOURCE_INPUT_INSERT_A_SEND:
    case SOURCE_INPUT_INSERT_B_SEND:
        return IsInputPairStereo(source.mSourceNumber);
    case SOURCE_FX_UNIT_OUTPUT:
        return true;
    case SOURCE_FX_SEND:
    {
        const sMixerConfigurationSettings mixer = CurrentMixerConfiguration();
        const int mono = mixer.mMonoFXSends;
        const int stereo = mixer.mStereoFXSends;
        return source.mSourceNumber >= mono && source.mSourceNumber < mono + stereo;
    }
    default:
        // The stereo mixes' outputs and insert sends, and a stereo main's.
        return IsAudioSourceStereoMixSend(source);
    }
}

bool cFXUnit::TreatTargetAsStereo(sAudioTarget target)
{
    switch (target.mTargetType)
    {
    case INPUT_CHANNEL_SOURCE_TARGET:
    case INPUT_INSERT_RETURN_A_TARGET:
    case INPUT_INSERT_RETURN_B_TARGET:
        return IsInputPairStereo(target.mTargetNumber);
    case MAIN_INSERT_RETURN_TARGET:
    case MAIN_EXTERNAL_INPUT_TARGET:
        return IsMainMixStereo(target.mTargetNumber);
    case FX_RETURN_TARGET:
    case STEREO_GROUP_INSERT_RETURN_LEFT_TARGET:
    case STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET:
    case STEREO_AUX_INSERT_RETURN_LEFT_TARGET:
    case STEREO_AUX_INSERT_RETURN_RIGHT_TARGET:
    case STEREO_MATRIX_INSERT_RETURN_LEFT_TARGET:
    case STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET:
    case STEREO_GROUP_EXTERNAL_INPUT_LEFT_TARGET:
    case STEREO_GROUP_EXTERNAL_INPUT_RIGHT_TARGET:
    case STEREO_AUX_EXTERNAL_INPUT_LEFT_TARGET:
    case STEREO_AUX_EXTERNAL_INPUT_RIGHT_TARGET:
    case STEREO_MATRIX_EXTERNAL_INPUT_LEFT_TARGET:
    case STEREO_MATRIX_EXTERNAL_INPUT_RIGHT_TARGET:
    case FX_UNIT_INPUT_TARGET:
        return true;
    default:
        return false;
    }
}

bool cFXUnit::IsAudioSourceStereoMixSend(sAudioSource source)
{
    switch (source.mSourceType)
    {
    case SOURCE_STEREO_GROUP_OUTPUT:
    case SOURCE_STEREO_AUX_OUTPUT:
    case SOURCE_STEREO_MATRIX_OUTPUT:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return true;
    case SOURCE_MAIN_OUTPUT:
    case SOURCE_MAIN_INSERT_SEND:
        return IsMainMixStereo(source.mSourceNumber);
    default:
        return false;
    }
}

// ---- Task lists ------------------------------------------------------------------------------

cChannel* cFXUnit::ChannelOf(cAudioSendPoint* point) const
{
    if (!point || point->GetParentType() != PARENT_CHANNEL)
        return nullptr;
    return dynamic_cast<cChannel*>(point->GetParent());
}

cChannel* cFXUnit::ChannelOf(cAudioReceivePoint* point) const
{
    if (!point || point->GetParentType() != PARENT_CHANNEL)
        return nullptr;
    return dynamic_cast<cChannel*>(point->GetParent());
}

QList<sASRPMTask> cFXUnit::CreateUnassignInsertReturnTasks() const
{
    QList<sASRPMTask> tasks;
    for (UBYTE output = 0; output < NUMBER_OF_POINTS; ++output)
    {
        cAudioSendPoint* point = GetAudioSendPoint(output);
        if (!point)
            continue;
        for (cAudioReceivePoint* target : point->GetReceivePoints())
            if (IsInsertReturn(target->GetTarget().mTargetType))
                tasks << UnassignReceiveTask(target);
    }
    return tasks;
}

QList<sASRPMTask> cFXUnit::CreateFullyUnassignTasks() const
{
    return CreateUnassignReceivePointTasks() + CreateUnassignSendPointTasks();
}

QList<sASRPMTask> cFXUnit::CreateStandardChannelInsertTasks(cChannel* channel, cChannel::eInsertPoint insert) const
{
    if (!channel)
        return {};
    if (channel->IsStereo() && !channel->IsLeftHandSide() && channel->GetPairedChannel())
        channel = channel->GetPairedChannel();
    cAudioSendPoint* sendLeft = channel->GetInsertSendPoint(insert);
    cAudioReceivePoint* returnLeft = channel->GetInsertReturnPoint(insert);
    // A channel without this insert has only the placeholder points: nothing to patch.
    if (!sendLeft || sendLeft->IsMutedSendPoint() || !returnLeft ||
        returnLeft->GetTarget().mTargetType == INVALID_TARGET)
        return {};
    cAudioSendPoint* sendRight = sendLeft;
    cAudioReceivePoint* returnRight = nullptr;
    cChannel* paired = channel->IsStereo() ? channel->GetPairedChannel() : nullptr;
    if (paired)
    {
        cAudioSendPoint* send = paired->GetInsertSendPoint(insert);
        cAudioReceivePoint* ret = paired->GetInsertReturnPoint(insert);
        if (send && !send->IsMutedSendPoint())
            sendRight = send;
        if (ret && ret->GetTarget().mTargetType != INVALID_TARGET)
            returnRight = ret;
    }
    QList<sASRPMTask> tasks;
    tasks << UnassignSendTask(sendLeft);
    if (sendRight != sendLeft)
        tasks << UnassignSendTask(sendRight);
    tasks << CreateUnassignReceivePointTasks();
    tasks << CreateUnassignInsertReturnTasks();
    tasks << SetTask(GetAudioReceivePoint(0), sendLeft);
    tasks << SetTask(GetAudioReceivePoint(1), sendRight);
    tasks << SetTask(returnLeft, GetAudioSendPoint(0));
    if (returnRight)
        tasks << SetTask(returnRight, GetAudioSendPoint(1));
    return tasks;
}

QList<sASRPMTask> cFXUnit::CreateDualMonoChannelInsertTasks(cChannel* first, cChannel* second,
                                                             cChannel::eInsertPoint insert) const
{
    if (!first || !second || first->IsStereo() || first == second || second->IsStereo())
        return CreateStandardChannelInsertTasks(first, insert);
    cAudioSendPoint* firstSend = first->GetInsertSendPoint(insert);
    cAudioSendPoint* secondSend = second->GetInsertSendPoint(insert);
    QList<sASRPMTask> tasks;
    tasks << UnassignSendTask(firstSend);
    tasks << UnassignSendTask(secondSend);
    tasks << CreateUnassignReceivePointTasks();
    tasks << CreateUnassignInsertReturnTasks();
    tasks << SetTask(GetAudioReceivePoint(0), firstSend);
    tasks << SetTask(GetAudioReceivePoint(1), secondSend);
    tasks << SetTask(first->GetInsertReturnPoint(insert), GetAudioSendPoint(0));
    tasks << SetTask(second->GetInsertReturnPoint(insert), GetAudioSendPoint(1));
    return tasks;
}

// ---- Validation ------------------------------------------------------------------------------

bool cFXUnit::InputMatches(UBYTE input, cChannel::eInsertPoint insert) const
{
    cAudioReceivePoint* point = GetAudioReceivePoint(input);
    if (!point || !point->GetSendPoint())
        return false;
    const eAudioSourceType type = point->GetSendPoint()->GetSource().mSourceType;
    return IsInsertSend(type) && GetInsertPointForAudioSourceType(type) == insert;
}

QList<cAudioReceivePoint*> cFXUnit::InsertReturnsFedBy(UBYTE output, cChannel::eInsertPoint insert) const
{
    QList<cAudioReceivePoint*> returns;
    cAudioSendPoint* point = GetAudioSendPoint(output);
    if (!point)
        return returns;
    for (cAudioReceivePoint* target : point->GetReceivePoints())
    {
        const eAudioTargetType type = target->GetTarget().mTargetType;
        if (IsInsertReturn(type) && GetInsertPointForAudioTargetType(type) == insert)
            returns << target;
    }
    return returns;
}

QList<sASRPMTask> cFXUnit::DualMonoInsertSendValidation(cChannel::eInsertPoint insert) const
{
    auto unassigned = [this](UBYTE input) {
        cAudioReceivePoint* point = GetAudioReceivePoint(input);
        return point && point->GetSendPoint() && point->GetSendPoint()->GetSource().mSourceType == SOURCE_MUTED_CHANNEL;
    };
    auto channelFeeding = [this](UBYTE input) {
        cAudioReceivePoint* point = GetAudioReceivePoint(input);
        return point ? ChannelOf(point->GetSendPoint()) : nullptr;
    };
    if (InputMatches(0, insert) && unassigned(1))
        if (cChannel* channel = channelFeeding(0))
            return CreateStandardChannelInsertTasks(channel, insert);
    if (InputMatches(1, insert) && unassigned(0))
        if (cChannel* channel = channelFeeding(1))
            return CreateStandardChannelInsertTasks(channel, insert);
    return {};
}

QList<sASRPMTask> cFXUnit::DualMonoInsertReturnValidation(cChannel::eInsertPoint insert) const
{
    if (!InsertReturnsFedBy(0, insert).isEmpty())
        return {};
    for (cAudioReceivePoint* target : InsertReturnsFedBy(1, insert))
        if (cChannel* channel = ChannelOf(target))
            return CreateStandardChannelInsertTasks(channel, insert);
    return {};
}

QList<sASRPMTask> cFXUnit::FXShortReturnValidation() const
{
    QList<sASRPMTask> tasks;
    for (UBYTE output = 0; output < NUMBER_OF_POINTS; ++output)
    {
        cAudioReceivePoint* target = mDefaultReturnPoints[output];
        cAudioSendPoint* source = GetAudioSendPoint(output);
        if (target && source && target->GetSendPoint() != source)
            tasks << SetTask(target, source);
    }
    return tasks;
}

void cFXUnit::ValidateAllChanges()
{
    if (!mSendReceivePointManager)
        return;
    // One repair per pass: the manager validates the unit again after the change it caused.
    QList<sASRPMTask> tasks = DualMonoInsertSendValidation(cChannel::INSERT_A);
    if (tasks.isEmpty())
        tasks = DualMonoInsertReturnValidation(cChannel::INSERT_A);
    if (tasks.isEmpty())
        tasks = DualMonoInsertSendValidation(cChannel::INSERT_B);
    if (tasks.isEmpty())
        tasks = DualMonoInsertReturnValidation(cChannel::INSERT_B);
    if (tasks.isEmpty())
        tasks = FXShortReturnValidation();
    if (!tasks.isEmpty())
        mSendReceivePointManager->PerformTasks(tasks);
}

void cFXUnit::ValidateReceivePointChanges()
{
    ValidateAllChanges();
}

void cFXUnit::ValidateSendPointChanges()
{
    ValidateAllChanges();
}
