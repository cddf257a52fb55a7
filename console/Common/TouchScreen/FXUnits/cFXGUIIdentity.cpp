#include "cFXGUIIdentity.h"

#include "DebugTrace.h"
#include "cFXProgramDefine.h"
#include "cScreenScaling.h"

#include <array>
#include <cmath>
#include <cstring>

sRepresentedData* cFXGUIIdentity::sMBCRatio = nullptr;
sRepresentedData* cFXGUIIdentity::sDynEQ4Width = nullptr;
sRepresentedData* cFXGUIIdentity::sDynEQ4ShelfWidth = nullptr;

namespace
{
// The sibling panel design is this much smaller than ours.
const double SIBLING_WIDTH_FACTOR = 1.405;
const double SIBLING_HEIGHT_FACTOR = 1.404;

const char* const UNHANDLED_SUB_PARAM = "Unhandled SubParam";
const int LAST_SUB_TYPE = FX_SUBTYPE_COUNT - 1;

struct sUnitTypeRow
{
    const char* mName;
    const char* mClassName;
};

const sUnitTypeRow UNIT_TYPES[NUMBER_OF_FX_UNIT_TYPES] = {
    {"Empty Rack", "Empty Rack"},
    {"KLR", "Reverbs"},
    {"Flanger", "Flange"},
    {"Chorus", "Chorus"},
    {"Doubler", "ADT"},
    {"Symphonic", "Symphonic"},
    {"Sub Harmonic Synth", "Sub Harmonics"},
    {"Gated Verb", "Gated Verb"},
    {"Phaser", "Phaser"},
    {"De Esser", "De-Esser"},
    {"Vocal Shift", "Pitch Shift"},
    {"Pitch Doubler", "Pitch Shift"},
    {"Rotator", "Rotary Speaker"},
    {"Dynamic EQ4", "Dynamic EQ"},
    {"Multi Band Comp Four", "Multi Band Comp 4"},
    {"Multi Band Comp Three", "Multi Band Comp 3"},
    {"Transient", "Transient Controller"},
    {"Bucket Brigade", "Bucket Brigade"},
    {"Stereo Tap Delay", "Stereo Tap Delay"},
    {"Echo", "Echo"},
    {"Dimension", "Dimension Chorus"},
    {"SDRAM Test", "Empty Rack"},
};

// GUI type of each program 0 to 28.
const eFXUnitType PROGRAM_TO_UNIT_TYPE[FX_PROGRAM_COUNT] = {
    FX_UNIT_EMPTY_RACK,          // 0 empty rack
    FX_UNIT_EMPTY_RACK,          // 1 bypass
    FX_UNIT_KLR,                 // 2 to 5: the reverbs share one panel
    FX_UNIT_KLR,
    FX_UNIT_KLR,
    FX_UNIT_KLR,
    FX_UNIT_FLANGER,             // 6
    FX_UNIT_CHORUS,
    FX_UNIT_DOUBLER,
    FX_UNIT_SYMPHONIC,
    FX_UNIT_SUB_HARMONIC_SYNTH,  // 10
    FX_UNIT_GATED_VERB,
    FX_UNIT_PHASER,
    FX_UNIT_DE_ESSER,
    FX_UNIT_VOCAL_SHIFT,
    FX_UNIT_PITCH_DOUBLER,       // 15
    FX_UNIT_ROTATOR,
    FX_UNIT_DYNAMIC_EQ4,
    FX_UNIT_MULTI_BAND_COMP_FOUR,
    FX_UNIT_MULTI_BAND_COMP_THREE,
    FX_UNIT_TRANSIENT,           // 20
    FX_UNIT_BUCKET_BRIGADE,
    FX_UNIT_STEREO_TAP_DELAY,
    FX_UNIT_ECHO,
    FX_UNIT_DIMENSION,
    FX_UNIT_EMPTY_RACK,          // 25 memory scrub
    FX_UNIT_EMPTY_RACK,          // 26 second dimension chorus
    FX_UNIT_SDRAM_TEST,          // 27
    FX_UNIT_EMPTY_RACK,          // 28 mute
};

const char* const CLASS_NAMES[] = {
    "Reverbs", "ADT", "Chorus", "Flange", "Phaser", "Symphonic", "Sub Harmonics", "Gated Verb", "Empty Rack",
    "Pitch Shift", "De-Esser", "Rotary Speaker", "Transient Controller", "Dynamic EQ", "Multi Band Comp 3",
    "Multi Band Comp 4", "Bucket Brigade", "Stereo Tap Delay", "Echo", "Dimension Chorus",
};

const char* const CLASS_TYPE_ORDER[cFXGUIIdentity::NUMBER_OF_FX_CLASS_TYPES] = {
    "Reverbs", "Stereo Tap Delay", "Bucket Brigade", "Echo", "ADT", "Chorus", "Flange", "Phaser", "Symphonic",
    "Sub Harmonics", "Gated Verb", "De-Esser", "Transient Controller", "Dimension Chorus", "Empty Rack",
};

struct sMBCTypeRow
{
    UWORD mValue;
    const char* mName;
};

const sMBCTypeRow MBC_TYPES[cFXGUIIdentity::NUMBER_OF_MBC_TYPES] = {
    {256, "Peak"}, {257, "RMS"}, {2, "Auto Punch"}, {3, "Auto Opto"}, {4, "Slow AutoF"}, {5, "Fast AutoF"},
};

const char* const DYN_EQ4_WIDTH_TEXTS[cFXGUIIdentity::DYN_EQ4_WIDTH_COUNT] = {
    "2.25 oct", "2.1 oct", "1.9 oct", "1.7 oct", "1.5 oct", "1.4 oct", "1.27 oct", "1.2 oct", "1.12 oct",
    "1.1 oct", "1.05 oct", "1 oct", ".97 oct", ".94 oct", ".9 oct", ".88 oct", ".86 oct", ".8 oct",
    ".78 oct", "3/4 oct", ".7 oct", "2/3 oct", ".62 oct", ".55 oct", ".45 oct", ".38 oct", "1/3 oct",
    ".28 oct", "1/4 oct", ".2 oct", "1/6 oct", ".15 oct", "1/9 oct",
};

const char* const MBC_RATIO_TEXTS[cFXGUIIdentity::MBC_RATIO_COUNT] = {
    "1 :1", "1.02 :1", "1.05 :1", "1.07 :1", "1.1 :1", "1.12 :1", "1.15 :1", "1.17 :1", "1.2 :1",
    "1.25 :1", "1.3 :1", "1.35 :1", "1.4 :1", "1.45 :1", "1.5 :1", "1.55 :1", "1.6 :1", "1.65 :1",
    "1.7 :1", "1.75 :1", "1.8 :1", "1.9 :1", "2.0 :1", "2.1 :1", "2.2 :1", "2.3 :1", "2.4 :1",
    "2.5 :1", "2.6 :1", "2.8 :1", "3.0 :1", "3.2 :1", "3.4 :1", "3.6 :1", "3.8 :1", "4.0 :1",
    "4.2 :1", "4.4 :1", "4.6 :1", "4.8 :1", "5.0 :1", "5.2 :1", "5.5 :1", "6 :1", "6.5 :1",
    "7 :1", "7.5 :1", "8 :1", "9 :1", "10 :1", "12 :1", "16 :1", "20 :1",
};

// The arrays the represented-data records point at; they outlive CleanUp on purpose, as a
// control may still hold a pointer into them while the singleton goes down.
std::array<UWORD, cFXGUIIdentity::MBC_RATIO_COUNT> sValues;
std::array<QString, cFXGUIIdentity::DYN_EQ4_WIDTH_COUNT> sWidthTexts;
std::array<QString, cFXGUIIdentity::DYN_EQ4_WIDTH_COUNT> sShelfWidthTexts;
std::array<QString, cFXGUIIdentity::MBC_RATIO_COUNT> sRatioTexts;

sRepresentedData* MakeRepresentedData(const QString* texts, UWORD count)
{
    auto* data = new sRepresentedData;
    data->mValues = sValues.data();
    data->mTexts = texts;
    data->mCount = count;
    return data;
}

int RoundHalfUp(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

int Trunc(double value)
{
    return static_cast<int>(std::trunc(value));
}

// One axis of GetResizedRect: spreads (scaled - design) inserted or dropped pixels evenly
// over the design, one every `spacing` design pixels.
void ResizeAxis(int design, int scaled, int& position, int& length)
{
    if (scaled == design)
        return;
    const bool grow = scaled > design;
    const double spacing = grow ? static_cast<double>(design) / (scaled - (design - 1))
                                : static_cast<double>(design) / ((design - scaled) + 1);
    const double start = position;
    const double end = static_cast<double>(position) + length;
    const double sign = grow ? 1.0 : -1.0;
    if (spacing > start)
    {
        length = Trunc(length + sign * (end / spacing));
        return;
    }
    const int newStart = Trunc(start + sign * (start / spacing));
    const int newEnd = Trunc(end + sign * (end / spacing));
    position = newStart;
    length = newEnd - newStart;
}
} // namespace

// ---- GUI types and classes ----------------------------------------------------------------

sFXUnitType cFXGUIIdentity::GetSFXUnitType(eVQFXProgramType program)
{
    if (program < 0 || program >= FX_PROGRAM_COUNT)
        return GetSFXUnitType(FX_UNIT_EMPTY_RACK);
    return GetSFXUnitType(PROGRAM_TO_UNIT_TYPE[program]);
}

sFXUnitType cFXGUIIdentity::GetSFXUnitType(eFXUnitType type)
{
    if (type < FX_UNIT_KLR || type >= NUMBER_OF_FX_UNIT_TYPES)
        type = FX_UNIT_EMPTY_RACK;
    const sUnitTypeRow& row = UNIT_TYPES[type];
    return sFXUnitType{QString::fromLatin1(row.mName), type, QString::fromLatin1(row.mClassName)};
}

const QStringList& cFXGUIIdentity::GetFXClassNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const char* name : CLASS_NAMES)
            list << QString::fromLatin1(name);
        return list;
    }();
    return names;
}

