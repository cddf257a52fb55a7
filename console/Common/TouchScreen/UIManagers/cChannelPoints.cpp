// cChannel: the audio points of the strip, the queries and patch operations built on them,
// and the rules that keep the two halves of a stereo pair patched alike.
#include "cChannel.h"

#include "ChannelTypeTexts.h"
#include "DebugTrace.h"

#include <cstdio>

namespace
{
const std::initializer_list<int> START_TARGETS = {INPUT_CHANNEL_SOURCE_TARGET,
                                                  FX_RETURN_TARGET,
                                                  MONO_GROUP_EXTERNAL_INPUT_TARGET,
                                                  STEREO_GROUP_EXTERNAL_INPUT_LEFT_TARGET,
                                                  STEREO_GROUP_EXTERNAL_INPUT_RIGHT_TARGET,
                                                  MONO_AUX_EXTERNAL_INPUT_TARGET,
                                                  STEREO_AUX_EXTERNAL_INPUT_LEFT_TARGET,
                                                  STEREO_AUX_EXTERNAL_INPUT_RIGHT_TARGET,
                                                  MAIN_EXTERNAL_INPUT_TARGET,
                                                  MONO_MATRIX_EXTERNAL_INPUT_TARGET,
                                                  STEREO_MATRIX_EXTERNAL_INPUT_LEFT_TARGET,
                                                  STEREO_MATRIX_EXTERNAL_INPUT_RIGHT_TARGET};
const std::initializer_list<int> INSERT_RETURN_A_TARGETS = {INPUT_INSERT_RETURN_A_TARGET,
                                                            MONO_GROUP_INSERT_RETURN_TARGET,
                                                            STEREO_GROUP_INSERT_RETURN_LEFT_TARGET,
                                                            STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET,
                                                            MONO_AUX_INSERT_RETURN_TARGET,
                                                            STEREO_AUX_INSERT_RETURN_LEFT_TARGET,
                                                            STEREO_AUX_INSERT_RETURN_RIGHT_TARGET,
                                                            MAIN_INSERT_RETURN_TARGET,
                                                            MONO_MATRIX_INSERT_RETURN_TARGET,
                                                            STEREO_MATRIX_INSERT_RETURN_LEFT_TARGET,
                                                            STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET};
const std::initializer_list<int> INSERT_RETURN_B_TARGETS = {INPUT_INSERT_RETURN_B_TARGET};
const std::initializer_list<int> INSERT_SEND_A_SOURCES = {SOURCE_INPUT_INSERT_A_SEND,
                                                          SOURCE_MONO_GROUP_INSERT_SEND,
                                                          SOURCE_STEREO_GROUP_INSERT_SEND,
                                                          SOURCE_MONO_AUX_INSERT_SEND,
                                                          SOURCE_STEREO_AUX_INSERT_SEND,
                                                          SOURCE_MAIN_INSERT_SEND,
                                                          SOURCE_MONO_MATRIX_INSERT_SEND,
                                                          SOURCE_STEREO_MATRIX_INSERT_SEND};
const std::initializer_list<int> INSERT_SEND_B_SOURCES = {SOURCE_INPUT_INSERT_B_SEND};
const std::initializer_list<int> MIX_OUTPUT_SOURCES = {SOURCE_MONO_GROUP_OUTPUT,  SOURCE_STEREO_GROUP_OUTPUT,
                                                       SOURCE_MONO_AUX_OUTPUT,    SOURCE_STEREO_AUX_OUTPUT,
                                                       SOURCE_MAIN_OUTPUT,        SOURCE_MONO_MATRIX_OUTPUT,
                                                       SOURCE_STEREO_MATRIX_OUTPUT, SOURCE_PAFL_MIX};

bool Contains(std::initializer_list<int> types, int type)
{
    for (int candidate : types)
        if (candidate == type)
            return true;
    return false;
}

// A mono source feeds both halves of a pair.
bool FeedsBothHalves(const sAudioSource& source)
{
    switch (source.mSourceType)
    {
    case SOURCE_MONO_GROUP_OUTPUT:
    case SOURCE_MONO_AUX_OUTPUT:
    case SOURCE_MONO_MATRIX_OUTPUT:
    case SOURCE_MUTED_CHANNEL:
        return true;
    case SOURCE_SIG_GEN:
        return source.mSourceNumber == 0;
    default:
        return false;
    }
}

sASRPMTask SetTask(cAudioReceivePoint* target, cAudioSendPoint* source)
{
    return sASRPMTask{sASRPMTask::TASK_SET_TARGET_TO_HAVE_SOURCE, target, source};
}

void Describe(char* text, size_t size, const cAudioSendPoint* point)
{
    std::snprintf(text, size, "Type %d, Num %d", point ? static_cast<int>(point->GetSource().mSourceType) : -1,
                  point ? point->GetSource().mSourceNumber : 0);
}

void Describe(char* text, size_t size, const cAudioReceivePoint* point)
{
    std::snprintf(text, size, "Type %d, Num %d", point ? static_cast<int>(point->GetTarget().mTargetType) : -1,
                  point ? point->GetTarget().mTargetNumber : 0);
}
} // namespace

