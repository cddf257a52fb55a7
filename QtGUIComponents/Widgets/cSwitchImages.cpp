#include "cSwitchImages.h"

#include "DebugTrace.h"
#include "cDrawingUtility.h"

#include <QPainter>
#include <QWidget>

cSwitchImages::cSwitchImages(UBYTE numberOfStates)
    : mNumberOfStates(numberOfStates)
    , mImages(numberOfStates)
{
}

bool cSwitchImages::IsInRange(UBYTE state, int displayState) const
{
    return state < mNumberOfStates && displayState >= 0 && displayState < NUMBER_OF_DISPLAY_STATES;
}

void cSwitchImages::SetPixmap(UBYTE state, eDisplayState displayState, QImage image)
{
    if (!IsInRange(state, displayState))
    {
        DEBUG_ERR("cSwitchImages::SetPixmap() state %d display state %d outside a set of %d states", state,
                  static_cast<int>(displayState), mNumberOfStates);
        return;
    }
    QImage& slot = mImages[state][displayState];
    if (!slot.isNull())
        DEBUG_ERR("cSwitchImages::SetPixmap() where a Pixmap already exists! Are you sure you meant to do this?");
    slot = image;
}

void cSwitchImages::SetPixmapFromFile(UBYTE state, eDisplayState displayState, const char* path)
{
    SetPixmap(state, displayState, QImage(QString::fromLatin1(path ? path : "")));
}

QImage cSwitchImages::GetImage(UBYTE state, int displayState) const
{
    if (!IsInRange(state, displayState))
    {
        DEBUG_ERR("State %d display state %d outside a set of %d states", state, displayState, mNumberOfStates);
        return QImage();
    }
    return mImages[state][displayState];
}

QImage cSwitchImages::GetUpPixmap(UBYTE state) const
{
    return GetImage(state, UP);
}

QImage cSwitchImages::GetDownPixmap(UBYTE state) const
{
    return GetImage(state, DOWN);
}

QImage cSwitchImages::GetDisabledPixmap(UBYTE state) const
{
    return GetImage(state, DISABLED);
}

void cSwitchImages::Paint(QWidget* widget, UBYTE state, eDisplayState displayState, int top, int right, int bottom,
                          int left, bool rotate) const
{
    if (static_cast<int>(displayState) > DISABLED || static_cast<int>(displayState) < 0 || !widget ||
        state >= mNumberOfStates)
    {
        DEBUG_ERR("cSwitchImages::Paint: mNumberOfStates: %d,  StateIndex: %d,  DisplayState: %d,  %s", mNumberOfStates,
                  state, static_cast<int>(displayState),
                  widget ? widget->objectName().toLocal8Bit().constData() : "NULL");
        return;
    }
    QPainter painter(widget);
    cDrawingUtility::SetHighQuality(painter);
    const QImage& image = mImages[state][displayState];
    if (image.isNull())
        return;
    const int w = widget->width();
    const int h = widget->height();
    QRect target(left, top, w - left - right, h - top - bottom);
    if (rotate)
    {
        painter.translate(w, 0);
        painter.rotate(90);
        target = QRect(top, left, h - top - bottom, w - left - right);
    }
    painter.drawImage(target, image);
}
