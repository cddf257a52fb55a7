#include "cSwitchableColouredPanel.h"

#include "cDrawingUtility.h"

#include <QPainter>
#include <QPainterPath>

cSwitchableColouredPanel::cSwitchableColouredPanel(QWidget* parent, QColor off, QColor on)
    : cSwitchControlWidget(parent)
    , mOffColour(off)
    , mOnColour(on)
    , mCurrentColour(off)
{
}

cSwitchableColouredPanel::~cSwitchableColouredPanel()
{
    SignalDeletion();
}

void cSwitchableColouredPanel::SetState(UBYTE state)
{
    if (state == mCurrentState)
        return;
    mCurrentState = state;
    mCurrentColour = state != 0 ? mOnColour : mOffColour;
    cDrawingUtility::Update(this);
}

void cSwitchableColouredPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int radius = height() / 2;
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width(), height()), radius, radius);
    painter.setClipPath(path);
    // Painted from the state byte: a driver may change the state on the message thread.
    painter.fillPath(path, mCurrentState != 0 ? mOnColour : mOffColour);
}
