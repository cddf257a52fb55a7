#pragma once
// "Monitor Manager": what each of the two PAFL outputs listens to inside the processing
// (4096 PAFL 1, 4097 PAFL 2). A selection mutes the mixers' PAFL buses at once; its driver
// switches the listen routing on the fourth tick, once the mute has settled. Nothing is
// kept across starts. Selection forms by the first byte (the source point): off or above
// 23, one byte; a channel point, point, channel type, left, right; an FX point, point, FX
// number; a dynamics point, point, left unit, right unit. A selection naming a channel,
// mix, FX unit or dynamics unit that does not exist is refused and the stored selection
// announced again. An FX unit whose program is being loaded takes away a listen to one of
// its points (ClearFXMonitorListen).
//
// Thread rules: a net object; message thread only (built and deleted by its driver).
#include "MonitorSourcePoints.h"
#include "cDynamicsKeyRouter.h"
#include "cNetObject.h"

class cMonitorManagerDriver;
class cPAFLBusMuteTarget;

class cMonitorManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Monitor Manager";
    static constexpr UWORD P_PAFL_1 = 4096;
    static constexpr UWORD P_PAFL_2 = 4097;
    static constexpr UBYTE NUMBER_OF_PAFL_OUTPUTS = 2;
    static constexpr UBYTE SETTLE_TICKS = 3;
    static constexpr eAudioChannelType NO_CHANNEL = static_cast<eAudioChannelType>(4);

    struct sSelection
    {
        UBYTE mPoint = nMonitor::OFF;
        eAudioChannelType mType = AUDIO_CHANNEL_INPUT;
        UBYTE mLeft = 1;
        UBYTE mRight = 1;
        UBYTE mFX = 0;
        bool operator==(const sSelection& o) const
        {
            return mPoint == o.mPoint && mType == o.mType && mLeft == o.mLeft && mRight == o.mRight && mFX == o.mFX;
        }
    };

    // The mixers whose PAFL buses a listen mutes, in the order they are muted; any may be
    // null (not built).
    struct sPAFLMixers
    {
        cPAFLBusMuteTarget* mInput = nullptr;
        cPAFLBusMuteTarget* mFX = nullptr;
        cPAFLBusMuteTarget* mFXSend = nullptr;
        cPAFLBusMuteTarget* mMix = nullptr;
    };

    cMonitorManager(cMonitorManagerDriver* driver, const sPAFLMixers& mixers);
    ~cMonitorManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool NewMonitorSource(UBYTE pafl, const sSelection& selection);
    void ClearAllMonitorSource();
    // Switches output `pafl` off (and says so) when it still listens to that FX point of that
    // FX unit; an FX slot loading a new program calls it.
    void ClearFXMonitorListen(UBYTE fx, UBYTE point, UBYTE pafl);
    const sSelection& GetSelection(UBYTE pafl) const { return mOutputs[pafl % NUMBER_OF_PAFL_OUTPUTS].mSelection; }

private:
    struct sOutput
    {
        sSelection mSelection;
        UBYTE mState = 0; // 0 idle, 1 pending, 2 apply
        UBYTE mCountdown = SETTLE_TICKS;
    };

    // False (logged) for a malformed or short message or one naming nothing that exists.
    bool DecodeSelection(const cVQNetMessage& message, sSelection& selection) const;
    static bool Exists(const sSelection& selection);
    static UWORD FormLength(UBYTE point);
    void FillSelection(cVQNetMessage& message, UBYTE pafl) const;
    void AnnounceSelection(UBYTE pafl);

    cMonitorManagerDriver* mDriver;
    sPAFLMixers mMixers;
    sOutput mOutputs[NUMBER_OF_PAFL_OUTPUTS];
};
