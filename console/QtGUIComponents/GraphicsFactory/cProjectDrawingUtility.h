#pragma once
// The program's drawing utility: paints the slider strip of value widgets and tells where
// that strip lies.
//
// Thread rules: GUI thread (it paints into the pixmap it is given).
#include "cDrawingUtility.h"

class cProjectDrawingUtility : public cDrawingUtility
{
public:
    ~cProjectDrawingUtility() override = default;

    // The geometry comes from the pixmap's own size; position runs from 0 to 1.
    void PaintValueWidgetSlider(QPixmap& pixmap, QSize size, float position, bool connected, bool centred) override;

    static QRectF GetValueWidgetSliderRect(QSize size);
};
