#pragma once
// The surface's hardware layout: its banks of channel strips and where each bank starts.
// The drivers of the surface engine read it; it is filled once, when the unit type is known.
#include "DiscoveryTypes.h"
#include "SurfaceTypes.h"

#include <vector>

class cSurfaceHardwareDiscoveryBase
{
public:
    // One constant row per bank; bytes 0 and 2 and value 1 are kept as the unit defines them.
    struct sBankLayout
    {
        UBYTE mByte0;
        UBYTE mFirstStrip;
        UBYTE mByte2;
        UBYTE mNumberOfFaders;
        SLONG mValue1;
        eBank mBank;
    };

    cSurfaceHardwareDiscoveryBase();
    virtual ~cSurfaceHardwareDiscoveryBase() = default;

    void SetUnitType(eUnitType unitType);
    const char* GetBankSwitcherName(eBank bank) const;

    eUnitType GetUnitType() const { return mUnitType; }
    const sBankLayout* GetLayout() const { return mLayout; }
    UBYTE GetNumberOfBanks() const { return mNumberOfBanks; }
    UBYTE GetNumberOfChannelStrips() const { return mNumberOfChannelStrips; }
    UBYTE GetLayoutFlag() const { return mLayoutFlag; }
    const std::vector<eBank>& GetBanks() const { return mBanks; }

private:
    eUnitType mUnitType;
    const sBankLayout* mLayout;
    UBYTE mNumberOfBanks;
    UBYTE mNumberOfChannelStrips;
    UBYTE mLayoutFlag;
    std::vector<eBank> mBanks;
};
