#include "cFontManager.h"

#include "DebugTrace.h"
#include "UIPalette.h"

#include <QtGlobal>

namespace
{
cFontManager* gFontManager = nullptr;

struct sBaseFontEntry
{
    int mPointSize;
    int mWeight;
};

// Entries 10 and 11 are the same font on purpose: callers address them by index.
constexpr sBaseFontEntry BASE_FONTS[cFontManager::NUMBER_OF_FONTS] = {
    {6, QFont::Normal}, {6, 75},  {7, QFont::Normal}, {7, 75},  {8, QFont::Normal},  {8, 63},
    {8, 75},  {9, QFont::Normal}, {9, 75},  {10, QFont::Normal}, {10, 75}, {10, 75},
    {10, 87}, {11, QFont::Normal}, {12, QFont::Normal}, {12, 75}, {12, 87}, {13, QFont::Normal},
    {14, QFont::Normal}, {14, 75}, {15, QFont::Normal}, {16, QFont::Normal}, {16, 75}, {18, QFont::Normal},
    {20, QFont::Normal}, {20, 75}, {24, 75}, {24, QFont::Normal},
};
} // namespace

cFontManager::cFontManager(float scale)
    : mScale(scale)
    , mWhite(nUIPalette::WHITE)
    , mGrey(nUIPalette::GREY_130)
    , mBlack(nUIPalette::BLACK)
{
    for (int i = 0; i < NUMBER_OF_FONTS; ++i)
    {
        QFont font(nUIPalette::DEFAULT_FONT_FAMILY);
        font.setPointSize(BASE_FONTS[i].mPointSize);
        font.setWeight(BASE_FONTS[i].mWeight);
        font.setItalic(false);
        mBaseFonts[i] = font;
        mScaledFonts[i] = ScaleFont(font, scale);
    }
    mWhiteStyle = sFontStyle(&mScaledFonts[PLAIN_STYLE_FONT], &mWhite);
    mGreyStyle = sFontStyle(&mScaledFonts[PLAIN_STYLE_FONT], &mGrey);
    mBlackStyle = sFontStyle(&mScaledFonts[PLAIN_STYLE_FONT], &mBlack);
}

void cFontManager::Init(float scale)
{
    if (!gFontManager)
        gFontManager = new cFontManager(scale);
}

cFontManager* cFontManager::Instance()
{
    if (!gFontManager)
        qFatal("%s Cannot use fonts before Init in main e.g. globals", __FILE__);
    return gFontManager;
}

bool cFontManager::IsInitialised()
{
    return gFontManager != nullptr;
}

void cFontManager::Cleanup()
{
    delete gFontManager;
    gFontManager = nullptr;
}

sFont cFontManager::ScaleFont(const QFont& font, float scale)
{
    QFont scaled(font.family());
    scaled.setWeight(font.weight());
    scaled.setItalic(font.italic());
    const double size = font.pointSizeF() * static_cast<double>(scale) + 2.0;
    int points = static_cast<int>(size);
    if (size <= 4.0)
        points = 4;
    scaled.setPointSize(points);
    return sFont(scaled);
}

const QFont& cFontManager::GetBaseFont(int index) const
{
    if (index < 0 || index >= NUMBER_OF_FONTS)
    {
        DEBUG_ERR("Font index %d out of range", index);
        index = PLAIN_STYLE_FONT;
    }
    return mBaseFonts[index];
}

const sFont& cFontManager::GetScaledFont(int index) const
{
    if (index < 0 || index >= NUMBER_OF_FONTS)
    {
        DEBUG_ERR("Font index %d out of range", index);
        index = PLAIN_STYLE_FONT;
    }
    return mScaledFonts[index];
}
