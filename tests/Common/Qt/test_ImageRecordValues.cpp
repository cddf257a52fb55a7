// Kept flags and enums read from raw image bytes: any non-zero flag byte is true, an enum
// outside its list takes the owner's default, and each change is counted.
#include "ImageRecordValues.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
enum eKeptMode : int
{
    MODE_FIRST = 0,
    MODE_SECOND = 1,
    MODE_LAST = 2,
};

bool FlagFromByte(unsigned char raw, int& changed)
{
    bool flag = false;
    std::memcpy(&flag, &raw, 1);
    changed = nImageRecordValues::NormaliseFlag(flag);
    unsigned char stored = 0;
    std::memcpy(&stored, &flag, 1);
    EXPECT_LE(stored, 1) << "the flag's byte is valid afterwards";
    return flag;
}

eKeptMode ModeFromRaw(int raw, int& changed)
{
    eKeptMode mode = MODE_FIRST;
    std::memcpy(&mode, &raw, sizeof(mode));
    changed = nImageRecordValues::NormaliseEnum(mode, MODE_FIRST, MODE_LAST, MODE_SECOND);
    return mode;
}
} // namespace

TEST(ImageRecordValues, AFlagByteIsReadAsZeroOrNonZero)
{
    struct
    {
        unsigned char mRaw;
        bool mFlag;
        int mChanged;
    } const cases[] = {{0, false, 0}, {1, true, 0}, {2, true, 1}, {0x80, true, 1}, {255, true, 1}};
    for (const auto& c : cases)
    {
        int changed = -1;
        EXPECT_EQ(FlagFromByte(c.mRaw, changed), c.mFlag) << int(c.mRaw);
        EXPECT_EQ(changed, c.mChanged) << int(c.mRaw);
    }
}

TEST(ImageRecordValues, FlagArraysCountEveryChangedFlag)
{
    bool flags[5] = {};
    const unsigned char raw[5] = {0, 1, 7, 255, 0};
    std::memcpy(flags, raw, sizeof(raw));
    EXPECT_EQ(nImageRecordValues::NormaliseFlags(flags), 2);
    EXPECT_FALSE(flags[0]);
    EXPECT_TRUE(flags[1]);
    EXPECT_TRUE(flags[2]);
    EXPECT_TRUE(flags[3]);
    EXPECT_FALSE(flags[4]);
    EXPECT_EQ(nImageRecordValues::NormaliseFlags(flags), 0) << "a second pass finds nothing";
}

TEST(ImageRecordValues, AnEnumOutsideItsListTakesTheDefault)
{
    struct
    {
        int mRaw;
        eKeptMode mMode;
        int mChanged;
    } const cases[] = {{0, MODE_FIRST, 0}, {2, MODE_LAST, 0}, {3, MODE_SECOND, 1}, {-1, MODE_SECOND, 1},
                       {0x7FFFFFFF, MODE_SECOND, 1}, {255, MODE_SECOND, 1}};
    for (const auto& c : cases)
    {
        int changed = -1;
        EXPECT_EQ(ModeFromRaw(c.mRaw, changed), c.mMode) << c.mRaw;
        EXPECT_EQ(changed, c.mChanged) << c.mRaw;
    }
}
