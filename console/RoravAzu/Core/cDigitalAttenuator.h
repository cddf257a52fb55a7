#pragma once
// The net object of one digital trim ("Digital Attenuator Input Channel %02d", "Digital
// Attenuator, %s Channel %02d %s", "Talkback Digital Attenuator", "External Talk To PAFL
// Digital Attenuator %02d"): a gain with polarity inversion and mute, and gain tracking:
// while it is on, the preamp gain changes of the socket patched to the channel arrive as
// deltas (method 256) and the trim follows them within +-24 dB. The running sum is kept
// unlimited, so a later opposite change comes back from the limit exactly.
//
// Parameters 4096 attenuation (gain code), 4097 polarity invert, 4098 mute, 4099 gain
// tracking (bytes). Status block version 1 (7 bytes): version, attenuation (signed 1/256
// dB), polarity, mute, two reserved bytes; gain tracking is not in it.
//
// Thread rules: a net object; message thread only.
#include "cAudioObject.h"

class cDigitalAttenuatorDriver;
class cNonVolatileStorageManager;

class cDigitalAttenuator : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0x5433;
    static constexpr UWORD SENTINEL_END = 0x1122;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 4;
    static constexpr UBYTE CURRENT_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 7;
    static constexpr UWORD P_ATTENUATION = 4096;
    static constexpr UWORD P_POLARITY = 4097;
    static constexpr UWORD P_MUTE = 4098;
    static constexpr UWORD P_GAIN_TRACKING = 4099;
    static constexpr UWORD M_PREAMP_GAIN_CHANGE = 256;
    static constexpr SWORD TRACKING_LIMIT = 6144;

    cDigitalAttenuator(const char* name, cDigitalAttenuatorDriver* driver, cNonVolatileStorageManager& store,
                       bool reset);
    ~cDigitalAttenuator() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void LoadDefaults() override;
    // Writes the stored state (the mute coefficient while muted).
    void Refresh();
    void SetGainTracking(bool on) { *mGainTracking = on ? 1 : 0; }

    SWORD GetAttenuation() const { return *mAttenuation; }
    SWORD GetRunningGain() const { return mRunningGain; }
    bool GetPolarity() const { return *mPolarity != 0; }
    bool GetMute() const { return *mMute != 0; }
    bool GetGainTracking() const { return *mGainTracking != 0; }

protected:
    void ApplyStatus(const cVQNetMessage& message) override;
    UWORD GetStatusLength() const override { return STATUS_LENGTH; }
    void FillStatus(cVQNetMessage& message) const override;
    bool HandleParameter(cVQNetMessage& message) override;

private:
    void TrackPreampGain(const cVQNetMessage& message);
    void WriteTrimUnlessMuted();
    void InformAll();
    void FillParameter(cVQNetMessage& message, UWORD parameter) const;

    cDigitalAttenuatorDriver* mDriver;
    SWORD mRunningGain;
    UWORD* mStartSentinel;
    SWORD* mAttenuation;
    UBYTE* mPolarity;
    UBYTE* mMute;
    UBYTE* mGainTracking;
    UWORD* mEndSentinel;
};
