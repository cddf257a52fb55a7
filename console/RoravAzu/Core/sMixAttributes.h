#pragma once
// One mix number's settings as a source in the mix mixer, kept in the memory image (56 of
// them in one block). Arrays by destination are indexed by the destination's mix number;
// only entries towards destinations of the matching kind are used.
#include "VQTypes.h"
#include "eLCRMode.h"
#include "eMixType.h"
#include "sGainXFade.h"
#include "sPanXFade.h"

#include <type_traits>

struct sMixAttributes
{
    static constexpr int NUMBER_OF_MIXES = 56;
    static constexpr int NUMBER_OF_DCAS = 24;
    static constexpr int NUMBER_OF_PAFL_BUSES = 2;
    static constexpr int NUMBER_OF_MAIN_GAINS = 5;
    static constexpr SWORD OFF = -32767;
    // -4 dB: the centre of the pan law.
    static constexpr SWORD CENTRE_PAN_GAIN = -1024;
    static constexpr UBYTE CENTRE_BALANCE = 37;
    static constexpr UWORD DEFAULT_DIVERGENCE = 0x4AFF;

    enum eMainGain
    {
        MAIN_GAIN_LEFT = 0,
        MAIN_GAIN_RIGHT = 1,
        MAIN_GAIN_CENTRE = 2,
        MAIN_GAIN_LEFT_SURROUND = 3,
        MAIN_GAIN_RIGHT_SURROUND = 4,
    };

    // Defaults; in the LCR main mode the mix feeds the centre only. The layout fields
    // (kind, number, stereo, left) are left to the layout.
    void Reset(UBYTE mainMixMode);
    // The layout-dependent pan defaults: a stereo half feeds its own side at unity, a mono
    // group's PAFL sends sit at the centre of the pan law.
    void ApplyLayoutPanDefaults();
    // A kept record's flags and modes made valid (see ImageRecordValues.h); how many
    // values were changed.
    int NormaliseKeptValues();
    bool IsStereoLeft() const { return mStereo && mLeft; }

    eMixType mMixType;
    UBYTE mNumber;
    bool mStereo;
    bool mLeft;
    bool mAuxOn[NUMBER_OF_MIXES];
    bool mAuxPre[NUMBER_OF_MIXES];
    sGainXFade mAuxGain[NUMBER_OF_MIXES];
    SWORD mAuxPanGainL[NUMBER_OF_MIXES];
    SWORD mAuxPanGainR[NUMBER_OF_MIXES];
    sPanXFade mAuxPan[NUMBER_OF_MIXES];
    bool mMatrixOn[NUMBER_OF_MIXES];
    bool mMatrixPre[NUMBER_OF_MIXES];
    sGainXFade mMatrixGain[NUMBER_OF_MIXES];
    SWORD mMatrixPanGainL[NUMBER_OF_MIXES];
    SWORD mMatrixPanGainR[NUMBER_OF_MIXES];
    sPanXFade mMatrixPan[NUMBER_OF_MIXES];
    bool mMainOn;
    bool mMainMonoOn;
    bool mMute;
    sGainXFade mMixGain;
    SWORD mMainPanGain[NUMBER_OF_MAIN_GAINS];
    sPanXFade mImageControl1;
    sPanXFade mImageControl2;
    eLCRMode mLCRMode;
    UWORD mDivergence;
    SWORD mMainLFESend;
    SWORD mNonLFELevel;
    bool mPAFLOn[NUMBER_OF_PAFL_BUSES];
    bool mWedgeOn;
    bool mIEMOn;
    SWORD mPAFLPanGainL;
    SWORD mPAFLPanGainR;
    bool mDCAAssign[NUMBER_OF_DCAS];
    SWORD mBalanceGainL;
    SWORD mBalanceGainR;
    UBYTE mBalance;
    bool mSIPSafe;
};

static_assert(std::is_trivial<sMixAttributes>::value, "kept in the memory image");
