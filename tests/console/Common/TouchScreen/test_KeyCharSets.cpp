#include "cCharSetValidator.h"
#include "cKeyCharSets.h"

#include "TraceCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string Positions(nCharSets::eCharSet set, UBYTE row, UBYTE key)
{
    std::string text;
    for (UBYTE position = 0; position < cKeyCharSets::POSITIONS; ++position)
    {
        const SBYTE character = cKeyCharSets::GetChar(set, row, key, position);
        text += character ? static_cast<char>(character) : '0';
    }
    return text;
}
} // namespace

TEST(KeyCharSets, KeysCarryTheirFourPositions)
{
    struct
    {
        nCharSets::eCharSet mSet;
        UBYTE mRow;
        UBYTE mKey;
        const char* mPositions;
    } const cases[] = {
        {nCharSets::ALL_CHARS, 0, 1, "!11!"},
        {nCharSets::ALL_CHARS, 0, 0, "~``~"},
        {nCharSets::ALL_CHARS, 1, 0, "0qQQ"},
        {nCharSets::ALL_CHARS, 3, 9, "|\\\\|"},
        {nCharSets::PARTIAL_RESTRICTED_CHARS, 0, 1, "0110"},
        {nCharSets::PARTIAL_RESTRICTED_CHARS, 0, 11, "_--_"},
        {nCharSets::PARTIAL_RESTRICTED_CHARS, 1, 12, "0000"},
        {nCharSets::RESTRICTED_CHARS, 1, 10, "0000"},
        {nCharSets::RESTRICTED_CHARS, 0, 12, "0000"},
        {nCharSets::NO_BKWD_SLASH, 0, 0, "0`00"},
        {nCharSets::NO_BKWD_SLASH, 0, 2, "0220"},
        {nCharSets::NO_BKWD_SLASH, 0, 3, "#33#"},
        {nCharSets::NO_BKWD_SLASH, 3, 9, "|00|"},
        {nCharSets::NUMERIC_DEC, 1, 4, "0990"},
        {nCharSets::NUMERIC_HEX, 2, 3, "0BBB"},
        {nCharSets::NUMERIC_HEX, 0, 1, "0110"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Positions(c.mSet, c.mRow, c.mKey), c.mPositions)
            << "set " << c.mSet << " row " << int(c.mRow) << " key " << int(c.mKey);
}

TEST(KeyCharSets, OutOfRangeArgumentsAreLoggedAndAnsweredWithNothing)
{
    cTraceCapture capture;
    EXPECT_EQ(cKeyCharSets::GetChar(nCharSets::ALL_CHARS, 4, 0, 1), 0);
    EXPECT_EQ(cKeyCharSets::GetChar(nCharSets::ALL_CHARS, 0, 13, 1), 0);
    EXPECT_EQ(cKeyCharSets::GetChar(nCharSets::ALL_CHARS, 2, 11, 1), 0);
    EXPECT_EQ(cKeyCharSets::GetChar(nCharSets::ALL_CHARS, 0, 1, 4), 0);
    EXPECT_EQ(capture.Count("GetChar Row out of range: 4"), 1);
    EXPECT_EQ(capture.Count("GetChar ButtonInRow out of range: 13"), 1);
    EXPECT_EQ(capture.Count("GetChar ButtonInRow out of range: 11"), 1);
    EXPECT_EQ(capture.Count("GetChar CharPosition out of range: 4"), 1);

    EXPECT_EQ(cKeyCharSets::GetCharSet(static_cast<nCharSets::eCharSet>(9)),
              cKeyCharSets::GetCharSet(nCharSets::RESTRICTED_CHARS));
    EXPECT_EQ(capture.Count("GetCharSet CharSet out of range: 9"), 1);
}

TEST(CharSetValidator, AcceptsTheSetsCharactersAndSpaceUpToItsLength)
{
    cCharSetValidator restricted(nCharSets::RESTRICTED_CHARS, 8);
    cCharSetValidator all(nCharSets::ALL_CHARS, 16);
    cCharSetValidator noBackslash(nCharSets::NO_BKWD_SLASH, 16);
    cCharSetValidator hex(nCharSets::NUMERIC_HEX, 4);
    int position = 0;
    QString empty;
    EXPECT_EQ(restricted.validate(empty, position), QValidator::Intermediate);
    EXPECT_TRUE(restricted.IsValid("Mic 12"));
    EXPECT_FALSE(restricted.IsValid("Mic-12"));
    EXPECT_FALSE(restricted.IsValid("Kick Drum"));  // 9 characters
    EXPECT_TRUE(all.IsValid("Vox (L) #2!"));
    EXPECT_TRUE(all.IsValid("C:\\Show"));
    EXPECT_FALSE(noBackslash.IsValid("C:\\Show"));
    EXPECT_TRUE(noBackslash.IsValid("a|b"));
    EXPECT_TRUE(hex.IsValid("BEEF"));
    EXPECT_FALSE(hex.IsValid("beef"));
    EXPECT_FALSE(all.IsValid(QString::fromUtf8("caf\xC3\xA9")));
    restricted.SetMaxLength(20);
    EXPECT_TRUE(restricted.IsValid("Kick Drum"));
}
