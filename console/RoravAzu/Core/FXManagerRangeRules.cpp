// cFXManager's range enforcement: every parameter within its type's range, and the rules that
// keep related parameters of four program families consistent with each other.
#include "cFXManager.h"

#include "DebugTrace.h"
#include "cFXProgramDefine.h"
#include "cFXTapUtility.h"

#include <algorithm>
#include <cmath>

namespace
{
const char* const TRACE_PATH = "VQFXSystem/CPPHostCode/Manager/FXManager";

const int GV_ATTACK = 41;
const int GV_HOLD = 42;
const int GV_RELEASE = 43;
const int GV_BUDGET = 500;
const int FREQ_0 = 100;
const int FREQ_1 = 101;
const int FREQ_2 = 102;
const int BB_NOTE = 126;
const int SBD_NOTE = 140;
const int BB_LEFT = 54;
const int SBD_LEFT = 56;
const UWORD NOTE_RESET = 0x8070;

// The spacing factors are exactly these, the second not the reciprocal of the first.
const double SPACING_UP = 2.414;
const double SPACING_DOWN = 0.414;

int Setting(UWORD word)
{
    return (static_cast<int>(word) - 0x8000) / 16;
}

double Frequency(UWORD word)
{
    return 4.0 * std::pow(2.0, word / 4608.0);
}

UWORD FrequencyWord(double frequency)
{
    return static_cast<UWORD>(static_cast<int>((std::log10(frequency * 0.25) / 0.3010299956639812) * 4608.0));
}

const double FMIN = Frequency(0x29CB);
const double FMAX = Frequency(0xDA71);

eVQFXParameterType Type(int type)
{
    return static_cast<eVQFXParameterType>(type);
}

eVQFXParameterSubType SubType(int subType)
{
    return static_cast<eVQFXParameterSubType>(subType);
}
} // namespace

UBYTE cFXManager::StoredSlot(int type, int subType) const
{
    return cFXProgramDefine::GetParameterIndex(*mStoredProgramType, Type(type), SubType(subType));
}

void cFXManager::Announce(UBYTE index, UWORD value)
{
    mStoredParameters[index] = value;
    mParameterChangeRequested[index] = true;
    InformOtherObjectsOfNewFXParameterSetting(index);
}

bool cFXManager::ForceParameterIntoRange(UBYTE index)
{
    if (index >= NUMBER_OF_SLOTS || !mStoredParameters || !mStoredProgramType)
        return false;
    const eVQFXProgramType program = *mStoredProgramType;
    const sVQFXCCParameter parameter = cFXProgramDefine::GetFXParameter(program, index);
    const sVQFXParameterType range = cFXProgramDefine::GetParameterType(parameter.mType);
    bool changed = false;
    UWORD& value = mStoredParameters[index];
    if (value > range.mMax)
    {
        value = range.mMax;
        changed = true;
    }
    else if (value < range.mMin)
    {
        value = range.mMin;
        changed = true;
    }

    const int type = parameter.mType;
    const int subType = parameter.mSubType;
    switch (program)
    {
    case FX_PROGRAM_GATED_VERB:
        if (type == GV_ATTACK || type == GV_HOLD || type == GV_RELEASE)
            changed |= ApplyGatedReverbBudget(index);
        break;
    case FX_PROGRAM_MULTIBAND_COMP4:
    case FX_PROGRAM_MULTIBAND_COMP3:
        if (type == FREQ_0 || type == FREQ_1 || (type == FREQ_2 && program == FX_PROGRAM_MULTIBAND_COMP4))
            changed |= ApplyCrossoverSpacing(index, type, program == FX_PROGRAM_MULTIBAND_COMP4);
        break;
    case FX_PROGRAM_BUCKET_BRIGADE_DELAY:
        if (type == FX_PARAMETER_BB_BPM_MS_MODE)
            ApplyNoteReset(index, BB_NOTE, BB_LEFT);
        else
            changed |= ApplyNoteLimit(index, type, subType, FX_PARAMETER_DELAY_V1, BB_NOTE, BB_LEFT);
        break;
    case FX_PROGRAM_STEREO_BEAT_DELAY:
        if (type == FX_PARAMETER_SBD_BPM_MS_MODE)
            ApplyNoteReset(index, SBD_NOTE, SBD_LEFT);
        else
            changed |= ApplyNoteLimit(index, type, subType, FX_PARAMETER_DELAY, SBD_NOTE, SBD_LEFT);
        break;
    default:
        break;
    }
    return changed;
}

