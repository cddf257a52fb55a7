#include "cKeyCharSets.h"

#include "DebugTrace.h"

#include <cstring>

namespace
{
const int FULL_ROW_KEYS = 13;
const int FULL_ROWS = 4;
const int FULL_TABLE = FULL_ROWS * FULL_ROW_KEYS * cKeyCharSets::POSITIONS;

// One key: its four positions.
struct sKey
{
    char mPosition[4];
};

typedef char tFullTable[FULL_TABLE];

void Put(tFullTable& table, int row, int key, const sKey& value)
{
    memcpy(&table[(row * FULL_ROW_KEYS + key) * cKeyCharSets::POSITIONS], value.mPosition, 4);
}

sKey Letter(char lower)
{
    const char upper = static_cast<char>(lower - 'a' + 'A');
    return sKey{{0, lower, upper, upper}};
}

sKey Plain(char character)
{
    return sKey{{0, character, character, 0}};
}

// Builds set 0, 1, 2 or 3 of the full layout.
void BuildFullSet(tFullTable& table, nCharSets::eCharSet set)
{
    memset(table, 0, sizeof(tFullTable));
    const bool all = set == nCharSets::ALL_CHARS || set == nCharSets::NO_BKWD_SLASH;
    const bool punctuation = set != nCharSets::RESTRICTED_CHARS;

    // Row 0: the key left of 1, the digits, then minus and equals.
    static const char digits[] = "1234567890";
    static const char shifted[] = "!@#$%^&*()";
    if (set == nCharSets::ALL_CHARS)
        Put(table, 0, 0, sKey{{'~', '`', '`', '~'}});
    else if (set == nCharSets::NO_BKWD_SLASH)
        Put(table, 0, 0, sKey{{0, '`', 0, 0}});
    for (int i = 0; i < 10; ++i)
    {
        const bool withSymbol = all && !(set == nCharSets::NO_BKWD_SLASH && digits[i] == '2');
        Put(table, 0, i + 1,
            withSymbol ? sKey{{shifted[i], digits[i], digits[i], shifted[i]}} : Plain(digits[i]));
    }
    if (punctuation)
    {
        Put(table, 0, 11, sKey{{'_', '-', '-', '_'}});
        Put(table, 0, 12, sKey{{'+', '=', '=', '+'}});
    }

    // Row 1: q to p, the brackets, slash.
    static const char row1[] = "qwertyuiop";
    for (int i = 0; i < 10; ++i)
        Put(table, 1, i, Letter(row1[i]));
    if (punctuation)
    {
        Put(table, 1, 10, sKey{{'{', '[', '[', '{'}});
        Put(table, 1, 11, sKey{{'}', ']', ']', '}'}});
    }
    if (all)
        Put(table, 1, 12, sKey{{'?', '/', '/', '?'}});

    // Row 2: a to l, semicolon, apostrophe.
    static const char row2[] = "asdfghjkl";
    for (int i = 0; i < 9; ++i)
        Put(table, 2, i, Letter(row2[i]));
    if (all)
    {
        Put(table, 2, 9, sKey{{':', ';', ';', ':'}});
        Put(table, 2, 10, sKey{{'"', '\'', '\'', '"'}});
    }

    // Row 3: z to m, comma, full stop, backslash.
    static const char row3[] = "zxcvbnm";
    for (int i = 0; i < 7; ++i)
        Put(table, 3, i, Letter(row3[i]));
    if (all)
    {
        Put(table, 3, 7, sKey{{'<', ',', ',', '<'}});
        Put(table, 3, 8, sKey{{'>', '.', '.', '>'}});
        Put(table, 3, 9, set == nCharSets::ALL_CHARS ? sKey{{'|', '\\', '\\', '|'}} : sKey{{'|', 0, 0, '|'}});
    }
}

struct sTables
{
    tFullTable mFull[4];
    char mDecimal[2 * 5 * cKeyCharSets::POSITIONS];
    char mHex[4 * 4 * cKeyCharSets::POSITIONS];

