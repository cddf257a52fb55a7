#pragma once
// The FX return mixer's driver: creates and owns "FX Return Mixer" and writes each send gain
// the mixer hands it as one FX-return coefficient of the mixing matrix. An FX return whose
// output is patched elsewhere (a short return switched off) is silent in every mix: its
// coefficients are written as 0 while its settings stay as they are.
//
// Thread rules: built and deleted under the registry's poll lock (by the audio core);
// every other call on the message thread.
#include "cMixerDriver.h"

#include "MixerConfigurationSettings.h"

class cDCALevelsAndMutesInterface;
class cFPGAMixer;
class cFXMixer;
class cFollowPanSettingsSource;
class cNonVolatileStorageManager;
class cRoravAzuSceneSafesOrRecallFilter;

class cFXMixerDriver : public cMixerDriver
{
public:
    static const UBYTE NUMBER_OF_FX_RETURNS = 16;
    static const UBYTE NUMBER_OF_CHANNELS = 2 * NUMBER_OF_FX_RETURNS;
    // Gains below this (about -103.9 dB, off included) write a zero coefficient.
    static const SWORD LOWEST_AUDIBLE_GAIN = -26603;

    cFXMixerDriver(cNonVolatileStorageManager& store, cDCALevelsAndMutesInterface* dca,
                   const cRoravAzuSceneSafesOrRecallFilter& recallFilter,
                   const cRoravAzuSceneSafesOrRecallFilter& updateFilter, cFPGAMixer& matrix,
                   cFollowPanSettingsSource* followPan);
    ~cFXMixerDriver() override;

    void SetMatrixGain(UBYTE channel, UBYTE bus, SWORD gain, UBYTE reserved) override;
    // Off silences both channels of the return in every mix; on rewrites them all.
    void TurnOnShortReturn(UBYTE fxReturn, bool on);
    bool IsShortReturnOn(UBYTE fxReturn) const { return fxReturn < NUMBER_OF_FX_RETURNS && mShortReturn[fxReturn]; }
    cFXMixer* GetFXMixer() const { return mFXMixer; }
    // The coefficient word a gain gives.
    static ULONG GainToCoefficient(SWORD gain);

private:
    cFPGAMixer& mMatrix;
    cFXMixer* mFXMixer;
    bool mShortReturn[NUMBER_OF_FX_RETURNS];
    // Used only when there is no rack identification (a driver built on its own).
    sMixerConfigurationSettings mFallbackMixerConfiguration;
};
