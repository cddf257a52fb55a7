// cFXManager's tick: the program-load sequence and the flow of changed parameters to the
// active program's driver.
#include "cFXManager.h"

#include "DebugTrace.h"
#include "cFXClock.h"
#include "cFXManagerDriverBase.h"
#include "cFXProgramDefine.h"

#include <cstring>

namespace
{
const char* const TRACE_PATH = "VQFXSystem/CPPHostCode/Manager/FXManager";
const char* const FACTORY_NAME = "Empty Rack";
const SWORD FACTORY_GAIN = static_cast<SWORD>(0xFC00); // -4 dB
const int TYPE_EMPTY = 0;
const int TYPE_IP_BELL_GAIN = 35;
const int TYPE_HARMONIC_FREQUENCY = 36;
const int TYPE_HPF_FREQUENCY = 51;
const int TYPE_LPF_FREQUENCY = 52;
} // namespace

void cFXManager::FXActionTick()
{
    UnmuteAfterLoad();
    switch (mProgramState)
    {
    case PROGRAM_PARAMETER_LOADING:
        ProcessFXParameter(mWaitingParameterIndex);
        return;
    case PROGRAM_LOADING:
        LoadFXDSPProgram();
        return;
    case PROGRAM_IDLE:
        break;
    default:
        return;
    }
    if (mProgramChangeRequested)
    {
        mRequestedProgramTypeIndex = mStoredProgramType ? *mStoredProgramType : FX_PROGRAM_EMPTY_RACK;
        for (UBYTE i = 0; i < NUMBER_OF_SLOTS; ++i)
        {
            mParameterChangeRequested[i] = true;
            TakeOver(i);
        }
        LoadFXDSPProgram();
        mProgramChangeRequested = false;
        return;
    }
    UpdateFXGlobalTapTempo(mActiveProgramTypeIndex);
    RequestParameterChanges();
    ProcessPendingParameters(true);
}

// The inputs open on the third tick after a load ended and the outputs on the fourth, in
// whatever state the slot is by then.
void cFXManager::UnmuteAfterLoad()
{
    if (mCodeLoadState == CODE_LOAD_UNMUTE_OUTPUTS)
    {
        if (mDriverBase)
            mDriverBase->MuteFXOutputs(false);
        mCodeLoadState = CODE_LOAD_IDLE;
    }
    else if (mCodeLoadState == CODE_LOAD_UNMUTE_INPUTS)
    {
        if (mUnmuteTickCount < UNMUTE_TICKS)
        {
            ++mUnmuteTickCount;
            return;
        }
        if (mDriverBase)
            mDriverBase->MuteFXInputs(false);
        mUnmuteTickCount = 0;
        mCodeLoadState = CODE_LOAD_UNMUTE_OUTPUTS;
    }
}

void cFXManager::TakeOver(UBYTE index)
{
    const sVQFXCCParameter parameter = cFXProgramDefine::GetFXParameter(mRequestedProgramTypeIndex, index);
    mParameterPendingChange[index] = parameter.mType != TYPE_EMPTY;
    if (mParameterPendingChange[index])
        mParameterValues[index] = mStoredParameters ? mStoredParameters[index] : 0;
    mParameterChangeRequested[index] = false;
}

void cFXManager::RequestParameterChanges()
{
    for (UBYTE i = 0; i < NUMBER_OF_SLOTS; ++i)
        if (mParameterChangeRequested[i])
            TakeOver(i);
}

// From slot 0 on; a driver that asks to wait keeps the remaining slots pending until the
// slot is idle again.
void cFXManager::ProcessPendingParameters(bool stopWhenWaiting)
{
    for (UBYTE i = 0; i < NUMBER_OF_SLOTS; ++i)
    {
        if (!mParameterPendingChange[i])
            continue;
        ProcessFXParameter(i);
        if (stopWhenWaiting && mProgramState == PROGRAM_PARAMETER_LOADING)
        {
            mWaitingParameterIndex = i;
            return;
        }
    }
}

