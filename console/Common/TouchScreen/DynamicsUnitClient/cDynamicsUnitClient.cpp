#include "cDynamicsUnitClient.h"

#include "DebugTrace.h"
#include "ParameterLinkUtilities.h"
#include "SoftControlLinks.h"
#include "Syscall.h"
#include "VQConvert.h"
#include "cContinuousController.h"

#include <cstdio>
#include <cstring>

namespace
{
const char* const UNIT_NAME_FORMAT = "%sDynamics Unit %02d";
const char* const INTERMEDIATE_NAME_FORMAT = "Dyn %02d Continuous Control Intermediate %02d";
const UWORD CONTROLLER_VALUE = 4096;
const UWORD CONTROLLER_RANGE = 4098;
const UBYTE SYNC = 255;
const UBYTE NO_SYNC = 0;
const UWORD BROADCAST = 0xFFFF;

cDynamicsUnitClient::sSideChainSettings DefaultSideChain()
{
    cDynamicsUnitClient::sSideChainSettings settings;
    // Every band hears itself, split, until the unit says otherwise.
    for (int i = 0; i < cDynamicsUnitClient::NUMBER_OF_SIDE_CHAIN_FLAGS; ++i)
        settings.mFlags[static_cast<size_t>(i)] = i < 8;
    settings.mStripType = UNUSED_CHANNEL;
    settings.mStripNumber = 0;
    return settings;
}
} // namespace

cDynamicsUnitClient::cDynamicsUnitClient(UBYTE number, const char* name, cAudioSendReceivePointManager* manager)
    : QObject(nullptr)
    , cNetObject(name, NUMBER_OF_PARAMETERS)
    , cAudioReceivePointParent(PARENT_DYNAMICS_UNIT)
    , cAudioSendPointParent(PARENT_DYNAMICS_UNIT)
    , mUnitNumber(number)
    , mPointManager(manager)
    , mPairedUnit(nullptr)
    , mRackPrefix{}
    , mPrefixSet(false)
    , mCCIntermediates{}
    , mDynamicsType(DYNAMICS_TYPE_FOUR_BAND)
    , mSideChain(DefaultSideChain())
    , mInsertIn(false)
{
    ClaimChildTarget(VYM8_INPUT_TARGET, number, manager, true);
    ClaimChildSource(SOURCE_VYM8_OUTPUT, number, manager, true);
}

cDynamicsUnitClient::~cDynamicsUnitClient()
{
    DestroyDrivers();
}

void cDynamicsUnitClient::DestroyDrivers()
{
    {
        cSyscallPollLocker lock;
        Unregister();
    }
    DeleteIntermediates();
}

void cDynamicsUnitClient::DeleteIntermediates()
{
    cSyscallPollLocker lock;
    for (cDyncCCIntermediate*& intermediate : mCCIntermediates)
    {
        delete intermediate;
        intermediate = nullptr;
    }
}

void cDynamicsUnitClient::SetPairedUnit(cDynamicsUnitClient* partner)
{
    if (mPairedUnit)
    {
        DEBUG_ERR("Paired Unit already set! %s", mPairedUnit->GetName());
        return;
    }
    mPairedUnit = partner;
}

// ---- Links with the rack's unit ------------------------------------------------------------

void cDynamicsUnitClient::QueueLink(const char* source, UWORD sourceParameter, const char* destination,
                                    UWORD destinationParameter, bool bidirectional, UBYTE sync)
{
    // The far end is the rack's object: offline it must be one this process builds, or the
    // link maker would wait for it for ever.
    const char* farEnd = std::strcmp(source, GetName()) == 0 ? destination : source;
    if (!IsSoftControlLinkTarget(farEnd))
        return;
    CreateAssignmentsUtility(source, sourceParameter, destination, destinationParameter, bidirectional, 0, sync);
}

