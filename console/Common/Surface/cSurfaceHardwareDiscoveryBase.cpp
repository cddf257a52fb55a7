#include "cSurfaceHardwareDiscoveryBase.h"

#include "DebugTrace.h"

namespace
{
const cSurfaceHardwareDiscoveryBase::sBankLayout gZorvelLayout[] = {
    {1, 0, 11, 12, 0, BANK_LEFT},
    {1, 12, 24, 12, 1, BANK_RIGHT},
};
const UBYTE ZORVEL_BANKS = sizeof(gZorvelLayout) / sizeof(gZorvelLayout[0]);
const UBYTE ZORVEL_CHANNEL_STRIPS = 24;
} // namespace

cSurfaceHardwareDiscoveryBase::cSurfaceHardwareDiscoveryBase()
    : mUnitType(UNIT_TYPE_NONE), mLayout(gZorvelLayout), mNumberOfBanks(ZORVEL_BANKS),
      mNumberOfChannelStrips(ZORVEL_CHANNEL_STRIPS), mLayoutFlag(1)
{
}

void cSurfaceHardwareDiscoveryBase::SetUnitType(eUnitType unitType)
{
    mUnitType = unitType;
    if (unitType == UNIT_TYPE_ZORVEL)
    {
        mLayout = gZorvelLayout;
        mNumberOfBanks = ZORVEL_BANKS;
        mNumberOfChannelStrips = ZORVEL_CHANNEL_STRIPS;
        mLayoutFlag = 1;
    }
    else if (mNumberOfBanks == 0 || !mLayout)
    {
        return;
    }
    // A second call must not list the banks twice.
    mBanks.clear();
    for (UBYTE row = 0; row < mNumberOfBanks; ++row)
        mBanks.push_back(mLayout[row].mBank);
}

const char* cSurfaceHardwareDiscoveryBase::GetBankSwitcherName(eBank bank) const
{
    switch (bank)
    {
    case BANK_LEFT:
        return "Channel Left Bank Switcher";
    case BANK_RIGHT:
        return "Channel Right Bank Switcher";
    default:
        DEBUG_ERR("Unknown Bank %d", static_cast<int>(bank));
        return "";
    }
}
