// The dynamics unit client's face in the patching model: its two points, the link from the
// channel insert that holds it, and the check that keeps it a valid mono or stereo insert.
#include "cDynamicsUnitClient.h"

#include "DebugTrace.h"
#include "ParameterLinkUtilities.h"
#include "SoftControlLinks.h"
#include "cAudioReceivePoint.h"
#include "cAudioSendPoint.h"
#include "cMeteringObjectNames.h"
#include "cProjectConfigurationSource.h"
#include "cProjectUIUtility.h"
#include "cSystemBuilder.h"
#include "cUIAudioPointNames.h"

#include <cstdio>
#include <string>

namespace
{
const UWORD INSERT_BYPASS = 4097;
const UBYTE SYNC_ONCE = 1;
const UBYTE REMOVE = 255;

sMixerConfigurationSettings MixerConfiguration()
{
    const cProjectConfigurationSource* source = cProjectUIUtility::GetConfigurationSource();
    return source ? source->GetMixerConfiguration() : sMixerConfigurationSettings();
}

bool IsInputPairStereo(UWORD input)
{
    return cUIAudioPointNames::Instance().IsInputPairStereo(static_cast<UBYTE>(input / 2));
}

bool IsMixInsertSend(eAudioSourceType type)
{
    return type >= SOURCE_MONO_GROUP_INSERT_SEND && type <= SOURCE_STEREO_MATRIX_INSERT_SEND;
}

bool IsInsertReturn(eAudioTargetType type)
{
    return type == INPUT_INSERT_RETURN_A_TARGET || type == INPUT_INSERT_RETURN_B_TARGET ||
           (type >= MONO_GROUP_INSERT_RETURN_TARGET && type <= STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET);
}

// Returns numbered by channel (a stereo pair's two legs have their own numbers) rather
// than by pair.
bool IsReturnNumberedByChannel(eAudioTargetType type)
{
    switch (type)
    {
    case INPUT_INSERT_RETURN_A_TARGET:
    case INPUT_INSERT_RETURN_B_TARGET:
    case MONO_GROUP_INSERT_RETURN_TARGET:
    case MONO_AUX_INSERT_RETURN_TARGET:
    case MAIN_INSERT_RETURN_TARGET:
    case MONO_MATRIX_INSERT_RETURN_TARGET:
        return true;
    default:
        return false;
    }
}

// The other leg of a stereo mix's insert return (same pair number).
eAudioTargetType OtherLegReturn(eAudioTargetType type)
{
    switch (type)
    {
    case STEREO_GROUP_INSERT_RETURN_LEFT_TARGET: return STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET;
    case STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET: return STEREO_GROUP_INSERT_RETURN_LEFT_TARGET;
    case STEREO_AUX_INSERT_RETURN_LEFT_TARGET: return STEREO_AUX_INSERT_RETURN_RIGHT_TARGET;
    case STEREO_AUX_INSERT_RETURN_RIGHT_TARGET: return STEREO_AUX_INSERT_RETURN_LEFT_TARGET;
    case STEREO_MATRIX_INSERT_RETURN_LEFT_TARGET: return STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET;
    case STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET: return STEREO_MATRIX_INSERT_RETURN_LEFT_TARGET;
    default: return INVALID_TARGET;
    }
}

bool IsMainStereo(const sMixerConfigurationSettings& mixer, UWORD main, bool& left)
{
    const UBYTE mix = mixer.GetBusNumberForMix(MAIN_CHANNEL, static_cast<UBYTE>(main));
    left = mixer.IsMixChannelStereoLHS(mix);
    return mixer.IsMixChannelStereo(mix);
}

// How the unit sits: not an insert at all, a mono insert, or one leg of a stereo insert.
enum class eInsertShape
{
    INVALID,
    MONO,
    STEREO_LEFT,
    STEREO_RIGHT,
};

eInsertShape Classify(const sAudioSource& in, const sAudioTarget& out)
{
    const eAudioSourceType n = in.mSourceType;
    const eAudioTargetType s = out.mTargetType;
    const UWORD number = in.mSourceNumber;
    const bool even = number % 2 == 0;
    const bool sameNumber = out.mTargetNumber == number;
    const bool pairNumber = out.mTargetNumber == number / 2;
    if ((n == SOURCE_INPUT_INSERT_A_SEND && s == INPUT_INSERT_RETURN_A_TARGET) ||
        (n == SOURCE_INPUT_INSERT_B_SEND && s == INPUT_INSERT_RETURN_B_TARGET))
    {
        if (!sameNumber)
            return eInsertShape::INVALID;
        if (!IsInputPairStereo(number))
            return eInsertShape::MONO;
        return even ? eInsertShape::STEREO_LEFT : eInsertShape::STEREO_RIGHT;
    }
    if ((n == SOURCE_MONO_GROUP_INSERT_SEND && s == MONO_GROUP_INSERT_RETURN_TARGET) ||
        (n == SOURCE_MONO_AUX_INSERT_SEND && s == MONO_AUX_INSERT_RETURN_TARGET) ||
        (n == SOURCE_MONO_MATRIX_INSERT_SEND && s == MONO_MATRIX_INSERT_RETURN_TARGET))
        return sameNumber ? eInsertShape::MONO : eInsertShape::INVALID;
    if (n == SOURCE_MAIN_INSERT_SEND && s == MAIN_INSERT_RETURN_TARGET)
    {
        if (!sameNumber)
            return eInsertShape::INVALID;
        bool left = false;
        if (!IsMainStereo(MixerConfiguration(), number, left))
            return eInsertShape::MONO;
        return left ? eInsertShape::STEREO_LEFT : eInsertShape::STEREO_RIGHT;
    }
    const bool stereoMix =
        (n == SOURCE_STEREO_GROUP_INSERT_SEND &&
         s == (even ? STEREO_GROUP_INSERT_RETURN_LEFT_TARGET : STEREO_GROUP_INSERT_RETURN_RIGHT_TARGET)) ||
        (n == SOURCE_STEREO_AUX_INSERT_SEND &&
         s == (even ? STEREO_AUX_INSERT_RETURN_LEFT_TARGET : STEREO_AUX_INSERT_RETURN_RIGHT_TARGET)) ||
        (n == SOURCE_STEREO_MATRIX_INSERT_SEND &&
         s == (even ? STEREO_MATRIX_INSERT_RETURN_LEFT_TARGET : STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET));
    if (stereoMix)
    {
        if (!pairNumber)
            return eInsertShape::INVALID;
        return even ? eInsertShape::STEREO_LEFT : eInsertShape::STEREO_RIGHT;
    }
    if (n == SOURCE_MUTED_CHANNEL && s == INVALID_TARGET)
        return eInsertShape::MONO;
    return eInsertShape::INVALID;
}

// Whether a unit fed from `in` is one half of a stereo insert.
bool IsHalfOfStereoInsert(const sAudioSource& in)
{
    switch (in.mSourceType)
    {
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return true;
    case SOURCE_INPUT_INSERT_A_SEND:
    case SOURCE_INPUT_INSERT_B_SEND:
        return IsInputPairStereo(in.mSourceNumber);
    case SOURCE_MAIN_INSERT_SEND:
    {
        bool left = false;
        return IsMainStereo(MixerConfiguration(), in.mSourceNumber, left);
    }
    default:
        return false;
    }
}
} // namespace

