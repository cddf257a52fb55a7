#pragma once
// A switch control without a widget (the radio group derives from it).
//
// Thread rules: GUI thread, except SetState from a switch driver on the message thread.
#include "cSwitchControl.h"

#include <QObject>

class cSwitchControlObject : public QObject, public cSwitchControl
{
    Q_OBJECT

public:
    explicit cSwitchControlObject(QObject* parent);
    ~cSwitchControlObject() override;

    void SetName(const char* name) override;
    void SignalDeletion();

signals:
    void AboutToBeDeleted();
};