void cFXManager::NextLoadStep(eCodeLoadState next, qint64 now)
{
    mCodeLoadState = CODE_LOAD_WAIT_QUEUE_EMPTY;
    mNextCodeLoadState = next;
    mStepStartTime = now;
}

void cFXManager::LoadFXDSPProgram()
{
    const qint64 now = cFXClock::Now();
    bool starting = false;
    if (mProgramState == PROGRAM_IDLE)
    {
        mProgramState = PROGRAM_LOADING;
        mStepStartTime = now;
        mCodeLoadState = CODE_LOAD_START;
        // A load that cuts short the previous one's unmute counts its own settling ticks.
        mUnmuteTickCount = 0;
        starting = true;
    }
    ClearFXMonitorListen();
    const qint64 elapsed = now - mStepStartTime;
    if (!mDriverBase)
        return;
    switch (mCodeLoadState)
    {
    case CODE_LOAD_IDLE:
        return;
    case CODE_LOAD_START:
        if (starting)
        {
            mDriverBase->MuteFXInputs(true);
            mDriverBase->MuteFXOutputs(true);
        }
        if (elapsed < 0)
            return;
        mDriverBase->LoadIntermediateScrub();
        NextLoadStep(CODE_LOAD_MEMORY_SCRUB, now);
        return;
    case CODE_LOAD_MEMORY_SCRUB:
        if (elapsed < SCRUB_SETTLE_MS)
            return;
        mDriverBase->LoadAndInitialiseMemoryScrub();
        NextLoadStep(CODE_LOAD_ERASE, now);
        return;
    case CODE_LOAD_ERASE:
        if (elapsed < MEMORY_SCRUB_MS)
            return;
        mDriverBase->LoadIntermediateScrub();
        mDriverBase->EraseAllCoefsAndFlags();
        NextLoadStep(CODE_LOAD_PROGRAM_CODE, now);
        return;
    case CODE_LOAD_PROGRAM_CODE:
        if (elapsed < SCRUB_SETTLE_MS)
            return;
        mActiveProgramTypeIndex = mRequestedProgramTypeIndex;
        mDriverBase->LoadActiveProgramFXCode();
        NextLoadStep(CODE_LOAD_INITIALISE, now);
        return;
    case CODE_LOAD_INITIALISE:
        CompleteLoadFXDSPProgram();
        mCodeLoadState = CODE_LOAD_UNMUTE_INPUTS;
        mProgramState = PROGRAM_IDLE;
        return;
    case CODE_LOAD_WAIT_QUEUE_EMPTY:
        // The step time stays: the next wait counts from when the previous step was issued.
        if (mDriverBase->IsComandQueueEmpty())
            mCodeLoadState = mNextCodeLoadState;
        return;
    default:
        DebugErrTrace(TRACE_PATH, __LINE__, __func__, "mCodeLoadState: %d is an invalid state mAbsoluteFXNum = %d",
                      static_cast<int>(mCodeLoadState), mAbsoluteFXNum);
        return;
    }
}

void cFXManager::CompleteLoadFXDSPProgram()
{
    if (mDriverBase)
        mDriverBase->InitialiseActiveProgramFXCode();
    ProcessPendingParameters(false);
}

