#pragma once
// The detent tables of the modelled compressors' stepped controls: a stepped control moves
// through a table's positions and sends the entry of the position it stands on, and a
// value that arrives is shown at its position (cNonLinearLookup::GetIndex). The gain
// tables hold gain words (0x8000 is 0 dB, 1/256 dB steps); the release and attack tables
// hold time words.
//
// Every lookup of a class points at that class's one table, which is filled the first
// time any lookup of the class is made and never changes afterwards.
// Thread rules: constant after construction; callable from any thread.
#include "cNonLinearLookup.h"

class cCragLimiter54OutputLookup : public cNonLinearLookup
{
public:
    static const UBYTE LAST_INDEX = 126;
    cCragLimiter54OutputLookup();
};

class cCragLimiter54InputLookup : public cNonLinearLookup
{
public:
    static const UBYTE LAST_INDEX = 126;
    cCragLimiter54InputLookup();
};

class cCragLimiter54ReleaseLookup : public cNonLinearLookup
{
public:
    static const UBYTE LAST_INDEX = 126;
    cCragLimiter54ReleaseLookup();
};

class cCragLimiter54AttackLookup : public cNonLinearLookup
{
public:
    static const UBYTE LAST_INDEX = 126;
    cCragLimiter54AttackLookup();
};

class cHeftyCompReleaseLookup : public cNonLinearLookup
{
public:
    static const UBYTE LAST_INDEX = 126;
    cHeftyCompReleaseLookup();
};

class cHeftyCompInGainLookup : public cNonLinearLookup
{
public:
    static const UBYTE LAST_INDEX = 120;
    cHeftyCompInGainLookup();
};
