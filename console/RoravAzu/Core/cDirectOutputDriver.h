#pragma once
// Driver of one input channel's direct output: creates the cDirectOutput and writes the
// output's trim coefficient (3.24, unity 2^28) and the input processor's one direct-out
// tap-point selector, which every direct output shares.
//
// Without a front end every word is computed and nothing is written.
//
// Thread rules: built and deleted under the registry's poll lock by its channel; every
// other call on the message thread.
#include "cAudioDriver.h"

class cDirectOutput;
class cFPGAInputProc;
class cNonVolatileStorageManager;

class cDirectOutputDriver : public cAudioDriver
{
public:
    static constexpr SWORD DEAD_BAND = 51;

    cDirectOutputDriver(const char* name, UBYTE channel, cNonVolatileStorageManager& store, cFPGAInputProc* frontEnd,
                        UWORD trimAddress);
    ~cDirectOutputDriver() override;

    cDirectOutput* GetDirectOutput() const;
    void Reset();
    void SetRecallFilter(bool filtered);
    void NewInputStereoConfiguration();
    // The coefficient of a gain (within 0.2 dB: exactly 0 dB); no follow logic.
    void SetTrim(SWORD gain);
    void SetSource(UBYTE point);

    static ULONG TrimWord(SWORD gain);

private:
    cFPGAInputProc* mFrontEnd;
    UWORD mTrimAddress;
};
