#pragma once
// What the button looks share: the cached up image of a style with a state word removed,
// from which the down and disabled images are derived, and small drawing steps.
//
// Thread rules: any thread, as every element.
#include "cProjectGraphicsFactory.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace nFactoryButtons
{
// The cached button image of the style with every occurrence of the word removed.
QImage UpImageWithout(QSize size, QString style, const char* word);
QImage DownFrom(QSize size, const QString& style, float factor);
QImage DisabledFrom(QSize size, const QString& style);

// A cleared RGB32 image (opaque black).
QImage BlankImage(QSize size);

// A solid pen with a square cap and a bevel join.
QPen FlatPen(const QBrush& brush, double width);

// "Darker by f" with the alpha kept.
QColor Darker(const QColor& colour, int factor);
} // namespace nFactoryButtons