// ---- Claiming ------------------------------------------------------------------------------

void cChannel::ClaimAudioParentage()
{
    cAudioSendReceivePointManager* m = mPoints;
    if (!m)
        return;
    const UWORD n = mCSTN;
    const bool left = mLeftHandSide;
    auto sources = [&](std::initializer_list<int> types, UWORD number) {
        for (int type : types)
            ClaimChildSource(static_cast<eAudioSourceType>(type), number, m, false);
    };
    auto targets = [&](std::initializer_list<int> types, UWORD number, bool validate) {
        for (int type : types)
            ClaimChildTarget(static_cast<eAudioTargetType>(type), number, m, validate);
    };
    const UWORD pairSide = static_cast<UWORD>(2 * n + (left ? 0 : 1));
    switch (mCST)
    {
    case INPUT_CHANNEL:
        sources({SOURCE_INPUT_DIRECT_OUTPUT, SOURCE_INPUT_INSERT_A_SEND, SOURCE_INPUT_INSERT_B_SEND}, n);
        targets({INPUT_CHANNEL_SOURCE_TARGET, INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET, INPUT_INSERT_RETURN_A_TARGET,
                 INPUT_INSERT_RETURN_B_TARGET},
                n, true);
        break;
    case MONO_GROUP_CHANNEL:
        sources({SOURCE_MONO_GROUP_OUTPUT, SOURCE_MONO_GROUP_INSERT_SEND}, n);
        targets({MONO_GROUP_EXTERNAL_INPUT_TARGET, MONO_GROUP_INSERT_RETURN_TARGET}, n, false);
        break;
    case STEREO_GROUP_CHANNEL:
        sources({SOURCE_STEREO_GROUP_OUTPUT, SOURCE_STEREO_GROUP_INSERT_SEND}, pairSide);
        if (left)
            targets({STEREO_GROUP_EXTERNAL_INPUT_LEFT_TARGET, STEREO_GROUP_INSERT_RETURN_LEFT_TARGET}, n, true);
        else
            targets({STEREO_GROUP_EXTERNAL_INPUT_RIGHT_TARGET, STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET}, n, true);
        break;
    case MONO_AUX_CHANNEL:
        sources({SOURCE_MONO_AUX_OUTPUT, SOURCE_MONO_AUX_INSERT_SEND}, n);
        targets({MONO_AUX_EXTERNAL_INPUT_TARGET, MONO_AUX_INSERT_RETURN_TARGET}, n, false);
        break;
    case STEREO_AUX_CHANNEL:
        sources({SOURCE_STEREO_AUX_OUTPUT, SOURCE_STEREO_AUX_INSERT_SEND}, pairSide);
        if (left)
            targets({STEREO_AUX_EXTERNAL_INPUT_LEFT_TARGET, STEREO_AUX_INSERT_RETURN_LEFT_TARGET}, n, true);
        else
            targets({STEREO_AUX_EXTERNAL_INPUT_RIGHT_TARGET, STEREO_AUX_INSERT_RETURN_RIGHT_TARGET}, n, true);
        break;
    case MONO_FX_SEND_CHANNEL:
    case STEREO_FX_SEND_CHANNEL:
        if (left)
            ClaimChildSource(SOURCE_FX_SEND, GetFXUnitNumber(), m, false);
        break;
    case MAIN_CHANNEL:
    {
        const UWORD number = static_cast<UWORD>(left ? n : n + 1);
        sources({SOURCE_MAIN_OUTPUT, SOURCE_MAIN_INSERT_SEND}, number);
        targets({MAIN_EXTERNAL_INPUT_TARGET, MAIN_INSERT_RETURN_TARGET}, number, left ? mStereo : true);
        break;
    }
    case MONO_MATRIX_CHANNEL:
        sources({SOURCE_MONO_MATRIX_OUTPUT, SOURCE_MONO_MATRIX_INSERT_SEND}, n);
        targets({MONO_MATRIX_EXTERNAL_INPUT_TARGET, MONO_MATRIX_INSERT_RETURN_TARGET}, n, false);
        break;
    case STEREO_MATRIX_CHANNEL:
        sources({SOURCE_STEREO_MATRIX_OUTPUT, SOURCE_STEREO_MATRIX_INSERT_SEND}, pairSide);
        if (left)
            targets({STEREO_MATRIX_EXTERNAL_INPUT_LEFT_TARGET, STEREO_MATRIX_INSERT_RETURN_LEFT_TARGET}, n, true);
        else
            targets({STEREO_MATRIX_EXTERNAL_INPUT_RIGHT_TARGET, STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET}, n, true);
        break;
    case FX_RETURN_CHANNEL:
        targets({FX_RETURN_TARGET}, pairSide, false);
        break;
    case MONO_WEDGE_CHANNEL:
        sources({SOURCE_MONO_WEDGE}, n);
        break;
    case STEREO_IEM_CHANNEL:
        sources({SOURCE_STEREO_IEM}, pairSide);
        break;
    case UNUSED_CHANNEL:
    case DCA_CHANNEL:
    case MIDI_STRIP:
        break;
    default:
        DEBUG_ERR("Unhandled Channel Type %d", static_cast<int>(mCST));
        break;
    }
    mParentageClaimed = true;
}

