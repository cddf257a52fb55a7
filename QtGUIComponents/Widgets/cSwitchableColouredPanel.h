#pragma once
// A pill-shaped indicator: one colour in state 0, another in any other state. No input,
// no text.
//
// Thread rules: GUI thread, except SetState from a switch driver (the repaint then goes
// through the queued update).
#include "cSwitchControlWidget.h"

#include <QColor>

class cSwitchableColouredPanel : public cSwitchControlWidget
{
    Q_OBJECT

public:
    cSwitchableColouredPanel(QWidget* parent, QColor off, QColor on);
    ~cSwitchableColouredPanel() override;

    void SetState(UBYTE state) override;
    virtual void ExtraHook() {}

    QColor GetCurrentColour() const { return mCurrentColour; }

    void BeginGesture(QPoint) override {}
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mOffColour;
    QColor mOnColour;
    QColor mCurrentColour;
};