// ---- Points -------------------------------------------------------------------------------------

void cDynamicsUnitClient::ClaimParentage()
{
    ReleaseAllReceivePoints();
    ReleaseAllSendPoints();
    ClaimChildTarget(VYM8_INPUT_TARGET, mUnitNumber, mPointManager, true);
    ClaimChildSource(SOURCE_VYM8_OUTPUT, mUnitNumber, mPointManager, true);
}

cAudioReceivePoint* cDynamicsUnitClient::GetAudioReceivePoint(UBYTE index) const
{
    const QList<cAudioReceivePoint*>& points = GetReceivePoints();
    if (index >= points.size())
    {
        DEBUG_ERR("GetAudioReceivePoint(DynamicsTargetIndex:%d) out of range", index);
        return nullptr;
    }
    return points.at(index);
}

cAudioReceivePoint* cDynamicsUnitClient::GetFirstAudioReceivePoint() const
{
    return GetAudioReceivePoint(0);
}

cAudioSendPoint* cDynamicsUnitClient::GetSendPointForFirstAudioReceivePoint() const
{
    cAudioReceivePoint* point = GetFirstAudioReceivePoint();
    return point ? point->GetSendPoint() : nullptr;
}

sAudioSource cDynamicsUnitClient::GetAudioSourceForFirstAudioReceivePoint() const
{
    cAudioSendPoint* source = GetSendPointForFirstAudioReceivePoint();
    return source ? source->GetSource() : sAudioSource();
}