void cChannel::ReleaseAllParentage()
{
    mParentageClaimed = false;
    ReleaseAllReceivePoints();
    ReleaseAllSendPoints();
}

// ---- Queries ---------------------------------------------------------------------------------

cAudioSendPoint* cChannel::UnassignedSendPoint() const
{
    return mPoints ? mPoints->GetUnassignedSendPoint() : nullptr;
}

cAudioReceivePoint* cChannel::InvalidReceivePoint() const
{
    return mPoints ? mPoints->GetInvalidReceivePoint() : nullptr;
}

cAudioReceivePoint* cChannel::FirstTarget(std::initializer_list<int> types) const
{
    if (!mParentageClaimed)
        return nullptr;
    for (cAudioReceivePoint* point : GetReceivePoints())
        if (Contains(types, point->GetTarget().mTargetType))
            return point;
    return nullptr;
}

cAudioSendPoint* cChannel::FirstSource(std::initializer_list<int> types) const
{
    if (!mParentageClaimed)
        return nullptr;
    for (cAudioSendPoint* point : GetSendPoints())
        if (Contains(types, point->GetSource().mSourceType))
            return point;
    return nullptr;
}

cAudioReceivePoint* cChannel::GetChannelStart() const
{
    if (!mParentageClaimed)
        return InvalidReceivePoint();
    cAudioReceivePoint* start = FirstTarget(START_TARGETS);
    if (start)
        return start;
    DEBUG_ERR("no channel start found");
    return InvalidReceivePoint();
}

