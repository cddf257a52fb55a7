#pragma once
// The image set of a switch: for each state an up, a pressed and a disabled image, and the
// painting of one of them into a widget with insets and optional rotation.
//
// Thread rules: GUI thread only.
#include "VQTypes.h"

#include <QImage>

#include <array>
#include <vector>

class QWidget;

class cSwitchImages
{
public:
    enum eDisplayState
    {
        UP = 0,
        DOWN = 1,
        DISABLED = 2,
    };
    static constexpr int NUMBER_OF_DISPLAY_STATES = 3;

    explicit cSwitchImages(UBYTE numberOfStates);
    virtual ~cSwitchImages() = default;

    UBYTE GetNumberOfStates() const { return mNumberOfStates; }

    void SetPixmap(UBYTE state, eDisplayState displayState, QImage image);
    void SetPixmapFromFile(UBYTE state, eDisplayState displayState, const char* path);
    QImage GetUpPixmap(UBYTE state) const;
    QImage GetDownPixmap(UBYTE state) const;
    QImage GetDisabledPixmap(UBYTE state) const;

    // Call from inside the widget's paint event. Insets are top, right, bottom, left.
    void Paint(QWidget* widget, UBYTE state, eDisplayState displayState, int top, int right, int bottom, int left,
               bool rotate) const;

private:
    bool IsInRange(UBYTE state, int displayState) const;
    QImage GetImage(UBYTE state, int displayState) const;

    UBYTE mNumberOfStates;
    std::vector<std::array<QImage, NUMBER_OF_DISPLAY_STATES>> mImages;
};
