#pragma once
// The input mixer's driver: creates and owns "Input Mixer", and turns each send gain the
// mixer hands it into one coefficient of the input-to-mix matrix, written through the
// mixing matrix (dropped by the DSP driver when no device is open, as on the desktop).
// It keeps the tap point of each mix row, a second tap point per row for inputs that
// belong to the automatic mic mixer (used on the PAFL rows only), and the membership.
//
// The driver keeps no copy of the coefficients: it writes only what the mixer says
// changed, except when a tap point or a membership changes, which rewrites a row or an
// input's PAFL sends from the mixer's send-gain cache.
//
// Thread rules: built and deleted under the registry's poll lock (by the audio core);
// every other call on the message thread.
#include "cMixerDriver.h"
#include "eInputMixSendSourceIndex.h"

#include "InputConfigurationSettings.h"
#include "MixerConfigurationSettings.h"

class cChannelGangingBase;
class cFPGAMixer;
class cDCALevelsAndMutesInterface;
class cFollowPanSettingsSource;
class cInputMixer;
class cNonVolatileStorageManager;
class cRoravAzuSceneSafesOrRecallFilter;

class cInputMixerDriver : public cMixerDriver
{
public:
    static const UBYTE NUMBER_OF_INPUTS = 96;
    static const UBYTE NUMBER_OF_MIXES = 56;
    // Gains below this (about -103.92 dB, off included) write a zero coefficient.
    static const SWORD LOWEST_AUDIBLE_GAIN = -26603;
    // The lookup's S4.27 word shifted to the matrix's form: unity becomes 2^23.
    static const int COEFFICIENT_SHIFT = 4;

    // The mixer is built on the rack identification's configurations (defaults when there
    // is none) and its start-up gains are written at once.
    cInputMixerDriver(cNonVolatileStorageManager& store, cDCALevelsAndMutesInterface* dca,
                      const cRoravAzuSceneSafesOrRecallFilter& recallFilter,
                      const cRoravAzuSceneSafesOrRecallFilter& updateFilter, cFPGAMixer& matrix,
                      cFollowPanSettingsSource* followPan, cChannelGangingBase* ganging = nullptr);
    ~cInputMixerDriver() override;

    void SetMatrixGain(UBYTE input, UBYTE bus, SWORD gain, UBYTE reserved) override;
    void SetSendSourcePoint(UBYTE bus, eInputMixSendSourceIndex index);
    void SetAMMSendSourcePoint(UBYTE bus, eInputMixSendSourceIndex index);
    void SetAMMInputStatus(UBYTE input, bool on);
    void NewInputStereoConfiguration();

    cInputMixer* GetInputMixer() const { return mInputMixer; }
    eInputMixSendSourceIndex GetSendSourcePoint(UBYTE bus) const;
    bool IsAMMInput(UBYTE input) const { return input < NUMBER_OF_INPUTS && mAMMInput[input]; }
    // The coefficient word a gain gives, before the tap point is added.
    static ULONG GainToCoefficient(SWORD gain, UBYTE option = 0);

private:
    // Rewrites mix row `bus` of every input from the mixer's cache, off sends included.
    void RefreshGainsForNewSourcePoint(UBYTE bus);
    void RefreshGainsForSpecificInput(UBYTE input, UBYTE bus);

    cFPGAMixer& mMatrix;
    cInputMixer* mInputMixer;
    eInputMixSendSourceIndex mSendSourcePoint[NUMBER_OF_MIXES];
    eInputMixSendSourceIndex mAMMSendSourcePoint[NUMBER_OF_MIXES];
    bool mAMMInput[NUMBER_OF_INPUTS];
    // Used only when there is no rack identification (a driver built on its own).
    sMixerConfigurationSettings mFallbackMixerConfiguration;
    sIPStereoConfigurationData mFallbackInputConfiguration;
};
