#include "CompressorModelLookups.h"

#include "VQConvert.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace
{
const int DB = 256; // gains are in 1/256 dB

// A run of equally spaced gains: the first, the step and the number of entries.
struct sGainRun
{
    int mFirst;
    int mStep;
    int mCount;
};

template <std::size_t N>
std::array<UWORD, N> GainTable(std::initializer_list<sGainRun> runs)
{
    std::array<UWORD, N> table{};
    std::size_t index = 0;
    for (const sGainRun& run : runs)
        for (int i = 0; i < run.mCount && index < N; ++i)
            table[index++] = GainToUWORD(static_cast<SWORD>(run.mFirst + i * run.mStep));
    return table;
}

// Evenly spread time words from the first to the last: the controls step through equal
// ratios of time, as the time words are logarithmic.
std::array<UWORD, 127> TimeTable(int first, int last)
{
    std::array<UWORD, 127> table{};
    for (int i = 0; i < 127; ++i)
        table[i] = static_cast<UWORD>(first + (last - first) * i / 126);
    return table;
}

// Coarse at the bottom, 0 dB on an exact detent, fine near the top.
const UWORD* CragLimiter54OutputTable()
{
    static const std::array<UWORD, 127> table = GainTable<127>({
        {-80 * DB, 15 * DB, 3},    // -80, -65, -50 dB
        {-40 * DB, DB, 21},        // -40 to -20 dB
        {-39 * DB / 2, DB / 2, 39}, // -19.5 to -0.5 dB
        {0, 0, 1},                 // 0 dB, position 63
        {96, 96, 32},              // 0.375 to 12 dB
        {3120, 48, 27},            // 12.1875 to 17.0625 dB
        {4428, 60, 4},             // to 18 dB
    });
    return table.data();
}

const UWORD* CragLimiter54InputTable()
{
    static const std::array<UWORD, 127> table = GainTable<127>({
        {-40 * DB, 2 * DB, 5},      // -40 to -32 dB
        {-31 * DB, DB, 12},         // -31 to -20 dB
        {-39 * DB / 2, DB / 2, 39}, // -19.5 to -0.5 dB
        {0, 0, 1},                  // 0 dB, position 56
        {DB / 4, DB / 4, 68},       // 0.25 to 17 dB
        {35 * DB / 2, DB / 2, 2},   // 17.5, 18 dB
    });
    return table.data();
}

const UWORD* HeftyCompInGainTable()
{
    static const std::array<UWORD, 121> table = GainTable<121>({
        {-36 * DB, DB, 3},          // -36, -35, -34 dB
        {-67 * DB / 2, DB / 2, 32}, // -33.5 to -18 dB
        {-18 * DB + 96, 96, 80},    // -17.625 to 12 dB, 0 dB at position 82
        {13 * DB, DB, 6},           // 13 to 18 dB
    });
    return table.data();
}

const UWORD* CragLimiter54ReleaseTable()
{
    static const std::array<UWORD, 127> table = TimeTable(29661, 38116);
    return table.data();
}

const UWORD* CragLimiter54AttackTable()
{
    static const std::array<UWORD, 127> table = TimeTable(43497, 50305);
    return table.data();
}

const UWORD* HeftyCompReleaseTable()
{
    static const std::array<UWORD, 127> table = TimeTable(22038, 36618);
    return table.data();
}
} // namespace

cCragLimiter54OutputLookup::cCragLimiter54OutputLookup()
    : cNonLinearLookup(CragLimiter54OutputTable(), LAST_INDEX)
{
}

cCragLimiter54InputLookup::cCragLimiter54InputLookup()
    : cNonLinearLookup(CragLimiter54InputTable(), LAST_INDEX)
{
}

cCragLimiter54ReleaseLookup::cCragLimiter54ReleaseLookup()
    : cNonLinearLookup(CragLimiter54ReleaseTable(), LAST_INDEX)
{
}

cCragLimiter54AttackLookup::cCragLimiter54AttackLookup()
    : cNonLinearLookup(CragLimiter54AttackTable(), LAST_INDEX)
{
}

cHeftyCompReleaseLookup::cHeftyCompReleaseLookup()
    : cNonLinearLookup(HeftyCompReleaseTable(), LAST_INDEX)
{
}

cHeftyCompInGainLookup::cHeftyCompInGainLookup()
    : cNonLinearLookup(HeftyCompInGainTable(), LAST_INDEX)
{
}
