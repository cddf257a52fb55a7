#pragma once
// Driver of one mix's 28-band graphic equaliser: creates its cGraphicEQUnit, writes the
// unit's band sections (band b at the five addresses from the coefficient base + 5 b) and
// switches the equaliser in and out with a dry and a wet gain word.
//
// Without a front end every processor write is skipped; the unit works as usual otherwise.
//
// Thread rules: built and deleted under the registry's poll lock by its owner; every other
// call on the message thread.
#include "cAudioDriver.h"

class cFPGAMixProc;
class cGraphicEQUnit;
class cNonVolatileStorageManager;

class cGraphicEQDriver : public cAudioDriver
{
public:
    static constexpr ULONG UNITY_WORD = 0x10000000;

    cGraphicEQDriver(const char* name, cFPGAMixProc* frontEnd, UWORD coefficientBase, UWORD dryBypassAddress,
                     UWORD wetBypassAddress, cNonVolatileStorageManager& store, bool forceDefaults);
    ~cGraphicEQDriver() override;

    // Defaults, the equaliser type included.
    void Reset();
    void SetRecallFilter(bool filtered);
    // Band b's words in the unit's order (b0, b1, b2, -a1, -a2).
    void UpdateCoeff(UBYTE band, ULONG b0, ULONG b1, ULONG b2, ULONG na1, ULONG na2);
    void SetBypass(bool bypassed);
    void SetTempBypass(bool bypassed);

    cGraphicEQUnit* GetUnit() const;

private:
    cFPGAMixProc* mFrontEnd;
    UWORD mCoefficientBase;
    UWORD mDryBypassAddress;
    UWORD mWetBypassAddress;
};
