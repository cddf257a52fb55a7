#pragma once
// The program's fonts: 54 design fonts, the same scaled for the screen, and 157 numbered
// text styles (a font and a colour) that other code names by number. Built once on top of
// the base font manager; the first Init's scale stays until Cleanup.
//
// Every font record is measured while the manager is built, so the image-loading threads
// that draw with the fonts later only read them.
//
// Thread rules: Init and Cleanup on the GUI thread at start and exit; between them the
// fonts and styles are read-only and may be read from any thread.
#include "sFont.h"

#include <QColor>
#include <QFont>

#include <array>

class cFontManager;

class cProjectFontManager
{
public:
    static constexpr int NUMBER_OF_FONTS = 54;
    static constexpr int NUMBER_OF_TEXT_STYLES = 157;
    // The one text style whose colour follows the theme.
    static constexpr int VIRTUAL_SOUND_CHECK_STYLE = 93;

    static void Init(float scale);
    static cProjectFontManager* Instance();
    static bool IsInitialised();
    static void Cleanup();

    // Maps each design family the program names to an installed family of similar shape.
    static void RegisterFontSubstitutions();

    float GetScale() const { return mScale; }
    const QFont& GetBaseFont(int index) const;
    const sFont& GetScaledFont(int index) const;
    const sFontStyle& GetTextStyle(int index) const;

private:
    explicit cProjectFontManager(float scale);

    void BuildTextStyles();

    cFontManager* mBaseManager;
    float mScale;
    std::array<QFont, NUMBER_OF_FONTS> mBaseFonts;
    std::array<sFont, NUMBER_OF_FONTS> mScaledFonts;
    std::array<QColor, NUMBER_OF_TEXT_STYLES> mColours;
    std::array<sFontStyle, NUMBER_OF_TEXT_STYLES> mTextStyles;
};
