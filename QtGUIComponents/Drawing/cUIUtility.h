#pragma once
// Geometry, colour and text helpers of the widget library: near-bounds tests, location
// deltas, distances, palettes, zero-filling, keyboard labels, twin-text placement and the
// conversion of a touch event into a mouse event.
//
// Thread rules: GUI thread (they read and change widgets).
#include "sWidgetLocation.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

class QMouseEvent;
class QObject;
class QTouchEvent;
class QWidget;
class cTextDisplay;

class cUIUtility
{
public:
    // Horizontal placement of a pair of text displays against each other.
    enum eAlignment
    {
        ALIGN_LEFT = 0,
        ALIGN_CENTRE = 1,
        ALIGN_RIGHT = 2,
    };

    cUIUtility() = delete;

    static constexpr int NEAR_BOUNDS_MARGIN = 20;

    static bool IsNearBounds(QWidget* widget, QMouseEvent* event);
    static bool IsNearBounds(QRect rect, const QPoint& point, int margin);
    static sLocationDelta GetFullLocationDelta(const QPoint& point, QRect rect);
    static sLocationDelta GetLocationDelta(const QPoint& point, QRect rect);
    static double Distance(double x1, double y1, double x2, double y2);
    static int DistanceInt(int x1, int y1, int x2, int y2);
    static void SetTransparent(QWidget* widget);
    static QColor GetPastel(const QColor& colour, int amount);
    static QString PadNumberString(QString number, int width, bool truncate);
    static QString GetKeyboardButtonLabel(unsigned int key);
    static void DeleteAllChildren(QWidget* widget);
    static QString PrintObjectParentPath(QObject* object);
    // Owned by the caller; null (and logged) for any event that is not a touch event.
    static QMouseEvent* SynthesiseMouseEvent(QTouchEvent* event);
    // Puts two text displays (a value and its units) side by side on a common baseline.
    // Defined with the text displays in the widget library.
    static void LayoutTwinTextDisplays(QRect rect, cTextDisplay* first, cTextDisplay* second, eAlignment alignment);
};
