// The patch exchange of the send/receive point manager with the rack's channel mapper:
// links, incoming tables, marking and sending on the tick.
#include "cAudioSendReceivePointManager.h"

#include "DebugTrace.h"
#include "SoftControlLinks.h"
#include "cAudioReceivePoint.h"
#include "cAudioSendPoint.h"
#include "cMeteringObjectNames.h"
#include "cSystemBuilder.h"

#include <QMutexLocker>
#include <QThread>

#include <string>

const char* const cAudioSendReceivePointManager::CHANNEL_MAPPER_NAME = "Channel Mapper";

const std::array<cAudioSendReceivePointManager::sPatchParameter, cAudioSendReceivePointManager::NUMBER_OF_PATCH_PARAMETERS>
    cAudioSendReceivePointManager::PATCH_PARAMETERS = {{
        {4096, INPUT_CHANNEL_SOURCE_TARGET, 4096},
        {4097, INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET, 4097},
        {4098, LOCAL_OUTPUT_TARGET, 4200},
        {4099, INPUT_INSERT_RETURN_A_TARGET, 4201},
        {4100, INPUT_INSERT_RETURN_B_TARGET, 4202},
        {4101, IO_PORT_1_OUTPUT_TARGET, 4203},
        {4102, IO_PORT_2_OUTPUT_TARGET, 4204},
        {4103, NPATH_OUTPUT_TARGET, 4205},
        {4104, ZU_OUTPUT_TARGET, 4206},
        {4105, MONO_GROUP_INSERT_RETURN_TARGET, 4214},
        {4106, STEREO_GROUP_INSERT_RETURN_LEFT_TARGET, 4215},
        {4107, MONO_AUX_INSERT_RETURN_TARGET, 4216},
        {4108, STEREO_AUX_INSERT_RETURN_LEFT_TARGET, 4217},
        {4109, MAIN_INSERT_RETURN_TARGET, 4218},
        {4110, MONO_MATRIX_INSERT_RETURN_TARGET, 4219},
        {4111, STEREO_MATRIX_INSERT_RETURN_LEFT_TARGET, 4220},
        {4112, MONO_GROUP_EXTERNAL_INPUT_TARGET, 4207},
        {4113, STEREO_GROUP_EXTERNAL_INPUT_LEFT_TARGET, 4208},
        {4114, MONO_AUX_EXTERNAL_INPUT_TARGET, 4209},
        {4115, STEREO_AUX_EXTERNAL_INPUT_LEFT_TARGET, 4210},
        {4116, MAIN_EXTERNAL_INPUT_TARGET, 4211},
        {4117, MONO_MATRIX_EXTERNAL_INPUT_TARGET, 4212},
        {4118, STEREO_MATRIX_EXTERNAL_INPUT_LEFT_TARGET, 4213},
        {4119, TALKBACK_TARGET, 4222},
        {4120, FX_UNIT_INPUT_TARGET, 4221},
        {4121, PAFL_TARGET, 4372},
        {4122, VYM8_INPUT_TARGET, 4374},
        {4123, USB_RECORD_TARGET, 4375},
    }};

namespace
{
const std::array<UWORD, NUMBER_OF_AUDIO_TARGET_TYPES> PARAMETER_OF_TYPE = [] {
    std::array<UWORD, NUMBER_OF_AUDIO_TARGET_TYPES> parameters{};
    for (const auto& row : cAudioSendReceivePointManager::PATCH_PARAMETERS)
        parameters[row.mTargetType] = row.mParameter;
    return parameters;
}();
} // namespace

UWORD cAudioSendReceivePointManager::PatchParameterOf(eAudioTargetType type)
{
    return type >= 0 && type < NUMBER_OF_AUDIO_TARGET_TYPES ? PARAMETER_OF_TYPE[type] : 0;
}

// ---- Links ---------------------------------------------------------------------------------

void cAudioSendReceivePointManager::CreateAssignments()
{
    const std::string mapper = cMeteringObjectNames::RackPrefix() + CHANNEL_MAPPER_NAME;
    // A link to an object nothing builds would hold the system builder for ever.
    if (!IsSoftControlLinkTarget(mapper.c_str()))
    {
        DEBUG_ERR("No %s to link the patch to", mapper.c_str());
        return;
    }
    sParameterLinkingCommand command;
    command.SetSourcePath(mapper.c_str());
    command.SetDestinationPath(GetName());
    command.mSync = 1;
    command.mBidirect = 1;
    for (const sPatchParameter& row : PATCH_PARAMETERS)
    {
        command.mSourceParam = row.mMapperParameter;
        command.mDestParam = row.mParameter;
        gSystemBuilder->AddLinkCommandToList(command, true);
    }
}