void cDynamicsUnitClient::SetTargetHostNameAndLink(const char* prefix)
{
    if (prefix && prefix[0] != '\0')
    {
        // A cut prefix would name another unit's objects.
        if (std::strlen(prefix) > static_cast<size_t>(MAX_PREFIX_LENGTH))
            DEBUG_ERR("Rack prefix too long for %s: %s", GetName(), prefix);
        else
        {
            std::snprintf(mRackPrefix, sizeof(mRackPrefix), "%s", prefix);
            mPrefixSet = true;
        }
    }
    char unit[NAME_BUFFER_SIZE];
    SetCCName(unit);
    QueueLink(unit, P_TYPE, GetName(), P_TYPE, true, SYNC);
    QueueLink(unit, P_SIDE_CHAIN, GetName(), P_SIDE_CHAIN, true, SYNC);
    QueueLink(GetName(), P_RESET, unit, P_RESET, false, NO_SYNC);
    QueueLink(unit, P_STATUS_WARNING, GetName(), P_STATUS_WARNING, false, NO_SYNC);
}

void cDynamicsUnitClient::SetCCName(char* name) const
{
    std::snprintf(name, NAME_BUFFER_SIZE, UNIT_NAME_FORMAT, mRackPrefix, mUnitNumber + 1);
}

// ---- Messages ---------------------------------------------------------------------------------

