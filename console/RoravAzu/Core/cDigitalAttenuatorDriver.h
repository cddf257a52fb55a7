#pragma once
// Driver of one digital trim (an input channel's, a mix's external input, the talkback and
// external talk-to-PAFL paths): creates the cDigitalAttenuator and writes its one gain
// coefficient, in the 3.24 form (the lookup's 3.24 word shifted right by two) or in the
// 1.23 form with 24.08 dB of headroom. Small trims (within 0.2 dB) write exactly 0 dB.
//
// Without a front end every word is computed and nothing is written.
//
// Thread rules: built and deleted under the registry's poll lock by its owner; every
// other call on the message thread.
#include "cAudioDriver.h"

class cDigitalAttenuator;
class cFPGAAudioProc;
class cNonVolatileStorageManager;

class cDigitalAttenuatorDriver : public cAudioDriver
{
public:
    static constexpr SWORD GAIN_OFF = -32767;
    static constexpr SWORD DEAD_BAND = 51;
    static constexpr SWORD HEADROOM_1D23 = 6164;
    // Below this the 1.23 form writes 0.
    static constexpr SWORD LOWEST_1D23 = -26603;

    // `reset`: start from the defaults whatever the image holds; `format1d23`: the 1.23
    // coefficient form (else 3.24).
    cDigitalAttenuatorDriver(const char* name, cNonVolatileStorageManager& store, cFPGAAudioProc* frontEnd,
                             UWORD address, bool reset, bool format1d23);
    ~cDigitalAttenuatorDriver() override;

    cDigitalAttenuator* GetAttenuator() const;
    void ChangeDatt(SWORD gain, bool invert);
    // `gain` plainly, without dead band, floor or polarity (ducking an external input).
    void Mute(SWORD gain);
    void UnMute();
    void TemporarilySetToZerodB();
    // The coefficient of a muted trim.
    void WriteMute(bool invert);
    // Gain tracking off, then the defaults.
    void Reset();
    void SetRecallFilter(bool filtered);

    // The trim coefficient of a gain and polarity.
    ULONG TrimWord(SWORD gain, bool invert) const;
    ULONG MuteWord(bool invert) const;
    ULONG ZerodBWord() const;
    bool Is1d23() const { return mFormat1d23; }

private:
    void Write(ULONG word);

    cFPGAAudioProc* mFrontEnd;
    UWORD mAddress;
    bool mFormat1d23;
};
