#pragma once
// Levels in 1/256 dB to the linear gain words of the audio processors, in four fixed-point
// forms, by table lookup: the tables are built once (10^x is too slow for the ~130 call
// sites that convert a gain on every change). The one instance every driver uses is the
// global COEFF_LOOKUP.
//
// A level rounds up to the entry at or just above it; the off gain (-32767) always gives 0.
// Levels above a table's top give its first entry (S4d27: 0x7FFFFFFF), levels below its
// bottom its last entry.
//
// Thread rules: immutable after construction; the getters may run on any thread.
#include "VQTypes.h"

#include <vector>

class cCoeffLookup
{
public:
    static constexpr SWORD OFF_LEVEL = -32767;
    static constexpr ULONG S4D27_SCALE = 0x08000000;
    static constexpr ULONG S3D24_SCALE = 0x10000000;
    static constexpr ULONG S1D23_SCALE = 0x40000000;
    static constexpr ULONG SD23_SCALE = 0x007FFFFF;
    static constexpr ULONG S4D27_CEILING = 0x7FFFFFFF;

    cCoeffLookup(UWORD entriesPerdB, SWORD bottomLevel, SWORD s4d27TopLevel, SWORD s3d24TopLevel, SWORD s1d23TopLevel);
    virtual ~cCoeffLookup();

    // signA == signB gives the positive word, otherwise its two's complement.
    ULONG GetCoeffS3d24(SWORD level, UBYTE signA, UBYTE signB) const;
    ULONG GetCoeffS1d23(SWORD level, UBYTE signA, UBYTE signB) const;
    ULONG GetCoeffS4d27(SWORD level, UBYTE signA, UBYTE signB) const;
    ULONG GetCoeffSd23(SWORD level, UBYTE signA, UBYTE signB) const;

    UWORD GetS4d27EntryCount() const { return mS4d27EntryCount; }
    UWORD GetS3d24EntryCount() const { return mS3d24EntryCount; }
    UWORD GetS1d23EntryCount() const { return mS1d23EntryCount; }
    UWORD GetSd23EntryCount() const { return mSd23EntryCount; }

private:
    static std::vector<SLONG> BuildTable(UWORD count, SWORD top, SWORD bottom, double scale);
    // Index into a table whose first entry is at `top`; the top case is the caller's.
    static SLONG IndexFor(SWORD level, SWORD top, UWORD count, SLONG span);
    static ULONG ApplySign(SLONG word, UBYTE signA, UBYTE signB);
    static ULONG LookUp(const std::vector<SLONG>& table, SLONG index, SLONG atTop);

    UWORD mSd23EntryCount;
    UWORD mS3d24EntryCount;
    UWORD mS1d23EntryCount;
    UWORD mS4d27EntryCount;
    SWORD mBottomLevel;
    SWORD mS4d27TopLevel;
    SWORD mS3d24TopLevel;
    SWORD mS1d23TopLevel;
    std::vector<SLONG> mSd23Table;
    std::vector<SLONG> mS3d24Table;
    std::vector<SLONG> mS1d23Table;
    std::vector<SLONG> mS4d27Table;
    SLONG mS4d27Span;
    SLONG mS3d24Span;
    SLONG mS1d23Span;
};

// 10 entries per dB from -128 dB; tops +24 dB (S4d27), +18 dB (S3d24), +6 dB (S1d23).
extern const cCoeffLookup COEFF_LOOKUP;
