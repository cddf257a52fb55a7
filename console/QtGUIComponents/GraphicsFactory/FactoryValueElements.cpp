// Value, list-selection, pan and progress-bar images, the scale-number badge, the two-ring
// button shape and the list box's scroll handle.
#include "FactoryStyle.h"
#include "cProjectGraphicsFactory.h"

#include "cDrawingUtility.h"
#include "cFontManager.h"
#include "cThemeColours.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <cmath>

using nFactoryStyle::Has;
using nFactoryStyle::Scaled;

namespace
{
QImage NewImage(QSize size, QImage::Format format)
{
    QImage image(size, format);
    image.fill(QColor(0, 0, 0, 0));
    return image;
}

void FillRounded(QPainter& painter, const QRectF& rect, double radius, const QColor& colour)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    painter.fillPath(path, colour);
}

QColor ActiveColour()
{
    const cThemeColours* theme = cThemeColours::Instance();
    return theme ? theme->tftActiveColour : QColor(Qt::white);
}

QColor ValueFrameColour(const QString& style)
{
    struct sWord
    {
        const char* mWord;
        unsigned mRgb;
    };
    static const sWord WORDS[] = {
        {"PEQ_BAND_1", 0xff46ff}, {"PEQ_BAND_2", 0x32bebe}, {"PEQ_BAND_3", 0x3264be}, {"PEQ_BAND_4", 0xfa3c3c},
        {"HPF_BAND", 0x3ce63c},   {"LPF_BAND", 0xe6e619},   {"GREEN", 0x8dc63f},      {"RED", 0xed1c24},
        {"YELLOW", 0xffff00},
    };
    QColor colour(0x50, 0x50, 0x50);
    bool found = false;
    for (const sWord& word : WORDS)
    {
        if (Has(style, word.mWord))
        {
            colour = QColor(static_cast<QRgb>(0xff000000u | word.mRgb));
            found = true;
            break;
        }
    }
    if (!found && Has(style, "CUSTOM"))
        colour.setNamedColor(style.section(QStringLiteral("CUSTOM_"), 1));
    if (Has(style, "DISABLED"))
        colour = QColor(0x32, 0x32, 0x32);
    return colour;
}

void RenderSvg(QPainter& painter, const QString& file, const QRectF& target)
{
    QSvgRenderer renderer(file);
    if (renderer.isValid())
        renderer.render(&painter, target);
}
} // namespace

QImage cProjectGraphicsFactory::ProgressBarBackground::GetPixmap(QSize size, QString)
{
    QImage image = NewImage(size, QImage::Format_RGB32);
    image.fill(QColor(0x1d, 0x1d, 0x1d));
    return image;
}

QImage cProjectGraphicsFactory::ProgressBarEnd::GetPixmap(QSize size, QString)
{
    return NewImage(QSize(size.height(), size.height()), QImage::Format_RGB32);
}

QImage cProjectGraphicsFactory::ProgressBar::GetPixmap(QSize size, QString)
{
    QImage image = NewImage(size, QImage::Format_RGB32);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.fillRect(QRect(0, 0, size.width(), size.height()).adjusted(2, 2, -2, -2), QColor(0xd1, 0xd3, 0xd4));
    return image;
}

QImage cProjectGraphicsFactory::GetMeterScaleNumber(QSize size, QString text)
{
    QImage image = NewImage(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 100));
    painter.drawEllipse(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    painter.setPen(QColor(0xff, 0xff, 0xff, 120));
    painter.setFont(cFontManager::Instance()->GetScaledFont(1).font);
    painter.drawText(QRectF(0, 0, size.width(), size.height()), Qt::AlignCenter, text);
    return image;
}

void cProjectGraphicsFactory::PaintMeterScaleNumberFromImage(QSize size, unsigned short offset, QString file,
                                                             QPainter& painter)
{
    const QImage picture(file);
    if (picture.isNull())
        return;
    const int y = static_cast<unsigned short>(size.height() - offset) - picture.height() / 2;
    painter.drawImage(QPoint(0, y), picture);
}

