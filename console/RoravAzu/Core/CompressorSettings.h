#pragma once
// Everything a compressor keeps, as plain values: the settings of all nine models at once
// and the common ones. The memory-image block, the status block and the defaults all
// travel through it.
//
// Thread rules: a plain value; any thread.
#include "CompressorTypes.h"

struct sCompressorSettings
{
    // Time codes of the fixed attack and release of the 27K and 27VU models.
    // (The time codes of 1.5 ms, 130 ms, 0.5 ms and 80 ms.)
    static constexpr UWORD ATTACK_27K = 18923;
    static constexpr UWORD RELEASE_27K = 30468;
    static constexpr UWORD ATTACK_27VU = 16080;
    static constexpr UWORD RELEASE_27VU = 29212;

    bool mIn = false;
    SWORD mThreshold = 0;
    UWORD mRelease = 0;
    UWORD mAttack = 0;
    UWORD mRatio = 0;
    SWORD mMakeup = 0;
    bool mSoftKnee = false;
    ULONG mModel = nCompressor::COMP_MANUAL_RMS;
    SWORD mWet = 0;
    SWORD mDry = -32767;
    bool mParallel = false;
    UBYTE mOptoAttack = 0;
    UBYTE mOptoRecovery = 0;
    UBYTE mOptoBurn = 0;
    UBYTE mOptoTransient = 0;
    SWORD mDuckDepth = 0;
    UWORD mDuckHold = 31374;
    UBYTE mA76Ratio = 0;
    UWORD mA76Attack = 47661;
    UWORD mA76Release = 33951;
    UBYTE mA76AB = 0;
    SWORD mA76In = 0;
    SWORD mA76Out = 0;
    bool mHeftyDetector = false;
    SWORD mHeftyIn = 0;
    UWORD mHeftyRelease = 27996;
    UWORD mR37 = 0;
    bool mLimit = false;
    UWORD mPeak = 0;
    UWORD mGain = 0;

    // The defaults of a model (0-8) with the common values.
    static sCompressorSettings Defaults(ULONG model);
    // Keeps what `model` uses and sets everything else to the fixed values a recalled
    // compressor of that model holds.
    void Normalise();
    // An index of the LevelAmp or ratio tables beyond its table takes the model's default;
    // true when one did.
    bool ReplaceIndexesBeyondTables();

    // The value of a parameter method (4096-4133) as a plain integer: gains in 1/256 dB,
    // booleans 0/1; 0 for methods that are no stored setting.
    int Get(UWORD parameter) const;
    void Set(UWORD parameter, int value);
};
