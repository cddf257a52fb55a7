#pragma once
// A switch driver with both views of its byte: a bool and an int.
//
// Thread rules: as cQtSwitchDriverBase.
#include "cQtSwitchDriverBase.h"

#include <QObject>

class cQtSignalSlotSwitchDriver : public QObject, public cQtSwitchDriverBase
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectNamePolled NOTIFY netObjectNameChanged)
    Q_PROPERTY(bool value READ GetValue WRITE setValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(int integerValue READ GetIntegerValue WRITE SetValue NOTIFY IntegerValuePropertyChanged)

public:
    cQtSignalSlotSwitchDriver(const char* name, UBYTE readDivider, bool poll);
    ~cQtSignalSlotSwitchDriver() override;

    void setNetObjectName(const QString& name, bool poll);
    void setNetObjectNamePolled(const QString& name) { setNetObjectName(name, true); }
    bool GetValue() const { return mValue != 0; }
    int GetIntegerValue() const { return mValue; }

    UBYTE ReadSwitch() override;
    void WriteSwitch(UBYTE state) override;

public slots:
    void SetValue(int Value);
    void setValue(bool Value);

signals:
    void SwitchRead(int Value);
    void ValueChanged(int Value);
    void ValueChanged(bool Value);
    void ValuePropertyChanged();
    void IntegerValuePropertyChanged();
    void netObjectNameChanged();
};
