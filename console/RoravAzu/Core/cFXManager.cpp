#include "cFXManager.h"

#include "DebugTrace.h"
#include "cFXManagerDriverBase.h"
#include "cFXProgramDefine.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
const char* const TRACE_PATH = "VQFXSystem/CPPHostCode/Manager/FXManager";
const double PEQ_PERIOD = 1.0416666666666666e-05;
const double PEQ_RATE = 96000.0;
// A little below the square root of two; the low- and high-pass have always damped with it.
const double BUTTERWORTH_DAMPING = 1.41421356237219;
const double LOWEST_FILTER_FREQUENCY = 40.0;
const sFXPEQValues INITIAL_BAND = {0x8000, 0x8F63, 617, FXBQ_BELL};
} // namespace

cFXManager::cFXManager(cFXManagerDriverBase* driverBase, UBYTE fxNum, cZorvelFDSPFx* fdspFx, UBYTE absoluteFXNum)
    : mDriverBase(driverBase), mFXNum(fxNum), mAbsoluteFXNum(absoluteFXNum), mFDSPFx(fdspFx)
{
    std::fill(std::begin(mParameterChangeRequested), std::end(mParameterChangeRequested), true);
    std::fill(std::begin(mParameterPendingChange), std::end(mParameterPendingChange), false);
    std::fill(std::begin(mParameterValues), std::end(mParameterValues), UWORD(0));
    std::fill(std::begin(mFXPEQValues), std::end(mFXPEQValues), INITIAL_BAND);
    if (!cFXProgramDefine::IsInitialised())
        cFXProgramDefine::Initialise();
}

cFXManager::~cFXManager() = default;

bool cFXManager::IsParameterChangeRequested(UBYTE index) const
{
    return index < NUMBER_OF_SLOTS && mParameterChangeRequested[index];
}

void cFXManager::CalculateFXPEQCoeffs(eFXBiquadType type, double gain, double frequency, double q, double& b0,
                                      double& b1, double& b2, double& a1, double& a2)
{
    const double lowLimited = std::max(frequency, LOWEST_FILTER_FREQUENCY);
    switch (type)
    {
    case FXBQ_BELL:
        sFXBiquadFunctions::Bell(gain, frequency, q, 1.0, PEQ_PERIOD, b0, b1, b2, a1, a2);
        break;
    case FXBQ_LF_SHELF:
        sFXBiquadFunctions::LFShelf(gain, frequency, 1.0, PEQ_PERIOD, b0, b1, b2, a1, a2);
        break;
    case FXBQ_HF_SHELF:
        sFXBiquadFunctions::HFShelf(gain, frequency, 1.0, PEQ_PERIOD, b0, b1, b2, a1, a2);
        break;
    case FXBQ_LPF_BUTTERWORTH:
        sFXBiquadFunctions::LPF(1.0 / BUTTERWORTH_DAMPING, lowLimited, 1.0, PEQ_PERIOD, PEQ_RATE, b0, b1, b2, a1, a2);
        break;
    case FXBQ_HPF_BUTTERWORTH:
        sFXBiquadFunctions::HPF(1.0 / BUTTERWORTH_DAMPING, frequency, 1.0, PEQ_PERIOD, PEQ_RATE, b0, b1, b2, a1, a2);
        break;
    case FXBQ_LPRC:
        sFXBiquadFunctions::LPRC(lowLimited, 1.0, PEQ_PERIOD, PEQ_RATE, b0, b1, b2, a1, a2);
        break;
    case FXBQ_LPF_Q:
        sFXBiquadFunctions::LPF(q, lowLimited, 1.0, PEQ_PERIOD, PEQ_RATE, b0, b1, b2, a1, a2);
        break;
    case FXBQ_HPRC:
        sFXBiquadFunctions::HPRC(lowLimited, 1.0, PEQ_PERIOD, PEQ_RATE, b0, b1, b2, a1, a2);
        break;
    default:
        DebugErrTrace(TRACE_PATH, 1155, __func__, "%s : Unknown filter type (%d) !!", "CalculateFXPEQCoeffs",
                      static_cast<int>(type));
        break;
    }
}

void cFXManager::DesignFXPEQBand(const sFXPEQValues& band, double& b0, double& b1, double& b2, double& a1,
                                 double& a2)
{
    const int gainSteps = std::clamp<int>(static_cast<SWORD>(static_cast<UWORD>(band.mGain - 0x8000)), -3840, 3840);
    const double gain = gainSteps * (1.0 / 256.0);
    const double q = band.mQ / 256.0;
    const double frequency = 4.0 * std::pow(2.0, band.mFrequency / 4608.0);
    CalculateFXPEQCoeffs(band.mBiquadType, gain, frequency, q, b0, b1, b2, a1, a2);
}

bool cFXManager::CheckBand(UBYTE band, int line, const char* what) const
{
    if (band < NUMBER_OF_PEQ_BANDS)
        return true;
    DebugErrTrace(TRACE_PATH, line, "cFXManager", "PEQ (%s) Band %d out of range", what, band);
    return false;
}

template <typename T>
void cFXManager::SetBandField(UBYTE band, int line, const char* what, T sFXPEQValues::*field, T value)
{
    if (!CheckBand(band, line, what))
        return;
    mFXPEQValues[band].*field = value;
    RefreshFXPEQBand(band);
}

void cFXManager::SetPEQGain(UBYTE band, UWORD gain)
{
    SetBandField(band, 1022, "Gain", &sFXPEQValues::mGain, gain);
}

void cFXManager::SetPEQFreq(UBYTE band, UWORD frequency)
{
    SetBandField(band, 1034, "Freq", &sFXPEQValues::mFrequency, frequency);
}

void cFXManager::SetPEQQ(UBYTE band, UWORD q)
{
    SetBandField(band, 1046, "Q", &sFXPEQValues::mQ, q);
}

void cFXManager::SetPEQType(UBYTE band, eFXBiquadType type)
{
    SetBandField(band, 1058, "Type", &sFXPEQValues::mBiquadType, type);
}

void cFXManager::RefreshFXPEQBand(UBYTE band)
{
    if (band >= NUMBER_OF_PEQ_BANDS)
        return;
    // An unknown type leaves the results as they are: start from a flat section.
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    DesignFXPEQBand(mFXPEQValues[band], b0, b1, b2, a1, a2);
    if (mDriverBase)
        mDriverBase->WriteFXPEQCoeffs(band, b0, b1, b2, a1, a2);
}

void cFXManager::ConfigureOnePEQ(const sFXPEQValues* values, UBYTE band)
{
    if (!values)
        return;
    // A band past the table is never read.
    if (!CheckBand(band, 1022, "Gain"))
        return;
    SetPEQGain(band, values[band].mGain);
    SetPEQFreq(band, values[band].mFrequency);
    SetPEQQ(band, values[band].mQ);
    SetPEQType(band, values[band].mBiquadType);
}

void cFXManager::ConfigurePEQs(const sFXPEQValues (&values)[NUMBER_OF_PEQ_BANDS])
{
    for (UBYTE band = 0; band < NUMBER_OF_PEQ_BANDS; ++band)
        ConfigureOnePEQ(values, band);
}

void cFXManager::ConfigureEightPEQs(const sFXPEQValues (&values)[8])
{
    for (UBYTE band = 0; band < 8; ++band)
        ConfigureOnePEQ(values, band);
}

const sFXPEQValues& cFXManager::GetFXPEQValues(UBYTE band) const
{
    return mFXPEQValues[std::min<UBYTE>(band, NUMBER_OF_PEQ_BANDS - 1)];
}
