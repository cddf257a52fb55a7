// The program's theme colours, fill styles, fonts, numbered and named text styles, and the
// value-widget slider geometry.
#include "FactoryTestSupport.h"
#include "cFontManager.h"
#include "cFontStyles.h"
#include "cProjectDrawingUtility.h"
#include "cProjectFontManager.h"
#include "cProjectGradients.h"
#include "cThemeColours.h"

#include <QLinearGradient>

#include <gtest/gtest.h>

TEST(ProjectThemeColours, OverwritesThePaletteItNames)
{
    const cThemeColours* theme = cThemeColours::Instance();
    ASSERT_NE(theme, nullptr);
    const cPEQGraphColours& bypassed = theme->peqGraphBypassed;
    for (const QColor& colour : {bypassed.overviewColour, bypassed.hpfBandColour, bypassed.lpfBandColour,
                                 bypassed.sideChainLPFBandColour, bypassed.lfBandColour, bypassed.lmBandColour,
                                 bypassed.hmBandColour, bypassed.hfBandColour})
        EXPECT_EQ(colour, QColor(0x7F, 0x7F, 0x7F));
    EXPECT_EQ(theme->listItem.overwriteColour.rgba(), QColor(0xC4, 0x00, 0x00).rgba());
    EXPECT_EQ(theme->ledColours.off, QColor(0x64, 0x64, 0x64));
    // Properties the program does not set keep the base theme's values.
    EXPECT_EQ(theme->tftActiveColour, cThemeColours().tftActiveColour);
    EXPECT_EQ(theme->productName, QStringLiteral("Kelvara"));
}

TEST(FillStyles, BrushesFollowTheirStops)
{
    const QBrush solid = sFillStyle().CreateBrush(QSizeF(10, 10));
    EXPECT_EQ(solid.style(), Qt::SolidPattern);
    EXPECT_EQ(solid.color(), QColor(0, 0, 0));

    const QBrush silver = cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(100, 20));
    ASSERT_EQ(silver.style(), Qt::LinearGradientPattern);
    const auto* horizontal = static_cast<const QLinearGradient*>(silver.gradient());
    EXPECT_EQ(horizontal->start(), QPointF(0, 0));
    EXPECT_EQ(horizontal->finalStop(), QPointF(100, 0));
    EXPECT_EQ(horizontal->stops().size(), 3);

    const QBrush twoStopBrush = sFillStyle(false, Qt::red, Qt::blue).CreateBrush(QSizeF(4, 8));
    const auto* twoStops = static_cast<const QLinearGradient*>(twoStopBrush.gradient());
    ASSERT_EQ(twoStops->stops().size(), 2);
    EXPECT_EQ(twoStops->stops().at(0).first, 0.0);
    EXPECT_EQ(twoStops->stops().at(1).first, 1.0);
    EXPECT_EQ(twoStops->finalStop(), QPointF(0, 8));

    EXPECT_EQ(cProjectGradients::FS_Outset().mStartColour, cProjectGradients::FS_Inset().mEndColour);
    EXPECT_EQ(cProjectGradients::FS_Outset().mEndColour, cProjectGradients::FS_Inset().mStartColour);
}

TEST(ProjectFontManager, ScalesTwoPointsUpAndNeverBelowFour)
{
    const cProjectFontManager* fonts = cProjectFontManager::Instance();
    EXPECT_EQ(fonts->GetBaseFont(0).pointSize(), 7);
    EXPECT_EQ(fonts->GetScaledFont(0).font.pointSize(), 9);
    EXPECT_EQ(cFontManager::ScaleFont(fonts->GetBaseFont(0), 0.2f).font.pointSize(), 4);
    EXPECT_TRUE(fonts->GetBaseFont(16).italic());
    EXPECT_FALSE(fonts->GetBaseFont(15).italic());
    // Entries 51 to 53 come from base fonts 52, 53 and 51.
    EXPECT_EQ(fonts->GetScaledFont(51).font.pointSize(), 14);
    EXPECT_EQ(fonts->GetScaledFont(53).font.pointSize(), 12);
}

