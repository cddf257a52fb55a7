#pragma once
// The pan and balance law: a position 0 to 74 (centre 37, the high byte of a pan value) to
// a left and a right gain in 1/256 dB, -32767 = off. A pan shares one signal between two
// buses (-4 dB each at the centre); a balance only attenuates one side of a stereo signal.
// Right of p is the curve at 74 - p, so both laws are mirror images by construction.
//
// Thread rules: no state; callable from any thread.
#include "VQTypes.h"

class cPanLookup
{
public:
    static constexpr UBYTE NUMBER_OF_POSITIONS = 75;
    static constexpr UBYTE CENTRE_POSITION = 37;
    static const SWORD PAN_CURVE[NUMBER_OF_POSITIONS];
    static const SWORD BALANCE_CURVE[NUMBER_OF_POSITIONS];

    cPanLookup() = default;
    ~cPanLookup() = default;

    // A position above 74 is logged and leaves both outputs as the caller set them.
    void GetPanGains(SWORD& left, SWORD& right, UBYTE position) const;
    void GetBalanceGains(SWORD& left, SWORD& right, UBYTE position) const;

private:
    static void FromCurve(const SWORD* curve, SWORD& left, SWORD& right, UBYTE position);
};
