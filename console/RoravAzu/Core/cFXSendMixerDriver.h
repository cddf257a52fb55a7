#pragma once
// The FX send mixer's driver: creates and owns "FX Send Mixer" and writes its levels as
// coefficients of the FX channel processor: per FX unit the send into the unit (left and
// right, the same word) and the sends into PAFL buses 1 and 2.
//
// A level becomes the signed 3.24 word of the level less 12.04 dB; levels below -29685
// (1/256 dB) write 0. While an FX unit's input is patched from somewhere other than its own
// FX send bus (its short send off), the send is fixed at the bus's 0 dB word whatever the
// level, and the PAFL sends write 0.
//
// Thread rules: built and deleted under the registry's poll lock (by the audio core); every
// other call on the message thread.
#include "cAudioDriver.h"

#include "MixerConfigurationSettings.h"

class cDCALevelsAndMutesInterface;
class cFPGAFxChannelProc;
class cFXSendMixer;
class cNonVolatileStorageManager;
class cRoravAzuSceneSafesOrRecallFilter;

class cFXSendMixerDriver : public cAudioDriver
{
public:
    static constexpr UBYTE NUMBER_OF_FX_SENDS = 16;
    static constexpr UBYTE NUMBER_OF_PAFL_BUSES = 2;
    // Levels below this write a zero word.
    static constexpr SWORD LOWEST_AUDIBLE_LEVEL = -29685;
    // The send word is taken this far (12.04 dB) below the level.
    static constexpr SWORD SEND_OFFSET = 3082;

    // `fxChannel` may be null: nothing is written (no processor).
    cFXSendMixerDriver(cNonVolatileStorageManager& store, cDCALevelsAndMutesInterface* dca,
                       const cRoravAzuSceneSafesOrRecallFilter& recallFilter,
                       const cRoravAzuSceneSafesOrRecallFilter& updateFilter, cFPGAFxChannelProc* fxChannel);
    ~cFXSendMixerDriver() override;

    // polarity: the mixer always passes 0.
    void SetFXSendGain(UBYTE n, SWORD level, UBYTE polarity);
    // Bus 0 is PAFL 1, bus 1 PAFL 2; any other bus is logged and writes nothing.
    void SetFXSendPAFL(UBYTE n, UBYTE bus, SWORD level, UBYTE polarity);
    // Whether FX unit n's input is its own FX send bus (the channel mapper decides).
    void TurnOnShortSend(UBYTE n, bool on);
    bool IsShortSendOn(UBYTE n) const { return n < NUMBER_OF_FX_SENDS && mShortSend[n]; }
    void NewMixerConfiguration(const sMixerConfigurationSettings& old);
    cFXSendMixer* GetFXSendMixer() const { return mMixer; }

    // The word a send level gives with the short send on; the PAFL words use the same law.
    static ULONG LevelToCoefficient(SWORD level);
    // The word every level gives with the short send off: the bus at 0 dB.
    static ULONG FixedSendCoefficient();

private:
    bool CheckSend(UBYTE n) const;
    void Write(UWORD address, ULONG word);

    cFPGAFxChannelProc* mFXChannel;
    cFXSendMixer* mMixer;
    bool mShortSend[NUMBER_OF_FX_SENDS];
    UWORD mSendLeftAddress[NUMBER_OF_FX_SENDS];
    UWORD mSendRightAddress[NUMBER_OF_FX_SENDS];
    UWORD mPAFLAddress[NUMBER_OF_PAFL_BUSES][NUMBER_OF_FX_SENDS];
    // Used only when there is no rack identification (a driver built on its own).
    sMixerConfigurationSettings mFallbackMixerConfiguration;
};
