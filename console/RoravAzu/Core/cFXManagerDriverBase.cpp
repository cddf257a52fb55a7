#include "cFXManagerDriverBase.h"

#include "DebugTrace.h"
#include "FXProgramImages.h"
#include "cCoeffLookup.h"
#include "cFPGAFxChannelProc.h"
#include "cFXClock.h"
#include "cFXManager.h"
#include "cZorvelFDSPFx.h"
#include "sFXDriverData.h"
#include "sFXDriverIntermediateScrub.h"
#include "sFXDriverMemoryScrub.h"
#include "sFXDriverNull.h"
#include "sFXDriverSDRAMTest.h"

#include <algorithm>

namespace
{
const char* const TRACE_PATH = "VQFXSystem/CPPHostCode/Manager/FXManagerDriverBase";
const UWORD INITIAL_FREQUENCY = 1000;
const int LAST_PROGRAM = FX_PROGRAM_SDRAM_TEST;
} // namespace

cFXManagerDriverBase::cFXManagerDriverBase(cFPGAFxChannelProc* fxChannelProc)
    : mFrequencyRamp{INITIAL_FREQUENCY, INITIAL_FREQUENCY, 0}, mFXDriverData(nullptr), mBypassWetDry(true),
      mRampState(RAMP_NONE), mRampCount(0), mWaitStartTime(0), mFxChannelProc(fxChannelProc)
{
}

cFXManagerDriverBase::~cFXManagerDriverBase()
{
    delete mFXDriverData;
}

void cFXManagerDriverBase::SetFXDriverData(cFXManager* manager)
{
    if (mFXDriverData)
    {
        DebugErrTrace(TRACE_PATH, __LINE__, __func__, "mFXDriverData already set!");
        return;
    }
    mFXDriverData = new sFXDriverData{this, manager};
    if (!manager)
        return;
    for (UBYTE band = 0; band < cFXManager::NUMBER_OF_PEQ_BANDS; ++band)
        manager->RefreshFXPEQBand(band);
}

cFXManager* cFXManagerDriverBase::Manager() const
{
    return mFXDriverData ? mFXDriverData->mFXManager : nullptr;
}

// Channel 0's image, then channel 1's, into the slot's two DSP channels; false without a DSP.
bool cFXManagerDriverBase::LoadPair(const sFXProgramImagePair& pair)
{
    cFXManager* manager = Manager();
    if (!manager || !manager->GetFDSPFx())
        return false;
    manager->GetFDSPFx()->LoadFxProgramCode(manager->GetFXNum(), 0, pair.mChannel0);
    manager->GetFDSPFx()->LoadFxProgramCode(manager->GetFXNum(), 1, pair.mChannel1);
    return true;
}

void cFXManagerDriverBase::LoadActiveProgramFXCode()
{
    cFXManager* manager = Manager();
    if (!manager)
        return;
    eVQFXProgramType type = manager->GetProgType();
    if (type < 0 || type > LAST_PROGRAM)
    {
        DebugErrTrace(TRACE_PATH, __LINE__, __func__, "mFXNum: %d  eVQFXProgramType: %d out of range)",
                      manager->GetFXNum(), static_cast<int>(type));
        type = FX_PROGRAM_EMPTY_RACK;
    }
    LoadPair(cFXProgramImages::GetProgramImagePair(type));
}

void cFXManagerDriverBase::LoadIntermediateScrub()
{
    if (LoadPair(cFXProgramImages::GetIntermediateScrubImagePair()))
        sFXDriverIntermediateScrub::IntermediateScrubConstIni(*mFXDriverData);
}

void cFXManagerDriverBase::LoadAndInitialiseMemoryScrub()
{
    if (LoadPair(cFXProgramImages::GetMemoryScrubImagePair()))
        sFXDriverMemoryScrub::MemoryScrubConstIni(*mFXDriverData);
}

