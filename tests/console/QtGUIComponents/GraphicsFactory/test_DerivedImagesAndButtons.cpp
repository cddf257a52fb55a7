// Down and disabled images derived from up images, and the buttons that use them.
#include "FactoryStyle.h"
#include "FactoryTestSupport.h"
#include "TraceCapture.h"
#include "cProjectGraphicsFactory.h"
#include "cProjectUIUtility.h"

#include <gtest/gtest.h>

TEST(DerivedImages, DownImageMovesThePicture)
{
    QImage up(100, 40, QImage::Format_ARGB32);
    up.fill(QColor(0, 0, 0, 0));
    up.setPixel(0, 0, qRgba(255, 0, 0, 255));
    const QImage down = cProjectUIUtility::CreateDownFromUp(up, 0.95f);
    ASSERT_EQ(down.size(), up.size());
    EXPECT_EQ(PixelColour(down, 3, 1), QColor(255, 0, 0));
    EXPECT_EQ(PixelColour(down, 0, 0).alpha(), 0);
}

TEST(DerivedImages, DisabledImageVeilsOpaquePixelsOnly)
{
    QImage up(4, 4, QImage::Format_ARGB32);
    up.fill(QColor(0, 0, 0, 0));
    up.setPixel(1, 1, qRgba(255, 255, 255, 255));
    const QImage disabled = cProjectUIUtility::CreateDisabledFromUp(up);
    EXPECT_TRUE(ColourNear(PixelColour(disabled, 1, 1), QColor(0x6E, 0x6E, 0x6E), 2))
        << qPrintable(PixelColour(disabled, 1, 1).name(QColor::HexArgb));
    EXPECT_EQ(PixelColour(disabled, 2, 2).alpha(), 0);
}

TEST(DerivedImages, PressedSimulatorButtonIsTheDerivedUpImage)
{
    const QSize size(80, 30);
    const QImage pressed =
        cProjectGraphicsFactory::ButtonPixmap::GetCachedPixmap(size, QStringLiteral("GREEN_RECT_BUTTON*ON**DOWN*"));
    const QImage derived = cProjectUIUtility::CreateDownFromUp(
        cProjectGraphicsFactory::ButtonPixmap::GetCachedPixmap(size, QStringLiteral("GREEN_RECT_BUTTON*ON*")), 0.95f);
    ASSERT_FALSE(pressed.isNull());
    EXPECT_EQ(pressed, derived);
}

TEST(ButtonLooks, LatchingStyleWithoutRimColourIsTracedButDrawn)
{
    cTraceCapture trace;
    const QImage image =
        cProjectGraphicsFactory::ButtonPixmap::GetPixmap(QSize(200, 60), QStringLiteral("LATCHING_DEFAULT*ON**UP*"));
    EXPECT_FALSE(image.isNull());
    EXPECT_EQ(trace.Count("Unimplemented style: LATCHING_DEFAULT*ON**UP*"), 1);
    EXPECT_EQ(PixelColour(image, 100, 1), QColor(0xFF, 0x69, 0xB4));
}

TEST(ButtonLooks, EditorAndBlankButtons)
{
    const QSize size(60, 40);
    EXPECT_EQ(PixelColour(cProjectGraphicsFactory::ButtonPixmap::GetPixmap(
                              size, QStringLiteral("EDITOR_GREEN_WHITE_RECT_BUTTON*OFF**UP*")),
                          30, 20),
              QColor(0xD8, 0xD8, 0xD8));
    EXPECT_EQ(PixelColour(cProjectGraphicsFactory::ButtonPixmap::GetPixmap(
                              size, QStringLiteral("EDITOR_GREEN_WHITE_RECT_BUTTON*OFF**DOWN*")),
                          30, 20),
              QColor(0x58, 0xCE, 0x5E));
    cTraceCapture trace;
    EXPECT_EQ(PixelColour(cProjectGraphicsFactory::ButtonPixmap::GetPixmap(
                              size, QStringLiteral("EDITOR_RGB_RECT_BUTTON**9***ON**UP*")),
                          30, 20),
              QColor(0x8B, 0x8B, 0x8B));
    EXPECT_EQ(trace.Count("Unhandled RGB colour in style"), 1);
    const QImage blank = cProjectGraphicsFactory::ButtonPixmap::GetPixmap(size, QStringLiteral("INDICATOR_ONLY"));
    EXPECT_EQ(blank.size(), size);
    EXPECT_EQ(PixelColour(blank, 30, 20), QColor(0, 0, 0));
}

