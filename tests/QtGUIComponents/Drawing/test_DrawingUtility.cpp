#include "TestWait.h"
#include "TraceCapture.h"
#include "cDrawingUtility.h"

#include <QPainterPath>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{
class cPaintCounter : public QWidget
{
public:
    int mPaints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++mPaints; }
};

// Shows the widget and lets the first paint pass, so later counts are ours.
void ShowAndSettle(cPaintCounter& widget)
{
    widget.show();
    WaitUntil([&] { return widget.mPaints > 0; }, 2000);
    QCoreApplication::processEvents();
    widget.mPaints = 0;
}
} // namespace

TEST(DrawingUtility, UpdateRepaintsOnlyAVisibleEnabledWidgetWithAnArea)
{
    cPaintCounter visible;
    visible.resize(1, 1);
    ShowAndSettle(visible);
    cDrawingUtility::Update(&visible);
    EXPECT_TRUE(WaitUntil([&] { return visible.mPaints > 0; }, 5000));

    cPaintCounter hidden;
    hidden.resize(10, 10);
    cDrawingUtility::Update(&hidden);
    QCoreApplication::processEvents();
    EXPECT_EQ(hidden.mPaints, 0);

    cPaintCounter disabledUpdates;
    disabledUpdates.resize(10, 10);
    ShowAndSettle(disabledUpdates);
    disabledUpdates.setUpdatesEnabled(false);
    cDrawingUtility::Update(&disabledUpdates);
    QCoreApplication::processEvents();
    EXPECT_EQ(disabledUpdates.mPaints, 0);

    cDrawingUtility::Update(nullptr); // harmless
}

TEST(DrawingUtility, ApplyAlphaKeepsTransparentPixels)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image.setPixel(1, 0, qRgba(255, 0, 0, 255));
    cDrawingUtility::ApplyAlpha(image, 128);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(image.pixel(1, 0), qRgba(255, 0, 0, 128));
}

TEST(DrawingUtility, TransformColourWrapsHueAndClampsTheRest)
{
    const QColor shifted = cDrawingUtility::TransformColour(QColor::fromHsv(10, 200, 200, 200), -30, 100, -300, 100);
    EXPECT_EQ(shifted.hsvHue(), 340);
    EXPECT_EQ(shifted.hsvSaturation(), 255);
    EXPECT_EQ(shifted.value(), 0);
    EXPECT_EQ(shifted.alpha(), 255);
}

TEST(DrawingUtility, RectangleArithmetic)
{
    QRect rect(0, 0, 10, 10);
    cDrawingUtility::ShrinkRect(rect, 2);
    EXPECT_EQ(rect, QRect(2, 2, 6, 6));
    EXPECT_EQ(cDrawingUtility::ShrunkRect(QRect(0, 0, 10, 10), -1), QRect(-1, -1, 12, 12));
    EXPECT_EQ(cDrawingUtility::ShrunkRectF(QRectF(0, 0, 10, 10), 1.5), QRectF(1.5, 1.5, 7, 7));
    QRect inner(0, 0, 3, 3);
    cDrawingUtility::CentreRectInRect(inner, QRect(10, 10, 10, 10));
    EXPECT_EQ(inner.topLeft(), QPoint(13, 13)); // (10 - 3) / 2 truncates
    QRectF innerF(0, 0, 3, 3);
    cDrawingUtility::CentreRectInRect(innerF, QRectF(10, 10, 10, 10));
    EXPECT_EQ(innerF.topLeft(), QPointF(13.5, 13.5));
}

TEST(DrawingUtility, RoundedRectOutlineHonoursSquareAndMinorCorners)
{
    QPainterPath path;
    cDrawingUtility::DrawMajorMinorRoundedRect(path, QRectF(0, 0, 100, 50), 10, 2, false, true, true, true, false,
                                               false, false, true);
    // The square top-left corner is filled; the rounded top-right corner is not.
    EXPECT_TRUE(path.contains(QPointF(0.5, 0.5)));
    EXPECT_FALSE(path.contains(QPointF(99.5, 0.5)));
    EXPECT_TRUE(path.contains(QPointF(1.5, 48.5))); // minor radius 2 at bottom-left
    EXPECT_EQ(path.boundingRect(), QRectF(0, 0, 100, 50));
}

TEST(DrawingUtility, QuarterArcsAndUnknownSectors)
{
    cTraceCapture trace;
    QPainterPath path;
    path.moveTo(0, 10);
    cDrawingUtility::DrawClockwiseQuarterEllipse(path, cDrawingUtility::UPPER_LEFT, 10);
    EXPECT_NEAR(path.currentPosition().x(), 10.0, 1e-6);
    EXPECT_NEAR(path.currentPosition().y(), 0.0, 1e-6);
    cDrawingUtility::DrawAntiClockwiseQuarterEllipse(path, static_cast<cDrawingUtility::eEllipseSector>(7), 10);
    EXPECT_EQ(trace.Count("Unhandled enum value"), 1);
}

TEST(DrawingUtility, InstanceWithoutAnObjectLogs)
{
    cTraceCapture trace;
    cDrawingUtility* saved = gDrawingUtility;
    gDrawingUtility = nullptr;
    EXPECT_EQ(cDrawingUtility::Instance(), nullptr);
    EXPECT_EQ(trace.Count("gDrawingUtility is NULL"), 1);
    gDrawingUtility = saved;
}
