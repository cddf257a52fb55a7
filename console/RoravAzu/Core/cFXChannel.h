#pragma once
// One FX channel of the FX channel processor: owns its four-band parametric EQ
// "Parametric EQ, FX Channel %02d" (the channel number from 1), whose coefficients sit in the
// channel's block of the processor.
//
// Thread rules: built and deleted with the rack engine (poll lock held); every other call on
// the message thread.
#include "VQTypes.h"
#include "sFXSceneSafeRecallFilter.h"

#include <memory>

class cFPGAFxChannelProc;
class cNonVolatileStorageManager;
class cParametricEQDriver;

class cFXChannel
{
public:
    static constexpr const char* PEQ_NAME = "Parametric EQ, FX Channel %02d";
    // The catalogue prefix of the 16 EQs.
    static constexpr const char* PEQ_NAME_PREFIX = "Parametric EQ, FX Channel";
    static constexpr UBYTE PEQ_BANDS = 4;

    cFXChannel(UBYTE channel, cNonVolatileStorageManager& store, cFPGAFxChannelProc* proc);
    virtual ~cFXChannel();
    cFXChannel(const cFXChannel&) = delete;
    cFXChannel& operator=(const cFXChannel&) = delete;

    void Reset();
    void SetAudioObjectsAllowInformOtherObjects(bool allow);
    // The FX slot's filter; only its PEQ flag concerns the channel.
    void RecallFilterChanged(const sFXSceneSafeRecallFilter& filter);
    cParametricEQDriver* GetParametricEQ() const { return mParametricEQ.get(); }

private:
    void CreateParametricEQ(UBYTE channel, cNonVolatileStorageManager& store, cFPGAFxChannelProc* proc);

    std::unique_ptr<cParametricEQDriver> mParametricEQ;
};