cAudioSendPoint* cChannel::GetInputSource() const
{
    cAudioReceivePoint* start = FirstTarget(START_TARGETS);
    return start ? start->GetSendPoint() : UnassignedSendPoint();
}

cAudioReceivePoint* cChannel::GetChannelVirtualStart() const
{
    cAudioReceivePoint* start = isInput() ? FirstTarget({INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET}) : nullptr;
    return start ? start : InvalidReceivePoint();
}

cAudioSendPoint* cChannel::GetVirtualInputSource() const
{
    cAudioReceivePoint* start = GetChannelVirtualStart();
    return start ? start->GetSendPoint() : nullptr;
}

cAudioSendPoint* cChannel::GetInsertSendPoint(eInsertPoint insert) const
{
    if (!mParentageClaimed)
        return UnassignedSendPoint();
    cAudioSendPoint* point = nullptr;
    if (insert == INSERT_A)
        point = FirstSource(INSERT_SEND_A_SOURCES);
    else if (insert == INSERT_B)
        point = FirstSource(INSERT_SEND_B_SOURCES);
    if (point)
        return point;
    DEBUG_ERR("no insert send point found, mChannelType: %d,  mChannelNumber: %d,  mCST: %d,  mCSTN: %d",
              static_cast<int>(mChannelType), mChannelNumber, static_cast<int>(mCST), mCSTN);
    return UnassignedSendPoint();
}

cAudioReceivePoint* cChannel::GetInsertReturnPoint(eInsertPoint insert) const
{
    if (!mParentageClaimed)
        return InvalidReceivePoint();
    cAudioReceivePoint* point = nullptr;
    if (insert == INSERT_A)
        point = FirstTarget(INSERT_RETURN_A_TARGETS);
    else if (insert == INSERT_B)
        point = FirstTarget(INSERT_RETURN_B_TARGETS);
    if (point)
        return point;
    DEBUG_ERR("no insert return point found, mChannelType: %d,  mChannelNumber: %d,  mCST: %d,  mCSTN: %d",
              static_cast<int>(mChannelType), mChannelNumber, static_cast<int>(mCST), mCSTN);
    return InvalidReceivePoint();
}

cAudioSendPoint* cChannel::GetMixOutputSendPoint(int) const
{
    cAudioSendPoint* point = FirstSource(MIX_OUTPUT_SOURCES);
    return point ? point : UnassignedSendPoint();
}

bool cChannel::HasInputAssigned() const
{
    cAudioSendPoint* source = GetInputSource();
    return source && source != UnassignedSendPoint();
}

bool cChannel::HasVirtualInputAssigned() const
{
    if (!isInput())
        return false;
    cAudioSendPoint* source = GetVirtualInputSource();
    return source && source != UnassignedSendPoint();
}

bool cChannel::virtualInputActive() const
{
    // Active only through a socket's virtual input, once sockets exist.
    return false;
}

bool cChannel::HasPreamp() const
{
    // The preamp is the preamp socket's, once sockets exist.
    return false;
}

bool cChannel::HasChannelTypeGotPreamp() const
{
    if (mCST == UNUSED_CHANNEL)
        return false;
    if (isInput())
        return true;
    return isMixOutput() && !nChannelTypeTexts::IsFXSend(mCST);
}

// ---- Patching ------------------------------------------------------------------------------

QList<sASRPMTask> cChannel::CreateSetInputTask(cAudioSendPoint* source) const
{
    cAudioReceivePoint* start = FirstTarget(START_TARGETS);
    if (!start || !source)
    {
        char text[OBJECT_NAME_LENGTH];
        Describe(text, sizeof(text), source);
        DEBUG_ERR("Input source not set. %s", text);
        return {};
    }
    return {SetTask(start, source)};
}

