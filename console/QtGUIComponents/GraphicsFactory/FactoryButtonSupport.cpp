#include "FactoryButtonSupport.h"

#include "cProjectUIUtility.h"

#include <QPen>

namespace nFactoryButtons
{
QImage UpImageWithout(QSize size, QString style, const char* word)
{
    style.remove(QLatin1String(word));
    return cProjectGraphicsFactory::ButtonPixmap::GetCachedPixmap(size, style);
}

QImage DownFrom(QSize size, const QString& style, float factor)
{
    return cProjectUIUtility::CreateDownFromUp(UpImageWithout(size, style, "*DOWN*"), factor);
}

QImage DisabledFrom(QSize size, const QString& style)
{
    return cProjectUIUtility::CreateDisabledFromUp(UpImageWithout(size, style, "*DISABLED*"));
}

QImage BlankImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 0, 0));
    return image;
}

QPen FlatPen(const QBrush& brush, double width)
{
    return QPen(brush, width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QColor Darker(const QColor& colour, int factor)
{
    QColor result = colour.darker(factor);
    result.setAlpha(colour.alpha());
    return result;
}
} // namespace nFactoryButtons
