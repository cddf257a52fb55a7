#pragma once
// Driver of one input channel's high-pass filter: creates the cHighPassFilter net object,
// writes its two biquad sections to the input processor (section s at the coefficient
// base + 5 s, as b2, b1, b0, -a2, -a1) and switches it in and out with the high-pass bit
// of the channel's flag word, which leaves the sections alone.
//
// Without a frontEnd (no front end) nothing is written.
//
// Thread rules: built and deleted under the registry's poll lock by its channel; every
// other call on the message thread.
#include "InputFlagAddressList.h"
#include "cAudioDriver.h"

class cFPGAAudioProc;
class cHighPassFilter;
class cNonVolatileStorageManager;

class cHighPassFilterDriver : public cAudioDriver
{
public:
    static constexpr UWORD CHANNEL_STRIDE = 128;
    static constexpr UWORD COEFFICIENT_OFFSET = 20;

    cHighPassFilterDriver(const char* name, cNonVolatileStorageManager& store, cFPGAAudioProc* frontEnd,
                          UWORD coefficientBase, const sInputFlagAddressList* flags, UBYTE channel);
    ~cHighPassFilterDriver() override;

    cHighPassFilter* GetFilter() const;
    void Reset();
    void SetRecallFilter(bool filtered);
    void SetBypassState(bool bypassed);
    void UpdateCoefficients(int section, ULONG b0, ULONG b1, ULONG b2, ULONG na1, ULONG na2);

private:
    cFPGAAudioProc* mFrontEnd;
    UWORD mCoefficientBase;
    const sInputFlagAddressList* mFlags;
    UBYTE mChannel;
};
