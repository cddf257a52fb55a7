#pragma once
// Driver of "Monitor Manager": switches the listen routing of the processors for the two
// PAFL outputs. PAFL output p uses listen channels 2p (left) and 2p + 1 (right); each
// processor has a listen unit register (which channel or unit) and a listen point register
// (which tap) per listen channel. An FX unit's listen points 3 and 4 are its channel's listen
// A and B sends into the PAFL output, coefficients of the FX channel processor; points 1
// and 2 have no path.
//
// Thread rules: built and deleted under the registry's poll lock by the audio core; every
// other call on the message thread.
#include "MonitorSourcePoints.h"
#include "cDynamicsKeyRouter.h"

#include <memory>

class cFPGADynProc;
class cFPGAFxChannelProc;
class cFPGAInputProc;
class cFPGAMixProc;
class cFPGAMixer;
class cMonitorManager;
class cPAFLBusMuteTarget;

class cMonitorManagerDriver
{
public:
    struct sSetup
    {
        cFPGAInputProc* mInput = nullptr;
        cFPGAMixProc* mMix = nullptr;
        cFPGADynProc* mDynamics = nullptr;
        cFPGAMixer* mMixer = nullptr;
        // The mixers whose PAFL buses a listen mutes; the FX return and FX send mixers are
        // null until they are built.
        cPAFLBusMuteTarget* mInputMixer = nullptr;
        cFPGAFxChannelProc* mFXChannel = nullptr;
        cPAFLBusMuteTarget* mFXMixer = nullptr;
        cPAFLBusMuteTarget* mFXSendMixer = nullptr;
        cPAFLBusMuteTarget* mMixMixer = nullptr;
    };
    // The word an FX listen send takes while it is heard.
    static constexpr ULONG FX_LISTEN_ON = 0x4000000;

    explicit cMonitorManagerDriver(const sSetup& setup);
    virtual ~cMonitorManagerDriver();
    cMonitorManagerDriver(const cMonitorManagerDriver&) = delete;
    cMonitorManagerDriver& operator=(const cMonitorManagerDriver&) = delete;

    // A number x as a listen unit register takes it: x rotated left by 5 bits in the byte, x 16.
    static ULONG UnitValue(UBYTE x);
    void NewMonitorSettings(eAudioChannelType type, UBYTE left, UBYTE right, UBYTE fx, UBYTE point, UBYTE pafl);
    void ClearFPGAProcessorListenPoints(UBYTE pafl);
    // Every listen send of FX unit `fx` (A and B, both PAFL outputs) to 0, whatever the
    // point and output.
    void ClearFXMonitorSettings(UBYTE fx, UBYTE point, UBYTE pafl);
    cMonitorManager* GetMonitorManager() const { return mManager.get(); }

private:
    // False, logged, for a number beyond the FX units.
    static bool IsFXUnit(UBYTE fx);

    cFPGAInputProc* mInput;
    cFPGAMixProc* mMix;
    cFPGADynProc* mDynamics;
    cFPGAFxChannelProc* mFXChannel;
    cFPGAMixer* mMixer;
    std::unique_ptr<cMonitorManager> mManager;
};
