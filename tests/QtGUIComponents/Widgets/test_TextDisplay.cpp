#include "TestWait.h"
#include "WidgetTestSupport.h"
#include "cDynamicFontSizeAdjuster.h"
#include "cFontManager.h"
#include "cOutlinedTextDisplay.h"
#include "cTextDisplay.h"
#include "cTwinTextLayout.h"
#include "cTwinTextWidget.h"
#include "cUIUtility.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <thread>

namespace
{
// A font record whose metrics are fixed, so placement tests do not depend on installed fonts.
sFont FixedMetricsFont(int ascent, int descent)
{
    sFont font(cFontManager::Instance()->GetScaledFont(14).font);
    font.mMetricsKnown = true;
    font.mAscent = ascent;
    font.mDescent = descent;
    font.mHeight = static_cast<float>(ascent + descent + 1);
    return font;
}

QColor Pixel(const QImage& image, int x, int y)
{
    return QColor::fromRgba(image.pixel(x, y));
}
} // namespace

TEST(TextDisplay, RenderedBorderAndBackgroundThroughPng)
{
    cTextDisplay display;
    display.resize(120, 40);
    display.SetBorderColour(QColor(255, 0, 0));
    display.SetBorderWidth(3);
    display.SetCornerRadius(10);
    display.SetBackground(QColor(0, 0, 255));
    const QImage image = RenderToPngAndReadBack(&display, "TextDisplayBorder");
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.size(), QSize(120, 40));
    EXPECT_EQ(Pixel(image, 1, 1).alpha(), 0);
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    EXPECT_EQ(Pixel(image, 60, 1), red);
    EXPECT_EQ(Pixel(image, 1, 20), red);
    // The inner fill is rounded with radius 7: a square fill would make this pixel blue.
    EXPECT_EQ(Pixel(image, 3, 3), red);
    EXPECT_EQ(Pixel(image, 60, 4), blue);
    EXPECT_EQ(Pixel(image, 4, 20), blue);
}

TEST(TextDisplay, ZeroSizeBuildsNoPixmap)
{
    cTextDisplay display(QStringLiteral("x"), cFontManager::Instance()->GetBlackStyle());
    display.resize(0, 10);
    EXPECT_TRUE(display.CreatePixmap().isNull());
}

TEST(TextDisplay, ActiveColourWhileInactiveCausesNoRebuild)
{
    cTextDisplay display;
    display.resize(30, 10);
    QSignalSpy visuals(&display, &cTextDisplay::UpdateVisuals);
    display.SetActiveColour(QColor(1, 2, 3));
    EXPECT_EQ(visuals.count(), 0);
    display.SetActive(true);
    EXPECT_EQ(visuals.count(), 1);
    display.SetActive(true);
    EXPECT_EQ(visuals.count(), 1);
    display.SetActiveColour(QColor(4, 5, 6));
    EXPECT_EQ(visuals.count(), 2);
}

TEST(TextDisplay, FontStyleChangesRelayoutOnlyForANewFont)
{
    cFontManager* fonts = cFontManager::Instance();
    cTextDisplay display(QStringLiteral("Gain"), fonts->GetBlackStyle());
    display.sizeHint();
    ASSERT_TRUE(display.IsSizeHintValid());
    display.SetFontStyle(fonts->GetWhiteStyle()); // same font, new colour
    EXPECT_TRUE(display.IsSizeHintValid());
    display.SetFontStyle(sFontStyle(&fonts->GetScaledFont(21), fonts->GetWhiteStyle().colour));
    EXPECT_FALSE(display.IsSizeHintValid());
    display.sizeHint();
    QSignalSpy visuals(&display, &cTextDisplay::UpdateVisuals);
    display.SetText(QStringLiteral("Gain")); // the same text still relayouts
    EXPECT_FALSE(display.IsSizeHintValid());
    EXPECT_EQ(visuals.count(), 1);
}

