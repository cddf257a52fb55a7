#pragma once
// The painting toolbox of every widget: the one repaint request, painter quality, rectangle
// arithmetic, rounded outlines and pixel and colour transforms. One instance exists (the
// graphics factory's subclass, held in gDrawingUtility) so that the factory can paint the
// value widget's slider; everything else is static.
//
// Thread rules: Update may be called from any thread (off the GUI thread the repaint is a
// queued call; the widget's flags are read without a lock). Everything else runs on the
// thread that owns the painter or image it is given.
#include "VQTypes.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QSize>

class QPainter;
class QWidget;

class cDrawingUtility
{
public:
    enum eEllipseSector : int
    {
        UPPER_LEFT = 0,
        UPPER_RIGHT = 1,
        LOWER_RIGHT = 2,
        LOWER_LEFT = 3,
    };

    virtual ~cDrawingUtility() = default;
    virtual void PaintValueWidgetSlider(QPixmap& pixmap, QSize size, float position, bool connected, bool flag) = 0;

    static cDrawingUtility* Instance();

    static void Update(QWidget* widget);
    static void SetHighQuality(QPainter& painter);

    static void ShrinkRect(QRect& rect, int n);
    static void ShrinkRectF(QRectF& rect, double d);
    static QRect ShrunkRect(const QRect& rect, int n);
    static QRectF ShrunkRectF(const QRectF& rect, double d);
    static void CentreRectInRect(QRectF& rect, const QRectF& outer);
    static void CentreRectInRect(QRect& rect, const QRect& outer);

    static void DrawClockwiseQuarterEllipse(QPainterPath& path, eEllipseSector sector, int radius);
    static void DrawAntiClockwiseQuarterEllipse(QPainterPath& path, eEllipseSector sector, int radius);
    // Corner flags in the order top-left, top-right, bottom-right, bottom-left: each picks
    // the minor radius for that corner.
    static void DrawMajorMinorRoundedRect(QPainterPath& path, QRectF rect, double major, double minor, bool tlMinor,
                                          bool trMinor, bool brMinor, bool blMinor);
    // The first four flags say whether a corner is rounded at all, the last four pick the minor radius.
    static void DrawMajorMinorRoundedRect(QPainterPath& path, QRectF rect, double major, double minor, bool tlRounded,
                                          bool trRounded, bool brRounded, bool blRounded, bool tlMinor, bool trMinor,
                                          bool brMinor, bool blMinor);
    static void DrawEyeBrowOutline(QPainterPath& path, QSize size, double angle, double offset);

    static void ApplyAlpha(QImage& image, UBYTE alpha);
    static QColor TransformColour(const QColor& colour, int dHue, int dSaturation, int dValue, int dAlpha);
    static void RotateByDegrees(QPixmap& pixmap, double degrees);

    static bool mAllowUpdates;
};

extern cDrawingUtility* gDrawingUtility;
