#pragma once
// The six key tables of the on-screen keyboard. Each key has four positions: 0 the shifted
// legend printed above the main one, 1 the character typed plainly, 2 with caps lock,
// 3 with shift; 0 means none. Constant after start, so any thread may read them.
#include "VQTypes.h"
#include "nCharSets.h"

struct sCharSet
{
    nCharSets::eCharSet mSet;
    UBYTE mRows;
    const UBYTE* mKeysPerRow;

    // The character at a position of a key, 0 for none; arguments outside the table are
    // logged and answered with 0.
    SBYTE GetChar(UBYTE row, UBYTE key, UBYTE position) const;
};

class cKeyCharSets
{
public:
    static const UBYTE POSITIONS = 4;

    // A set value above 5 is logged and answered with the restricted set.
    static const sCharSet* GetCharSet(nCharSets::eCharSet set);
    static SBYTE GetChar(nCharSets::eCharSet set, UBYTE row, UBYTE key, UBYTE position);
};