TEST(TextDisplay, OpaqueRuleAndAlignment)
{
    cTextDisplay display;
    display.SetBackground(QColor(10, 10, 10));
    display.SetBorderColour(QColor(0, 0, 255));
    display.SetCornerRadius(0);
    EXPECT_TRUE(display.testAttribute(Qt::WA_OpaquePaintEvent));
    display.SetCornerRadius(2);
    EXPECT_FALSE(display.testAttribute(Qt::WA_OpaquePaintEvent));
    display.SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(display.Alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_FALSE(display.property("Squishable").toBool());
}

TEST(TextDisplay, SettersFromAnotherThreadApplyOnTheGuiThread)
{
    cTextDisplay display;
    display.resize(30, 10);
    std::thread worker([&] {
        display.SetText(QStringLiteral("late"));
        display.SetBackground(QColor(0, 255, 0));
    });
    worker.join();
    // Nothing the paint reads has changed yet: the calls wait in the GUI thread's queue.
    EXPECT_EQ(display.GetText(), QString());
    EXPECT_EQ(display.GetBackground().alpha(), 0);
    EXPECT_TRUE(WaitUntil([&] { return display.GetText() == QStringLiteral("late"); }, 5000));
    EXPECT_EQ(display.GetBackground(), QColor(0, 255, 0));
    EXPECT_TRUE(display.IsPixmapDirty());
}

TEST(TextDisplay, ThreadSafeSetVisibleIsQueued)
{
    cTextDisplay display;
    display.ThreadSafeSetVisible(true);
    EXPECT_FALSE(display.isVisible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(display.isVisible());
}

TEST(TextDisplay, OutlinedTextDrawsSomethingOpaque)
{
    cFontManager* fonts = cFontManager::Instance();
    cOutlinedTextDisplay display(QStringLiteral("WWW"), fonts->GetWhiteStyle());
    display.resize(80, 40);
    const QImage image = display.CreatePixmap().toImage();
    bool opaque = false;
    for (int y = 0; y < image.height() && !opaque; ++y)
        for (int x = 0; x < image.width() && !opaque; ++x)
            opaque = qAlpha(image.pixel(x, y)) == 255;
    EXPECT_TRUE(opaque);
}

TEST(TwinText, UnitsMoveDownToTheValueBaseline)
{
    const sFont tall = FixedMetricsFont(12, 3);
    const sFont small = FixedMetricsFont(9, 2);
    const QColor colour(255, 255, 255);
    QWidget parent;
    cTextDisplay value(QStringLiteral("12.5"), sFontStyle(&tall, &colour), &parent);
    cTextDisplay units(QStringLiteral("dB"), sFontStyle(&small, &colour), &parent);
    cUIUtility::LayoutTwinTextDisplays(QRect(0, 0, 200, 40), &value, &units, cUIUtility::ALIGN_CENTRE);
    EXPECT_EQ(units.y() - value.y(), 3);
    EXPECT_EQ(units.x(), value.x() + value.width());

    cUIUtility::LayoutTwinTextDisplays(QRect(10, 0, 200, 40), &value, &units, cUIUtility::ALIGN_RIGHT);
    EXPECT_EQ(units.geometry().right(), 209);
    cUIUtility::LayoutTwinTextDisplays(QRect(10, 0, 200, 40), &value, &units, cUIUtility::ALIGN_LEFT);
    EXPECT_EQ(value.x(), 10);
}

TEST(TwinText, WidgetAndLayoutHoldTwoDisplays)
{
    cFontManager* fonts = cFontManager::Instance();
    cTwinTextWidget widget(fonts->GetWhiteStyle(), fonts->GetGreyStyle());
    ASSERT_NE(widget.GetValueDisplay(), nullptr);
    auto* layout = qobject_cast<cTwinTextLayout*>(widget.layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->count(), 2);
    EXPECT_EQ(layout->itemAt(2), nullptr);
    QSignalSpy pressed(&widget, &cTwinTextWidget::MousePressed);
    SendMouse(&widget, QEvent::MouseButtonPress, QPoint(1, 1), Qt::RightButton, Qt::RightButton);
    SendMouse(&widget, QEvent::MouseButtonPress, QPoint(1, 1));
    EXPECT_EQ(pressed.count(), 1);
}

TEST(DynamicFontSizeAdjuster, EmitsOnChangesAndSteps)
{
    cDynamicFontSizeAdjuster::Init();
    cDynamicFontSizeAdjuster* adjuster = cDynamicFontSizeAdjuster::Instance();
    QSignalSpy spy(adjuster, &cDynamicFontSizeAdjuster::FontSizeAdjusterChanged);
    adjuster->IncreaseFontSizeAdjuster();
    adjuster->SetFontSizeAdjuster(1);
    EXPECT_EQ(spy.count(), 1);
    adjuster->DecreaseFontSizeAdjuster();
    EXPECT_EQ(spy.count(), 2);
    cDynamicFontSizeAdjuster::Cleanup();
    EXPECT_FALSE(cDynamicFontSizeAdjuster::IsInitialised());
}
