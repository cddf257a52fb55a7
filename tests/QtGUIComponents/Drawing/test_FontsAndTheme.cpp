#include "TraceCapture.h"
#include "cFontManager.h"
#include "cThemeColours.h"
#include "cUISettings.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{
// Rebuilds the font manager at a scale for one test and restores the shared one after.
class FontManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { cFontManager::Cleanup(); }
    void TearDown() override
    {
        cFontManager::Cleanup();
        cFontManager::Init(1.0f);
    }
};
} // namespace

TEST_F(FontManagerTest, ScaledSizesFollowTheRule)
{
    struct sCase
    {
        float mScale;
        int mIndex;
        int mPoints;
    };
    const sCase cases[] = {
        {1.0f, 0, 8},   // 6 x 1 + 2
        {0.1f, 0, 4},   // 2.6 is raised to 4
        {0.1f, 27, 4},  // 4.4 truncates to 4
        {1.5f, 2, 12},  // 7 x 1.5 + 2 = 12.5 truncates
        {1.0f, 26, 26},
    };
    for (const sCase& c : cases)
    {
        cFontManager::Cleanup();
        cFontManager::Init(c.mScale);
        EXPECT_EQ(cFontManager::Instance()->GetScaledFont(c.mIndex).font.pointSize(), c.mPoints)
            << c.mScale << " " << c.mIndex;
    }
}

TEST_F(FontManagerTest, FontsStylesAndASecondInit)
{
    cFontManager::Init(1.0f);
    cFontManager::Init(2.0f);
    cFontManager* manager = cFontManager::Instance();
    EXPECT_FLOAT_EQ(manager->GetScale(), 1.0f);
    EXPECT_EQ(manager->GetBaseFont(10), manager->GetBaseFont(11));
    EXPECT_EQ(manager->GetBaseFont(12).weight(), 87);
    EXPECT_EQ(manager->GetBaseFont(0).family(), QStringLiteral("Arial"));
    const sFontStyle& black = manager->GetBlackStyle();
    EXPECT_EQ(black.font, &manager->GetScaledFont(14));
    EXPECT_EQ(*black.colour, QColor(0, 0, 0));
    EXPECT_EQ(*manager->GetGreyStyle().colour, QColor(130, 130, 130));
    EXPECT_EQ(*manager->GetWhiteStyle().colour, QColor(255, 255, 255));
    EXPECT_EQ(manager->GetScaledFont(14).font.pointSize(), 14);
    // Metrics are measured once and kept.
    const sFont& font = manager->GetScaledFont(14);
    EXPECT_FALSE(font.mMetricsKnown);
    EXPECT_GT(font.Ascent(), 0);
    EXPECT_TRUE(font.mMetricsKnown);
    EXPECT_EQ(font.Height(), font.Ascent() + font.Descent() + 1);
}

TEST(ThemeColours, DefaultsOfTheBaseTheme)
{
    cThemeColours theme;
    EXPECT_EQ(theme.listItem.overwriteColour.rgb(), QColor(196, 0, 0).rgb());
    for (const QColor& c : {theme.peqGraphBypassed.overviewColour, theme.peqGraphBypassed.hfBandColour,
                            theme.ammColours.amm1, theme.ammColours.amm4})
        EXPECT_EQ(c, QColor(127, 127, 127));
    EXPECT_EQ(theme.tftActiveColour, QColor(247, 173, 52));
    EXPECT_EQ(theme.blockingLayerColour, QColor(0, 0, 0, 128));
    EXPECT_EQ(theme.ioCellSize, 0);
    EXPECT_DOUBLE_EQ(theme.editorScaleFactor, 0.0);
    EXPECT_DOUBLE_EQ(theme.property("scaleFactor").toDouble(), 1.0);
    const QVariant leds = theme.property("ledColours");
    ASSERT_TRUE(leds.canConvert<cLEDColours>());
    EXPECT_EQ(leds.value<cLEDColours>().magenta, QColor(255, 0, 255));
}

TEST(ThemeColours, ScaleFactorNotifiesOnlyAChange)
{
    cThemeColours theme;
    QSignalSpy spy(&theme, &cThemeColours::scaleFactorChanged);
    theme.setScaleFactor(1.0);
    EXPECT_EQ(spy.count(), 0);
    theme.setScaleFactor(1.5);
    EXPECT_EQ(spy.count(), 1);
    theme.setScaleFactor(1.5);
    EXPECT_EQ(spy.count(), 1);
}

TEST(ThemeColours, MissingInstancesLog)
{
    cTraceCapture trace;
    cThemeColours* savedTheme = gThemeColours;
    cUISettings* savedSettings = gUISettings;
    gThemeColours = nullptr;
    gUISettings = nullptr;
    EXPECT_EQ(cThemeColours::Instance(), nullptr);
    EXPECT_EQ(cUISettings::Instance(), nullptr);
    EXPECT_EQ(trace.Count("gThemeColours is NULL"), 1);
    EXPECT_EQ(trace.Count("gUISettings is NULL"), 1);
    gThemeColours = savedTheme;
    gUISettings = savedSettings;
    EXPECT_TRUE(cUISettings::Instance()->EnableDisplayAsConnected());
    EXPECT_EQ(cUISettings::Instance()->ListboxBackGroundColour(), QColor(0, 0, 0));
}
