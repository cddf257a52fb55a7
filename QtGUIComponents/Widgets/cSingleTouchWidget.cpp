#include "cSingleTouchWidget.h"

#include <QTouchEvent>

#include <cmath>

cSingleTouchWidget::cSingleTouchWidget(QWidget* parent)
    : cSquishableWidget(parent, true, false)
    , mTracking(false)
    , mTrackedTouchId(-2)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
}

bool cSingleTouchWidget::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (!isEnabled())
            return false;
        return touchEvent(static_cast<QTouchEvent*>(event));
    default:
        return QWidget::event(event);
    }
}

bool cSingleTouchWidget::touchEvent(QTouchEvent* event)
{
    const QTouchEvent::TouchPoint* chosen = nullptr;
    bool taken = false;
    for (const QTouchEvent::TouchPoint& point : event->touchPoints())
    {
        const int id = point.id();
        if (!mIgnoredTouchIds.contains(id))
        {
            if (!mTracking)
            {
                if (taken)
                    mIgnoredTouchIds.append(id);
                else
                {
                    chosen = &point;
                    mTrackedTouchId = id;
                    taken = true;
                }
            }
            else if (id == mTrackedTouchId)
            {
                chosen = &point;
                taken = true;
            }
            else
                mIgnoredTouchIds.append(id);
        }
        if (point.state() == Qt::TouchPointReleased)
            mIgnoredTouchIds.removeAll(id);
    }
    mTracking = taken;

    if (!taken || !chosen)
    {
        event->accept();
        return true;
    }

    const QPointF position = chosen->pos();
    const QPoint point(static_cast<int>(std::round(position.x())), static_cast<int>(std::round(position.y())));
    switch (event->type())
    {
    case QEvent::TouchBegin:
        BeginGesture(point);
        event->accept();
        return true;
    case QEvent::TouchUpdate:
        UpdateGesture(point);
        event->accept();
        return true;
    case QEvent::TouchEnd:
        EndGesture(point);
        mTracking = false;
        return true;
    case QEvent::TouchCancel:
        return true;
    default:
        return QWidget::event(event);
    }
}
