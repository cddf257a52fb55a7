#pragma once
// The driver of one FX slot as the audio core builds it (16 of them): the slot's driver
// base, owning the slot's net object "FX Manager %02d" (numbered 01 to 16 by the slot's
// place in the rack), which is also the slot's FX manager. A new slot starts bypassed
// (wet at its 0 dB level, dry off) until an insert takes it.
//
// Thread rules: built and deleted by the audio core on the message thread or under the
// registry's poll lock; every other call on the message thread.
#include "cAudioDriver.h"
#include "cFXManagerDriverBase.h"

class cFXGlobalTapTempo;
class cFXManagerNetObject;
class cMonitorManager;
class cNonVolatileStorageManager;
class cZorvelFDSPFx;

class cFXManagerDriver : public cFXManagerDriverBase, public cAudioDriver
{
public:
    // `fxNum` is the slot on its FX DSP (0 to 3 with four DSPs, 0 to 15 with one).
    cFXManagerDriver(UBYTE fxNum, cFXGlobalTapTempo* globalTapTempo, cNonVolatileStorageManager& store,
                     cMonitorManager* monitorManager, cZorvelFDSPFx* fdspFx, UBYTE fdspIndex,
                     cFPGAFxChannelProc* fxChannelProc);
    ~cFXManagerDriver() override;

    void SetRecallFilter(bool filter);
    cFXManagerNetObject* GetNetObject() const { return mNetObject; }

private:
    cFXManagerNetObject* mNetObject;
};