QList<sASRPMTask> cChannel::CreateSetVirtualInputTask(cAudioSendPoint* source) const
{
    cAudioReceivePoint* start = isInput() ? FirstTarget({INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET}) : nullptr;
    if (!start || !source)
    {
        char text[OBJECT_NAME_LENGTH];
        Describe(text, sizeof(text), source);
        DEBUG_ERR("Virtual input source not set. %s", text);
        return {};
    }
    return {SetTask(start, source)};
}

void cChannel::SetInputSource(cAudioSendPoint* left, cAudioSendPoint* right)
{
    if (!mPoints)
        return;
    QList<sASRPMTask> tasks = CreateSetInputTask(left);
    if (mStereo && mPairedChannel)
        tasks += mPairedChannel->CreateSetInputTask(right);
    mPoints->PerformTasks(tasks);
}

void cChannel::SetVirtualInputSource(cAudioSendPoint* left, cAudioSendPoint* right)
{
    if (!mPoints)
        return;
    QList<sASRPMTask> tasks = CreateSetVirtualInputTask(left);
    if (mStereo && mPairedChannel)
        tasks += mPairedChannel->CreateSetVirtualInputTask(right);
    mPoints->PerformTasks(tasks);
}

void cChannel::SetInserts(sChannelInsertTargetAndSourcePoints points, eInsertPoint insert)
{
    if (!mPoints)
        return;
    if (mStereo && points.mLeftTarget && points.mLeftTarget != InvalidReceivePoint() &&
        points.mLeftTarget == points.mRightTarget)
    {
        DEBUG_ERR("Attempt to setup insert for %s :  %d,  with LHS == RHS",
                  GetChannelTypeName() ? GetChannelTypeName() : "", mCSTN + 1);
    }
    // A dynamics unit or FX unit in the way first gives up its returns, once those units
    // exist on the screen.
    const bool toFXUnit = points.mLeftTarget && points.mLeftTarget->GetParentType() == PARENT_FX_UNIT;
    QList<sASRPMTask> tasks = CreateSetInsertSendTargetTask(points.mLeftTarget, insert, true);
    if (mStereo && mPairedChannel)
        tasks += mPairedChannel->CreateSetInsertSendTargetTask(points.mRightTarget, insert, true);
    else if (!mStereo && toFXUnit)
        tasks += CreateSetInsertSendTargetTask(points.mRightTarget, insert, false);
    tasks += CreateSetInsertReturnSourceTask(points.mLeftSource, insert);
    if (mStereo && mPairedChannel)
        tasks += mPairedChannel->CreateSetInsertReturnSourceTask(points.mRightSource, insert);
    mPoints->PerformTasks(tasks);
}

QList<sASRPMTask> cChannel::CreateSetInsertSendTargetTask(cAudioReceivePoint* target, eInsertPoint insert,
                                                          bool unassign) const
{
    cAudioSendPoint* send = nullptr;
    if (insert == INSERT_A)
        send = FirstSource(INSERT_SEND_A_SOURCES);
    else if (insert == INSERT_B)
        send = FirstSource(INSERT_SEND_B_SOURCES);
    if (!send || !target)
    {
        char text[OBJECT_NAME_LENGTH];
        Describe(text, sizeof(text), target);
        DEBUG_ERR("Insert Send target not set. %s", text);
        return {};
    }
    QList<sASRPMTask> tasks;
    if (unassign)
        tasks << sASRPMTask{sASRPMTask::TASK_UNASSIGN_SEND_POINT, nullptr, send};
    tasks << SetTask(target, send);
    return tasks;
}

