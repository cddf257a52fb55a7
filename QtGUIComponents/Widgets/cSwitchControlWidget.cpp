#include "cSwitchControlWidget.h"

cSwitchControlWidget::cSwitchControlWidget(QWidget* parent)
    : cSingleTouchWidget(parent)
{
}

cSwitchControlWidget::~cSwitchControlWidget()
{
    SignalDeletion();
}

void cSwitchControlWidget::SetName(const char* name)
{
    setObjectName(QString::fromLatin1(name ? name : ""));
}

void cSwitchControlWidget::SignalDeletion()
{
    emit AboutToBeDeleted();
}