    sTables()
    {
        for (int set = 0; set < 4; ++set)
            BuildFullSet(mFull[set], static_cast<nCharSets::eCharSet>(set));
        for (int digit = 0; digit < 10; ++digit)
        {
            const sKey key = Plain(static_cast<char>('0' + digit));
            memcpy(&mDecimal[digit * cKeyCharSets::POSITIONS], key.mPosition, 4);
        }
        static const char hex[] = "0123456789ABCDEF";
        for (int i = 0; i < 16; ++i)
        {
            const char c = hex[i];
            const sKey key = i < 10 ? Plain(c) : sKey{{0, c, c, c}};
            memcpy(&mHex[i * cKeyCharSets::POSITIONS], key.mPosition, 4);
        }
    }
};

const sTables& Tables()
{
    static const sTables tables;
    return tables;
}

const UBYTE FULL_KEYS[] = {13, 13, 11, 10};
const UBYTE DECIMAL_KEYS[] = {5, 5};
const UBYTE HEX_KEYS[] = {4, 4, 4, 4};

const sCharSet CHAR_SETS[nCharSets::NUMBER_OF_CHAR_SETS] = {
    {nCharSets::ALL_CHARS, 4, FULL_KEYS},
    {nCharSets::PARTIAL_RESTRICTED_CHARS, 4, FULL_KEYS},
    {nCharSets::RESTRICTED_CHARS, 4, FULL_KEYS},
    {nCharSets::NO_BKWD_SLASH, 4, FULL_KEYS},
    {nCharSets::NUMERIC_DEC, 2, DECIMAL_KEYS},
    {nCharSets::NUMERIC_HEX, 4, HEX_KEYS},
};
} // namespace

SBYTE sCharSet::GetChar(UBYTE row, UBYTE key, UBYTE position) const
{
    if (row >= mRows)
    {
        DEBUG_ERR("GetChar Row out of range: %d", row);
        return 0;
    }
    if (key >= mKeysPerRow[row])
    {
        DEBUG_ERR("GetChar ButtonInRow out of range: %d", key);
        return 0;
    }
    if (position >= cKeyCharSets::POSITIONS)
    {
        DEBUG_ERR("GetChar CharPosition out of range: %d", position);
        return 0;
    }
    const sTables& tables = Tables();
    switch (mSet)
    {
    case nCharSets::ALL_CHARS:
    case nCharSets::PARTIAL_RESTRICTED_CHARS:
    case nCharSets::RESTRICTED_CHARS:
    case nCharSets::NO_BKWD_SLASH:
        return static_cast<SBYTE>(
            tables.mFull[mSet][(row * FULL_ROW_KEYS + key) * cKeyCharSets::POSITIONS + position]);
    case nCharSets::NUMERIC_DEC:
        return static_cast<SBYTE>(tables.mDecimal[(row * 5 + key) * cKeyCharSets::POSITIONS + position]);
    case nCharSets::NUMERIC_HEX:
        return static_cast<SBYTE>(tables.mHex[(row * 4 + key) * cKeyCharSets::POSITIONS + position]);
    }
    DEBUG_ERR("GetChar meCharSet out of range: %d", static_cast<int>(mSet));
    return 0;
}

const sCharSet* cKeyCharSets::GetCharSet(nCharSets::eCharSet set)
{
    if (set < 0 || set >= nCharSets::NUMBER_OF_CHAR_SETS)
    {
        DEBUG_ERR("GetCharSet CharSet out of range: %d", static_cast<int>(set));
        return &CHAR_SETS[nCharSets::RESTRICTED_CHARS];
    }
    return &CHAR_SETS[set];
}

SBYTE cKeyCharSets::GetChar(nCharSets::eCharSet set, UBYTE row, UBYTE key, UBYTE position)
{
    return GetCharSet(set)->GetChar(row, key, position);
}
