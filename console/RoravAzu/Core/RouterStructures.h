#pragma once
// The records the processing hardware's router is described with: one channel-map entry
// per destination (which port and element it reads, through which gain coefficient, with
// which polarity), a source-point record naming a run of elements of one port, and one
// row of the sequence RAM definition (a run of destinations).
#include "VQTypes.h"

namespace RouterStructures
{
struct sChannelMap
{
    UWORD mCoefficientIndex; // 0 unity, 1 inverted unity, others a socket's gain pair
    bool mDefaultSource;     // reads the silent default source
    bool mInvert;            // adds 1 to the coefficient index
    UBYTE mPortNumber;
    UWORD mElement;
    bool mChanged;           // set on every change; cleared when handed to the hardware

    // Every field but the changed flag.
    bool SameRoute(const sChannelMap& other) const
    {
        return mCoefficientIndex == other.mCoefficientIndex && mDefaultSource == other.mDefaultSource &&
               mInvert == other.mInvert && mPortNumber == other.mPortNumber && mElement == other.mElement;
    }
};

struct sSourcePoint
{
    UBYTE mPortNumber;
    UWORD mStartElement;
    UWORD mNumberOfElements;
};

struct sSequenceRAMRow
{
    UBYTE mPort;
    UBYTE mPad;
    UWORD mBaseAddress;
    UWORD mCount;
    UWORD mStride;
};

struct sCoefficient
{
    bool mChanged;
    SLONG mCoefficient; // signed 4.27 fixed point
};
} // namespace RouterStructures