const sFXClassType& cFXGUIIdentity::GetFXClassType(UBYTE index)
{
    static const std::array<sFXClassType, NUMBER_OF_FX_CLASS_TYPES> types = [] {
        std::array<sFXClassType, NUMBER_OF_FX_CLASS_TYPES> list;
        for (UBYTE i = 0; i < NUMBER_OF_FX_CLASS_TYPES; ++i)
            list[i].mName = QString::fromLatin1(CLASS_TYPE_ORDER[i]);
        return list;
    }();
    if (index >= NUMBER_OF_FX_CLASS_TYPES)
        index = EMPTY_RACK_CLASS_TYPE_INDEX;
    return types[index];
}

UBYTE cFXGUIIdentity::GetFXClassTypeIndex(const QString& className)
{
    for (UBYTE i = 0; i < NUMBER_OF_FX_CLASS_TYPES; ++i)
        if (GetFXClassType(i).mName == className)
            return i;
    return EMPTY_RACK_CLASS_TYPE_INDEX;
}

// ---- Names ----------------------------------------------------------------------------------

QString cFXGUIIdentity::GetNameAsQString(eVQFXProgramType program)
{
    const sFXProgramDefinition definition = cFXProgramDefine::GetFXProgramType(program);
    return QString::fromLatin1(definition.mName, static_cast<int>(strnlen(definition.mName, sFXProgramDefinition::NAME_SIZE - 1)));
}

