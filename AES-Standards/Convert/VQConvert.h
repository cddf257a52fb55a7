#pragma once
// Encodings of parameter words shared by every unit: a word means the same everywhere, so
// these formulas are part of the message protocol. Conversions to words truncate toward
// zero and never clamp: out-of-range values wrap modulo 65536.
#include "VQTypes.h"

bool UBYTEToBool(UBYTE value);
UBYTE BoolToUBYTE(bool value);

// Gain: word = signed gain (1/256 dB) + 0x8000; word 0 means off and reads as -32767.
SWORD UWORDToGain(UWORD value);
UWORD GainToUWORD(SWORD gain);

// Frequency: 4 * 2^(word / 4608) Hz, 4608 steps per octave.
double UWORDToFreq(UWORD value);
UWORD FreqToUWORD(double frequency);

// Time: 0 for word 0, else 10^((word - 1) * 11 / 65536) microseconds, in seconds.
double UWORDToTime(UWORD value);
UWORD TimeToUWORD(double seconds);

void Wait(int milliseconds);
void Wait_u(int microseconds);
