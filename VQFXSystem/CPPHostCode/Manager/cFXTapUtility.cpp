#include "cFXTapUtility.h"

#include "DebugTrace.h"
#include "cFXProgramDefine.h"

#include <cmath>

namespace
{
// Not exactly 2/3: triplets come out one sample short of the exact value, as the
// delays have always been.
const double TRIPLET = 0.6666666666;
const double DOTTED = 1.5;
const double NOTE_BASE[cFXTapUtility::NUMBER_OF_NOTES] = {0.25, 0.25, 0.5, 0.25, 0.5, 1.0, 0.5, 1.0,
                                                          2.0,  1.0,  2.0, 4.0,  2.0, 4.0, 4.0};
const double NOTE_MODIFIER[cFXTapUtility::NUMBER_OF_NOTES] = {TRIPLET, 1.0, TRIPLET, DOTTED, 1.0,     TRIPLET,
                                                              DOTTED,  1.0, TRIPLET, DOTTED, 1.0,     TRIPLET,
                                                              DOTTED,  1.0, DOTTED};

// Per tap-delay program: delay-time, link, lock and mode types.
struct sTapTypes
{
    eVQFXParameterType mDelay;
    eVQFXParameterType mLink;
    eVQFXParameterType mLock;
    eVQFXParameterType mMode;
};
const sTapTypes BUCKET_BRIGADE_TYPES = {FX_PARAMETER_DELAY_V1, FX_PARAMETER_BB_DELAY_LINK, FX_PARAMETER_LOCK_GLOBAL,
                                        FX_PARAMETER_BB_BPM_MS_MODE};
const sTapTypes STEREO_BEAT_TYPES = {FX_PARAMETER_DELAY, FX_PARAMETER_SBD_DELAY_LINK, FX_PARAMETER_LOCK_GLOBAL,
                                     FX_PARAMETER_SBD_BPM_MS_MODE};

const sTapTypes* TapTypes(eVQFXProgramType program)
{
    if (program == FX_PROGRAM_BUCKET_BRIGADE_DELAY)
        return &BUCKET_BRIGADE_TYPES;
    if (program == FX_PROGRAM_STEREO_BEAT_DELAY)
        return &STEREO_BEAT_TYPES;
    return nullptr;
}

bool DiffersFromMin(eVQFXParameterType type, UWORD value)
{
    return value != cFXProgramDefine::GetParameterType(type).mMin;
}

// Base and modifier of a note; a note outside the table is traced and taken as a
// quarter note.
void NoteLength(cFXTapUtility::eFXTapNote note, double& base, double& modifier)
{
    if (note < 0 || note >= cFXTapUtility::NUMBER_OF_NOTES)
    {
        DebugErrTrace("VQFXSystem/CPPHostCode/Manager/FXTapUtility", __LINE__, __func__, "Unhandled Note: %d",
                      static_cast<int>(note));
        base = 1.0;
        modifier = 1.0;
        return;
    }
    base = NOTE_BASE[note];
    modifier = NOTE_MODIFIER[note];
}

// A tempo of 0 would divide by zero: it is taken as the lowest tempo.
UWORD UsableBPM(UWORD bpm)
{
    return bpm == 0 ? cFXTapUtility::GetGlobalBPMMin() : bpm;
}
} // namespace

bool cFXTapUtility::HasTapDelayParameter(eVQFXProgramType program)
{
    return TapTypes(program) != nullptr;
}

bool cFXTapUtility::HasTapDelayMeterParameter(eVQFXProgramType program)
{
    return TapTypes(program) != nullptr;
}

SWORD cFXTapUtility::GetTapDelayMeterOnThreshold(eVQFXProgramType)
{
    return METER_ON_THRESHOLD;
}

SWORD cFXTapUtility::GetGlobalTapMeterOnThreshold()
{
    return METER_ON_THRESHOLD;
}

bool cFXTapUtility::IsTapDelayLinked(eVQFXProgramType program, UWORD value)
{
    const sTapTypes* types = TapTypes(program);
    return types && DiffersFromMin(types->mLink, value);
}

