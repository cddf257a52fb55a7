#include "cNonLinearLookup.h"

#include "DebugTrace.h"

cNonLinearLookup::cNonLinearLookup(const UWORD* table, UBYTE lastIndex)
    : mTable(table)
    , mLastIndex(lastIndex)
{
    if (!mTable)
        DEBUG_ERR("Non-linear lookup without a table");
}

UBYTE cNonLinearLookup::GetIndex(UWORD value) const
{
    // A lookup built without a table answers the bottom position instead of reading
    // through a null pointer.
    if (!mTable)
        return 0;
    const UBYTE last = mLastIndex;
    if (last == 0 || value >= mTable[last])
        return last;

    // Invariant: mTable[high] is above the value, so the search always ends.
    unsigned low = 0;
    unsigned high = last;
    for (;;)
    {
        const unsigned mid = (low + high) / 2;
        const UWORD entry = mTable[mid];
        if (entry == value)
            return static_cast<UBYTE>(mid);
        if (entry > value)
        {
            high = mid;
            if (low == mid)
                return static_cast<UBYTE>(mid);
        }
        else
        {
            low = mid + 1;
        }
    }
}

void cNonLinearLookup::Diagnose() const
{
    if (!mTable)
        return;
    for (unsigned index = 1; index <= mLastIndex; ++index)
    {
        if (mTable[index - 1] >= mTable[index])
            DEBUG_ERR("Index: %d >= %d  --  Value: %d >= %d", index - 1, index, mTable[index - 1], mTable[index]);
    }
}