QString cFXGUIIdentity::GetParameterTypeNameAsQString(eVQFXParameterType type)
{
    const sVQFXParameterType definition = cFXProgramDefine::GetParameterType(type);
    return QString::fromLatin1(definition.mName, static_cast<int>(strnlen(definition.mName, sVQFXParameterType::NAME_SIZE)));
}

const char* cFXGUIIdentity::GetParameterSubTypeName(eVQFXParameterSubType subType)
{
    if (subType < 0 || subType > LAST_SUB_TYPE)
        return UNHANDLED_SUB_PARAM;
    return cFXProgramDefine::GetSubTypeName(subType);
}

// ---- Multiband and dynamic-EQ tables ---------------------------------------------------------

sMBCTypeEntry cFXGUIIdentity::GetMBCType(UBYTE index)
{
    if (index >= NUMBER_OF_MBC_TYPES)
    {
        DEBUG_ERR("Multiband type index out of range: %d", index);
        return sMBCTypeEntry{0, QString()};
    }
    return sMBCTypeEntry{MBC_TYPES[index].mValue, QString::fromLatin1(MBC_TYPES[index].mName)};
}

QString cFXGUIIdentity::GetMBCSlopeName(eMBCompSlopeMode mode)
{
    switch (mode)
    {
    case MBC_SLOPE_6:
        return QStringLiteral("Slope 6");
    case MBC_SLOPE_18:
        return QStringLiteral("Slope 18");
    case MBC_SLOPE_24:
        return QStringLiteral("Slope 24");
    }
    DEBUG_ERR("Unhandled Mode: %d", static_cast<int>(mode));
    return QStringLiteral("Unknown");
}

