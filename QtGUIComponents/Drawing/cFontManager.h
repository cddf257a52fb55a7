#pragma once
// The base font manager: the 28 "Arial" design fonts of the widgets, each also scaled for
// the screen, and three plain text styles on the scaled 12-point font (white, grey,
// black). The managers of the products are built on top of it; one Init of the highest
// manager builds the chain, the first scale stays until Cleanup.
//
// Thread rules: GUI thread only. Instance before Init is a programming error and stops the
// program.
#include "sFont.h"

#include <QColor>
#include <QFont>

#include <array>

class cFontManager
{
public:
    static constexpr int NUMBER_OF_FONTS = 28;
    // The scaled 12-point normal font that the plain styles use.
    static constexpr int PLAIN_STYLE_FONT = 14;

    static void Init(float scale);
    static cFontManager* Instance();
    static bool IsInitialised();
    static void Cleanup();

    // Same family, weight and italic flag; point size trunc(size x scale + 2), at least 4.
    static sFont ScaleFont(const QFont& font, float scale);

    float GetScale() const { return mScale; }
    const QFont& GetBaseFont(int index) const;
    const sFont& GetScaledFont(int index) const;
    const sFontStyle& GetWhiteStyle() const { return mWhiteStyle; }
    const sFontStyle& GetGreyStyle() const { return mGreyStyle; }
    // The default of a text display without a style and of a switch label set too early.
    const sFontStyle& GetBlackStyle() const { return mBlackStyle; }

private:
    explicit cFontManager(float scale);

    float mScale;
    std::array<QFont, NUMBER_OF_FONTS> mBaseFonts;
    std::array<sFont, NUMBER_OF_FONTS> mScaledFonts;
    QColor mWhite;
    QColor mGrey;
    QColor mBlack;
    sFontStyle mWhiteStyle;
    sFontStyle mGreyStyle;
    sFontStyle mBlackStyle;
};
