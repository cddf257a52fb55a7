// The parameter labels of the FX panels: technical names for lists and traces, and the
// labels the front panels print under their controls.
#include "cFXGUIIdentity.h"

#include "DebugTrace.h"

namespace
{
// Sub-types the label and visibility rules name.
enum eSubType : int32_t
{
    PITCH_SHIFT_LEFT = 40,
    PITCH_SHIFT_RIGHT = 41,
    DEESSER_CH1 = 42,
    DEESSER_CH2 = 43,
    DYN_EQ4_BAND_0 = 44,
    DYN_EQ4_BAND_3 = 47,
    MULTI_B_COMP_BAND_0 = 48,
    MULTI_B_COMP_BAND_3 = 51,
    TRANSIENT_CONTROLLER_CH1 = 52,
    TRANSIENT_CONTROLLER_CH2 = 53,
    LAST_PREFIXED = 57,
};

const char* const NOT_YET_LABELLED = "NYI";

// The prefix of the technical name of sub-types 40 to 57.
const char* const NAME_PREFIXES[LAST_PREFIXED - PITCH_SHIFT_LEFT + 1] = {
    "Left ", "Right ", "Ch1 ", "Ch2 ", "B 0 ", "B 1 ", "B 2 ", "B 3 ", "B 0 ",
    "B 1 ", "B 2 ", "B 3 ", "Chan 1 ", "Chan 2 ", "Left ", "Right ", "Left ", "Right ",
};

// The enumerator names that the traces of unlabelled combinations carry, for 40 to 53.
const char* const SUB_TYPE_ENUMERATORS[TRANSIENT_CONTROLLER_CH2 - PITCH_SHIFT_LEFT + 1] = {
    "VQFX_PITCH_SHIFT_LEFT_SPARAM", "VQFX_PITCH_SHIFT_RIGHT_SPARAM", "VQFX_DEESSER_CH1_SPARAM",
    "VQFX_DEESSER_CH2_SPARAM", "VQFX_DYN_EQ4_BAND_0_SPARAM", "VQFX_DYN_EQ4_BAND_1_SPARAM",
    "VQFX_DYN_EQ4_BAND_2_SPARAM", "VQFX_DYN_EQ4_BAND_3_SPARAM", "VQFX_MULTI_B_COMP_BAND_0_SPARAM",
    "VQFX_MULTI_B_COMP_BAND_1_SPARAM", "VQFX_MULTI_B_COMP_BAND_2_SPARAM", "VQFX_MULTI_B_COMP_BAND_3_SPARAM",
    "VQFX_TRANSIENT_CONTROLLER_CH1_SPARAM", "VQFX_TRANSIENT_CONTROLLER_CH2_SPARAM",
};

struct sTypeLabel
{
    int32_t mType;
    const char* mLabel;
};

// Labels of parameters without a sub-type; any other type shows its own name.
const sTypeLabel PLAIN_LABELS[] = {
    {25, "Autopan Speed"}, {26, "Autopan Depth"}, {31, "Regenerate"}, {35, "LF Input"},
    {36, "Upper Freq Cut"}, {39, "predelay"}, {41, "attack"}, {42, "hold"}, {43, "release"},
    {46, "hi cut"}, {47, "lo cut"}, {49, "Depth"}, {50, "Offset"}, {80, "Mic Separation"},
    {82, "Tube Drive"}, {93, "Master Trim"}, {100, "Frequency 1"}, {101, "Frequency 2"},
    {109, "Master Trim"}, {119, "Level"}, {120, "Delay Width"}, {122, "Input Lo Cut"},
    {123, "Input Hi Cut"}, {124, "Hi Damp"}, {125, "Lo Damp"}, {133, "Feedback"}, {134, "Width"},
    {135, "Input Lo Cut"}, {136, "Input Hi Cut"}, {137, "Feedback Frequency"}, {138, "Slope"},
};

// Labels that a sub-type fixes whatever its type.
const sTypeLabel SUB_TYPE_LABELS[] = {
    {16, "Depth"}, {18, "Thickness"}, {20, "Rate"}, {23, "Depth"}, {24, "Delay Separation"},
    {30, "Frequency"}, {31, "Depth"}, {32, "Infra Level"}, {33, "Sub Level"}, {34, "Mix Resonance"},
    {35, "Resonant Stages"}, {36, "Phasing Stages"}, {39, "Rate"},
};

// Labels of the two-channel and per-band sub-types: (sub-type, type) to label.
struct sSubTypeLabel
{
    int32_t mSubType;
    int32_t mType;
    const char* mLabel;
};

const sSubTypeLabel BAND_LABELS[] = {
    {40, 56, "Left Pitch Cents"}, {40, 57, "Left Pitch Semitones"}, {40, 59, "Left Delay"}, {40, 60, "Left Level"},
    {41, 56, "Right Pitch Cents"}, {41, 57, "Right Pitch Semitones"}, {41, 59, "Right Delay"}, {41, 60, "Right Level"},
    {42, 66, "Left Reduction"}, {42, 67, "Left Frequency"}, {42, 68, "Left Response"},
    {43, 66, "Right Reduction"}, {43, 67, "Right Frequency"}, {43, 68, "Right Response"},
    {44, 85, "Band 1 Frequency"}, {45, 85, "Band 2 Frequency"}, {46, 85, "Band 3 Frequency"}, {47, 85, "Band 4 Frequency"},
    {48, 95, "Band 1 Threshold"}, {49, 95, "Band 2 Threshold"}, {50, 95, "Band 3 Threshold"},
    {52, 111, "Channel 1 Attack"}, {52, 112, "Channel 1 Sustain"},
    {53, 111, "Channel 2 Attack"}, {53, 112, "Channel 2 Sustain"},
};

const int32_t MBC_THRESHOLD_TYPE = 95;

template <class Row>
const char* FindLabel(const Row& rows, int32_t type)
{
    for (const auto& row : rows)
        if (row.mType == type)
            return row.mLabel;
    return nullptr;
}

void TraceUnlabelled(int32_t subType, int32_t type)
{
    DEBUG_ERR("%s Unahndled Type: %d", SUB_TYPE_ENUMERATORS[subType - PITCH_SHIFT_LEFT], type);
}

bool IsDeEsser(int32_t subType)
{
    return subType == DEESSER_CH1 || subType == DEESSER_CH2;
}
} // namespace

