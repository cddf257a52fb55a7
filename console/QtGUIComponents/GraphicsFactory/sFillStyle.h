#pragma once
// A fill: one colour, or a linear gradient of two or three stops, from which brushes are
// made for any size or rectangle.
//
// Thread rules: a value type; an unchanging one may be read from any thread.
#include <QBrush>
#include <QColor>
#include <QRectF>
#include <QSizeF>

struct sFillStyle
{
    sFillStyle();
    explicit sFillStyle(QColor colour);
    sFillStyle(bool horizontal, QColor start, QColor end);
    sFillStyle(bool horizontal, QColor start, QColor middle, QColor end);
    sFillStyle(bool horizontal, QColor start, QColor middle, QColor end, bool hasMiddle, double startPosition,
               double middlePosition, double endPosition);

    // Horizontal: from the left edge to the right edge; vertical: from top to bottom.
    QBrush CreateBrush(const QSizeF& size) const;
    QBrush CreateBrush(const QRectF& rect) const;
    // The stops on a default gradient, (0, 0) to (1, 1) in logical coordinates.
    QBrush CreateBrush() const;

    bool mGradient;
    bool mHorizontal;
    QColor mStartColour;
    QColor mMiddleColour;
    QColor mEndColour;
    bool mHasMiddle;
    double mStartPosition;
    double mMiddlePosition;
    double mEndPosition;

private:
    QBrush BrushFrom(QPointF start, QPointF end) const;
};
