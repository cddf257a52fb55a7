// The down and disabled images derived from a button's or switch's up image.
#include "cProjectUIUtility.h"

#include "cDrawingUtility.h"

#include <QPainter>

#include <cmath>

QImage cProjectUIUtility::CreateDownFromUp(QImage up, float factor)
{
    const int w = up.width();
    const int h = up.height();
    QImage down(up.size(), QImage::Format_ARGB32);
    down.fill(QColor(0, 0, 0, 0));
    QPainter painter(&down);
    cDrawingUtility::SetHighQuality(painter);
    const int scaledWidth = static_cast<int>(std::lround(w * static_cast<double>(factor)));
    const int scaledHeight = static_cast<int>(std::lround(h * static_cast<double>(factor)));
    painter.drawImage(QPoint(w / 2 - scaledWidth / 2, h / 2 - scaledHeight / 2), up);
    return down;
}

QImage cProjectUIUtility::CreateDisabledFromUp(const QImage& up)
{
    QImage veil(up.size(), QImage::Format_ARGB32);
    veil.fill(QColor(0, 0, 0, 0));
    {
        QPainter painter(&veil);
        painter.drawImage(QPoint(0, 0), up);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(veil.rect(), QColor(0x32, 0x32, 0x32, 180));
    }
    QImage result(up.size(), QImage::Format_ARGB32);
    result.fill(QColor(0, 0, 0, 0));
    QPainter painter(&result);
    painter.drawImage(QPoint(0, 0), up);
    painter.drawImage(QPoint(0, 0), veil);
    return result;
}