void cFXGUIIdentity::Init()
{
    CleanUp();
    for (UWORD i = 0; i < MBC_RATIO_COUNT; ++i)
    {
        sValues[i] = i;
        sRatioTexts[i] = QString::fromLatin1(MBC_RATIO_TEXTS[i]);
    }
    for (UWORD i = 0; i < DYN_EQ4_WIDTH_COUNT; ++i)
    {
        sWidthTexts[i] = QString::fromLatin1(DYN_EQ4_WIDTH_TEXTS[i]);
        sShelfWidthTexts[i] = sWidthTexts[i];
    }
    sShelfWidthTexts[0] = QStringLiteral("Shelf");
    sMBCRatio = MakeRepresentedData(sRatioTexts.data(), MBC_RATIO_COUNT);
    sDynEQ4Width = MakeRepresentedData(sWidthTexts.data(), DYN_EQ4_WIDTH_COUNT);
    sDynEQ4ShelfWidth = MakeRepresentedData(sShelfWidthTexts.data(), DYN_EQ4_WIDTH_COUNT);
}

void cFXGUIIdentity::CleanUp()
{
    delete sMBCRatio;
    delete sDynEQ4Width;
    delete sDynEQ4ShelfWidth;
    sMBCRatio = nullptr;
    sDynEQ4Width = nullptr;
    sDynEQ4ShelfWidth = nullptr;
}

// ---- Geometry ---------------------------------------------------------------------------------

QRect cFXGUIIdentity::GetResizedRect(int x, int y, int width, int height)
{
    const QSize scaled = GetFXSize();
    ResizeAxis(PANEL_DESIGN_WIDTH, scaled.width(), x, width);
    ResizeAxis(PANEL_DESIGN_HEIGHT, scaled.height(), y, height);
    return QRect(x, y, width, height);
}

QRect cFXGUIIdentity::FXtKoraUpscale(int x, int y, int width, int height)
{
    return GetResizedRect(Trunc(x * SIBLING_WIDTH_FACTOR), Trunc(y * SIBLING_HEIGHT_FACTOR),
                          Trunc(width * SIBLING_WIDTH_FACTOR), Trunc(height * SIBLING_HEIGHT_FACTOR));
}

QSize cFXGUIIdentity::GetFXSize()
{
    const double factor = cScreenScaling::GetScalingFactor();
    return QSize(RoundHalfUp(PANEL_DESIGN_WIDTH * factor), RoundHalfUp(PANEL_DESIGN_HEIGHT * factor));
}
