#include "cTwinTextWidget.h"

#include "cTextDisplay.h"
#include "cTwinTextLayout.h"
#include "cUIUtility.h"
#include "cUserControl.h"
#include "cValueInterpreterQObject.h"

#include <QMouseEvent>

cTwinTextWidget::cTwinTextWidget(QWidget* parent)
    : QWidget(parent)
    , mValueDisplay(nullptr)
    , mUnitsDisplay(nullptr)
{
}

cTwinTextWidget::cTwinTextWidget(const sFontStyle& value, const sFontStyle& units, QWidget* parent)
    : cTwinTextWidget(parent)
{
    Init(value, units);
}

void cTwinTextWidget::Init(const sFontStyle& value, const sFontStyle& units)
{
    mValueDisplay = new cTextDisplay(QString(), value, this);
    mUnitsDisplay = new cTextDisplay(QString(), units, this);
    auto* layout = new cTwinTextLayout(this);
    layout->SetTextDisplays(mValueDisplay, mUnitsDisplay, cUIUtility::ALIGN_CENTRE);
    cUIUtility::SetTransparent(this);
}

void cTwinTextWidget::ConnectToValueInterpreter(cValueInterpreterQObject* interpreter)
{
    if (!interpreter || !mValueDisplay)
        return;
    connect(interpreter, &cValueInterpreterQObject::ValueTextChanged, mValueDisplay, &cTextDisplay::TextChanged);
    connect(interpreter, &cValueInterpreterQObject::UnitsTextChanged, mUnitsDisplay, &cTextDisplay::TextChanged);
    interpreter->Broadcast();
}

void cTwinTextWidget::ConnectToExternalControlState(cUserControl* control)
{
    if (!control || !mValueDisplay)
        return;
    connect(control, &cUserControl::DisplayAsConnected, mValueDisplay, &cTextDisplay::SetActive, Qt::UniqueConnection);
    connect(control, &cUserControl::DisplayAsConnected, mUnitsDisplay, &cTextDisplay::SetActive, Qt::UniqueConnection);
}

void cTwinTextWidget::SetBackground(QColor colour)
{
    if (mValueDisplay)
        mValueDisplay->SetBackground(colour);
    if (mUnitsDisplay)
        mUnitsDisplay->SetBackground(colour);
}

void cTwinTextWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit MousePressed();
}