// ---- Receiving -----------------------------------------------------------------------------

void cAudioSendReceivePointManager::EntrypointMessage(cVQNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == VIRTUAL_SOUND_CHECK_PARAMETER)
    {
        NewVirtualAudioPatch(message);
        return;
    }
    for (const sPatchParameter& row : PATCH_PARAMETERS)
    {
        if (row.mParameter == method)
        {
            NewAudioPatch(message, row.mTargetType);
            return;
        }
    }
    cNetObject::EntrypointMessage(message);
}

void cAudioSendReceivePointManager::NewAudioPatch(cVQNetMessage& message, eAudioTargetType type)
{
    // A short table is refused whole: applying part of it would leave the screen half-way
    // between two patches.
    const UWORD length = static_cast<UWORD>(sAudioSource::WIRE_LENGTH * GetNumberOfReceivePoints(type));
    if (!HasPayloadLength(message, length))
        return;
    const QByteArray entries(reinterpret_cast<const char*>(message.GetDataBuffer()), length);
    InformOtherObjects(message);
    // Taken now: by the time the GUI thread applies the table, a tick may have sent those
    // changes, yet the table still predates them.
    const QSet<UWORD> unsent = UnsentTargets(type);
    if (QThread::currentThread() == thread())
        ApplyNetworkPatch(type, entries, unsent);
    else
        QMetaObject::invokeMethod(
            this, [this, type, entries, unsent] { ApplyNetworkPatch(type, entries, unsent); }, Qt::QueuedConnection);
}

QSet<UWORD> cAudioSendReceivePointManager::UnsentTargets(eAudioTargetType type) const
{
    QMutexLocker lock(&mNetworkMutex);
    return type >= 0 && type < NUMBER_OF_AUDIO_TARGET_TYPES ? mTargetsChangedForNetwork[type] : QSet<UWORD>();
}

void cAudioSendReceivePointManager::NewVirtualAudioPatch(cVQNetMessage& message)
{
    // Only the first table (the channels' virtual sources) is read.
    NewAudioPatch(message, INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET);
}

void cAudioSendReceivePointManager::ApplyNetworkPatch(eAudioTargetType type, const QByteArray& entries,
                                                      QSet<UWORD> unsent)
{
    sASRPMChangeEvent event;
    {
        QMutexLocker lock(&mMutex);
        unsent.unite(UnsentTargets(type));
        ++mTaskDepth;
        const bool wasApplying = mApplyingNetworkPatch;
        mApplyingNetworkPatch = true;
        StartTrackingChangesToParents();
        StartTrackingChangesToReceivePointsForUI();
        // What the table itself changes is the rack's state already: not marked for sending.
        const UBYTE* bytes = reinterpret_cast<const UBYTE*>(entries.constData());
        const int count = entries.size() / sAudioSource::WIRE_LENGTH;
        for (int i = 0; i < count; ++i)
        {
            if (unsent.contains(static_cast<UWORD>(i)))
                continue;
            const UBYTE* entry = bytes + sAudioSource::WIRE_LENGTH * i;
            const sAudioSource source(static_cast<eAudioSourceType>(entry[0]),
                                      static_cast<UWORD>((entry[1] << 8) | entry[2]));
            Update(sAudioTarget(type, static_cast<UWORD>(i)), source);
        }
        // What the parents change while validating it is sent back.
        StartTrackingChangesToReceivePointsForNetwork();
        AllowParentsToValidate();
        --mTaskDepth;
        if (mTaskDepth == 0)
            event = SignalChangesToNetwork();
        mApplyingNetworkPatch = wasApplying;
    }
    FlushChangesToUI(event);
}

void cAudioSendReceivePointManager::Update(const sAudioTarget& target, const sAudioSource& source)
{
    GetReceivePoint(target)->SetSendPoint(GetSendPoint(source));
}

// ---- Marking and sending -------------------------------------------------------------------

cAudioSendReceivePointManager::sASRPMChangeEvent cAudioSendReceivePointManager::SignalChangesToNetwork()
{
    {
        QMutexLocker lock(&mNetworkMutex);
        bool marked = false;
        while (!mReceivePointsChangedForNetwork.isEmpty())
        {
            const sAudioTarget target = mReceivePointsChangedForNetwork.takeFirst()->GetTarget();
            mTargetTypeChangedForNetwork[target.mTargetType] = true;
            mTargetsChangedForNetwork[target.mTargetType].insert(target.mTargetNumber);
            marked = true;
        }
        if (marked)
            mNetworkChangesPending = true;
        mTrackingChangesToReceivePointsForNetwork = false;
    }
    return CreateASRPMChangeEvent();
}