void cFXManager::ProcessFXParameter(UBYTE index)
{
    if (index >= NUMBER_OF_SLOTS)
        return;
    sVQFXCCParameter parameter = cFXProgramDefine::GetFXParameter(mActiveProgramTypeIndex, index);
    const UWORD value =
        parameter.mControlMode == 1 ? static_cast<UWORD>(parameter.mFixedValue) : mParameterValues[index];
    switch (static_cast<int>(parameter.mType))
    {
    case TYPE_EMPTY:
        mParameterPendingChange[index] = false;
        return;
    case TYPE_IP_BELL_GAIN:
    case TYPE_HARMONIC_FREQUENCY:
        parameter.mFixedValue = (parameter.mFixedValue & 0xFFFF0000u) | value;
        mParameterPendingChange[index] = false;
        break;
    case TYPE_HPF_FREQUENCY:
        SetPEQFreq(1, value);
        mParameterPendingChange[index] = false;
        return;
    case TYPE_LPF_FREQUENCY:
        SetPEQFreq(2, value);
        mParameterPendingChange[index] = false;
        return;
    default:
        break;
    }
    if (!mDriverBase || !mDriverBase->ProcessFXParameter(index, parameter))
        return;
    switch (mProgramState)
    {
    case PROGRAM_LOADING:
    case PROGRAM_PARAMETER_LOADING:
        return;
    case PROGRAM_IDLE:
        if (mParameterPendingChange[index])
        {
            mParameterPendingChange[index] = false;
            DebugErrTrace(TRACE_PATH, __LINE__, __func__,
                          "mParameterPendingChange not invalidated, PROGRAM_IDLE, Index: %d  Type: %d, SubType: %d",
                          index, static_cast<int>(parameter.mType), static_cast<int>(parameter.mSubType));
        }
        return;
    default:
        DebugErrTrace(TRACE_PATH, __LINE__, __func__, "Unhandled State: %d", static_cast<int>(mProgramState));
        return;
    }
}

UBYTE cFXManager::ActiveSlot(eVQFXParameterType type, eVQFXParameterSubType subType) const
{
    return cFXProgramDefine::GetParameterIndex(mActiveProgramTypeIndex, type, subType);
}

UWORD cFXManager::GetParameterValue(eVQFXParameterType type, eVQFXParameterSubType subType) const
{
    const UBYTE slot = ActiveSlot(type, subType);
    const sVQFXCCParameter parameter = cFXProgramDefine::GetFXParameter(mActiveProgramTypeIndex, slot);
    return parameter.mControlMode == 1 ? static_cast<UWORD>(parameter.mFixedValue) : mParameterValues[slot];
}

void cFXManager::ClearParameterChanged(eVQFXParameterType type, eVQFXParameterSubType subType)
{
    mParameterPendingChange[ActiveSlot(type, subType)] = false;
}

void cFXManager::ClearParameterPending(UBYTE index)
{
    if (index < NUMBER_OF_SLOTS)
        mParameterPendingChange[index] = false;
}

eVQFXParameterSubType cFXManager::GetParameterSubType(eVQFXParameterType type) const
{
    for (UBYTE slot = 0; slot < NUMBER_OF_SLOTS; ++slot)
    {
        const sVQFXCCParameter parameter = cFXProgramDefine::GetFXParameter(mActiveProgramTypeIndex, slot);
        if (parameter.mType == type)
            return parameter.mSubType;
    }
    DebugErrTrace(TRACE_PATH, __LINE__, __func__, "SubType not found");
    return static_cast<eVQFXParameterSubType>(SUB_TYPE_NOT_FOUND);
}

void cFXManager::EnableParameterLoadingIfIdle()
{
    if (mProgramState == PROGRAM_IDLE)
        mProgramState = PROGRAM_PARAMETER_LOADING;
}

void cFXManager::ConditionalIdle()
{
    if (mProgramState == PROGRAM_PARAMETER_LOADING)
        mProgramState = PROGRAM_IDLE;
}

void cFXManager::ConditionalUnmuteAndIdle()
{
    ConditionalIdle();
}

void cFXManager::RestoreWetDry()
{
    if (mDriverBase && mStoredDryGain && mStoredWetGain)
        mDriverBase->WetDry(*mStoredDryGain, *mStoredWetGain);
}

void cFXManager::ResetToInitialValues()
{
    if (mStoredProgramType)
        *mStoredProgramType = FX_PROGRAM_EMPTY_RACK;
    if (mStoredName)
    {
        std::memset(mStoredName, 0, NAME_SIZE);
        std::strncpy(mStoredName, FACTORY_NAME, NAME_SIZE - 1);
    }
    if (mStoredParameters)
        std::memset(mStoredParameters, 0, sizeof(UWORD) * NUMBER_OF_SLOTS);
    if (mStoredWetGain)
        *mStoredWetGain = FACTORY_GAIN;
    if (mStoredDryGain)
        *mStoredDryGain = FACTORY_GAIN;
}
