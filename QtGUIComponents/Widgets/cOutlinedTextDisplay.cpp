#include "cOutlinedTextDisplay.h"

#include "cDrawingUtility.h"

#include <QPainter>
#include <QPainterPath>

QPixmap cOutlinedTextDisplay::CreatePixmap()
{
    QPixmap pixmap = NewTransparentPixmap();
    const sFontStyle& style = GetFontStyle();
    if (pixmap.isNull() || GetText().isEmpty() || !style.font)
        return pixmap;
    const int w = width();

    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    QRect document = DocumentRect();
    QFont font = style.font->font;
    if (TextOrientation() == Qt::Vertical)
    {
        painter.translate(w, 0);
        painter.rotate(90);
        document = QRect(QPoint(0, 0), QPoint(document.bottom() - document.top(), document.right() - document.left()));
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    }

    QPainterPath path;
    const double baseline = document.bottom() - 6 - style.font->Descent();
    path.addText(QPointF(document.left(), baseline), font, GetText());
    QRectF box = path.boundingRect().adjusted(-2, -2, 2, 2);
    if (Alignment() & Qt::AlignLeft)
        box.translate(3, 0);
    else
        cDrawingUtility::CentreRectInRect(box, QRectF(document));
    path.translate(box.topLeft() - QPointF(document.topLeft()));

    painter.strokePath(path, QPen(QColor(0, 0, 0), 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.fillPath(path, style.colour ? *style.colour : QColor(255, 255, 255));
    return pixmap;
}
