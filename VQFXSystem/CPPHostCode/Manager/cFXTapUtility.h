#pragma once
// The fixed facts and conversions of tap tempo in one place, so that every place computes
// a delay from a tempo the same way: which programs have a tap delay and which parameter
// types carry its time, link, lock and mode, the global tap limits (5 to 2700 ms, 23 to
// 12000 BPM), and conversions between milliseconds, samples at 96 kHz, BPM and notes.
// Tempo conversions never divide by zero: 0 BPM is taken as the lowest tempo and a time
// of 0 ms or less as the highest.
//
// Thread rules: no state; any thread.
#include "VQFXTypes.h"

class cFXTapUtility
{
public:
    enum eFXTapNote : int32_t
    {
        NOTE_SIXTEENTH_TRIPLET = 0,
        NOTE_SIXTEENTH = 1,
        NOTE_EIGHTH_TRIPLET = 2,
        NOTE_DOTTED_SIXTEENTH = 3,
        NOTE_EIGHTH = 4,
        NOTE_QUARTER_TRIPLET = 5,
        NOTE_DOTTED_EIGHTH = 6,
        NOTE_QUARTER = 7,
        NOTE_HALF_TRIPLET = 8,
        NOTE_DOTTED_QUARTER = 9,
        NOTE_HALF = 10,
        NOTE_WHOLE_TRIPLET = 11,
        NOTE_DOTTED_HALF = 12,
        NOTE_WHOLE = 13,
        NOTE_DOTTED_WHOLE = 14,
        NUMBER_OF_NOTES = 15,
    };

    static const ULONG SAMPLES_PER_MS = 96;
    static const ULONG MS_PER_MINUTE = 60000;
    static const SWORD METER_ON_THRESHOLD = -1536;

    static bool HasTapDelayParameter(eVQFXProgramType program);
    static bool HasTapDelayMeterParameter(eVQFXProgramType program);
    static SWORD GetTapDelayMeterOnThreshold(eVQFXProgramType program);
    static SWORD GetGlobalTapMeterOnThreshold();
    static bool IsTapDelayLinked(eVQFXProgramType program, UWORD value);
    static bool IsTapDelayLockedToGlobal(eVQFXProgramType program, UWORD value);
    static bool IsTapDelayInBPMMode(eVQFXProgramType program, UWORD value);
    static UWORD GetTapDelayParameterMin(eVQFXProgramType program, bool flag);
    static UWORD GetTapDelayParameterMax(eVQFXProgramType program, bool flag);
    static eVQFXParameterFormat GetTapDelayParameterFormat(eVQFXProgramType program, bool flag);
    static UWORD GetTapDelayLinkedParameterMin(eVQFXProgramType program);
    static UWORD GetTapDelayLinkedParameterMax(eVQFXProgramType program);

    static UWORD GetGlobalMsMin() { return 5; }
    static UWORD GetGlobalMsMax() { return 2700; }
    static UWORD GetGlobalBPMMin() { return 23; }
    static UWORD GetGlobalBPMMax() { return 12000; }

    static ULONG MsToSamples(double ms);
    static double SamplesToMs(ULONG samples);
    static double BPMToMs(UWORD bpm, eFXTapNote note);
    static ULONG BPMToSamples(UWORD bpm, eFXTapNote note);
    static UWORD MsToBPMQuaterNote(double ms);
    static UWORD SamplesToBPMQuaterNote(ULONG samples);
    // The longest note whose delay fits the 2700 ms maximum at that tempo.
    static eFXTapNote GetMaximumNoteForBPM(UWORD bpm);
};
