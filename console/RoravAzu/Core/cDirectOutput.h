#pragma once
// The net object of one input channel's direct output ("Direct Output, Input Channel
// %02d"): its own trim, stored, and what "Global Direct Outputs" hands every direct
// output through links: the tap point, whether the output follows the channel's main
// fader and mute, and whether it compensates preamp gain changes. The channel's main gain
// and mute come from "Input Mixer" (the left leg's while the pair is stereo); the preamp
// gain from the socket patched to the channel.
//
// The output stays off until the global object's follow-mute setting first arrives.
// Parameters 4096 tap point (byte), 4097 trim (gain code), 4098 follow fader, 4099
// follow mute, 4100 follow preamp compensation (bytes); methods 256 main gain (gain
// code), 257 main mute (byte), 258 preamp gain (gain code). Status block version 1 (3
// bytes): version, trim (signed 1/256 dB). It always informs.
//
// Thread rules: a net object; message thread only.
#include "cAudioObject.h"

class cDirectOutputDriver;
class cNonVolatileStorageManager;

class cDirectOutput : public cAudioObject
{
public:
    static constexpr UWORD SENTINEL_BEGINNING = 0xD99D;
    static constexpr UWORD SENTINEL_END = 0xBA45;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 5;
    static constexpr UBYTE CURRENT_VERSION = 1;
    static constexpr UWORD STATUS_LENGTH = 3;
    static constexpr UWORD P_SOURCE = 4096;
    static constexpr UWORD P_TRIM = 4097;
    static constexpr UWORD P_FOLLOW_FADER = 4098;
    static constexpr UWORD P_FOLLOW_MUTE = 4099;
    static constexpr UWORD P_FOLLOW_PREAMP = 4100;
    static constexpr UWORD M_MAIN_GAIN = 256;
    static constexpr UWORD M_MAIN_MUTE = 257;
    static constexpr UWORD M_PREAMP_GAIN = 258;
    static constexpr UBYTE DEFAULT_SOURCE = 2; // after the gate
    static constexpr SWORD GAIN_OFF = -32767;
    static constexpr SWORD COMPENSATION_MAXIMUM = 2560;  // +10 dB
    static constexpr SWORD COMPENSATION_MINIMUM = -25600; // -100 dB
    static constexpr UWORD MAIN_GAIN_PARAMETER = 9472;   // + input, at "Input Mixer"
    static constexpr UWORD MAIN_MUTE_PARAMETER = 9760;   // + input

    cDirectOutput(const char* name, cDirectOutputDriver* driver, cNonVolatileStorageManager& store, UBYTE channel);
    ~cDirectOutput() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void InformOtherObjects(const cVQNetMessage& message) override { cNetObject::InformOtherObjects(message); }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void LoadDefaults() override;
    void Reset() { LoadDefaults(); }
    void SetTrim(SWORD trim);
    void SetSource(UBYTE point);
    void UpdateDriverSource();
    // The output's gain from the trim and the followed fader and mute.
    void UpdateDriverTrim();
    // Moves the main-fader links to the pair's left leg, or back.
    void NewInputStereoConfiguration();

    SWORD GetTrim() const { return *mTrim; }
    UBYTE GetSource() const { return mSource; }
    bool IsOutputEnabled() const { return mOutputEnabled; }
    bool IsStereo() const { return mStereo; }
    // The gain the output is at (off while disabled or muted).
    SWORD GetOutputGain() const;

protected:
    void ApplyStatus(const cVQNetMessage& message) override;
    UWORD GetStatusLength() const override { return STATUS_LENGTH; }
    void FillStatus(cVQNetMessage& message) const override;
    bool HandleParameter(cVQNetMessage& message) override;

private:
    void CreateAssignments(bool remove);
    void CompensatePreampGain(SWORD gain);
    void InformTrim();
    void FillParameter(cVQNetMessage& message, UWORD parameter) const;

    cDirectOutputDriver* mDriver;
    UBYTE mChannel;
    UBYTE mSource;
    bool mStereo;
    bool mFollowFader;
    bool mFollowMute;
    bool mMainMute;
    SWORD mMainGain;
    bool mFollowPreamp;
    bool mSkipFirstPreamp;
    SWORD mLastPreampGain;
    bool mOutputEnabled;
    UWORD* mStartSentinel;
    SWORD* mTrim;
    UWORD* mEndSentinel;
};