QImage cProjectGraphicsFactory::ValueWidgetBase::GetPixmap(QSize size, QString style)
{
    if (Has(style, "AMM_VALUE_WIDGET"))
        return CreateAMMValueWidgetPixmap(size, style);

    // The screen values were stored at start-up: this may run on a loader thread.
    const double highDpi = GetHighDpiFactor();
    const double ratio = GetDevicePixelRatio() / highDpi;
    const double u = highDpi == 1.0 ? ratio : gScaleFactor * ratio;
    const double a = 7 * u;
    const double b = 5 * u;
    const double w = size.width();
    const double h = size.height();

    QImage image = NewImage(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    const QRectF r0(0, 0, w, h);
    if (Has(style, "_ACTIVE"))
        FillRounded(painter, r0, a + b, ActiveColour());
    const QColor frame = ValueFrameColour(style);
    const QRectF r1 = cDrawingUtility::ShrunkRectF(r0, b);
    FillRounded(painter, r1, a, frame);
    const QRectF r2 = cDrawingUtility::ShrunkRectF(r1, 2 * u);
    FillRounded(painter, r2, a - u, QColor(0, 0, 0));
    const double t = std::floor(a);
    const QRectF r3(t, t, w - 2 * t, h - 2 * t);
    painter.setClipRect(QRectF(0, 0, w, (Has(style, "LABEL") ? 31 : 15) * u));
    FillRounded(painter, r3, b, frame);
    return image;
}

QImage cProjectGraphicsFactory::CreateAMMValueWidgetPixmap(QSize size, QString style)
{
    const double w = size.width();
    const double h = size.height();
    const bool withSlider = Has(style, "WITH_SLIDER");
    QImage image = NewImage(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    const double top = withSlider ? 0.71875 * h : h;
    painter.fillRect(QRectF(0, 0, w, top), QColor(0xff, 0xff, 0xff));
    if (withSlider)
    {
        const double b = 0.21875 * h;
        painter.fillRect(QRectF(0, h - b, w, b), QColor(0, 0, 0));
        if (Has(style, "ON"))
        {
            const double f = 0.0625 * h;
            painter.fillRect(QRectF(f, h - b + f, w - 2 * f, b - 2 * f),
                             Has(style, "GLOW") ? ActiveColour() : QColor(0x00, 0xff, 0xff));
        }
    }
    return image;
}

QImage cProjectGraphicsFactory::ListSelectionWidgetBase::GetPixmap(QSize size, QString style)
{
    const bool opaque = Has(style, "OPAQUE");
    const bool disabled = Has(style, "DISABLED");
    QImage image = NewImage(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    const QColor body = disabled ? QColor(0x32, 0x32, 0x32) : QColor(0x3c, 0x3c, 0x3c);
    const QColor ring = disabled ? QColor(0x52, 0x57, 0x5c) : QColor(0xff, 0xff, 0xff);
    const double w = size.width();
    const double h = size.height();
    FillRounded(painter, QRectF(0, 0, w, h), h / 2.0, body);
    FillRounded(painter, QRectF(0, 0, w - h, h), Scaled(8), body);
    const QRectF r3(3, 3, (w - h) - 3, h - 6);
    FillRounded(painter, r3, Scaled(5), ring);
    FillRounded(painter, cDrawingUtility::ShrunkRectF(r3, Scaled(2)), Scaled(3), body);
    return image;
}

QImage CreateButtonPixmap(QSize size, QColor c1, QColor c2, QColor c3, bool withHandle)
{
    const double a = Scaled(3);
    const double b = Scaled(2);
    const double w = size.width();
    const double h = size.height();
    QImage image = NewImage(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);

    const QRectF r0(0, 0, w, h);
    const double radius0 = h / 2.0;
    const double x = withHandle ? Scaled(1.5) + h : a;
    const QRectF r1(a, a, w - x - a, h - 2 * a);
    const double radius1 = radius0 - Scaled(3);
    const QRectF r2 = cDrawingUtility::ShrunkRectF(r1, b);
    const double radius2 = radius1 - b;
    const QRectF r3(r2.x(), r2.y(), r2.width(), r2.height() / 2.0);

    FillRounded(painter, r0, radius0, c1);
    FillRounded(painter, r1, radius1, c2);
    FillRounded(painter, r2, radius2, c1);
    painter.setClipRect(r3);
    FillRounded(painter, r2, radius2, c3);

    if (withHandle)
    {
        const QRectF r4(w - h + Scaled(1.5), Scaled(3), h - Scaled(4.5), h - Scaled(6));
        const QRectF r5 = cDrawingUtility::ShrunkRectF(r4, b);
        const QRectF r6(r5.x(), r5.y(), r5.width(), r5.height() / 2.0);
        painter.setClipRect(r0);
        FillRounded(painter, r4, radius1, c2);
        FillRounded(painter, r5, radius2, c1);
        painter.setClipRect(r6);
        FillRounded(painter, r5, radius2, c3);
    }
    return image;
}

QImage cProjectGraphicsFactory::ListSelectionWidgetHandle::GetPixmap(QSize size, QString style)
{
    const bool disabled = Has(style, "DISABLED");
    QImage image = disabled ? CreateButtonPixmap(size, QColor(0x32, 0x32, 0x32), QColor(0, 0, 0),
                                                 QColor(0x32, 0x32, 0x32), false)
                            : CreateButtonPixmap(size, QColor(0x3c, 0x3c, 0x3c), QColor(0xff, 0xff, 0xff),
                                                 QColor(0x5a, 0x5a, 0x5a), false);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    RenderSvg(painter,
              disabled ? QStringLiteral(":/ProjectGraphics/Combobox_handle_disabled.svg")
                       : QStringLiteral(":/ProjectGraphics/Combobox_handle.svg"),
              QRectF(0, 0, size.width(), size.height()));
    return image;
}

QImage cProjectGraphicsFactory::PanWidgetBase::GetPixmap(QSize size, QString style)
{
    QImage image = NewImage(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    const QRectF whole(0, 0, size.width(), size.height());
    RenderSvg(painter,
              Has(style, "NO_LR") ? QStringLiteral(":/ProjectGraphics/Pan.svg")
                                  : QStringLiteral(":/ProjectGraphics/Pan_LR.svg"),
              whole);
    const QString tint = style.section(QLatin1Char('#'), 1);
    if (!tint.isEmpty())
    {
        QImage tinted = image.copy();
        {
            QPainter tintPainter(&tinted);
            tintPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            QColor colour;
            colour.setNamedColor(QStringLiteral("#%1").arg(tint));
            tintPainter.fillRect(tinted.rect(), colour);
        }
        painter.setCompositionMode(QPainter::CompositionMode_Overlay);
        painter.drawImage(0, 0, tinted);
    }
    if (!Has(style, "INACTIVE"))
        RenderSvg(painter, QStringLiteral(":/ProjectGraphics/PanHighlight.svg"), whole);
    return image;
}

QImage cProjectGraphicsFactory::ListboxSlider::GetPixmap(QSize size, QString style)
{
    const bool horizontal = Has(style, "Horizontal");
    const double w = size.width();
    const double h = size.height();
    const double thickness = horizontal ? h : w;
    const double length = horizontal ? w : h;
    QImage image = NewImage(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    if (horizontal)
    {
        painter.translate(w, 0);
        painter.rotate(90);
    }
    const double radius = std::floor(thickness / 2.0);
    FillRounded(painter, QRectF(0, 0, thickness, length), radius,
                Has(style, "Indicator") ? QColor(0x80, 0x82, 0x85) : QColor(0xd1, 0xd3, 0xd4));
    return image;
}
