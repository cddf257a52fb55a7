#include "cDrawingUtility.h"

#include "DebugTrace.h"
#include "cScreenScaling.h"

#include <QPainter>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <cmath>

bool cDrawingUtility::mAllowUpdates = true;
cDrawingUtility* gDrawingUtility = nullptr;

cDrawingUtility* cDrawingUtility::Instance()
{
    if (!gDrawingUtility)
        DEBUG_ERR("gDrawingUtility is NULL");
    return gDrawingUtility;
}

void cDrawingUtility::Update(QWidget* widget)
{
    if (!widget || !mAllowUpdates || !widget->isVisible() || !widget->updatesEnabled())
        return;
    if (widget->width() < 1 || widget->height() < 1)
        return;
    QMetaObject::invokeMethod(widget, "update", Qt::AutoConnection);
}

void cDrawingUtility::SetHighQuality(QPainter& painter)
{
    // The high-quality hint is deprecated (a no-op on raster engines) but kept for the
    // OpenGL paint engine, where it still selects the better antialiasing.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::HighQualityAntialiasing);
    QT_WARNING_POP
}

void cDrawingUtility::ShrinkRect(QRect& rect, int n)
{
    rect.adjust(n, n, -n, -n);
}

void cDrawingUtility::ShrinkRectF(QRectF& rect, double d)
{
    rect = QRectF(rect.x() + d, rect.y() + d, rect.width() - 2 * d, rect.height() - 2 * d);
}

QRect cDrawingUtility::ShrunkRect(const QRect& rect, int n)
{
    QRect copy(rect);
    ShrinkRect(copy, n);
    return copy;
}

QRectF cDrawingUtility::ShrunkRectF(const QRectF& rect, double d)
{
    QRectF copy(rect);
    ShrinkRectF(copy, d);
    return copy;
}

void cDrawingUtility::CentreRectInRect(QRectF& rect, const QRectF& outer)
{
    rect.moveTopLeft(QPointF(outer.left() + (outer.width() - rect.width()) / 2.0,
                             outer.top() + (outer.height() - rect.height()) / 2.0));
}

void cDrawingUtility::CentreRectInRect(QRect& rect, const QRect& outer)
{
    rect.moveTopLeft(QPoint(outer.left() + (outer.width() - rect.width()) / 2,
                            outer.top() + (outer.height() - rect.height()) / 2));
}

void cDrawingUtility::DrawClockwiseQuarterEllipse(QPainterPath& path, eEllipseSector sector, int radius)
{
    const QPointF p = path.currentPosition();
    const double r = radius;
    switch (sector)
    {
    case UPPER_LEFT:
        path.arcTo(QRectF(p.x(), p.y() - r, 2 * r, 2 * r), 180, -90);
        break;
    case UPPER_RIGHT:
        path.arcTo(QRectF(p.x() - r, p.y(), 2 * r, 2 * r), 90, -90);
        break;
    case LOWER_RIGHT:
        path.arcTo(QRectF(p.x() - 2 * r, p.y() - r, 2 * r, 2 * r), 0, -90);
        break;
    case LOWER_LEFT:
        path.arcTo(QRectF(p.x() - r, p.y() - 2 * r, 2 * r, 2 * r), 270, -90);
        break;
    default:
        DEBUG_ERR("Unhandled enum value");
        break;
    }
}

void cDrawingUtility::DrawAntiClockwiseQuarterEllipse(QPainterPath& path, eEllipseSector sector, int radius)
{
    const QPointF p = path.currentPosition();
    const double r = radius;
    switch (sector)
    {
    case UPPER_LEFT:
        path.arcTo(QRectF(p.x() - r, p.y(), 2 * r, 2 * r), 90, 90);
        break;
    case UPPER_RIGHT:
        path.arcTo(QRectF(p.x() - 2 * r, p.y() - r, 2 * r, 2 * r), 0, 90);
        break;
    case LOWER_RIGHT:
        path.arcTo(QRectF(p.x() - r, p.y() - 2 * r, 2 * r, 2 * r), 270, 90);
        break;
    case LOWER_LEFT:
        path.arcTo(QRectF(p.x(), p.y() - r, 2 * r, 2 * r), 180, 90);
        break;
    default:
        DEBUG_ERR("Unhandled enum value");
        break;
    }
}

void cDrawingUtility::DrawMajorMinorRoundedRect(QPainterPath& path, QRectF rect, double major, double minor,
                                                bool tlMinor, bool trMinor, bool brMinor, bool blMinor)
{
    DrawMajorMinorRoundedRect(path, rect, major, minor, true, true, true, true, tlMinor, trMinor, brMinor, blMinor);
}

void cDrawingUtility::DrawMajorMinorRoundedRect(QPainterPath& path, QRectF rect, double major, double minor,
                                                bool tlRounded, bool trRounded, bool brRounded, bool blRounded,
                                                bool tlMinor, bool trMinor, bool brMinor, bool blMinor)
{
    auto radius = [&](bool rounded, bool useMinor) { return rounded ? (useMinor ? minor : major) : 0.0; };
    const double tl = radius(tlRounded, tlMinor);
    const double tr = radius(trRounded, trMinor);
    const double br = radius(brRounded, brMinor);
    const double bl = radius(blRounded, blMinor);
    const double left = rect.left();
    const double top = rect.top();
    const double right = left + rect.width();
    const double bottom = top + rect.height();

    path.moveTo(left + tl, top);
    path.lineTo(right - tr, top);
    path.arcTo(QRectF(right - 2 * tr, top, 2 * tr, 2 * tr), 90, -90);
    path.lineTo(right, bottom - br);
    path.arcTo(QRectF(right - 2 * br, bottom - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(left + bl, bottom);
    path.arcTo(QRectF(left, bottom - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(left, top + tl);
    path.arcTo(QRectF(left, top, 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
}

void cDrawingUtility::DrawEyeBrowOutline(QPainterPath& path, QSize size, double angle, double offset)
{
    const double s = cScreenScaling::GetScalingFactor() * 8.0;
    const int half = size.width() / 2;
    const double sine = std::sin(angle / 2.0);
    if (sine == 0.0)
    {
        DEBUG_ERR("Eyebrow angle %f gives no arc", angle);
        return;
    }
    const double radius = (half - s) / sine;
    const QRectF square(half - radius, s / 2.0 + offset, 2 * radius, 2 * radius);
    const double degrees = 360.0 * angle / (2.0 * M_PI);
    const double startDegrees = degrees / 2.0 + 90.0;
    path.arcMoveTo(square, startDegrees);
    path.arcTo(square, startDegrees, -degrees);
}

void cDrawingUtility::ApplyAlpha(QImage& image, UBYTE alpha)
{
    if (image.isNull())
        return;
    if (image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
    {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
        {
            if (qAlpha(line[x]) != 0)
                line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), alpha);
        }
    }
}

QColor cDrawingUtility::TransformColour(const QColor& colour, int dHue, int dSaturation, int dValue, int dAlpha)
{
    int h, s, v, a;
    colour.getHsv(&h, &s, &v, &a);
    if (h < 0)
        h = 0; // achromatic colours have no hue; shift from red
    h = ((h + dHue) % 360 + 360) % 360;
    s = std::clamp(s + dSaturation, 0, 255);
    v = std::clamp(v + dValue, 0, 255);
    a = std::clamp(a + dAlpha, 0, 255);
    return QColor::fromHsv(h, s, v, a);
}

void cDrawingUtility::RotateByDegrees(QPixmap& pixmap, double degrees)
{
    QTransform transform;
    transform.rotate(degrees);
    pixmap = pixmap.transformed(transform, Qt::FastTransformation);
}