void cFXManagerDriverBase::EraseAllCoefsAndFlags()
{
    cFXManager* manager = Manager();
    if (!manager || !manager->GetFDSPFx())
        return;
    cZorvelFDSPFx& dsp = *manager->GetFDSPFx();
    const UBYTE fx = manager->GetFXNum();
    for (UWORD address = 0; address < ERASE_ADDRESSES; ++address)
    {
        dsp.WriteFxCoef(fx, 0, address, 0, true, false);
        dsp.WriteFxCoef(fx, 1, address, 0, true, false);
    }
    dsp.ClearFxFlags(fx, 0);
    dsp.ClearFxFlags(fx, 1);
}

bool cFXManagerDriverBase::IsComandQueueEmpty() const
{
    cFXManager* manager = Manager();
    return !manager || !manager->GetFDSPFx() || manager->GetFDSPFx()->IsCommandQueueEmpty();
}

void cFXManagerDriverBase::InitialiseActiveProgramFXCode()
{
    cFXManager* manager = Manager();
    if (!manager)
        return;
    switch (manager->GetProgType())
    {
    case FX_PROGRAM_EMPTY_RACK:
    case FX_PROGRAM_BYPASS:
        sFXDriverNull::NullConstIni();
        return;
    case FX_PROGRAM_MEMORY_SCRUB:
        sFXDriverMemoryScrub::MemoryScrubConstIni(*mFXDriverData);
        return;
    case FX_PROGRAM_INTERMEDIATE_SCRUB:
        sFXDriverIntermediateScrub::IntermediateScrubConstIni(*mFXDriverData);
        return;
    case FX_PROGRAM_SDRAM_TEST:
        sFXDriverSDRAMTest::SDRAMTestConstIni(*mFXDriverData);
        return;
    default:
        break;
    }
    const int type = manager->GetProgType();
    if (type < 0 || type > LAST_PROGRAM)
        DebugErrTrace(TRACE_PATH, __LINE__, __func__, "mFXNum: %d  eVQFXProgramType: %d out of range)",
                      manager->GetFXNum(), type);
    // The sound programs' drivers come later; until then they have nothing to set up.
}

bool cFXManagerDriverBase::ProcessFXParameter(UBYTE index, const sVQFXCCParameter& parameter)
{
    cFXManager* manager = Manager();
    if (!manager)
        return false;
    const int type = manager->GetProgType();
    if (type == FX_PROGRAM_EMPTY_RACK || type == FX_PROGRAM_BYPASS)
    {
        manager->ClearParameterPending(index);
        return false;
    }
    if (type == FX_PROGRAM_SDRAM_TEST)
    {
        sFXDriverSDRAMTest::ProcessSDRAMTestParams(*mFXDriverData, parameter);
        return true;
    }
    manager->ClearParameterPending(index);
    DebugErrTrace(TRACE_PATH, __LINE__, __func__, "FX %d, mActiveProgramTypeIndex %d not handled",
                  manager->GetFXNum(), type);
    return false;
}

cFXManagerDriverBase::eRampState cFXManagerDriverBase::NewOffsetRampState()
{
    cFXManager* manager = Manager();
    if (!manager)
        return RAMP_NONE;
    switch (manager->GetVQFXProgramState())
    {
    case cFXManager::PROGRAM_IDLE:
        manager->EnableParameterLoadingIfIdle();
        mRampState = RAMP_PREPARE;
        return RAMP_PREPARE;
    case cFXManager::PROGRAM_LOADING:
        return RAMP_NONE;
    case cFXManager::PROGRAM_PARAMETER_LOADING:
        break;
    default:
        DebugErrTrace(TRACE_PATH, __LINE__, __func__, "Unknown State");
        return RAMP_NONE;
    }
    switch (mRampState)
    {
    case RAMP_PREPARE:
        if (mRampCount == RAMP_PREPARE_CALLS)
        {
            mRampCount = 0;
            mRampState = RAMP_SWITCH;
        }
        else
            ++mRampCount;
        return mRampState;
    case RAMP_SWITCH:
        mRampState = RAMP_SETTLE;
        return mRampState;
    case RAMP_SETTLE:
        if (mRampCount == RAMP_SETTLE_CALLS)
        {
            mRampCount = 0;
            mRampState = RAMP_FOLLOW;
        }
        else
            ++mRampCount;
        return mRampState;
    case RAMP_FOLLOW:
        if (mRampCount == RAMP_FOLLOW_CALLS)
        {
            mRampCount = 0;
            mRampState = RAMP_DONE;
            manager->ConditionalIdle();
        }
        else
            ++mRampCount;
        return mRampState;
    default:
        DebugErrTrace(TRACE_PATH, __LINE__, __func__, "Invalid RampState %d", static_cast<int>(mRampState));
        return RAMP_NONE;
    }
}

