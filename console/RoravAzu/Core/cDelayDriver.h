#pragma once
// Base of the delay drivers (an input channel's, a mix's): creates the channel's cDelay and
// takes its deferred writes. The concrete driver knows the delay line: it writes the amount
// (samples at the processing rate) and mutes the channel around a change when it can.
//
// Thread rules: built and deleted under the registry's poll lock by its channel; every
// other call on the message thread.
#include "cAudioDriver.h"

class cDelay;
class cNonVolatileStorageManager;

class cDelayDriver : public cAudioDriver
{
public:
    // `reset`: the delay starts from its defaults whatever the memory image holds.
    cDelayDriver(const char* name, UBYTE channel, cNonVolatileStorageManager& store, bool reset);
    ~cDelayDriver() override;

    virtual void MuteDelay(SWORD level) = 0;
    virtual void UnMuteDelay() = 0;
    virtual void SetDelay(UWORD samples) = 0;
    // The longest delay the driver's line takes, in samples.
    virtual UWORD GetMaximumDelay() const = 0;

    cDelay* GetDelay() const;
    UBYTE GetChannel() const { return mChannel; }
    void Reset();
    void SetRecallFilter(bool filtered);

private:
    UBYTE mChannel;
};
