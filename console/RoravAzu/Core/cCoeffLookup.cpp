#include "cCoeffLookup.h"

#include <cmath>

namespace
{
UWORD EntryCount(SWORD top, SWORD bottom, UWORD entriesPerdB)
{
    return static_cast<UWORD>((top / 256 - bottom / 256) * entriesPerdB);
}
} // namespace

const cCoeffLookup COEFF_LOOKUP(10, -32768, 6144, 4608, 1536);

cCoeffLookup::cCoeffLookup(UWORD entriesPerdB, SWORD bottomLevel, SWORD s4d27TopLevel, SWORD s3d24TopLevel,
                           SWORD s1d23TopLevel)
    : mSd23EntryCount(EntryCount(0, bottomLevel, entriesPerdB)),
      mS3d24EntryCount(EntryCount(s3d24TopLevel, bottomLevel, entriesPerdB)),
      mS1d23EntryCount(EntryCount(s1d23TopLevel, bottomLevel, entriesPerdB)),
      mS4d27EntryCount(EntryCount(s4d27TopLevel, bottomLevel, entriesPerdB)),
      mBottomLevel(bottomLevel),
      mS4d27TopLevel(s4d27TopLevel),
      mS3d24TopLevel(s3d24TopLevel),
      mS1d23TopLevel(s1d23TopLevel),
      mSd23Table(BuildTable(mSd23EntryCount, 0, bottomLevel, SD23_SCALE)),
      mS3d24Table(BuildTable(mS3d24EntryCount, s3d24TopLevel, bottomLevel, S3D24_SCALE)),
      mS1d23Table(BuildTable(mS1d23EntryCount, s1d23TopLevel, bottomLevel, S1D23_SCALE)),
      mS4d27Table(BuildTable(mS4d27EntryCount, s4d27TopLevel, bottomLevel, S4D27_SCALE)),
      mS4d27Span(static_cast<SLONG>(bottomLevel) - s4d27TopLevel),
      mS3d24Span(static_cast<SLONG>(bottomLevel) - s3d24TopLevel),
      mS1d23Span(static_cast<SLONG>(bottomLevel) - s1d23TopLevel)
{
}

cCoeffLookup::~cCoeffLookup() = default;

std::vector<SLONG> cCoeffLookup::BuildTable(UWORD count, SWORD top, SWORD bottom, double scale)
{
    std::vector<SLONG> table(count);
    SLONG accumulator = 0;
    for (UWORD i = 0; i < count; ++i)
    {
        // The accumulator keeps the step exact (25.6 units a step for 10 per dB).
        const SWORD level = static_cast<SWORD>(accumulator / count + top);
        table[i] = static_cast<SLONG>(std::trunc(std::pow(10.0, level / 5120.0) * scale));
        accumulator += static_cast<SLONG>(bottom) - top;
    }
    return table;
}

SLONG cCoeffLookup::IndexFor(SWORD level, SWORD top, UWORD count, SLONG span)
{
    if (span == 0)
        return 0;
    return ((static_cast<SLONG>(level) - top) * count) / span;
}

ULONG cCoeffLookup::ApplySign(SLONG word, UBYTE signA, UBYTE signB)
{
    const ULONG positive = static_cast<ULONG>(word);
    return signA == signB ? positive : static_cast<ULONG>(0u - positive);
}

ULONG cCoeffLookup::LookUp(const std::vector<SLONG>& table, SLONG index, SLONG atTop)
{
    if (table.empty())
        return 0;
    if (index <= 0)
        return static_cast<ULONG>(atTop);
    if (index >= static_cast<SLONG>(table.size()))
        return static_cast<ULONG>(table.back());
    return static_cast<ULONG>(table[static_cast<size_t>(index)]);
}

ULONG cCoeffLookup::GetCoeffS3d24(SWORD level, UBYTE signA, UBYTE signB) const
{
    if (level == OFF_LEVEL || mS3d24Table.empty())
        return 0;
    const SLONG index = IndexFor(level, mS3d24TopLevel, mS3d24EntryCount, mS3d24Span);
    return ApplySign(static_cast<SLONG>(LookUp(mS3d24Table, index, mS3d24Table.front())), signA, signB);
}

ULONG cCoeffLookup::GetCoeffS1d23(SWORD level, UBYTE signA, UBYTE signB) const
{
    if (level == OFF_LEVEL || mS1d23Table.empty())
        return 0;
    const SLONG index = IndexFor(level, mS1d23TopLevel, mS1d23EntryCount, mS1d23Span);
    return ApplySign(static_cast<SLONG>(LookUp(mS1d23Table, index, mS1d23Table.front())), signA, signB);
}

ULONG cCoeffLookup::GetCoeffS4d27(SWORD level, UBYTE signA, UBYTE signB) const
{
    if (level == OFF_LEVEL || mS4d27Table.empty())
        return 0;
    // The top of this form is held as the largest positive word rather than the table's
    // first entry, so +24 dB and above are full scale.
    const SLONG index = IndexFor(level, mS4d27TopLevel, mS4d27EntryCount, mS4d27Span);
    return ApplySign(static_cast<SLONG>(LookUp(mS4d27Table, index, static_cast<SLONG>(S4D27_CEILING))), signA,
                     signB);
}

ULONG cCoeffLookup::GetCoeffSd23(SWORD level, UBYTE signA, UBYTE signB) const
{
    if (level == OFF_LEVEL || mSd23Table.empty() || mBottomLevel == 0)
        return 0;
    const SLONG index = (static_cast<SLONG>(level) * mSd23EntryCount) / mBottomLevel;
    return ApplySign(static_cast<SLONG>(LookUp(mSd23Table, index, static_cast<SLONG>(SD23_SCALE))), signA, signB);
}
