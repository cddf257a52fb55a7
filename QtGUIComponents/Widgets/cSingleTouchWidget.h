#pragma once
// Turns the touch events of a multi-touch screen into one single-finger gesture: the first
// finger drives BeginGesture, UpdateGesture and EndGesture; fingers that land while it is
// followed are ignored until they lift.
//
// Thread rules: GUI thread only.
#include "cSquishableWidget.h"

#include <QList>
#include <QPoint>

class QTouchEvent;

class cSingleTouchWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    explicit cSingleTouchWidget(QWidget* parent);

    virtual void BeginGesture(QPoint point) = 0;
    virtual void UpdateGesture(QPoint point) = 0;
    virtual void EndGesture(QPoint point) = 0;

protected:
    bool event(QEvent* event) override;
    bool touchEvent(QTouchEvent* event);

    bool mTracking;
    int mTrackedTouchId;
    QList<int> mIgnoredTouchIds;
};
