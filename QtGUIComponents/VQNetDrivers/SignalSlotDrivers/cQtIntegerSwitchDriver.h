#pragma once
// The QObject face of one small-integer switch parameter (a mode, an LED colour) for QML
// and widgets. It holds 8 bits; callers keep values within 0 to 255.
//
// Thread rules: as cQtSwitchDriverBase.
#include "cQtSwitchDriverBase.h"

#include <QObject>

class cQtIntegerSwitchDriver : public QObject, public cQtSwitchDriverBase
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectNamePolled NOTIFY netObjectNameChanged)
    Q_PROPERTY(int value READ GetIntegerValue WRITE SetValue NOTIFY ValueChanged)
    Q_PROPERTY(int integerValue READ GetIntegerValue WRITE SetValue NOTIFY ValueChanged)

public:
    cQtIntegerSwitchDriver(const char* name, UBYTE readDivider, bool poll, QObject* parent = nullptr);
    cQtIntegerSwitchDriver(QObject* parent, const char* name, UBYTE readDivider, bool poll);
    ~cQtIntegerSwitchDriver() override;

    void setNetObjectName(const QString& name, bool poll);
    void setNetObjectNamePolled(const QString& name) { setNetObjectName(name, true); }
    int GetIntegerValue() const { return mValue; }

    UBYTE ReadSwitch() override;
    void WriteSwitch(UBYTE state) override;

public slots:
    void SetValue(int Value);
    void setValue(int Value) { SetValue(Value); }

signals:
    void SwitchRead(int Value);
    void ValueChanged(int Value);
    void netObjectNameChanged();
};
