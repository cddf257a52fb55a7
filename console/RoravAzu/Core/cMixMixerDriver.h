#pragma once
// The mix mixer's driver: creates and owns "Mix Mixer", turns each mix-to-mix send gain
// the mixer hands it into one coefficient of the mixing matrix and each mix's output gain
// into its direct-out coefficient, written through the mixing matrix and the mix
// processor's front end (dropped by the DSP driver when no device is open, as on the
// desktop). It keeps the send source index
// of every mix row: groups feed the matrix from their own tap point.
//
// Thread rules: built and deleted under the registry's poll lock (by the audio core);
// every other call on the message thread.
#include "cAudioDriver.h"

#include "MixerConfigurationSettings.h"

class cChannelGangingBase;
class cFPGAMixProc;
class cFollowPanSettingsSource;
class cFPGAMixer;
class cDCALevelsAndMutesInterface;
class cMixMixer;
class cNonVolatileStorageManager;

class cMixMixerDriver : public cAudioDriver
{
public:
    static constexpr UBYTE NUMBER_OF_MIXES = 56;
    static constexpr ULONG DEFAULT_SEND_SOURCE = 2;
    static constexpr ULONG GROUP_SEND_SOURCE = 3;
    // Gains below this (about -103.92 dB, off included) write a zero coefficient.
    static constexpr SWORD LOWEST_AUDIBLE_GAIN = -26603;
    // The S3.24 lookup word shifted to the form the mix processor takes.
    static constexpr int OUTPUT_COEFFICIENT_SHIFT = 2;

    // The mixer is built on the rack identification's mixer configuration (defaults when
    // there is none); its start-up coefficients are written at once.
    cMixMixerDriver(cNonVolatileStorageManager& store, cDCALevelsAndMutesInterface* dca,
                    cChannelGangingBase* ganging, cFPGAMixer& matrix,
                    cFPGAMixProc& mixProcessor, cFollowPanSettingsSource* followPan = nullptr);
    ~cMixMixerDriver() override;

    void SetMixSourcePoint(const sMixerConfigurationSettings& configuration);
    void SetMixSourcePoint(UBYTE mix, bool group);
    ULONG GetMixSourcePoint(UBYTE mix) const { return mix < NUMBER_OF_MIXES ? mSendSource[mix] : 0; }
    // A mix's output coefficient.
    void SetMixGain(UBYTE mix, SWORD gain);
    // One mix-to-mix coefficient.
    void SetMatrixGain(UBYTE source, UBYTE destination, SWORD gain);
    // `old`: the configuration before the change.
    void NewMixerConfiguration(const sMixerConfigurationSettings& old);

    cMixMixer* GetMixMixer() const { return mMixMixer; }
    static ULONG MatrixGainToCoefficient(SWORD gain);
    static ULONG OutputGainToCoefficient(SWORD gain);

private:
    cFPGAMixer& mMatrix;
    cFPGAMixProc& mMixProcessor;
    cMixMixer* mMixMixer;
    ULONG mSendSource[NUMBER_OF_MIXES];
    // Used only when there is no rack identification (a driver built on its own).
    sMixerConfigurationSettings mFallbackMixerConfiguration;
};
