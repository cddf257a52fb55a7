#include "cMonitorManagerDriver.h"

#include "DebugTrace.h"
#include "cFPGADynProc.h"
#include "cFPGAFxChannelProc.h"
#include "cFPGAInputProc.h"
#include "cFPGAMixProc.h"
#include "cFPGAMixer.h"
#include "cMonitorManager.h"

namespace
{
// Input tap, mix tap of the channel points HPF to COMP.
const UWORD CHANNEL_TAPS[nMonitor::COMP + 1][2] = {
    {0, 0},    {400, 0},  {512, 0},  {64, 32},    {96, 48},     {672, 0},
    {784, 0},  {0, 0},    {832, 368}, {0, 1888},  {992, 2080},  {1456, 2272},
};
const UWORD DYNAMICS_TAPS[8] = {1968, 2000, 2032, 2064, 2160, 2272, 2384, 2496};
const UBYTE LISTEN_INPUT = 0;
const UBYTE LISTEN_MIX = 1;
const UBYTE LISTEN_DYNAMICS = 2;
} // namespace

cMonitorManagerDriver::cMonitorManagerDriver(const sSetup& setup)
    : mInput(setup.mInput), mMix(setup.mMix), mDynamics(setup.mDynamics), mFXChannel(setup.mFXChannel),
      mMixer(setup.mMixer)
{
    cMonitorManager::sPAFLMixers mixers;
    mixers.mInput = setup.mInputMixer;
    mixers.mFX = setup.mFXMixer;
    mixers.mFXSend = setup.mFXSendMixer;
    mixers.mMix = setup.mMixMixer;
    mManager = std::make_unique<cMonitorManager>(this, mixers);
}

cMonitorManagerDriver::~cMonitorManagerDriver() = default;

ULONG cMonitorManagerDriver::UnitValue(UBYTE x)
{
    return static_cast<ULONG>(((x % 8) * 32 + x / 8) * 16);
}

void cMonitorManagerDriver::ClearFPGAProcessorListenPoints(UBYTE pafl)
{
    if (pafl > 1)
    {
        DEBUG_ERR("PAFLNumber Out of Range");
        return;
    }
    if (!mMixer)
        return;
    mMixer->SetListenOff(static_cast<UBYTE>(2 * pafl));
    mMixer->SetListenOff(static_cast<UBYTE>(2 * pafl + 1));
}

bool cMonitorManagerDriver::IsFXUnit(UBYTE fx)
{
    if (fx < cFPGAFxChannelProc::NUMBER_OF_CHANNELS)
        return true;
    // Its addresses would lie in another unit's block.
    DEBUG_ERR("FX number %d out of range for listen", fx);
    return false;
}

void cMonitorManagerDriver::ClearFXMonitorSettings(UBYTE fx, UBYTE, UBYTE)
{
    if (!mFXChannel || !IsFXUnit(fx))
        return;
    using c = cFPGAFxChannelProc;
    for (UWORD address : {c::GetFxChannelFXListenAPafl1CoefAddress(fx), c::GetFxChannelFXListenBPafl1CoefAddress(fx),
                          c::GetFxChannelFXListenAPafl2CoefAddress(fx), c::GetFxChannelFXListenBPafl2CoefAddress(fx)})
        mFXChannel->WriteCoefficientMemory(address, 0);
}

void cMonitorManagerDriver::NewMonitorSettings(eAudioChannelType type, UBYTE left, UBYTE right, UBYTE fx, UBYTE point,
                                               UBYTE pafl)
{
    if (pafl > 1)
    {
        DEBUG_ERR("PAFL Number out of range for listen");
        return;
    }
    const UBYTE l0 = static_cast<UBYTE>(2 * pafl);
    const UBYTE l1 = static_cast<UBYTE>(l0 + 1);
    if (point == nMonitor::OFF)
    {
        ClearFPGAProcessorListenPoints(pafl);
        return;
    }
    if (nMonitor::IsChannelPoint(point))
    {
        const bool input = type == AUDIO_CHANNEL_INPUT;
        if (!input && type != AUDIO_CHANNEL_MIX)
            return;
        cFPGAAudioProc* front = input ? static_cast<cFPGAAudioProc*>(mInput) : static_cast<cFPGAAudioProc*>(mMix);
        if (point == nMonitor::INSERT_RETURN)
            DEBUG_ERR("Unknown Monitor Select Type");
        const ULONG tap = CHANNEL_TAPS[point][input ? 0 : 1];
        if (front)
        {
            front->WriteConstantsMemoryAsULONG(
                input ? cFPGAInputProc::GetListenUnitPtr(l0) : cFPGAMixProc::GetListenUnitPtr(l0), UnitValue(left));
            front->WriteConstantsMemoryAsULONG(
                input ? cFPGAInputProc::GetListenUnitPtr(l1) : cFPGAMixProc::GetListenUnitPtr(l1), UnitValue(right));
            front->WriteConstantsMemoryAsULONG(
                input ? cFPGAInputProc::GetListenPointPtr(l0) : cFPGAMixProc::GetListenPointPtr(l0), tap);
            front->WriteConstantsMemoryAsULONG(
                input ? cFPGAInputProc::GetListenPointPtr(l1) : cFPGAMixProc::GetListenPointPtr(l1), tap);
        }
        if (mMixer)
        {
            mMixer->SetListenOn(l0, input ? LISTEN_INPUT : LISTEN_MIX);
            mMixer->SetListenOn(l1, input ? LISTEN_INPUT : LISTEN_MIX);
        }
        return;
    }
    if (nMonitor::IsDynamicsPoint(point))
    {
        const ULONG tap = DYNAMICS_TAPS[point - nMonitor::MBC_BAND_1];
        if (mDynamics)
        {
            mDynamics->WriteConstantsMemoryAsULONG(cFPGADynProc::GetListenUnitPtr(l0), UnitValue(left));
            mDynamics->WriteConstantsMemoryAsULONG(cFPGADynProc::GetListenUnitPtr(l1), UnitValue(right));
            mDynamics->WriteConstantsMemoryAsULONG(cFPGADynProc::GetListenPointPtr(l0), tap);
            mDynamics->WriteConstantsMemoryAsULONG(cFPGADynProc::GetListenPointPtr(l1), tap);
        }
        if (mMixer)
        {
            mMixer->SetListenOn(l0, LISTEN_DYNAMICS);
            mMixer->SetListenOn(l1, LISTEN_DYNAMICS);
        }
        return;
    }
    if (nMonitor::IsFXPoint(point))
    {
        // Points 1 and 2 have no listen send.
        if (!mFXChannel || (point != nMonitor::FX_POINT_3 && point != nMonitor::FX_POINT_4) || !IsFXUnit(fx))
            return;
        using c = cFPGAFxChannelProc;
        const bool a = point == nMonitor::FX_POINT_3;
        const UWORD address = pafl == 0 ? (a ? c::GetFxChannelFXListenAPafl1CoefAddress(fx)
                                             : c::GetFxChannelFXListenBPafl1CoefAddress(fx))
                                        : (a ? c::GetFxChannelFXListenAPafl2CoefAddress(fx)
                                             : c::GetFxChannelFXListenBPafl2CoefAddress(fx));
        mFXChannel->WriteCoefficientMemory(address, FX_LISTEN_ON);
        return;
    }
    DEBUG_ERR("Unknown Monitor Select Type");
}