bool cFXManagerDriverBase::IfIdleThenMuteReturnAndWaitToProcessParameters(UWORD waitMs)
{
    cFXManager* manager = Manager();
    if (!manager)
        return false;
    switch (manager->GetVQFXProgramState())
    {
    case cFXManager::PROGRAM_IDLE:
        manager->EnableParameterLoadingIfIdle();
        mWaitStartTime = cFXClock::Now();
        return true;
    case cFXManager::PROGRAM_PARAMETER_LOADING:
        return cFXClock::Now() - mWaitStartTime < waitMs;
    case cFXManager::PROGRAM_LOADING:
        return false;
    default:
        DebugErrTrace(TRACE_PATH, __LINE__, __func__, "Unknown State");
        return false;
    }
}

void cFXManagerDriverBase::ReinstateFX()
{
    if (cFXManager* manager = Manager())
        manager->ConditionalUnmuteAndIdle();
}

ULONG cFXManagerDriverBase::GainCoefficient(SWORD gain)
{
    if (gain < GAIN_OFF + 1)
        return 0;
    // Summed wide and held to the word's range: a very high gain stays the highest level
    // rather than wrapping round to a near-silent one.
    const int raised = std::min<int>(gain + WET_DRY_HEADROOM, 32767);
    return COEFF_LOOKUP.GetCoeffS3d24(static_cast<SWORD>(raised), 0, 0);
}

void cFXManagerDriverBase::WriteFXChannel(UWORD address, ULONG value)
{
    if (mFxChannelProc)
        mFxChannelProc->WriteCoefficientMemory(address, value);
}

void cFXManagerDriverBase::MuteFXOutputs(bool mute)
{
    cFXManager* manager = Manager();
    if (!manager)
        return;
    if (!mute)
    {
        manager->RestoreWetDry();
        return;
    }
    WriteFXChannel(cFPGAFxChannelProc::GetFxChanelWetCoefAddress(manager->GetAbsoluteFXNum()),
                   COEFF_LOOKUP.GetCoeffS3d24(GAIN_OFF, 0, 0));
}

void cFXManagerDriverBase::MuteFXInputs(bool mute)
{
    cFXManager* manager = Manager();
    if (!manager)
        return;
    const UBYTE channel = manager->GetAbsoluteFXNum();
    const ULONG value = mute ? 0 : UNITY;
    WriteFXChannel(cFPGAFxChannelProc::GetFxChannelFXSendLeftMuteCoefAddress(channel), value);
    WriteFXChannel(cFPGAFxChannelProc::GetFxChannelFXSendRightMuteCoefAddress(channel), value);
}

void cFXManagerDriverBase::WetDry(SWORD dryGain, SWORD wetGain)
{
    cFXManager* manager = Manager();
    if (!manager)
        return;
    const UBYTE channel = manager->GetAbsoluteFXNum();
    const ULONG wet = mBypassWetDry ? COEFF_LOOKUP.GetCoeffS3d24(WET_DRY_HEADROOM, 0, 0) : GainCoefficient(wetGain);
    const ULONG dry = mBypassWetDry ? 0 : GainCoefficient(dryGain);
    WriteFXChannel(cFPGAFxChannelProc::GetFxChanelWetCoefAddress(channel), wet);
    WriteFXChannel(cFPGAFxChannelProc::GetFxChanelDryCoefAddress(channel), dry);
}

void cFXManagerDriverBase::BypassWetDry(bool bypass)
{
    mBypassWetDry = bypass;
    cFXManager* manager = Manager();
    if (!manager)
        return;
    if (bypass)
        WetDry(GAIN_OFF, GAIN_OFF);
    else
        manager->RestoreWetDry();
}

void cFXManagerDriverBase::WriteFXPEQCoeffs(UBYTE, double, double, double, double, double)
{
}
