#pragma once
// One input channel's scene filter record (432 bytes): the flags the mixers read, then one
// flag per processing block of the channel (byte 422 on). A set flag protects that block
// from a scene recall.
//
// Thread rules: a value type; each copy belongs to one thread.
#include "sInputSceneSafeRecallFilterBase.h"

#include <type_traits>

struct sInputSceneSafeRecallFilter
{
    sInputSceneSafeRecallFilter() { Reset(); }
    void Reset()
    {
        mBase.Reset();
        mTrim = mStereoImage = mPreampModel = mFilters = mInserts = false;
        mParametricEQ = mGate = mCompressor = mDelay = mDirectOutput = false;
    }

    sInputSceneSafeRecallFilterBase mBase;
    bool mTrim;         // 422: the digital attenuation
    bool mStereoImage;  // 423
    bool mPreampModel;  // 424
    bool mFilters;      // 425: high- and low-pass filters
    bool mInserts;      // 426: both inserts
    bool mParametricEQ; // 427
    bool mGate;         // 428: with its side-chain filter and key source
    bool mCompressor;   // 429: with its key source
    bool mDelay;        // 430
    bool mDirectOutput; // 431
};

static_assert(sizeof(sInputSceneSafeRecallFilter) == 432, "the flags travel byte for byte");
static_assert(std::is_trivially_copyable<sInputSceneSafeRecallFilter>::value, "copied as bytes");
