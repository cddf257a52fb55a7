#pragma once
// "Monitor Mixer": the monitor processor's utility gains: gain and mute of the wedge (4096,
// 4097) and the IEM (4098, 4099), the PFL trim of each PAFL output (4100, 4101; applied
// while that output carries a PFL listen), the 20 dB dim of both PAFL outputs while
// talkback is active (4102 enable, 4103 talkback state from the channel mapper). Kept in
// the memory image; no status block, so a scene recall leaves it alone. An output that is
// off stays off when the trim or dim is taken from it.
//
// It registers with the DCA object, which hands it the wedge and IEM requests of listened
// mixes and asks for the PFL trims again when a PAFL output's listen or AFL mode changes;
// the DCA object must outlive it.
//
// Thread rules: a net object; message thread only (built and deleted by its driver).
#include "cNetObject.h"

class cDCALevelsAndMutesInterface;
class cMonitorMixerDriver;
class cNonVolatileStorageManager;

class cMonitorMixer : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Monitor Mixer";
    static constexpr UWORD SENTINEL_START = 0x5412;
    static constexpr UWORD SENTINEL_END = 0xFAB2;
    static constexpr UWORD P_WEDGE_GAIN = 4096;
    static constexpr UWORD P_WEDGE_MUTE = 4097;
    static constexpr UWORD P_IEM_GAIN = 4098;
    static constexpr UWORD P_IEM_MUTE = 4099;
    static constexpr UWORD P_PFL_TRIM = 4100; // + PAFL output
    static constexpr UWORD P_DIM_ON_TALKBACK = 4102;
    static constexpr UWORD P_TALKBACK_ACTIVE = 4103;
    static constexpr UWORD CHANNEL_MAPPER_TALKBACK = 4282;
    static constexpr SWORD DIM = 5120; // 20 dB
    static constexpr SWORD HEADROOM = 6164;
    static constexpr SWORD LOWEST_MONITOR_GAIN = -26603;

    // `dca` null: no output carries a PFL listen.
    cMonitorMixer(cMonitorMixerDriver* driver, cDCALevelsAndMutesInterface* dca, cNonVolatileStorageManager& store);
    ~cMonitorMixer() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetPFLTrim(UBYTE pafl);
    void ControlMonitorChannels(bool wedge, bool iem);
    void SetWedgeAndIEMGains();
    void Reset();
    // The level the PFL trim coefficient of an output takes, in 1/256 dB.
    SWORD PFLTrimLevel(UBYTE pafl) const;
    // The monitor coefficient of a gain (0 when muted or below the lowest gain).
    static ULONG MonitorCoefficient(SWORD gain, bool muted);

    SWORD GetWedgeGain() const { return *mWedgeGain; }
    bool GetWedgeMute() const { return *mWedgeMute != 0; }
    bool GetIEMMute() const { return *mIEMMute != 0; }
    bool GetTalkbackActive() const { return mTalkbackActive; }

private:
    void SetMute(UBYTE* mute, bool on, UWORD parameter);
    void Announce(UWORD parameter, UBYTE value);

    cMonitorMixerDriver* mDriver;
    cDCALevelsAndMutesInterface* mDCA;
    bool mTalkbackActive;
    UWORD* mStartSentinel;
    SWORD* mWedgeGain;
    UBYTE* mWedgeMute;
    SWORD* mIEMGain;
    UBYTE* mIEMMute;
    SWORD* mPFLTrims;
    UBYTE* mDimOnTalkback;
    UWORD* mEndSentinel;
};
