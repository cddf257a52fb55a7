#pragma once
// A value and its units as two text displays on a common baseline, fed by a value
// interpreter and taking the active colour while their control shows the connected look.
//
// Thread rules: GUI thread only.
#include "sFont.h"

#include <QColor>
#include <QWidget>

class cTextDisplay;
class cUserControl;
class cValueInterpreterQObject;

class cTwinTextWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cTwinTextWidget(QWidget* parent = nullptr);
    cTwinTextWidget(const sFontStyle& value, const sFontStyle& units, QWidget* parent = nullptr);

    void Init(const sFontStyle& value, const sFontStyle& units);
    void ConnectToValueInterpreter(cValueInterpreterQObject* interpreter);
    void ConnectToExternalControlState(cUserControl* control);
    void SetBackground(QColor colour);

    cTextDisplay* GetValueDisplay() const { return mValueDisplay; }
    cTextDisplay* GetUnitsDisplay() const { return mUnitsDisplay; }

signals:
    void MousePressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    cTextDisplay* mValueDisplay;
    cTextDisplay* mUnitsDisplay;
};