bool cFXTapUtility::IsTapDelayLockedToGlobal(eVQFXProgramType program, UWORD value)
{
    const sTapTypes* types = TapTypes(program);
    return types && DiffersFromMin(types->mLock, value);
}

bool cFXTapUtility::IsTapDelayInBPMMode(eVQFXProgramType program, UWORD value)
{
    const sTapTypes* types = TapTypes(program);
    return types && DiffersFromMin(types->mMode, value);
}

UWORD cFXTapUtility::GetTapDelayParameterMin(eVQFXProgramType program, bool)
{
    const sTapTypes* types = TapTypes(program);
    return types ? cFXProgramDefine::GetParameterType(types->mDelay).mMin : 0;
}

UWORD cFXTapUtility::GetTapDelayParameterMax(eVQFXProgramType program, bool)
{
    const sTapTypes* types = TapTypes(program);
    return types ? cFXProgramDefine::GetParameterType(types->mDelay).mMax : 0;
}

eVQFXParameterFormat cFXTapUtility::GetTapDelayParameterFormat(eVQFXProgramType program, bool)
{
    const sTapTypes* types = TapTypes(program);
    return types ? cFXProgramDefine::GetParameterType(types->mDelay).mFormat : static_cast<eVQFXParameterFormat>(1);
}

UWORD cFXTapUtility::GetTapDelayLinkedParameterMin(eVQFXProgramType program)
{
    const sTapTypes* types = TapTypes(program);
    return types ? cFXProgramDefine::GetParameterType(types->mLink).mMin : 0;
}

UWORD cFXTapUtility::GetTapDelayLinkedParameterMax(eVQFXProgramType program)
{
    const sTapTypes* types = TapTypes(program);
    return types ? cFXProgramDefine::GetParameterType(types->mLink).mMax : 0;
}

ULONG cFXTapUtility::MsToSamples(double ms)
{
    return static_cast<ULONG>(ms * SAMPLES_PER_MS);
}

double cFXTapUtility::SamplesToMs(ULONG samples)
{
    return samples / 96.0;
}

double cFXTapUtility::BPMToMs(UWORD bpm, eFXTapNote note)
{
    double base = 1.0;
    double modifier = 1.0;
    NoteLength(note, base, modifier);
    return (static_cast<double>(MS_PER_MINUTE) / UsableBPM(bpm)) * base * modifier;
}

ULONG cFXTapUtility::BPMToSamples(UWORD bpm, eFXTapNote note)
{
    return static_cast<ULONG>(BPMToMs(bpm, note) * SAMPLES_PER_MS);
}

UWORD cFXTapUtility::MsToBPMQuaterNote(double ms)
{
    // No time, or a negative one, is the fastest tempo (and never a division by zero).
    if (!(ms > 0.0))
        return GetGlobalBPMMax();
    const double bpm = std::trunc(MS_PER_MINUTE / ms);
    if (bpm >= GetGlobalBPMMax())
        return GetGlobalBPMMax();
    return cFXProgramDefine::RangeLimitValue(static_cast<UWORD>(bpm), GetGlobalBPMMin(), GetGlobalBPMMax());
}

UWORD cFXTapUtility::SamplesToBPMQuaterNote(ULONG samples)
{
    return MsToBPMQuaterNote(samples / 96.0);
}

cFXTapUtility::eFXTapNote cFXTapUtility::GetMaximumNoteForBPM(UWORD bpm)
{
    if (bpm < 30)
        return NOTE_QUARTER;
    if (bpm < 34)
        return NOTE_HALF_TRIPLET;
    if (bpm < 45)
        return NOTE_DOTTED_QUARTER;
    if (bpm < 60)
        return NOTE_HALF;
    if (bpm < 67)
        return NOTE_WHOLE_TRIPLET;
    if (bpm < 89)
        return NOTE_DOTTED_HALF;
    if (bpm < 134)
        return NOTE_WHOLE;
    return NOTE_DOTTED_WHOLE;
}