void cDynamicsUnitClient::EntrypointMessage(cVQNetMessage& message)
{
    switch (message.mMethod)
    {
    case P_TYPE:
    {
        if (!HasPayloadLength(message, 1))
            return;
        const auto type = static_cast<eDynamicsType>(message.GetDataBufferUBYTE(0));
        if (mDynamicsType.exchange(type) != type)
            emit DynamicsTypeChanged();
        break;
    }
    case P_SIDE_CHAIN:
    {
        if (!HasPayloadLength(message, SIDE_CHAIN_LENGTH))
            return;
        {
            QMutexLocker lock(&mStateMutex);
            for (int i = 0; i < NUMBER_OF_SIDE_CHAIN_FLAGS; ++i)
                mSideChain.mFlags[static_cast<size_t>(i)] = UBYTEToBool(message.GetDataBufferUBYTE(i));
            mSideChain.mStripType = static_cast<eChannelStripType>(message.GetDataBufferUBYTE(16));
            mSideChain.mStripNumber = message.GetDataBufferUBYTE(17);
        }
        emit NetworkSelectedSource();
        break;
    }
    case P_INSERT_BYPASS:
    {
        if (!HasPayloadLength(message, 1))
            return;
        const bool bypassed = UBYTEToBool(message.GetDataBufferUBYTE(0));
        mInsertIn.store(!bypassed);
        emit InsertIn(!bypassed);
        break;
    }
    case P_STATUS_WARNING:
        emit SetStatusWarning();
        break;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
    InformOtherObjects(message);
}

cDynamicsUnitClient::sSideChainSettings cDynamicsUnitClient::GetSideChainSettings() const
{
    QMutexLocker lock(&mStateMutex);
    return mSideChain;
}

void cDynamicsUnitClient::PostToSelf(cVQNetMessage& message)
{
    message.mConnectionId = 0;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    SyscallSendMessage(message);
}

void cDynamicsUnitClient::UISetDynamicsType(eDynamicsType type)
{
    cVQNetMessage message(1);
    message.mMethod = P_TYPE;
    message.SetDataBufferUBYTE(static_cast<UBYTE>(type), 0);
    PostToSelf(message);
}

void cDynamicsUnitClient::SetSideChainChannel(const bool* mbcSelfKeyed, const bool* dynEQSelfKeyed,
                                              const bool* mbcWide, const bool* dynEQWide, sChannelStripKey channel)
{
    cVQNetMessage message(SIDE_CHAIN_LENGTH);
    message.mMethod = P_SIDE_CHAIN;
    const bool* groups[] = {mbcSelfKeyed, dynEQSelfKeyed, mbcWide, dynEQWide};
    for (int group = 0; group < 4; ++group)
        for (int band = 0; band < 4; ++band)
            message.SetDataBufferUBYTE(BoolToUBYTE(groups[group][band]), group * 4 + band);
    message.SetDataBufferUBYTE(static_cast<UBYTE>(channel.mChannelStripType), 16);
    message.SetDataBufferUBYTE(channel.mChannelStripTypeNumber, 17);
    PostToSelf(message);
}

void cDynamicsUnitClient::ResetUnit()
{
    cVQNetMessage message(0);
    message.mConnectionId = BROADCAST;
    message.mDestination = BROADCAST;
    message.mSource = GetHandle();
    message.mMethod = P_RESET;
    cSyscallPollLocker lock;
    InformOtherObjects(message);
}

void cDynamicsUnitClient::UpdateDynamicsType(eDynamicsType type)
{
    if (mDynamicsType.exchange(type) != type)
        emit DynamicsTypeChanged();
}

// ---- Links of the dynamics screens' controls ----------------------------------------------------

bool cDynamicsUnitClient::IsPointInRange(UWORD point, const char* operation) const
{
    if (point < NUMBER_OF_POINTS)
        return true;
    DEBUG_ERR("%s: parameter point %d out of range for %s", operation, point, GetName());
    return false;
}

void cDynamicsUnitClient::GetCCNameToLinkTo(char* name, UWORD point)
{
    if (!IsPointInRange(point, "GetCCNameToLinkTo"))
    {
        name[0] = '\0';
        return;
    }
    if (!mPrefixSet)
    {
        SetCCName(name);
        return;
    }
    CreateCCIntermediate(point);
    std::snprintf(name, NAME_BUFFER_SIZE, "%s", mCCIntermediates[point] ? mCCIntermediates[point]->GetAudioObject()->GetName() : "");
}

UWORD cDynamicsUnitClient::GetCCRangeParamToLinkTo(UWORD point) const
{
    if (!IsPointInRange(point, "GetCCRangeParamToLinkTo"))
        return 0;
    return mPrefixSet ? CONTROLLER_RANGE : static_cast<UWORD>(UNIT_RANGE_BASE + point);
}

UWORD cDynamicsUnitClient::GetCCValueParamToLinkTo(UWORD point) const
{
    if (!IsPointInRange(point, "GetCCValueParamToLinkTo"))
        return 0;
    return mPrefixSet ? CONTROLLER_VALUE : static_cast<UWORD>(UNIT_VALUE_BASE + point);
}

cDynamicsUnitClient::cDyncCCIntermediate* cDynamicsUnitClient::GetCCIntermediate(UWORD point) const
{
    return point < NUMBER_OF_POINTS ? mCCIntermediates[point] : nullptr;
}

void cDynamicsUnitClient::CreateCCIntermediate(UWORD point)
{
    if (!IsPointInRange(point, "CreateCCIntermediate") || mCCIntermediates[point])
        return;
    char name[NAME_BUFFER_SIZE];
    std::snprintf(name, sizeof(name), INTERMEDIATE_NAME_FORMAT, mUnitNumber + 1, point + 1);
    const auto paramPoint = static_cast<eZerazuParamPoint>(point);
    const sZerazuParameterType type =
        cDynamicsProgramDefines::GetParameterType(cDynamicsProgramDefines::GetParamType(paramPoint));
    const UWORD initial = cDynamicsProgramDefines::GetDefaultValueForParamPoint(GetDynamicsType(), paramPoint);
    {
        cSyscallPollLocker lock;
        auto* intermediate = new cDyncCCIntermediate(name, type.mMinimum, type.mMaximum);
        intermediate->WriteControllerValue(initial);
        // The controller takes the default as its last value, so it sends nothing of its own.
        if (cContinuousController* controller = intermediate->GetController())
            controller->ActionTick();
        mCCIntermediates[point] = intermediate;
    }
    char unit[NAME_BUFFER_SIZE];
    SetCCName(unit);
    QueueLink(unit, static_cast<UWORD>(UNIT_RANGE_BASE + point), name, CONTROLLER_RANGE, false, SYNC);
    QueueLink(unit, static_cast<UWORD>(UNIT_VALUE_BASE + point), name, CONTROLLER_VALUE, true, SYNC);
}
