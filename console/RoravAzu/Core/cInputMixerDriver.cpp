#include "cInputMixerDriver.h"

#include "DebugTrace.h"
#include "cCoeffLookup.h"
#include "cFPGAMixer.h"
#include "cInputMixer.h"
#include "cKZIdentification.h"

#include <algorithm>

cInputMixerDriver::cInputMixerDriver(cNonVolatileStorageManager& store, cDCALevelsAndMutesInterface* dca,
                                     const cRoravAzuSceneSafesOrRecallFilter& recallFilter,
                                     const cRoravAzuSceneSafesOrRecallFilter& updateFilter,
                                     cFPGAMixer& matrix, cFollowPanSettingsSource* followPan,
                                     cChannelGangingBase* ganging)
    : mMatrix(matrix), mInputMixer(nullptr)
{
    std::fill(std::begin(mSendSourcePoint), std::end(mSendSourcePoint), IMSSI_POST_DELAY);
    std::fill(std::begin(mAMMSendSourcePoint), std::end(mAMMSendSourcePoint), IMSSI_POST_DELAY);
    std::fill(std::begin(mAMMInput), std::end(mAMMInput), false);
    if (!gKZIdentification)
        DEBUG_ERR("Input mixer built without the rack identification; default configurations used");
    const sMixerConfigurationSettings& mixer =
        gKZIdentification ? gKZIdentification->GetMixerConfiguration() : mFallbackMixerConfiguration;
    const sIPStereoConfigurationData& inputs =
        gKZIdentification ? gKZIdentification->GetInputStereoConfiguration() : mFallbackInputConfiguration;
    mInputMixer = new cInputMixer(this, store, mixer, inputs, dca, recallFilter, updateFilter, followPan, ganging);
    mAudioObject = mInputMixer;
    mInputMixer->ConfigureGainsOnStartUp();
}

cInputMixerDriver::~cInputMixerDriver()
{
    // The mixer calls back into this driver; it must go while the driver is whole.
    DestroyAudioObject();
    mInputMixer = nullptr;
}

ULONG cInputMixerDriver::GainToCoefficient(SWORD gain, UBYTE option)
{
    if (gain < LOWEST_AUDIBLE_GAIN)
        return 0;
    return COEFF_LOOKUP.GetCoeffS4d27(gain, option, 0) >> COEFFICIENT_SHIFT;
}

void cInputMixerDriver::SetMatrixGain(UBYTE input, UBYTE bus, SWORD gain, UBYTE reserved)
{
    if (input >= NUMBER_OF_INPUTS || bus >= NUMBER_OF_MIXES)
    {
        DEBUG_ERR("Input mixer driver - input %d or mix %d out of range", input, bus);
        return;
    }
    const ULONG coefficient = GainToCoefficient(gain, reserved);
    eInputMixSendSourceIndex source = mSendSourcePoint[bus];
    if (mAMMInput[input] && mInputMixer)
    {
        const UBYTE type = mInputMixer->GetMixType(bus);
        if (type == MT_PAFL_LEFT || type == MT_PAFL_RIGHT)
            source = mAMMSendSourcePoint[bus];
    }
    mMatrix.SetInputMixCoefficient(input, bus, coefficient, static_cast<ULONG>(source));
}

eInputMixSendSourceIndex cInputMixerDriver::GetSendSourcePoint(UBYTE bus) const
{
    return bus < NUMBER_OF_MIXES ? mSendSourcePoint[bus] : IMSSI_POST_DELAY;
}

void cInputMixerDriver::SetSendSourcePoint(UBYTE bus, eInputMixSendSourceIndex index)
{
    if (bus >= NUMBER_OF_MIXES || index < 0 || index >= NUMBER_OF_INPUT_MIX_SEND_SOURCES)
    {
        DEBUG_ERR("Input mixer driver - mix %d or source point %d out of range", bus, static_cast<int>(index));
        return;
    }
    mSendSourcePoint[bus] = index;
    RefreshGainsForNewSourcePoint(bus);
}

void cInputMixerDriver::SetAMMSendSourcePoint(UBYTE bus, eInputMixSendSourceIndex index)
{
    if (bus >= NUMBER_OF_MIXES || index < 0 || index >= NUMBER_OF_INPUT_MIX_SEND_SOURCES)
    {
        DEBUG_ERR("Input mixer driver - mix %d or source point %d out of range", bus, static_cast<int>(index));
        return;
    }
    mAMMSendSourcePoint[bus] = index;
    RefreshGainsForNewSourcePoint(bus);
}

void cInputMixerDriver::SetAMMInputStatus(UBYTE input, bool on)
{
    if (input >= NUMBER_OF_INPUTS)
    {
        DEBUG_ERR("Input mixer driver - input %d out of range", input);
        return;
    }
    mAMMInput[input] = on;
    if (!mInputMixer)
        return;
    const UBYTE pairs = mInputMixer->GetNumberOfPAFLPairs();
    const UBYTE first = mInputMixer->GetStartOfPAFLBusNumber();
    for (unsigned bus = first; bus < first + 2u * pairs && bus < NUMBER_OF_MIXES; ++bus)
        RefreshGainsForSpecificInput(input, static_cast<UBYTE>(bus));
}

void cInputMixerDriver::NewInputStereoConfiguration()
{
    if (mInputMixer)
        mInputMixer->NewInputStereoConfiguration();
}

void cInputMixerDriver::RefreshGainsForNewSourcePoint(UBYTE bus)
{
    for (UBYTE input = 0; input < NUMBER_OF_INPUTS; ++input)
        RefreshGainsForSpecificInput(input, bus);
}

void cInputMixerDriver::RefreshGainsForSpecificInput(UBYTE input, UBYTE bus)
{
    if (mInputMixer)
        SetMatrixGain(input, bus, mInputMixer->GetRawGain(input, bus), 0);
}
