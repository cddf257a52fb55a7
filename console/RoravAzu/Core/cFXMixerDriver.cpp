#include "cFXMixerDriver.h"

#include "DebugTrace.h"
#include "cCoeffLookup.h"
#include "cFPGAMixer.h"
#include "cFXMixer.h"
#include "cKZIdentification.h"

#include <algorithm>

cFXMixerDriver::cFXMixerDriver(cNonVolatileStorageManager& store, cDCALevelsAndMutesInterface* dca,
                               const cRoravAzuSceneSafesOrRecallFilter& recallFilter,
                               const cRoravAzuSceneSafesOrRecallFilter& updateFilter, cFPGAMixer& matrix,
                               cFollowPanSettingsSource* followPan)
    : mMatrix(matrix), mFXMixer(nullptr)
{
    std::fill(std::begin(mShortReturn), std::end(mShortReturn), true);
    if (!gKZIdentification)
        DEBUG_ERR("FX return mixer built without the rack identification; the default configuration used");
    const sMixerConfigurationSettings& mixer =
        gKZIdentification ? gKZIdentification->GetMixerConfiguration() : mFallbackMixerConfiguration;
    mFXMixer = new cFXMixer(this, store, mixer, dca, recallFilter, updateFilter, followPan);
    mAudioObject = mFXMixer;
    mFXMixer->ConfigureGainsOnStartUp();
}

cFXMixerDriver::~cFXMixerDriver()
{
    // The mixer calls back into this driver; it must go while the driver is whole.
    DestroyAudioObject();
    mFXMixer = nullptr;
}

ULONG cFXMixerDriver::GainToCoefficient(SWORD gain)
{
    if (gain < LOWEST_AUDIBLE_GAIN)
        return 0;
    // The matrix takes the S4.27 word without its low 4 bits, shifted into place by the
    // FPGA mixer's own write.
    return COEFF_LOOKUP.GetCoeffS4d27(gain, 0, 0) >> 4;
}

void cFXMixerDriver::SetMatrixGain(UBYTE channel, UBYTE bus, SWORD gain, UBYTE)
{
    if (channel >= NUMBER_OF_CHANNELS)
    {
        DEBUG_ERR("FX return mixer driver - channel %d out of range", channel);
        return;
    }
    if (bus >= mMatrix.GetMixCount())
        return;
    const ULONG coefficient = mShortReturn[channel / 2] ? GainToCoefficient(gain) : 0;
    mMatrix.SetLongFXMixCoefficient(channel, bus, coefficient);
}

void cFXMixerDriver::TurnOnShortReturn(UBYTE fxReturn, bool on)
{
    if (fxReturn >= NUMBER_OF_FX_RETURNS)
    {
        DEBUG_ERR("FX return mixer driver - FX return %d out of range", fxReturn);
        return;
    }
    if (mShortReturn[fxReturn] == on)
        return;
    mShortReturn[fxReturn] = on;
    if (on)
    {
        if (mFXMixer)
            mFXMixer->RefreshMixer();
        return;
    }
    for (UBYTE channel = static_cast<UBYTE>(2 * fxReturn); channel <= 2 * fxReturn + 1; ++channel)
        for (UBYTE bus = 0; bus < mMatrix.GetMixCount(); ++bus)
            mMatrix.SetLongFXMixCoefficient(channel, bus, 0);
}
