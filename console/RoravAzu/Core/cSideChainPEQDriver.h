#pragma once
// Driver of one input channel's gate side-chain filter ("SCF Gate, Input Channel %02d"):
// creates the cSideChainPEQNetObject and writes each band's section to the input
// processor at the base + 5 x band, as c2, c1, c0, c4, c3.
//
// Without a frontEnd (no front end) nothing is written.
//
// Thread rules: built and deleted under the registry's poll lock by its channel; every
// other call on the message thread.
#include "cAudioDriver.h"
#include "cSideChainDriverInterface.h"

class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cSideChainPEQNetObject;

class cSideChainPEQDriver : public cAudioDriver, public cSideChainDriverInterface
{
public:
    static constexpr UWORD CHANNEL_STRIDE = 128;
    static constexpr UWORD COEFFICIENT_OFFSET = 35;

    struct sSetup
    {
        UBYTE mBands = 2;
        double mDivisor = 1.0;
        double mSamplePeriod = 1.0 / 96000.0;
        double mSampleRate = 96000.0;
        ULONG mFullScale = 0x10000000;
        UWORD mBaseAddress = 0;
        cFPGAAudioProc* mFrontEnd = nullptr; // null: no front end
        bool mForceDefaults = false;
    };

    cSideChainPEQDriver(const char* name, cNonVolatileStorageManager& store, const sSetup& setup);
    ~cSideChainPEQDriver() override;

    cSideChainPEQNetObject* GetFilter() const;
    // Defaults, sent and informed.
    void Reset();
    void SetRecallFilter(bool filtered);
    void UpdateCoefficients(UBYTE band, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4) override;

private:
    cFPGAAudioProc* mFrontEnd;
    UWORD mBaseAddress;
};
