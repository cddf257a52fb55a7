#pragma once
// Where a point lies relative to a widget: the distance to its rectangle and the nearest
// point of it. Searches start from the default location (delta 6) and offer each candidate,
// so the first of equally near candidates wins and nothing beyond 5 pixels is taken.
#include "VQTypes.h"

#include <QPoint>
#include <QString>

class QWidget;

struct sLocationDelta
{
    sLocationDelta() = default;
    sLocationDelta(unsigned int d, int px, int py) : delta(d), x(px), y(py) {}

    bool operator==(const sLocationDelta& other) const { return delta == other.delta && x == other.x && y == other.y; }
    QPoint GetPoint() const { return QPoint(x, y); }
    QString Description() const;

    unsigned int delta = 6;
    int x = 0;
    int y = 0;
};

struct sWidgetLocation
{
    sWidgetLocation() = default;
    sWidgetLocation(QWidget* w, const sLocationDelta& d) : widget(w), delta(d) {}

    bool operator==(const sWidgetLocation& other) const { return widget == other.widget && delta == other.delta; }
    // Takes the candidate only when it is strictly nearer (deltas compared as signed).
    void UpdateIfCloser(QWidget* w, const sLocationDelta& d);
    QString Description() const;

    QWidget* widget = nullptr;
    sLocationDelta delta;
};
