#pragma once
// The user-interface scale factor of the process: 1.0 until the program's start-up sets it
// from the primary screen, then read by every drawing element as the multiplier of its
// design lengths.
//
// Thread rules: written on the main thread at start (and by the launcher's scale setter),
// read from any drawing thread afterwards.
extern double gScaleFactor;
