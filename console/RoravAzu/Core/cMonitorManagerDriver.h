#pragma once
// Driver of "Monitor Manager": switches the listen routing of the processors for the two
// PAFL outputs. PAFL output p uses listen channels 2p (left) and 2p + 1 (right); each
// processor has a listen unit register (which channel or unit) and a listen point register
// (which tap) per listen channel. The FX listen points need the FX channel processor,
// which this engine does not build yet: they switch the listen channels off only.
//
// Thread rules: built and deleted under the registry's poll lock by the audio core; every
// other call on the message thread.
#include "MonitorSourcePoints.h"
#include "cDynamicsKeyRouter.h"

#include <memory>

class cFPGADynProc;
class cFPGAInputProc;
class cFPGAMixProc;
class cFPGAMixer;
class cMixer;
class cMonitorManager;

class cMonitorManagerDriver
{
public:
    struct sSetup
    {
        cFPGAInputProc* mInput = nullptr;
        cFPGAMixProc* mMix = nullptr;
        cFPGADynProc* mDynamics = nullptr;
        cFPGAMixer* mMixer = nullptr;
        cMixer* mInputMixer = nullptr; // whose PAFL buses a listen mutes
    };

    explicit cMonitorManagerDriver(const sSetup& setup);
    virtual ~cMonitorManagerDriver();
    cMonitorManagerDriver(const cMonitorManagerDriver&) = delete;
    cMonitorManagerDriver& operator=(const cMonitorManagerDriver&) = delete;

    // A number x as a listen unit register takes it: x rotated left by 5 bits in the byte, x 16.
    static ULONG UnitValue(UBYTE x);
    void NewMonitorSettings(eAudioChannelType type, UBYTE left, UBYTE right, UBYTE fx, UBYTE point, UBYTE pafl);
    void ClearFPGAProcessorListenPoints(UBYTE pafl);
    cMonitorManager* GetMonitorManager() const { return mManager.get(); }

private:
    cFPGAInputProc* mInput;
    cFPGAMixProc* mMix;
    cFPGADynProc* mDynamics;
    cFPGAMixer* mMixer;
    std::unique_ptr<cMonitorManager> mManager;
};