QList<sASRPMTask> cChannel::CreateSetInsertReturnSourceTask(cAudioSendPoint* source, eInsertPoint insert) const
{
    cAudioReceivePoint* ret = nullptr;
    if (insert == INSERT_A)
        ret = FirstTarget(INSERT_RETURN_A_TARGETS);
    else if (insert == INSERT_B)
        ret = FirstTarget(INSERT_RETURN_B_TARGETS);
    if (!ret || !source)
    {
        char text[OBJECT_NAME_LENGTH];
        Describe(text, sizeof(text), source);
        DEBUG_ERR("Insert Return source not set. %s", text);
        return {};
    }
    return {SetTask(ret, source)};
}

// ---- Keeping stereo pairs consistent ---------------------------------------------------------

cAudioSendPoint* cChannel::Follower(cAudioSendPoint* source, bool insert) const
{
    if (!source || !mPoints)
        return UnassignedSendPoint();
    const sAudioSource& s = source->GetSource();
    if (insert ? s.mSourceType == SOURCE_MUTED_CHANNEL : FeedsBothHalves(s))
        return source;
    // The manager's lookup refuses (and reports) a follower beyond its type's points.
    return mPoints->GetSendPoint(s.mSourceType, static_cast<UWORD>(s.mSourceNumber + 1));
}

bool cChannel::IsStartTargetChannel() const
{
    return isInput() || (isMixOutput() && !nChannelTypeTexts::IsFXSend(mCST));
}

QList<sASRPMTask> cChannel::StereoInputAndMixValidation() const
{
    if (!IsStartTargetChannel() || !mStereo || !mPairedChannel)
        return {};
    if (!mLeftHandSide)
        return mPairedChannel->StereoInputAndMixValidation();
    QList<sASRPMTask> tasks;
    cAudioReceivePoint* left = GetChannelStart();
    cAudioReceivePoint* right = mPairedChannel->GetChannelStart();
    if (left && right && right != InvalidReceivePoint())
    {
        cAudioSendPoint* follower = Follower(left->GetSendPoint(), false);
        if (right->GetSendPoint() != follower)
            tasks << SetTask(right, follower);
    }
    tasks += InsertValidation(INSERT_A);
    if (isInput())
        tasks += InsertValidation(INSERT_B);
    return tasks;
}

QList<sASRPMTask> cChannel::InsertValidation(eInsertPoint insert) const
{
    if (!mPairedChannel)
        return {};
    cAudioReceivePoint* left = GetInsertReturnPoint(insert);
    cAudioReceivePoint* right = mPairedChannel->GetInsertReturnPoint(insert);
    if (!left || !right || right == InvalidReceivePoint())
        return {};
    cAudioSendPoint* follower = Follower(left->GetSendPoint(), true);
    if (right->GetSendPoint() == follower)
        return {};
    return {SetTask(right, follower)};
}

QList<sASRPMTask> cChannel::StereoVirtualInputValidation() const
{
    if (!isInput() || !mStereo || !mPairedChannel)
        return {};
    if (!mLeftHandSide)
        return mPairedChannel->StereoVirtualInputValidation();
    cAudioReceivePoint* left = GetChannelVirtualStart();
    cAudioReceivePoint* right = mPairedChannel->isInput() ? mPairedChannel->GetChannelVirtualStart() : InvalidReceivePoint();
    if (!left || !right || right == InvalidReceivePoint())
        return {};
    cAudioSendPoint* follower = Follower(left->GetSendPoint(), false);
    if (right->GetSendPoint() == follower)
        return {};
    return {SetTask(right, follower)};
}

void cChannel::ValidateAllChanges()
{
    if (!mPoints)
        return;
    QList<sASRPMTask> tasks = StereoInputAndMixValidation();
    if (tasks.isEmpty())
        tasks = StereoVirtualInputValidation();
    if (!tasks.isEmpty())
        mPoints->PerformTasks(tasks);
}

void cChannel::ValidateReceivePointChanges()
{
    ValidateAllChanges();
}

void cChannel::ValidateSendPointChanges()
{
    ValidateAllChanges();
}

// ---- Dynamics inserts ------------------------------------------------------------------------

