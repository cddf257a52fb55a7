#include "sFillStyle.h"

#include <QLinearGradient>

sFillStyle::sFillStyle()
    : mGradient(false)
    , mHorizontal(false)
    , mStartColour(Qt::black)
    , mMiddleColour(Qt::black)
    , mEndColour(Qt::black)
    , mHasMiddle(false)
    , mStartPosition(0.0)
    , mMiddlePosition(0.5)
    , mEndPosition(1.0)
{
}

sFillStyle::sFillStyle(QColor colour) : sFillStyle()
{
    mStartColour = colour;
    mMiddleColour = QColor();
    mEndColour = QColor();
}

sFillStyle::sFillStyle(bool horizontal, QColor start, QColor end) : sFillStyle()
{
    mGradient = true;
    mHorizontal = horizontal;
    mStartColour = start;
    mMiddleColour = QColor();
    mEndColour = end;
}

sFillStyle::sFillStyle(bool horizontal, QColor start, QColor middle, QColor end)
    : sFillStyle(horizontal, start, middle, end, true, 0.0, 0.5, 1.0)
{
}

sFillStyle::sFillStyle(bool horizontal, QColor start, QColor middle, QColor end, bool hasMiddle, double startPosition,
                       double middlePosition, double endPosition)
    : mGradient(true)
    , mHorizontal(horizontal)
    , mStartColour(start)
    , mMiddleColour(middle)
    , mEndColour(end)
    , mHasMiddle(hasMiddle)
    , mStartPosition(startPosition)
    , mMiddlePosition(middlePosition)
    , mEndPosition(endPosition)
{
}

QBrush sFillStyle::BrushFrom(QPointF start, QPointF end) const
{
    if (!mGradient)
        return QBrush(mStartColour);
    QLinearGradient gradient(start, end);
    gradient.setColorAt(mStartPosition, mStartColour);
    if (mHasMiddle)
        gradient.setColorAt(mMiddlePosition, mMiddleColour);
    gradient.setColorAt(mEndPosition, mEndColour);
    return QBrush(gradient);
}

QBrush sFillStyle::CreateBrush(const QSizeF& size) const
{
    return BrushFrom(QPointF(0, 0), mHorizontal ? QPointF(size.width(), 0) : QPointF(0, size.height()));
}

QBrush sFillStyle::CreateBrush(const QRectF& rect) const
{
    return BrushFrom(rect.topLeft(), mHorizontal ? rect.topRight() : rect.bottomLeft());
}

QBrush sFillStyle::CreateBrush() const
{
    if (!mGradient)
        return QBrush(mStartColour);
    QLinearGradient gradient;
    gradient.setColorAt(mStartPosition, mStartColour);
    if (mHasMiddle)
        gradient.setColorAt(mMiddlePosition, mMiddleColour);
    gradient.setColorAt(mEndPosition, mEndColour);
    return QBrush(gradient);
}
