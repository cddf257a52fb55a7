#include "cPanLookup.h"

#include "DebugTrace.h"

void cPanLookup::FromCurve(const SWORD* curve, SWORD& left, SWORD& right, UBYTE position)
{
    if (position >= NUMBER_OF_POSITIONS)
    {
        DEBUG_ERR("Value Out of Range = %d", position);
        return;
    }
    left = curve[position];
    right = curve[NUMBER_OF_POSITIONS - 1 - position];
}

void cPanLookup::GetPanGains(SWORD& left, SWORD& right, UBYTE position) const
{
    FromCurve(PAN_CURVE, left, right, position);
}

void cPanLookup::GetBalanceGains(SWORD& left, SWORD& right, UBYTE position) const
{
    FromCurve(BALANCE_CURVE, left, right, position);
}