bool cChannel::IsDynamicsInsertValid(eInsertPoint insert)
{
    const bool insertA = insert == INSERT_A &&
                         (isInput() || (isMixOutput() && mCST != UNUSED_CHANNEL && !nChannelTypeTexts::IsFXSend(mCST) &&
                                        mCST != MONO_WEDGE_CHANNEL && mCST != STEREO_IEM_CHANNEL));
    const bool insertB = insert == INSERT_B && isInput();
    if (!insertA && !insertB)
        return false;
    auto unitOf = [insert](const cChannel* channel, int& unit) {
        cAudioSendPoint* send = channel->GetInsertSendPoint(insert);
        cAudioReceivePoint* ret = channel->GetInsertReturnPoint(insert);
        if (!send || !ret)
            return false;
        cAudioReceivePoint* target = send->GetFirstReceivePoint();
        cAudioSendPoint* source = ret->GetSendPoint();
        if (!target || !source || target->GetTarget().mTargetType != VYM8_INPUT_TARGET ||
            source->GetSource().mSourceType != SOURCE_VYM8_OUTPUT ||
            target->GetTarget().mTargetNumber != source->GetSource().mSourceNumber)
            return false;
        unit = target->GetTarget().mTargetNumber;
        return true;
    };
    if (!mStereo)
    {
        int unit = 0;
        return unitOf(this, unit);
    }
    const cChannel* left = mLeftHandSide ? this : mPairedChannel;
    const cChannel* right = mLeftHandSide ? mPairedChannel : this;
    if (!left || !right)
        return false;
    int leftUnit = 0;
    int rightUnit = 0;
    return unitOf(left, leftUnit) && leftUnit % 2 == 0 && unitOf(right, rightUnit) && rightUnit == leftUnit + 1;
}

// ---- Hooks -----------------------------------------------------------------------------------

void cChannel::UpdateReceivePoint()
{
    bool startChanged = false;
    bool insertChanged = false;
    bool virtualChanged = false;
    for (cAudioReceivePoint* point : GetReceivePoints())
    {
        const int type = point->GetTarget().mTargetType;
        if (!point->IsUpdated(this))
            continue;
        if (IsStartTargetChannel() && Contains(START_TARGETS, type))
            startChanged = true;
        if (Contains(INSERT_RETURN_A_TARGETS, type) || Contains(INSERT_RETURN_B_TARGETS, type))
            insertChanged = true;
        if (type == INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET)
            virtualChanged = true;
    }
    SetCurrentPreampProperties();
    emit ReceivePointUpdated(this);
    if (IsStartTargetChannel())
        emit HasInputAssignedChanged(HasInputAssigned());
    if (isInput())
        emit HasVirtualInputAssignedChanged(HasVirtualInputAssigned());
    emit socketChanged();
    if (startChanged)
        emit ChannelStartReceivePointUpdated(this);
    if (insertChanged)
        emit InsertReturnReceivePointUpdated(this);
    if (virtualChanged)
        emit VirtualSourceReceivePointUpdated(this);
}

void cChannel::UpdateSendPoint()
{
    bool insertChanged = false;
    for (cAudioSendPoint* point : GetSendPoints())
    {
        const int type = point->GetSource().mSourceType;
        if (point->IsUpdated(this) && (Contains(INSERT_SEND_A_SOURCES, type) || Contains(INSERT_SEND_B_SOURCES, type)))
            insertChanged = true;
    }
    emit SendPointUpdated(this);
    emit socketChanged();
    if (insertChanged)
        emit InsertSendPointUpdated(this);
}

void cChannel::PrintSendReceivePoints() const
{
    DEBUG_ERR("%s %d %s", GetChannelTypeShortName() ? GetChannelTypeShortName() : "", static_cast<int>(mCST),
              GetName().toLocal8Bit().constData());
    PrintReceivePoints();
    PrintSendPoints();
    DEBUG_ERR("----");
}
