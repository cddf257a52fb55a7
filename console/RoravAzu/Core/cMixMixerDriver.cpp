#include "cMixMixerDriver.h"

#include "DebugTrace.h"
#include "cCoeffLookup.h"
#include "cFPGAMixProc.h"
#include "cFPGAMixer.h"
#include "cInputMixerDriver.h"
#include "cKZIdentification.h"
#include "cMixMixer.h"

#include <algorithm>

cMixMixerDriver::cMixMixerDriver(cNonVolatileStorageManager& store, cDCALevelsAndMutesInterface* dca,
                                 cChannelGangingBase* ganging, cFPGAMixer& matrix,
                                 cFPGAMixProc& mixProcessor, cFollowPanSettingsSource* followPan)
    : mMatrix(matrix), mMixProcessor(mixProcessor), mMixMixer(nullptr)
{
    std::fill(std::begin(mSendSource), std::end(mSendSource), DEFAULT_SEND_SOURCE);
    if (!gKZIdentification)
        DEBUG_ERR("Mix mixer built without the rack identification; the default configuration is used");
    const sMixerConfigurationSettings& configuration =
        gKZIdentification ? gKZIdentification->GetMixerConfiguration() : mFallbackMixerConfiguration;
    mMixMixer = new cMixMixer(this, store, configuration, dca, ganging, followPan);
    mAudioObject = mMixMixer;
}

cMixMixerDriver::~cMixMixerDriver()
{
    // The mixer calls back into this driver; it must go while the driver is whole.
    DestroyAudioObject();
    mMixMixer = nullptr;
}

ULONG cMixMixerDriver::MatrixGainToCoefficient(SWORD gain)
{
    // The same matrix word as an input's send.
    return cInputMixerDriver::GainToCoefficient(gain);
}

ULONG cMixMixerDriver::OutputGainToCoefficient(SWORD gain)
{
    if (gain < LOWEST_AUDIBLE_GAIN)
        return 0;
    return COEFF_LOOKUP.GetCoeffS3d24(gain, 0, 0) >> OUTPUT_COEFFICIENT_SHIFT;
}

void cMixMixerDriver::SetMixSourcePoint(const sMixerConfigurationSettings& configuration)
{
    const unsigned groups = configuration.mMonoGroups + 2u * configuration.mStereoGroups;
    for (unsigned mix = 0; mix < NUMBER_OF_MIXES; ++mix)
        mSendSource[mix] = mix < groups ? GROUP_SEND_SOURCE : DEFAULT_SEND_SOURCE;
}

void cMixMixerDriver::SetMixSourcePoint(UBYTE mix, bool group)
{
    if (mix >= NUMBER_OF_MIXES)
    {
        DEBUG_ERR("Mix mixer driver - mix %d out of range", mix);
        return;
    }
    mSendSource[mix] = group ? GROUP_SEND_SOURCE : DEFAULT_SEND_SOURCE;
}

void cMixMixerDriver::SetMixGain(UBYTE mix, SWORD gain)
{
    if (mix >= NUMBER_OF_MIXES)
    {
        DEBUG_ERR("Mix mixer driver - mix %d out of range", mix);
        return;
    }
    mMixProcessor.SetMixDirectOutCoefficient(mix, OutputGainToCoefficient(gain));
}

void cMixMixerDriver::SetMatrixGain(UBYTE source, UBYTE destination, SWORD gain)
{
    if (source >= NUMBER_OF_MIXES || destination >= NUMBER_OF_MIXES)
    {
        DEBUG_ERR("Mix mixer driver - mix %d or %d out of range", source, destination);
        return;
    }
    mMatrix.SetMixMixCoefficient(source, destination, MatrixGainToCoefficient(gain), mSendSource[source]);
}

void cMixMixerDriver::NewMixerConfiguration(const sMixerConfigurationSettings& old)
{
    if (mMixMixer)
        mMixMixer->NewMixerConfiguration(old);
}
