#include "cUIUtility.h"

#include "DebugTrace.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QStringList>
#include <QTouchEvent>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>

bool cUIUtility::IsNearBounds(QWidget* widget, QMouseEvent* event)
{
    if (!widget || !event)
        return false;
    return IsNearBounds(widget->rect(), event->localPos().toPoint(), NEAR_BOUNDS_MARGIN);
}

bool cUIUtility::IsNearBounds(QRect rect, const QPoint& point, int margin)
{
    return rect.adjusted(-margin, -margin, margin, margin).contains(point);
}

sLocationDelta cUIUtility::GetFullLocationDelta(const QPoint& point, QRect rect)
{
    if (rect.right() < rect.left() || rect.bottom() < rect.top())
        return sLocationDelta(static_cast<unsigned int>(INT_MAX), INT_MAX, INT_MAX);

    const int left = rect.left();
    const int top = rect.top();
    const int right = left + rect.width();
    const int bottom = top + rect.height();
    const int px = point.x();
    const int py = point.y();

    const int x = std::clamp(px - left, 0, std::max(0, rect.width() - 1));
    const int y = std::clamp(py - top, 0, std::max(0, rect.height() - 1));
    const bool insideX = px >= left && px <= right;
    const bool insideY = py >= top && py <= bottom;
    if (insideX && insideY)
        return sLocationDelta(0, x, y);

    unsigned int delta = 0;
    if (insideX)
        delta = static_cast<unsigned int>(py < top ? top - py : py - bottom);
    else if (insideY)
        delta = static_cast<unsigned int>(px < left ? left - px : px - right);
    else
    {
        const int cornerX = px < left ? left : right;
        const int cornerY = py < top ? top : bottom;
        delta = static_cast<unsigned int>(DistanceInt(px, py, cornerX, cornerY));
    }
    return sLocationDelta(delta, x, y);
}

sLocationDelta cUIUtility::GetLocationDelta(const QPoint& point, QRect rect)
{
    return GetFullLocationDelta(point, rect);
}

double cUIUtility::Distance(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

int cUIUtility::DistanceInt(int x1, int y1, int x2, int y2)
{
    return static_cast<int>(std::floor(Distance(x1, y1, x2, y2) + 0.5));
}

void cUIUtility::SetTransparent(QWidget* widget)
{
    if (!widget)
        return;
    QPalette palette = widget->palette();
    const QBrush clear(QColor(0, 0, 0, 0), Qt::SolidPattern);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Window, clear);
    widget->setPalette(palette);
}

QColor cUIUtility::GetPastel(const QColor& colour, int amount)
{
    auto lift = [amount](int component) { return component + amount > 254 ? 255 : component + amount; };
    return QColor(lift(colour.red()), lift(colour.green()), lift(colour.blue()));
}

QString cUIUtility::PadNumberString(QString number, int width, bool truncate)
{
    QStringList parts = number.split(QLatin1Char('.'));
    QStringList pieces = parts[0].split(QLatin1Char('-'));
    pieces.last() = pieces.last().rightJustified(width, QLatin1Char('0'), truncate);
    parts[0] = pieces.join(QLatin1Char('-'));
    return parts.join(QLatin1Char('.'));
}

QString cUIUtility::GetKeyboardButtonLabel(unsigned int key)
{
    switch (key)
    {
    case Qt::Key_Tab:
        return QCoreApplication::translate("QApplication", "Tab", "Keyboard");
    case Qt::Key_Backspace:
        return QCoreApplication::translate("QApplication", "Backspace", "Keyboard");
    case Qt::Key_Return:
        return QCoreApplication::translate("QApplication", "Return", "Keyboard");
    case Qt::Key_Shift:
        return QCoreApplication::translate("QApplication", "Shift", "Keyboard");
    case Qt::Key_Control:
        return QCoreApplication::translate("QApplication", "Ctrl", "Keyboard");
    case Qt::Key_Alt:
        return QCoreApplication::translate("QApplication", "Alt", "Keyboard");
    case Qt::Key_CapsLock:
        return QCoreApplication::translate("QApplication", "Caps", "Keyboard");
    default:
        break;
    }
    if (key >= 32 && key <= 126)
        return QString(QChar(static_cast<ushort>(key)));
    DEBUG_ERR("%d is an unknown key Id", static_cast<int>(key));
    return QString();
}

void cUIUtility::DeleteAllChildren(QWidget* widget)
{
    if (!widget)
        return;
    while (!widget->children().isEmpty())
        delete widget->children().first();
}

QString cUIUtility::PrintObjectParentPath(QObject* object)
{
    QStringList names;
    for (QObject* link = object; link; link = link->parent())
    {
        if (link->objectName().isEmpty())
        {
            DEBUG_ERR("Invalid Object Path: Empty object name in path");
            return QString();
        }
        names.prepend(link->objectName());
    }
    return names.join(QLatin1Char('.'));
}

QMouseEvent* cUIUtility::SynthesiseMouseEvent(QTouchEvent* event)
{
    if (!event || event->touchPoints().isEmpty())
    {
        DEBUG_ERR("Not a touch event");
        return nullptr;
    }
    const QPointF position = event->touchPoints().first().pos();
    switch (event->type())
    {
    case QEvent::TouchBegin:
        return new QMouseEvent(QEvent::MouseButtonPress, position, Qt::LeftButton, Qt::LeftButton, event->modifiers());
    case QEvent::TouchUpdate:
        return new QMouseEvent(QEvent::MouseMove, position, Qt::NoButton, Qt::LeftButton, event->modifiers());
    case QEvent::TouchEnd:
        return new QMouseEvent(QEvent::MouseButtonRelease, position, Qt::LeftButton, Qt::NoButton, event->modifiers());
    default:
        DEBUG_ERR("Not a touch event");
        return nullptr;
    }
}
