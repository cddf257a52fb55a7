#pragma once
// Maps a value back to its position in a strictly rising table of 16-bit values (a fader
// law, a knob law). The forward direction is a plain table read by the owner.
//
// The table is not owned: it must outlive every lookup that points at it. Copies share it.
// Thread rules: no state changes after construction; const operations may run on any thread.
#include "VQTypes.h"

class cNonLinearLookup
{
public:
    // lastIndex: the table holds entries 0 to lastIndex inclusive.
    cNonLinearLookup(const UWORD* table, UBYTE lastIndex);
    cNonLinearLookup(const cNonLinearLookup& other) = default;
    cNonLinearLookup& operator=(const cNonLinearLookup& other) = default;

    // The smallest index whose entry is at or above the value; the last index for a value
    // at or above the last entry. 0 without a table.
    UBYTE GetIndex(UWORD value) const;
    // Logs every place where the table does not rise strictly.
    void Diagnose() const;

    const UWORD* GetTable() const { return mTable; }
    UBYTE GetLastIndex() const { return mLastIndex; }

private:
    const UWORD* mTable;
    UBYTE mLastIndex;
};