TEST(ProjectFontManager, FontRecordsAreMeasuredWhenBuilt)
{
    const cProjectFontManager* fonts = cProjectFontManager::Instance();
    for (int i = 0; i < cProjectFontManager::NUMBER_OF_FONTS; ++i)
        EXPECT_TRUE(fonts->GetScaledFont(i).mMetricsKnown) << i;
    for (int i = 0; i < cFontManager::NUMBER_OF_FONTS; ++i)
        EXPECT_TRUE(cFontManager::Instance()->GetScaledFont(i).mMetricsKnown) << i;
}

TEST(ProjectFontManager, TextStylesPointAtTheirFontsAndColours)
{
    const cProjectFontManager* fonts = cProjectFontManager::Instance();
    const sFontStyle& soundCheck = fonts->GetTextStyle(93);
    EXPECT_EQ(soundCheck.colour, &cThemeColours::Instance()->virtualSoundCheckColour);
    EXPECT_EQ(soundCheck.font, &cFontManager::Instance()->GetScaledFont(14));
    EXPECT_EQ(*fonts->GetTextStyle(38).colour, QColor(0xD1, 0xD3, 0xD4));
    EXPECT_EQ(fonts->GetTextStyle(38).font, &cFontManager::Instance()->GetScaledFont(14));
    EXPECT_EQ(fonts->GetTextStyle(143).font, &fonts->GetScaledFont(51));
    EXPECT_EQ(*fonts->GetTextStyle(156).colour, QColor(0x30, 0xF7, 0x02));
    // Entries 108 and 109 copy entry 30.
    EXPECT_EQ(fonts->GetTextStyle(108).font, fonts->GetTextStyle(30).font);
    EXPECT_EQ(*fonts->GetTextStyle(109).colour, *fonts->GetTextStyle(30).colour);
}

TEST(ProjectFontStyles, NamedStylesAtScaleOne)
{
    const cFontStyles* styles = cFontStyles::Instance();
    ASSERT_NE(styles, nullptr);
    struct sExpected
    {
        cTextStyle* mStyle;
        int mPixels;
        int mWeight;
        unsigned mRgb;
    };
    const sExpected expected[] = {
        {styles->title(), 20, 63, 0xb3b3b3},          {styles->subtitle(), 20, 50, 0x787878},
        {styles->valueWidgetLabel(), 17, 50, 0xffffff}, {styles->value(), 24, 50, 0xffffff},
        {styles->tabActive(), 22, 87, 0x000000},      {styles->tabInactive(), 22, 75, 0x999999},
        {styles->latchingButtonOff(), 20, 75, 0x000000}, {styles->highlightWidget(), 20, 63, 0x000000},
        {styles->listItemTouched(), 20, 50, 0x000000}, {styles->altKeyboardKey(), 16, 63, 0x787878},
    };
    for (const sExpected& entry : expected)
    {
        ASSERT_NE(entry.mStyle, nullptr);
        EXPECT_EQ(entry.mStyle->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(entry.mStyle->font().pixelSize(), entry.mPixels);
        EXPECT_EQ(entry.mStyle->font().weight(), entry.mWeight);
        EXPECT_EQ(entry.mStyle->colour(), QColor(static_cast<QRgb>(0xff000000u | entry.mRgb)));
        EXPECT_EQ(entry.mStyle->parent(), styles);
    }
}

TEST(ProjectDrawingUtility, ValueWidgetSliderTrack)
{
    const QRectF track = cProjectDrawingUtility::GetValueWidgetSliderRect(QSize(200, 60));
    EXPECT_DOUBLE_EQ(track.x(), 3.5);
    EXPECT_NEAR(track.y(), 47.57, 0.01);
    EXPECT_DOUBLE_EQ(track.width(), 193.0);
    EXPECT_NEAR(track.height(), 8.93, 0.01);
}