void cAudioSendReceivePointManager::ActionTick()
{
    // Never waits: a transaction in progress leaves every flag set for a later tick.
    if (!mNetworkMutex.tryLock())
        return;
    if (mNetworkChangesPending && mMutex.tryLock())
    {
        mNetworkChangesPending = false;
        for (int type = 0; type < NUMBER_OF_AUDIO_TARGET_TYPES; ++type)
        {
            if (!mTargetTypeChangedForNetwork[type])
                continue;
            if (type == INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET)
                CreateVirtualSoundCheckMessage();
            else
                CreateMessage(static_cast<eAudioTargetType>(type));
            mTargetTypeChangedForNetwork[type] = false;
            mTargetsChangedForNetwork[type].clear();
        }
        mMutex.unlock();
    }
    mNetworkMutex.unlock();
}

void cAudioSendReceivePointManager::WriteSource(cVQNetMessage& message, int offset, const sAudioSource& source) const
{
    source.Pack(message, offset);
}

void cAudioSendReceivePointManager::CreateMessage(eAudioTargetType type)
{
    const UWORD parameter = PatchParameterOf(type);
    if (parameter == 0 || type == INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET)
        return;
    const std::vector<cAudioReceivePoint*>& points = mReceivePointsByType[type];
    mOutgoing.SetLength(static_cast<UWORD>(sAudioSource::WIRE_LENGTH * points.size()));
    mOutgoing.mConnectionId = INVALID_CONNECTION_ID;
    mOutgoing.mDestination = INVALID_HANDLE;
    mOutgoing.mSource = GetHandle();
    mOutgoing.mMethod = parameter;
    for (size_t i = 0; i < points.size(); ++i)
        WriteSource(mOutgoing, static_cast<int>(sAudioSource::WIRE_LENGTH * i), points[i]->GetSendPoint()->GetSource());
    InformOtherObjects(mOutgoing);
}

void cAudioSendReceivePointManager::CreateVirtualSoundCheckMessage()
{
    const std::vector<cAudioReceivePoint*>& points = mReceivePointsByType[INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET];
    mOutgoing.SetLength(VIRTUAL_SOUND_CHECK_LENGTH);
    mOutgoing.mConnectionId = INVALID_CONNECTION_ID;
    mOutgoing.mDestination = INVALID_HANDLE;
    mOutgoing.mSource = GetHandle();
    mOutgoing.mMethod = VIRTUAL_SOUND_CHECK_PARAMETER;
    // Output j carries the channel that plays from input j; the highest channel wins.
    std::array<sAudioSource, VIRTUAL_SOUND_CHECK_OUTPUTS> feeds;
    feeds.fill(sAudioSource(SOURCE_MUTED_CHANNEL, 0));
    for (size_t i = 0; i < points.size(); ++i)
    {
        const sAudioSource& source = points[i]->GetSendPoint()->GetSource();
        WriteSource(mOutgoing, static_cast<int>(sAudioSource::WIRE_LENGTH * i), source);
        if (source.mSourceType == SOURCE_VIRTUAL_SOUND_CHECK_INPUT && source.mSourceNumber < VIRTUAL_SOUND_CHECK_OUTPUTS)
            feeds[source.mSourceNumber] = sAudioSource(SOURCE_VIRTUAL_RECORD_SEND, static_cast<UWORD>(i));
    }
    const int second = static_cast<int>(sAudioSource::WIRE_LENGTH * points.size());
    for (size_t j = 0; j < feeds.size(); ++j)
        WriteSource(mOutgoing, second + static_cast<int>(sAudioSource::WIRE_LENGTH * j), feeds[j]);
    InformOtherObjects(mOutgoing);
}

// ---- Read seam -----------------------------------------------------------------------------

bool cAudioSendReceivePointManager::IsTargetTypePendingForNetwork(eAudioTargetType type) const
{
    QMutexLocker lock(&mNetworkMutex);
    return type >= 0 && type < NUMBER_OF_AUDIO_TARGET_TYPES && mTargetTypeChangedForNetwork[type];
}

bool cAudioSendReceivePointManager::AreNetworkChangesPending() const
{
    QMutexLocker lock(&mNetworkMutex);
    return mNetworkChangesPending;
}
