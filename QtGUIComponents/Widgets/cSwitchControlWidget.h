#pragma once
// The base of the switch widgets: a single-touch widget that a switch driver can operate.
//
// Thread rules: GUI thread, except SetState from a switch driver on the message thread.
#include "cSingleTouchWidget.h"
#include "cSwitchControl.h"

class cSwitchControlWidget : public cSingleTouchWidget, public cSwitchControl
{
    Q_OBJECT

public:
    explicit cSwitchControlWidget(QWidget* parent);
    ~cSwitchControlWidget() override;

    void SetName(const char* name) override;
    void SignalDeletion();

signals:
    void AboutToBeDeleted();
};
