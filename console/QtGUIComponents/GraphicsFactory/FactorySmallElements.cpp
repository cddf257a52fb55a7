// Arrows, glows, LEDs, radio buttons, pager dots and images read from files.
#include "FactoryStyle.h"
#include "cProjectGraphicsFactory.h"

#include "DebugTrace.h"
#include "cDrawingUtility.h"
#include "cThemeColours.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

using nFactoryStyle::Has;
using nFactoryStyle::Scaled;

namespace
{
QImage OpaqueImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 0, 0));
    return image;
}

// A lamp: the coloured circle with a black rim and a gloss falling from the lower left.
void DrawLamp(QImage& image, const QColor& colour)
{
    const int w = image.width();
    const int h = image.height();
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    const int d = std::min(w, h) - 2;
    const QRectF square(w / 2 - d / 2, h / 2 - d / 2, d, d);
    painter.setPen(QPen(QColor(0, 0, 0), 1));
    painter.setBrush(colour);
    painter.drawEllipse(square);
    QRadialGradient gloss(QPointF(3, h + 3), d);
    gloss.setColorAt(0, QColor(255, 255, 255, 200));
    gloss.setColorAt(1, QColor(255, 255, 255, 50));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawEllipse(square);
}
} // namespace

QImage cProjectGraphicsFactory::EditorArrow::GetPixmap(QSize size, QString style)
{
    const double w = size.width();
    const double h = size.height();
    const double half = size.width() / 2;
    QImage image = OpaqueImage(size);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath path;
    if (Has(style, "UP"))
    {
        path.moveTo(1.5, h - 1.5);
        path.lineTo(w - 1.5, h - 1.5);
        path.lineTo(half, 1.5);
        path.lineTo(1.5, h - 1.5);
    }
    else
    {
        path.moveTo(1.5, 1.5);
        path.lineTo(w - 1.5, 1.5);
        path.lineTo(half, h - 1.5);
        path.lineTo(1.5, 1.5);
    }
    const QColor blue(0x28, 0xAA, 0xE1);
    painter.setPen(QPen(blue, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter.drawPath(path);
    if (Has(style, "ENABLED"))
        painter.fillPath(path, blue);
    return image;
}

QImage cProjectGraphicsFactory::SelectionGlow::GetPixmap(QSize size, QString style)
{
    const int w = size.width();
    const int h = size.height();
    QImage image = OpaqueImage(size);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    if (Has(style, "ROTARY"))
    {
        const cThemeColours* theme = cThemeColours::Instance();
        const QColor active = theme ? theme->tftActiveColour : QColor(Qt::white);
        const QPointF centre(w / 2, h / 2);
        QRadialGradient gradient(centre, w / 2, centre, w / 2 - Scaled(20));
        gradient.setColorAt(0, cDrawingUtility::TransformColour(active, 0, 0, 0, -80));
        gradient.setColorAt(0.5, cDrawingUtility::TransformColour(active, 0, 0, 0, -200));
        gradient.setColorAt(1, QColor(0, 0, 0, 0));
        painter.fillRect(image.rect(), gradient);
    }
    else if (Has(style, "PAN"))
    {
        const QImage glow(QStringLiteral("://Buttons/PanGlow.png"));
        if (!glow.isNull())
        {
            const QImage scaled = glow.scaled(static_cast<int>(glow.width() * gScaleFactor),
                                              static_cast<int>(glow.height() * gScaleFactor), Qt::IgnoreAspectRatio,
                                              Qt::FastTransformation);
            painter.drawImage(QPoint((w - scaled.width()) / 2, (h - scaled.height()) / 2), scaled);
        }
    }
    else
    {
        DEBUG_ERR("Unkown style \"%s\"", qPrintable(style));
    }
    return image;
}

QImage cProjectGraphicsFactory::LED::GetPixmap(QSize size, QString style)
{
    QColor colour(0xCE, 0x44, 0x4F);
    if (Has(style, "GREEN"))
        colour = QColor(0x7D, 0xBA, 0x5D);
    else if (Has(style, "YELLOW"))
        colour = QColor(0xD3, 0xAB, 0x53);
    if (!Has(style, "*ON*"))
    {
        colour = colour.darker(200);
        colour.setAlpha(colour.alpha() / 2);
    }
    QImage image = OpaqueImage(size);
    DrawLamp(image, colour);
    return image;
}

QImage cProjectGraphicsFactory::RadioButton::GetPixmap(QSize size, QString style)
{
    QColor colour(0x00, 0xAE, 0xEF);
    if (Has(style, "*OFF*"))
        colour = QColor(0x8D, 0x8F, 0x90, 127);
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 0, 0));
    DrawLamp(image, colour);
    return image;
}

QImage cProjectGraphicsFactory::FlickablePagerDot::GetPixmap(QSize size, QString style)
{
    const int w = size.width();
    const int h = size.height();
    QImage image = OpaqueImage(size);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xD1, 0xD3, 0xD4));
    painter.drawEllipse(QRectF(0, 0, w, h));
    if (Has(style, "OFF"))
    {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setBrush(QColor(0, 0, 0, 0));
        painter.drawEllipse(QRectF(2, 2, w - 4, h - 4));
    }
    return image;
}

QImage cProjectGraphicsFactory::ImageFromFile::GetPixmap(QSize, QString style)
{
    return QImage(style);
}
