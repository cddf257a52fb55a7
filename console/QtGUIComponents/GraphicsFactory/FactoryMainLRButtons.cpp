// The two main-LR configuration buttons: one fader picture ("Combined") or two ("Individual").
#include "FactoryButtonSupport.h"
#include "FactoryStyle.h"
#include "cProjectGraphicsFactory.h"

#include "cDrawingUtility.h"
#include "cProjectFontManager.h"
#include "cProjectGradients.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace nFactoryButtons;
using nFactoryStyle::Has;

namespace
{
// The caption style: the base manager's scaled 12-point font in #D1D3D4.
const int CAPTION_STYLE = 38;

struct sMainLRFrame
{
    QImage mImage;
    QImage mPicture;
    double mTextHeight;
    double mMargin;
};

sMainLRFrame DrawFrame(QSize size, const QString& style, double pen)
{
    const double s = gScaleFactor;
    const double w = size.width();
    const double h = size.height();
    sMainLRFrame frame{BlankImage(size), QImage(), 0, 0};
    QPainter painter(&frame.mImage);
    cDrawingUtility::SetHighQuality(painter);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(pen / 2, pen / 2, w - pen, h - pen), 6 * s, 6 * s);
    if (!Has(style, "*OFF*"))
    {
        painter.fillPath(outline, QColor(0x00, 0xAE, 0xEF, 51));
        painter.strokePath(outline, FlatPen(QBrush(QColor(0x00, 0xAE, 0xEF)), pen));
    }
    else
    {
        painter.strokePath(outline, FlatPen(cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(w, h)), pen));
    }
    const QImage picture(QStringLiteral("://Buttons/MainLRConfigFader.png"));
    if (!picture.isNull())
        frame.mPicture = picture.scaled(static_cast<int>(picture.width() * s), static_cast<int>(picture.height() * s),
                                        Qt::IgnoreAspectRatio, Qt::FastTransformation);
    frame.mTextHeight = cProjectFontManager::Instance()->GetTextStyle(CAPTION_STYLE).font->Height();
    frame.mMargin = (h - frame.mPicture.height()) / 2.0;
    return frame;
}

void DrawCaption(QPainter& painter, const QRectF& box, const char* text)
{
    painter.drawText(box, Qt::AlignCenter, QCoreApplication::translate("cProjectGraphicsFactory", text));
}

void PrepareCaptions(QPainter& painter)
{
    const sFontStyle& style = cProjectFontManager::Instance()->GetTextStyle(CAPTION_STYLE);
    painter.setFont(style.font->font);
    painter.setPen(*style.colour);
}

int CaptionY(double offset, double textHeight)
{
    return static_cast<int>(offset - static_cast<int>(textHeight) / 2);
}
} // namespace

QImage cProjectGraphicsFactory::CreateMainLRGangedPixmap(QSize size, QString style)
{
    sMainLRFrame frame = DrawFrame(size, style, 1.2 * gScaleFactor);
    const int w = size.width();
    const int h = size.height();
    const int iw = frame.mPicture.width();
    const int ih = frame.mPicture.height();
    QPainter painter(&frame.mImage);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawImage(QPoint((w - iw) / 2, (h - ih) / 2), frame.mPicture);
    PrepareCaptions(painter);
    const double t = frame.mTextHeight;
    const double b = frame.mMargin;
    DrawCaption(painter, QRectF(0, CaptionY(ih + 1.5 * b, t), w, t), "Combined");
    DrawCaption(painter, QRectF(0, CaptionY(0.5 * b, t), w, t), "LR");
    return frame.mImage;
}

QImage cProjectGraphicsFactory::CreateMainLRIndividualPixmap(QSize size, QString style)
{
    sMainLRFrame frame = DrawFrame(size, style, std::ceil(1.2 * gScaleFactor));
    const int w = size.width();
    const int h = size.height();
    const int iw = frame.mPicture.width();
    const int ih = frame.mPicture.height();
    const int gap = (w - 2 * iw) / 3;
    QPainter painter(&frame.mImage);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawImage(QPoint(gap, (h - ih) / 2), frame.mPicture);
    painter.drawImage(QPoint(iw + 2 * gap, (h - ih) / 2), frame.mPicture);
    PrepareCaptions(painter);
    const double t = frame.mTextHeight;
    const double b = frame.mMargin;
    DrawCaption(painter, QRectF(0, CaptionY(ih + 1.5 * b, t), w, t), "Individual");
    DrawCaption(painter, QRectF(gap, CaptionY(0.5 * b, t), iw, t), "L");
    DrawCaption(painter, QRectF(iw + 2 * gap, CaptionY(0.5 * b, t), iw, t), "R");
    return frame.mImage;
}