bool cFXManager::ApplyGatedReverbBudget(UBYTE index)
{
    const int v = Setting(mStoredParameters[index]);
    auto times = [this](int& a, int& h, int& r) {
        a = Setting(mStoredParameters[StoredSlot(GV_ATTACK, 0)]);
        h = Setting(mStoredParameters[StoredSlot(GV_HOLD, 0)]);
        r = Setting(mStoredParameters[StoredSlot(GV_RELEASE, 0)]);
    };
    int a = 0, h = 0, r = 0;
    times(a, h, r);
    const int excess = static_cast<SWORD>(a + h + r - GV_BUDGET);
    if (v < excess)
    {
        mStoredParameters[index] = 0x8000;
        DebugErrTrace(TRACE_PATH, __LINE__, __func__, "%s exceeding Gated Verb Total",
                      cFXProgramDefine::GetParameterType(*mStoredProgramType, index).mName);
        times(a, h, r);
        DebugErrTrace(TRACE_PATH, __LINE__, __func__,
                      "(Atk=%d Hld=%d Rel=%d ) time of 500ms. Release and hold may have been truncated", a, h, r);
        return true;
    }
    if (excess > 0)
    {
        mStoredParameters[index] = static_cast<UWORD>(0x8000 + (v - excess) * 16);
        return true;
    }
    return false;
}

bool cFXManager::ApplyCrossoverSpacing(UBYTE index, int type, bool fourBands)
{
    const UBYTE slot0 = StoredSlot(FREQ_0, 0);
    const UBYTE slot1 = StoredSlot(FREQ_1, 0);
    const UBYTE slot2 = fourBands ? StoredSlot(FREQ_2, 0) : 0;
    const double f0 = Frequency(mStoredParameters[slot0]);
    const double f1 = Frequency(mStoredParameters[slot1]);
    const double f2 = fourBands ? Frequency(mStoredParameters[slot2]) : 0.0;
    bool changed = false;
    // A moved frequency is written as a word; another slot is announced, the changed one counts
    // for the result.
    auto replace = [&](UBYTE slot, double before, double after) {
        if (after == before)
            return;
        const UWORD word = FrequencyWord(after);
        if (slot == index)
        {
            mStoredParameters[slot] = word;
            changed = true;
        }
        else
            Announce(slot, word);
    };

    if (type == FREQ_0)
    {
        double f0New = f0;
        if (f1 < SPACING_UP * f0)
        {
            double f1New = std::min(SPACING_UP * f0, FMAX);
            if (fourBands && f2 < SPACING_UP * f1New)
            {
                const double f2New = std::min(SPACING_UP * f1New, FMAX);
                f1New = std::min(f1New, SPACING_DOWN * f2New);
                replace(slot2, f2, f2New);
            }
            f0New = std::min(SPACING_DOWN * f1New, f0);
            replace(slot1, f1, f1New);
        }
        replace(slot0, f0, f0New);
    }
    else if (type == FREQ_1)
    {
        double f1New = f1;
        if (f0 > SPACING_DOWN * f1)
        {
            const double f0New = std::max(SPACING_DOWN * f1, FMIN);
            f1New = std::max(SPACING_UP * f0New, f1);
            replace(slot0, f0, f0New);
        }
        else if (fourBands && f2 < SPACING_UP * f1)
        {
            const double f2New = std::min(SPACING_UP * f1, FMAX);
            f1New = std::min(SPACING_DOWN * f2New, f1);
            replace(slot2, f2, f2New);
        }
        replace(slot1, f1, f1New);
    }
    else
    {
        double f2New = f2;
        if (f1 > SPACING_DOWN * f2)
        {
            double f1New = std::max(SPACING_DOWN * f2, FMIN);
            if (f0 > SPACING_DOWN * f1New)
            {
                const double f0New = std::max(SPACING_DOWN * f1New, FMIN);
                f1New = std::max(SPACING_UP * f0New, f1New);
                replace(slot0, f0, f0New);
            }
            f2New = std::max(SPACING_UP * f1New, f2);
            replace(slot1, f1, f1New);
        }
        replace(slot2, f2, f2New);
    }
    return changed;
}

bool cFXManager::ApplyNoteLimit(UBYTE index, int type, int subType, int delayType, int noteType, int leftSubType)
{
    const bool leftDelay = type == delayType && subType == leftSubType;
    if (!leftDelay && type != noteType)
        return false;
    const UWORD ms = leftDelay ? mStoredParameters[index] : mStoredParameters[StoredSlot(delayType, leftSubType)];
    const int maximum = cFXTapUtility::GetMaximumNoteForBPM(cFXTapUtility::MsToBPMQuaterNote(ms));
    const UWORD limit = static_cast<UWORD>(0x8000 + 16 * maximum);
    if (!leftDelay)
    {
        if (Setting(mStoredParameters[index]) <= maximum)
            return false;
        mStoredParameters[index] = limit;
        return true;
    }
    for (int noteSubType : {leftSubType, leftSubType + 1})
    {
        const UBYTE slot = StoredSlot(noteType, noteSubType);
        if (Setting(mStoredParameters[slot]) > maximum)
            Announce(slot, limit);
    }
    return false;
}

void cFXManager::ApplyNoteReset(UBYTE index, int noteType, int leftSubType)
{
    const UWORD mode = mStoredParameters[index];
    if (mode < 0x7FF1 || mode > 0x800F)
        return;
    for (int noteSubType : {leftSubType, leftSubType + 1})
    {
        const UBYTE slot = StoredSlot(noteType, noteSubType);
        if (mStoredParameters[slot] != NOTE_RESET)
            Announce(slot, NOTE_RESET);
    }
}
