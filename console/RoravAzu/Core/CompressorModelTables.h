#pragma once
// The fixed tables behind the compressor models' words: the ratio tables of the stepped
// ratio control (41 positions each, a display text and a ratio), the opto model's
// gain-reduction limits, the LevelAmp makeup gains and the Hefty model's detector rows.
//
// Every lookup checks its index: a position beyond its table is logged and read as the
// model's default position, so a bad stored value never reads outside a table.
//
// Thread rules: constant tables; any thread.
#include "VQTypes.h"

namespace nCompressorTables
{
const UWORD NUMBER_OF_RATIOS = 41;
const UWORD LAST_RATIO_INDEX = NUMBER_OF_RATIOS - 1;
const UWORD NUMBER_OF_LEVEL_AMP_GAINS = 101;

enum eRatioTable
{
    RT_MANUAL,
    RT_OPTO,
    RT_27K,
    RT_27VU,
};

struct sRatio
{
    const char* mText;
    double mRatio;
};

const sRatio& GetRatio(eRatioTable table, UWORD index);
// The opto model's gain-reduction limit word of a ratio position.
ULONG GetOptoLimit(UWORD index);
// 1/256 dB.
SWORD GetLevelAmpGain(UWORD index);

struct sHeftyDetectorRow
{
    double mBoundInMs;
    ULONG mDetectorSet;
    ULONG mDetectorClear;
};
// The row of a release time: the first whose bound exceeds it, else the last.
const sHeftyDetectorRow& GetHeftyDetectorRow(double releaseInMs);
} // namespace nCompressorTables
