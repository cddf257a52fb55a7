#pragma once
// Driver of one parametric equaliser (channel EQs, the input low-pass filter, FX return EQs,
// the talkback high-pass filter): creates its cParametricEQUnit and writes the unit's band
// sections to the processor, band b at the five addresses from base + 5 b. In low-pass mode
// the EQ bypass is one bit of the input channel's flag word instead.
//
// Without a front end every processor write is skipped; the unit works as
// usual otherwise.
//
// Thread rules: built and deleted under the registry's poll lock by its owner; every other
// call on the message thread.
#include "FPGAProcessors.h"
#include "InputFlagAddressList.h"
#include "cAudioDriver.h"

class cFPGAAudioProc;
class cNonVolatileStorageManager;
class cParametricEQUnit;

class cParametricEQDriver : public cAudioDriver
{
public:
    static constexpr UBYTE WORDS_PER_BAND = 5;

    struct sSetup
    {
        double mNormalisingScale = 1.0;
        double mSamplePeriod = 1.0 / 96000.0;
        double mSampleRate = 96000.0;
        ULONG mCoefficientScale = 0x10000000;
        UWORD mCoefficientBase = 0;
        cFPGAAudioProc* mFrontEnd = nullptr; // null: no front end
        bool mForceDefaults = false;
        bool mLowPassMode = false;
        const char* mAttributesName = nullptr; // the shared PEQ attributes object, or none
        const sInputFlagAddressList* mFlagList = nullptr;
        UWORD mChannel = 0;
        // Status blocks older than the current version are recomputed from their settings.
        bool mRecomputeOnOldStatus = false;
    };

    cParametricEQDriver(const char* name, UBYTE bands, cNonVolatileStorageManager& store, const sSetup& setup);
    ~cParametricEQDriver() override;

    void Reset();
    void SetRecallFilter(bool filtered);
    // Band b's words in the unit's order (b0, b1, b2, -a1, -a2); the processor takes them
    // as b2, b1, b0, -a2, -a1.
    void UpdateCoefficients(int band, ULONG b0, ULONG b1, ULONG b2, ULONG na1, ULONG na2);
    void SetLPFBypassState(bool bypassed);

    cParametricEQUnit* GetUnit() const;

private:
    cFPGAAudioProc* mFrontEnd;
    UWORD mCoefficientBase;
    const sInputFlagAddressList* mFlagList;
    UWORD mChannel;
};
