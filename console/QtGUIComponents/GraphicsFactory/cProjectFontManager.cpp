#include "cProjectFontManager.h"

#include "DebugTrace.h"
#include "cFontManager.h"
#include "cThemeColours.h"

#include <QtGlobal>

#include <iterator>

namespace
{
cProjectFontManager* gProjectFontManager = nullptr;

struct sBaseFontEntry
{
    const char* mFamily;
    int mPoints;
    int mWeight; // -1: the default weight
    bool mItalic;
};

constexpr sBaseFontEntry BASE_FONTS[] = {
    {"Arial Narrow", 7, 75, false},          {"Arial Narrow", 8, 75, false},
    {"Arial Narrow", 10, 75, false},         {"Arial Narrow", 12, 75, false},
    {"Arial Rounded MT Bold", 7, -1, false}, {"Arial Black", 10, -1, false},
    {"MS Shell Dlg 2", 9, -1, false},        {"MS Shell Dlg 2", 11, -1, false},
    {"MS Shell Dlg 2", 13, -1, false},       {"Swis721 LtCn BT", 11, -1, false},
    {"Swis721 LtCn BT", 12, -1, false},      {"Swis721 LtCn BT", 13, -1, false},
    {"Swis721 LtCn BT", 14, -1, false},      {"Swis721 LtCn BT", 16, -1, false},
    {"Swis721 LtCn BT", 18, -1, false},      {"Swis721 LtCn BT", 20, -1, false},
    {"Swis721 LtCn BT", 20, 25, true},       {"ErasItcTEEMed", 16, -1, false},
    {"ErasItcTEEMed", 10, 75, false},        {"ErasItcTEEMed", 12, 75, false},
    {"Eras Medium ITC", 10, 75, false},      {"Eras Medium ITC", 16, 75, false},
    {"Handwriting", 20, -1, false},          {"Handwriting", 24, -1, false},
    {"Handwriting", 28, -1, false},          {"Handwriting", 32, -1, false},
    {"Good Times", 11, -1, false},           {"Good Times", 13, -1, false},
    {"Good Times", 14, -1, false},           {"Good Times", 16, -1, false},
    {"Good Times", 18, -1, false},           {"GF Ordner Inverted", 9, -1, false},
    {"GF Ordner Inverted", 10, -1, false},   {"GF Ordner Inverted", 13, -1, false},
    {"GF Ordner Inverted", 14, -1, false},   {"GF Ordner Inverted", 16, -1, false},
    {"MicrogrammaDEEBolExt", 10, -1, false}, {"Digital-7", 14, -1, false},
    {"Digital-7", 15, -1, false},            {"Digital-7", 20, -1, false},
    {"Digital-7 Mono", 36, -1, false},       {"Raavi", 7, 75, false},
    {"Raavi", 8, 75, false},                 {"Bradley Hand ITC TT", 18, 75, false},
    {"Exo 2", 8, 75, false},                 {"Exo 2", 11, 75, false},
    {"Exo 2", 12, 75, false},                {"Exo 2", 15, 75, false},
    {"Exo 2", 6, 63, false},                 {"Exo 2", 7, 63, false},
    {"Exo 2", 8, 63, false},                 {"Exo 2", 10, 63, false},
    {"Exo 2", 12, 63, false},                {"Exo 2", 13, 63, false},
};

// The stand-in family of each design family (the design families are not installed here).
struct sSubstitution
{
    const char* mFamily;
    const char* mStandIn;
};

constexpr sSubstitution SUBSTITUTIONS[] = {
    {"Arial", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Arial Rounded MT Bold", "Quicksand"},
    {"Arial Black", "DejaVu Sans"},
    {"MS Shell Dlg 2", "DejaVu Sans"},
    {"Swis721 LtCn BT", "Liberation Sans Narrow"},
    {"ErasItcTEEMed", "Quicksand"},
    {"Eras Medium ITC", "Quicksand"},
    {"Handwriting", "Dancing Script"},
    {"Bradley Hand ITC TT", "Dancing Script"},
    {"Good Times", "DejaVu Sans"},
    {"GF Ordner Inverted", "Noto Sans"},
    {"MicrogrammaDEEBolExt", "DejaVu Sans"},
    {"Digital-7", "DSEG7 Classic"},
    {"Digital-7 Mono", "DSEG7 Classic"},
    {"Raavi", "Noto Sans"},
    {"Exo 2", "Noto Sans"},
};

// Where a style's font comes from: the base manager's scaled entry or this manager's own.
enum eSource
{
    BASE,
    OWN,
};

struct sStyleEntry
{
    eSource mSource;
    int mFont;
    unsigned mRgb; // 0xRRGGBB; ignored for the theme-following style
};

constexpr sStyleEntry STYLES[] = {
    // 0-19
    {BASE, 9, 0x1d1d1d}, {BASE, 9, 0x231f20}, {BASE, 9, 0x505050}, {BASE, 9, 0x828282}, {BASE, 9, 0xd1d3d4},
    {BASE, 13, 0x505050}, {BASE, 14, 0x1d1d1d}, {BASE, 14, 0x505050}, {BASE, 14, 0x646464}, {BASE, 14, 0xd1d3d4},
    {BASE, 17, 0x1e1e1e}, {BASE, 18, 0x1e1e1e}, {BASE, 18, 0x505050}, {BASE, 18, 0xd1d3d4}, {BASE, 20, 0x1e1e1e},
    {BASE, 21, 0x1e1e1e}, {BASE, 21, 0x505050}, {BASE, 21, 0xd1d3d4}, {BASE, 23, 0x1e1e1e}, {BASE, 23, 0xd1d3d4},
    // 20-35
    {BASE, 0, 0xffffff}, {BASE, 2, 0xffffff}, {BASE, 4, 0xffffff}, {BASE, 7, 0xffffff}, {BASE, 9, 0xffffff},
    {BASE, 11, 0xffffff}, {BASE, 13, 0xffffff}, {BASE, 14, 0xffffff}, {BASE, 15, 0xffffff}, {BASE, 17, 0xffffff},
    {BASE, 18, 0xffffff}, {BASE, 19, 0xffffff}, {BASE, 21, 0xffffff}, {BASE, 23, 0xffffff}, {BASE, 24, 0xffffff},
    {BASE, 27, 0xffffff},
    // 36-42
    {BASE, 14, 0x00ffb4}, {BASE, 9, 0xd1d3d4}, {BASE, 14, 0xd1d3d4}, {BASE, 17, 0xd1d3d4}, {BASE, 18, 0xd1d3d4},
    {BASE, 21, 0xd1d3d4}, {BASE, 24, 0xd1d3d4},
    // 43-47
    {BASE, 2, 0xe1c800}, {BASE, 7, 0xe1c800}, {BASE, 9, 0xe1c800}, {BASE, 14, 0xe1c800}, {BASE, 17, 0xe1c800},
    // 48-55
    {BASE, 2, 0x999999}, {BASE, 4, 0x999999}, {BASE, 9, 0x999999}, {BASE, 14, 0x999999}, {BASE, 17, 0x999999},
    {BASE, 18, 0x999999}, {BASE, 21, 0x999999}, {BASE, 23, 0x999999},
    // 56-60
    {BASE, 4, 0xb4b4b4}, {BASE, 9, 0xb4b4b4}, {BASE, 14, 0xb4b4b4}, {BASE, 18, 0xb4b4b4}, {BASE, 21, 0xb4b4b4},
    // 61-65
    {BASE, 4, 0xe1e1e1}, {BASE, 9, 0xe1e1e1}, {BASE, 14, 0xe1e1e1}, {BASE, 17, 0xe1e1e1}, {BASE, 18, 0xe1e1e1},
    // 66-67
    {BASE, 14, 0x231f20}, {BASE, 17, 0x231f20},
    // 68-77
    {BASE, 0, 0x000000}, {BASE, 2, 0x000000}, {BASE, 7, 0x000000}, {BASE, 9, 0x000000}, {BASE, 13, 0x000000},
    {BASE, 14, 0x000000}, {BASE, 18, 0x000000}, {BASE, 21, 0x000000}, {BASE, 23, 0x000000}, {BASE, 22, 0x000000},
    // 78-82
    {BASE, 9, 0xff0000}, {BASE, 14, 0xff0000}, {BASE, 15, 0xff0000}, {BASE, 21, 0xff0000}, {BASE, 24, 0xff0000},
    // 83-92
    {BASE, 9, 0xffa500}, {BASE, 14, 0xffa500}, {BASE, 11, 0xf9ed32}, {BASE, 15, 0xf9ed32}, {BASE, 11, 0x4b4be6},
    {BASE, 15, 0x4b4be6}, {BASE, 9, 0x00ff00}, {BASE, 14, 0x00ff00}, {BASE, 11, 0x39b54a}, {BASE, 15, 0x39b54a},
    // 93: the theme's virtual-sound-check colour
    {BASE, 14, 0},
    // 94-102
    {OWN, 0, 0xffffff}, {OWN, 1, 0xffffff}, {OWN, 1, 0x000000}, {OWN, 2, 0x323232}, {OWN, 3, 0x323232},
    {OWN, 3, 0xebebeb}, {OWN, 4, 0x1d1d1d}, {OWN, 5, 0xffffff}, {OWN, 5, 0x1d1d1d},
    // 103-107
    {BASE, 6, 0xff1e1e}, {BASE, 6, 0xffff20}, {BASE, 6, 0x20ff20}, {BASE, 22, 0x00ffb4}, {BASE, 22, 0x999999},
    // 108-110
    {BASE, 18, 0xffffff}, {BASE, 18, 0xffffff}, {BASE, 18, 0x58595b},
    // 111-116
    {BASE, 21, 0xffffff}, {BASE, 21, 0xffffff}, {BASE, 21, 0x999999}, {BASE, 21, 0xffffff}, {BASE, 21, 0xffffff},
    {BASE, 21, 0x999999},
    // 117-124
    {BASE, 9, 0xffffff}, {BASE, 9, 0xffffff}, {BASE, 9, 0x999999}, {BASE, 6, 0xffffff}, {BASE, 6, 0xb4b4b4},
    {BASE, 8, 0xffffff}, {BASE, 14, 0xffffff}, {BASE, 9, 0xffffff},
    // 125-130
    {OWN, 6, 0x1d1d1d}, {OWN, 7, 0x1d1d1d}, {OWN, 7, 0xffffff}, {OWN, 7, 0x787878}, {OWN, 8, 0xffffff},
    {OWN, 8, 0x787878},
    // 131-146
    {OWN, 41, 0x00ccff}, {OWN, 42, 0x00ccff}, {OWN, 43, 0x1d1d1d}, {OWN, 44, 0xffffff}, {OWN, 45, 0xffffff},
    {OWN, 45, 0x000000}, {OWN, 46, 0xffffff}, {OWN, 47, 0xffffff}, {OWN, 48, 0x000000}, {OWN, 49, 0xffffff},
    {OWN, 50, 0x000000}, {OWN, 50, 0xffffff}, {OWN, 51, 0x000000}, {OWN, 52, 0xffffff}, {OWN, 53, 0xb6d6c2},
    {OWN, 40, 0x00ccff},
    // 147-156
    {OWN, 9, 0xe6e6e6}, {OWN, 10, 0xbebebe}, {OWN, 10, 0xe6e6e6}, {OWN, 12, 0xe6e6e6}, {OWN, 13, 0xe6e6e6},
    {OWN, 13, 0xbebebe}, {OWN, 14, 0xe6e6e6}, {OWN, 15, 0xe6e6e6}, {OWN, 16, 0xe6e6e6}, {OWN, 15, 0x30f702},
};

static_assert(std::size(BASE_FONTS) == cProjectFontManager::NUMBER_OF_FONTS, "one entry per font");
static_assert(std::size(STYLES) == cProjectFontManager::NUMBER_OF_TEXT_STYLES, "one entry per style");

// Scaled entries 51 to 53 are made from base fonts 52, 53 and 51.
int BaseFontOfScaledEntry(int entry)
{
    switch (entry)
    {
    case 51:
        return 52;
    case 52:
        return 53;
    case 53:
        return 51;
    default:
        return entry;
    }
}
} // namespace

cProjectFontManager::cProjectFontManager(float scale) : mBaseManager(cFontManager::Instance()), mScale(scale)
{
    for (int i = 0; i < NUMBER_OF_FONTS; ++i)
    {
        const sBaseFontEntry& entry = BASE_FONTS[i];
        QFont font(QString::fromLatin1(entry.mFamily));
        font.setPointSize(entry.mPoints);
        if (entry.mWeight >= 0)
            font.setWeight(entry.mWeight);
        font.setItalic(entry.mItalic);
        mBaseFonts[i] = font;
    }
    for (int i = 0; i < NUMBER_OF_FONTS; ++i)
    {
        mScaledFonts[i] = cFontManager::ScaleFont(mBaseFonts[BaseFontOfScaledEntry(i)], scale);
        mScaledFonts[i].EnsureMetrics();
    }
    // The base records are shared with every drawing thread too: measure them here, not
    // lazily on whichever thread draws first.
    for (int i = 0; i < cFontManager::NUMBER_OF_FONTS; ++i)
        mBaseManager->GetScaledFont(i).EnsureMetrics();
    BuildTextStyles();
}

void cProjectFontManager::BuildTextStyles()
{
    cThemeColours* theme = cThemeColours::Instance();
    for (int i = 0; i < NUMBER_OF_TEXT_STYLES; ++i)
    {
        const sStyleEntry& entry = STYLES[i];
        const sFont* font =
            entry.mSource == BASE ? &mBaseManager->GetScaledFont(entry.mFont) : &mScaledFonts[entry.mFont];
        mColours[i] = QColor(static_cast<QRgb>(0xff000000u | entry.mRgb));
        const QColor* colour = &mColours[i];
        if (i == VIRTUAL_SOUND_CHECK_STYLE && theme)
            colour = &theme->virtualSoundCheckColour;
        mTextStyles[i] = sFontStyle(font, colour);
    }
}

void cProjectFontManager::Init(float scale)
{
    if (gProjectFontManager)
        return;
    RegisterFontSubstitutions();
    cFontManager::Init(scale);
    gProjectFontManager = new cProjectFontManager(scale);
}

cProjectFontManager* cProjectFontManager::Instance()
{
    if (!gProjectFontManager)
        qFatal("%s Cannot use fonts before Init in main e.g. globals", __FILE__);
    return gProjectFontManager;
}

bool cProjectFontManager::IsInitialised()
{
    return gProjectFontManager != nullptr;
}

void cProjectFontManager::Cleanup()
{
    if (!gProjectFontManager)
        return;
    delete gProjectFontManager;
    gProjectFontManager = nullptr;
    cFontManager::Cleanup();
}

void cProjectFontManager::RegisterFontSubstitutions()
{
    for (const sSubstitution& substitution : SUBSTITUTIONS)
        QFont::insertSubstitution(QString::fromLatin1(substitution.mFamily), QString::fromLatin1(substitution.mStandIn));
}

const QFont& cProjectFontManager::GetBaseFont(int index) const
{
    if (index < 0 || index >= NUMBER_OF_FONTS)
    {
        DEBUG_ERR("Project font index %d out of range", index);
        index = 0;
    }
    return mBaseFonts[index];
}

const sFont& cProjectFontManager::GetScaledFont(int index) const
{
    if (index < 0 || index >= NUMBER_OF_FONTS)
    {
        DEBUG_ERR("Project font index %d out of range", index);
        index = 0;
    }
    return mScaledFonts[index];
}

const sFontStyle& cProjectFontManager::GetTextStyle(int index) const
{
    if (index < 0 || index >= NUMBER_OF_TEXT_STYLES)
    {
        DEBUG_ERR("Text style %d out of range", index);
        index = 0;
    }
    return mTextStyles[index];
}
