#pragma once
// Shows an 8-bit switch parameter as a choice from a fixed list of values: QML sees the
// index in the list, the engine the value at that index. Encoder deltas scroll the list.
//
// Thread rules: as cQtSwitchDriverBase; the list is built on the GUI thread before the
// driver is linked, and the fine position is touched only by the delta path (message
// thread) and the index setters it calls.
#include "cQtSwitchDriverBase.h"

#include <QList>
#include <QMap>
#include <QObject>

class cQtSignalSlotListBoxDriver : public QObject, public cQtSwitchDriverBase
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectNamePolled NOTIFY netObjectNameChanged)
    Q_PROPERTY(int currentIndex READ GetCurrentIndex WRITE SetCurrentIndex NOTIFY CurrentIndexChanged)
    Q_PROPERTY(int Value READ GetIntegerValue WRITE SetIntegerValue NOTIFY ValueChanged)

public:
    static const int NOT_IN_LIST = 0xFF00;

    cQtSignalSlotListBoxDriver(QObject* parent, const char* name, const QList<UBYTE>& values, UBYTE readDivider);
    ~cQtSignalSlotListBoxDriver() override;

    void setNetObjectName(const QString& name, bool poll = true);
    void setNetObjectNamePolled(const QString& name) { setNetObjectName(name, true); }
    int GetCurrentIndex() const;
    int GetIntegerValue() const { return mValue; }
    void SetIntegerValue(int value) { SetValue(static_cast<UBYTE>(value)); }
    int GetFinePosition() const { return mFinePosition; }

    void AddValue(UBYTE value);
    void ClearValues();

    UBYTE ReadSwitch() override;
    void WriteSwitch(UBYTE state) override;
    void WriteSwitchDelta(SWORD delta) override;

public slots:
    void SetCurrentIndex(int Index);
    void SetValue(UBYTE arg);

signals:
    void SwitchRead(int Value);
    void ValueChanged(int Value);
    void CurrentIndexChanged();
    void netObjectNameChanged();

private:
    void HoldValue(UBYTE value);

    QMap<int, UBYTE> mList;
    int mFinePosition;
};
