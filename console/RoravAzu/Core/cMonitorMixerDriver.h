#pragma once
// Driver of "Monitor Mixer": writes its utility coefficients to the monitor processor
// (wedge 102, IEM 103, PFL trim 101 of each PAFL output's processor).
//
// Thread rules: built and deleted under the registry's poll lock by the audio core; every
// other call on the message thread.
#include "VQTypes.h"

#include <memory>

class cDCALevelsAndMutesInterface;
class cFPGAMonitorProc;
class cMonitorMixer;
class cNonVolatileStorageManager;

class cMonitorMixerDriver
{
public:
    static constexpr UWORD PFL_TRIM_INDEX = 101;
    static constexpr UWORD WEDGE_INDEX = 102;
    static constexpr UWORD IEM_INDEX = 103;

    // `frontEnd` null: nothing is written.
    cMonitorMixerDriver(cFPGAMonitorProc* frontEnd, cDCALevelsAndMutesInterface* dca,
                        cNonVolatileStorageManager& store);
    virtual ~cMonitorMixerDriver();
    cMonitorMixerDriver(const cMonitorMixerDriver&) = delete;
    cMonitorMixerDriver& operator=(const cMonitorMixerDriver&) = delete;

    void WriteWedge(ULONG coefficient);
    void WriteIEM(ULONG coefficient);
    void SetPFLTrimAtten(UBYTE pafl, SWORD gain);
    cMonitorMixer* GetMonitorMixer() const { return mMixer.get(); }

private:
    cFPGAMonitorProc* mFrontEnd;
    std::unique_ptr<cMonitorMixer> mMixer;
};