cAudioSendPoint* cDynamicsUnitClient::GetAudioSendPoint() const
{
    const QList<cAudioSendPoint*>& points = GetSendPoints();
    if (points.isEmpty())
    {
        DEBUG_ERR("GecAudioSendPoint() was empty!");
        return nullptr;
    }
    return points.first();
}

cAudioReceivePoint* cDynamicsUnitClient::GetReceivePointForAudioSendPoint() const
{
    cAudioSendPoint* output = GetAudioSendPoint();
    return output ? output->GetFirstReceivePoint() : nullptr;
}

sAudioTarget cDynamicsUnitClient::GetAudioTargetForAudioSendPoint() const
{
    cAudioReceivePoint* target = GetReceivePointForAudioSendPoint();
    return target ? target->GetTarget() : sAudioTarget();
}

void cDynamicsUnitClient::PrintSendReceivePoints() const
{
    DEBUG_ERR("Vym8: %d", mUnitNumber);
    PrintReceivePoints();
    PrintSendPoints();
}

QList<sASRPMTask> cDynamicsUnitClient::CreateFullyUnassignTasks() const
{
    return CreateUnassignReceivePointTasks() + CreateUnassignSendPointTasks();
}

void cDynamicsUnitClient::FullyUnassign()
{
    if (mPointManager)
        mPointManager->PerformTasks(CreateFullyUnassignTasks());
}

QList<sASRPMTask> cDynamicsUnitClient::CreateUnassignInsertReturnTasks() const
{
    QList<sASRPMTask> tasks;
    const QList<cAudioSendPoint*>& outputs = GetSendPoints();
    if (outputs.isEmpty())
        return tasks;
    for (cAudioReceivePoint* point : outputs.first()->GetReceivePoints())
        if (IsInsertReturn(point->GetTarget().mTargetType))
            tasks << sASRPMTask{sASRPMTask::TASK_UNASSIGN_RECEIVE_POINT, point, nullptr};
    return tasks;
}

// ---- Validation ----------------------------------------------------------------------------------

