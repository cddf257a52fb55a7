#pragma once
// The QObject face of one on/off switch parameter for QML and widgets.
//
// Thread rules: as cQtSwitchDriverBase; signals emitted on the message thread reach the
// user interface through queued connections.
#include "cQtSwitchDriverBase.h"

#include <QObject>

class cQtBooleanSwitchDriver : public QObject, public cQtSwitchDriverBase
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectNamePolled NOTIFY netObjectNameChanged)
    Q_PROPERTY(bool value READ GetValue WRITE setValue NOTIFY valueChanged)

public:
    cQtBooleanSwitchDriver(const char* name, UBYTE readDivider, bool poll, QObject* parent = nullptr);
    cQtBooleanSwitchDriver(QObject* parent, const char* name, UBYTE readDivider, bool poll);
    ~cQtBooleanSwitchDriver() override;

    void setNetObjectName(const QString& name, bool poll);
    void setNetObjectNamePolled(const QString& name) { setNetObjectName(name, true); }
    bool GetValue() const;

    UBYTE ReadSwitch() override;
    void WriteSwitch(UBYTE state) override;

public slots:
    void setValue(bool Value);

signals:
    void SwitchRead(int Value);
    void valueChanged(bool Value);
    void ValuePropertyChanged();
    void netObjectNameChanged();
};