QString cFXGUIIdentity::GetParameterNameAsQString(const sVQFXCCParameter& parameter)
{
    const int32_t subType = parameter.mSubType;
    if (subType == FX_SUBTYPE_NULL)
        return GetParameterTypeNameAsQString(parameter.mType);
    if (subType >= PITCH_SHIFT_LEFT && subType <= LAST_PREFIXED)
        return QString::fromLatin1(NAME_PREFIXES[subType - PITCH_SHIFT_LEFT]) + GetParameterTypeNameAsQString(parameter.mType);
    return QString::fromLatin1(GetParameterSubTypeName(parameter.mSubType));
}

QString cFXGUIIdentity::GetUIParameterNameAsQString(eVQFXProgramType program, const sVQFXCCParameter& parameter)
{
    const int32_t subType = parameter.mSubType;
    const int32_t type = parameter.mType;
    if (subType == FX_SUBTYPE_NULL)
    {
        if (const char* label = FindLabel(PLAIN_LABELS, type))
            return QString::fromLatin1(label);
        return GetParameterTypeNameAsQString(parameter.mType);
    }
    if (const char* label = FindLabel(SUB_TYPE_LABELS, subType))
        return QString::fromLatin1(label);
    if (subType < PITCH_SHIFT_LEFT || subType > TRANSIENT_CONTROLLER_CH2)
        return QString::fromLatin1(GetParameterSubTypeName(parameter.mSubType));
    // The three-band compressor's last band is its third.
    if (subType == MULTI_B_COMP_BAND_3 && type == MBC_THRESHOLD_TYPE)
        return program == FX_PROGRAM_MULTIBAND_COMP3 ? QStringLiteral("Band 3 Threshold") : QStringLiteral("Band 4 Threshold");
    for (const sSubTypeLabel& row : BAND_LABELS)
        if (row.mSubType == subType && row.mType == type)
            return QString::fromLatin1(row.mLabel);
    TraceUnlabelled(subType, type);
    return QString::fromLatin1(NOT_YET_LABELLED);
}

bool cFXGUIIdentity::IsUIParameterValueVisible(const sVQFXCCParameter& parameter)
{
    const int32_t subType = parameter.mSubType;
    const int32_t type = parameter.mType;
    switch (subType)
    {
    case FX_SUBTYPE_NULL:
        switch (type)
        {
        case 26: case 35: case 49: case 50: case 72: case 75: case 77: case 80: case 82:
        case 119: case 120: case 133: case 134: case 138:
            return false;
        default:
            return true;
        }
    case 30: case 31: case 34: case 39:
        return false;
    default:
        break;
    }
    if (IsDeEsser(subType))
    {
        if (type == 66 || type == 68)
            return false;
        if (type != 67)
            TraceUnlabelled(subType, type);
    }
    return true;
}