TEST(SmallElements, IconKeywordsPickTheirFiles)
{
    EXPECT_EQ(cProjectGraphicsFactory::IconFileForStyle(QStringLiteral("ICON_WHITE_LOCK")),
              QStringLiteral(":/Icons/Padlock.svg"));
    EXPECT_EQ(cProjectGraphicsFactory::IconFileForStyle(QStringLiteral("ICON_CROSSFADE")),
              QStringLiteral(":/Icons/Stopwatch.svg"));
    EXPECT_EQ(cProjectGraphicsFactory::IconFileForStyle(QStringLiteral("ICON_LAST_RECALLED")),
              QStringLiteral(":/Icons/Small_play_list.svg"));
    EXPECT_EQ(cProjectGraphicsFactory::IconFileForStyle(QStringLiteral("FX_BUTTON_LOGO_OFF")),
              QStringLiteral(":/Icons/Banana.svg"));
    const QImage icon = cProjectGraphicsFactory::Icon::GetPixmap(QSize(20, 10), QStringLiteral("ICON_TICK"));
    ASSERT_EQ(icon.size(), QSize(20, 10));
    // A square picture in a wide request is centred with transparent bands.
    EXPECT_EQ(PixelColour(icon, 1, 5).alpha(), 0);
    EXPECT_EQ(PixelColour(icon, 10, 5).alpha(), 255);
    EXPECT_TRUE(cProjectGraphicsFactory::Icon::GetPixmap(QSize(0, 10), QStringLiteral("ICON_TICK")).isNull());
}

TEST(SmallElements, LedCircleAndUnknownGlow)
{
    const QImage led = cProjectGraphicsFactory::LED::GetPixmap(QSize(40, 30), QStringLiteral("LED GREEN *OFF*"));
    EXPECT_EQ(PixelColour(led, 2, 15), QColor(0, 0, 0));
    cTraceCapture trace;
    const QImage glow = cProjectGraphicsFactory::SelectionGlow::GetPixmap(QSize(10, 10), QStringLiteral("GLOW_EFFECT"));
    EXPECT_EQ(PixelColour(glow, 5, 5), QColor(0, 0, 0));
    EXPECT_EQ(trace.Count("Unkown style \"GLOW_EFFECT\""), 1);
}

TEST(SmallElements, EditorArrowIsFilledOnlyWhenEnabled)
{
    const QColor blue(0x28, 0xAA, 0xE1);
    EXPECT_EQ(PixelColour(cProjectGraphicsFactory::EditorArrow::GetPixmap(QSize(30, 30), "UP ENABLED"), 15, 20), blue);
    EXPECT_EQ(PixelColour(cProjectGraphicsFactory::EditorArrow::GetPixmap(QSize(30, 30), "UP"), 15, 20),
              QColor(0, 0, 0));
    EXPECT_EQ(PixelColour(cProjectGraphicsFactory::EditorArrow::GetPixmap(QSize(30, 30), "DISABLED"), 15, 10),
              QColor(0, 0, 0));
}

TEST(SmallElements, ProgressBarEndIsSquare)
{
    const QImage end = cProjectGraphicsFactory::ProgressBarEnd::GetPixmap(QSize(40, 10), QString());
    EXPECT_EQ(end.size(), QSize(10, 10));
    EXPECT_EQ(PixelColour(end, 5, 5), QColor(0, 0, 0));
}

TEST(SmallElements, ImageFromFileIgnoresTheSize)
{
    const QImage stripes =
        cProjectGraphicsFactory::ImageFromFile::GetPixmap(QSize(3, 3), ":/IOScreen/IO/InvalidStripes.png");
    EXPECT_EQ(stripes.size(), QSize(16, 16));
    EXPECT_TRUE(cProjectGraphicsFactory::ImageFromFile::GetPixmap(QSize(3, 3), "/no/such/file.png").isNull());
}

TEST(StyleStrings, NumericFieldsReadAsZeroWhenAbsent)
{
    short minimum = 1;
    short maximum = 1;
    nFactoryStyle::DecodeMinMax(QStringLiteral("METER_STYLE_DEFAULT Mono  Min:**-12800** Max:**2560** "), minimum,
                                maximum);
    EXPECT_EQ(minimum, -12800);
    EXPECT_EQ(maximum, 2560);
    nFactoryStyle::DecodeMinMax(QStringLiteral("METER_STYLE_DEFAULT"), minimum, maximum);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 0);
}