void cDynamicsUnitClient::ValidateAllChanges()
{
    if (!mPointManager || GetReceivePoints().isEmpty() || GetSendPoints().isEmpty())
        return;
    const sAudioSource in = GetAudioSourceForFirstAudioReceivePoint();
    const sAudioTarget out = GetAudioTargetForAudioSendPoint();
    QList<sASRPMTask> tasks;
    const eInsertShape shape = Classify(in, out);
    if (shape == eInsertShape::INVALID)
        tasks = CreateFullyUnassignTasks();
    else if (shape == eInsertShape::MONO)
    {
        if (mPairedUnit && IsHalfOfStereoInsert(mPairedUnit->GetAudioSourceForFirstAudioReceivePoint()))
            tasks = mPairedUnit->CreateFullyUnassignTasks();
    }
    else
    {
        // The partner must carry the other leg: the neighbouring send, and the neighbouring
        // return (channel-numbered returns) or the other leg's return of the same pair.
        const bool left = shape == eInsertShape::STEREO_LEFT;
        const int step = left ? 1 : -1;
        bool valid = mPairedUnit && (mUnitNumber % 2 == 0) == left;
        if (valid)
        {
            const sAudioSource partnerIn = mPairedUnit->GetAudioSourceForFirstAudioReceivePoint();
            const sAudioTarget partnerOut = mPairedUnit->GetAudioTargetForAudioSendPoint();
            const sAudioTarget expected =
                IsReturnNumberedByChannel(out.mTargetType)
                    ? sAudioTarget(out.mTargetType, static_cast<UWORD>(out.mTargetNumber + step))
                    : sAudioTarget(OtherLegReturn(out.mTargetType), out.mTargetNumber);
            valid = partnerIn == sAudioSource(in.mSourceType, static_cast<UWORD>(in.mSourceNumber + step)) &&
                    partnerOut == expected;
        }
        if (!valid)
            tasks = CreateFullyUnassignTasks();
    }
    if (!tasks.isEmpty())
        mPointManager->PerformTasks(tasks);
}

// ---- Insert link -------------------------------------------------------------------------------

void cDynamicsUnitClient::UpdateReceivePoint()
{
    RemoveInsertInLinks();
    CreateInsertInAssignment();
}

void cDynamicsUnitClient::CreateInsertInAssignment()
{
    if (!mInsertLinks.isEmpty())
        DEBUG_ERR("CreateInsertInAssignment called for DynamicsUnit:%d but the QList was not empty", mUnitNumber);
    cAudioSendPoint* source = GetSendPointForFirstAudioReceivePoint();
    if (!source)
        return;
    const eAudioSourceType type = source->GetSource().mSourceType;
    const sChannelStripKey key = source->GetChannelStripKey();
    const std::string prefix = cMeteringObjectNames::RackPrefix();
    char intermediate[NAME_BUFFER_SIZE] = {};
    if (IsMixInsertSend(type))
    {
        const sMixerConfigurationSettings mixer = MixerConfiguration();
        const bool exists = key.mChannelStripType == MAIN_CHANNEL
                                ? mixer.IsMainChannelStripNumberValid(key.mChannelStripTypeNumber)
                                : mixer.DoesMixChannelExist(key);
        if (!exists)
            return;
        std::snprintf(intermediate, sizeof(intermediate), "%sInsert, Mix Channel %02d - Intermediate", prefix.c_str(),
                      mixer.GetNumberOfMixChannel(key) + 1);
    }
    else if (type == SOURCE_INPUT_INSERT_A_SEND || type == SOURCE_INPUT_INSERT_B_SEND)
    {
        const UBYTE channel = key.mChannelStripTypeNumber;
        // The right-hand unit of a stereo pair follows through its left partner.
        if (channel % 2 == 1 && IsInputPairStereo(channel))
            return;
        std::snprintf(intermediate, sizeof(intermediate), "%sInsert %d, Input Channel %02d - Intermediate",
                      prefix.c_str(), type == SOURCE_INPUT_INSERT_A_SEND ? 1 : 2, channel + 1);
    }
    else
        return;
    if (!IsSoftControlLinkTarget(intermediate))
        return;
    mInsertLinks.append(CreateLinkingCommand(intermediate, INSERT_BYPASS, GetName(), P_INSERT_BYPASS, false, 0, SYNC_ONCE));
    for (const sParameterLinkingCommand& command : mInsertLinks)
        gSystemBuilder->AddLinkCommandToList(command, command.mBidirect != 0);
}

void cDynamicsUnitClient::RemoveInsertInLinks()
{
    while (!mInsertLinks.isEmpty())
    {
        sParameterLinkingCommand command = mInsertLinks.takeFirst();
        command.mRemove = REMOVE;
        if (gSystemBuilder)
            gSystemBuilder->AddLinkCommandToList(command, command.mBidirect != 0);
    }
}

void cDynamicsUnitClient::ConfigurationChanged()
{
    mInsertLinks.clear();
    CreateInsertInAssignment();
}
