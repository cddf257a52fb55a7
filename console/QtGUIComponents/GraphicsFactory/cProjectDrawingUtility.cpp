#include "cProjectDrawingUtility.h"

#include "cScreenScaling.h"

#include <QPainter>

#include <cmath>

namespace
{
struct sSliderGeometry
{
    double mMargin;
    double mTrackLength;
    double mBar;
    double mKnob;
    double mTop;
    double mEdge;
};

sSliderGeometry Geometry(double width, double height)
{
    const double s = cScreenScaling::GetScalingFactor();
    sSliderGeometry g;
    g.mMargin = 2.5 * s + std::ceil(s);
    g.mTrackLength = width - 2 * g.mMargin;
    g.mBar = 0.225 * height;
    g.mKnob = (height - 2 * g.mMargin - 3 * s) * 5.0 / 28.0;
    g.mTop = height - g.mMargin - g.mKnob;
    g.mEdge = 1.5 * s;
    return g;
}
} // namespace

void cProjectDrawingUtility::PaintValueWidgetSlider(QPixmap& pixmap, QSize, float position, bool, bool centred)
{
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    SetHighQuality(painter);
    const double w = pixmap.width();
    const double h = pixmap.height();
    const sSliderGeometry g = Geometry(w, h);

    QRectF fill;
    if (centred)
    {
        const double width = g.mTrackLength * position;
        fill = QRectF((w - width) / 2.0, h - g.mBar, width, g.mBar);
    }
    else
    {
        fill = QRectF(0, h - g.mBar, g.mTrackLength * position + g.mMargin, g.mBar);
    }
    painter.setClipRect(QRectF(g.mMargin + g.mEdge, g.mTop + g.mEdge, g.mTrackLength - 2 * g.mEdge,
                               g.mKnob - 2 * g.mEdge));
    painter.fillRect(fill, QColor(0xbd, 0xbd, 0xbd));
    painter.setClipping(false);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xff, 0xff, 0xff));
    if (centred)
    {
        const double half = g.mTrackLength / 2.0 - g.mKnob / 2.0;
        const double t = (half - g.mEdge / 2.0) * position;
        painter.drawEllipse(QRectF(g.mMargin + half - t, g.mTop, g.mKnob, g.mKnob));
        painter.drawEllipse(QRectF(g.mMargin + half + t, g.mTop, g.mKnob, g.mKnob));
    }
    else
    {
        const double x = g.mMargin + (g.mTrackLength - g.mKnob - g.mEdge) * position + g.mEdge / 2.0;
        painter.drawEllipse(QRectF(x, g.mTop, g.mKnob, g.mKnob));
    }
}

QRectF cProjectDrawingUtility::GetValueWidgetSliderRect(QSize size)
{
    const sSliderGeometry g = Geometry(size.width(), size.height());
    return QRectF(g.mMargin, size.height() - g.mMargin - g.mKnob, size.width() - 2 * g.mMargin, g.mKnob);
}
