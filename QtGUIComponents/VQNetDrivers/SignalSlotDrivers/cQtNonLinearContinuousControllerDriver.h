#pragma once
// A QML rotary whose positions are the points of a table of engine values. QML moves it
// over the table's indices (`networkValue`, or the fraction `value`); the engine parameter
// receives the table value of the chosen index at the next tick, and the clamped index is
// echoed back to QML. `dbValue` is the table value, for the control's text.
//
// Thread rules: QML calls (setValue, setNetworkValue) run on the GUI thread; SyncControl and
// InternalValueChanged run on the message thread from the net object's tick and messages.
// The GUI thread's pending position and its dirty mark are one atomic word, so the tick
// takes both at once and never sees a mark without its position (or the reverse). Signals
// emitted on the message thread reach QML through queued connections. The net object is
// created and destroyed under the poll lock.
#include "cNonLinearContCntrDriver.h"

#include <QObject>
#include <QString>

#include <atomic>

class cQtNonLinearContinuousControllerDriver : public QObject, public cNonLinearContCntrDriver
{
    Q_OBJECT
    Q_PROPERTY(double value READ GetValue WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int dbValue READ GetdBValueProperty NOTIFY valuePropertyChanged)
    Q_PROPERTY(int networkValue READ GetNetworkValue WRITE setNetworkValue NOTIFY valuePropertyChanged)
    Q_PROPERTY(int range READ GetMax NOTIFY rangeChanged)
    Q_PROPERTY(int min READ GetMin NOTIFY rangeChanged)
    Q_PROPERTY(int max READ GetMax NOTIFY rangeChanged)

public:
    cQtNonLinearContinuousControllerDriver(QObject* parent, const char* name, const cNonLinearLookup* table,
                                           UBYTE readInterval);
    ~cQtNonLinearContinuousControllerDriver() override;

    void Link(const char* name, UWORD parameter, UBYTE remove, bool bidirectional) override;
    void ReverseLink(const char* name, UWORD parameter, UBYTE remove, bool bidirectional) override;
    void InternalValueChanged() override;
    void SyncControl() override;

    void DestroyDriver();
    const char* GetObjectName() const;

    double GetValue() const { return Fraction(GetNetworkValue()); }
    int GetdBValueProperty() const { return GetdBValue(); }
    int GetNetworkValue() const { return static_cast<int>(mPending.load() & VALUE_MASK); }
    int GetMin() const { return GetLinearMinimum(); }
    int GetMax() const { return GetLinearMaximum(); }
    bool IsDirty() const { return (mPending.load() & DIRTY) != 0; }

    Q_INVOKABLE float valueFromNetworkValue(int NetworkValue) const;

public slots:
    void setNetworkValue(int Value);
    void setValue(double Value);

signals:
    void ControllerValueRead(int Value);
    void valueChanged(float Value);
    void valuePropertyChanged();
    void NetObjectNameChanged();
    void rangeChanged();

private:
    static const ULONG DIRTY = 0x10000u;
    static const ULONG VALUE_MASK = 0xFFFFu;

    // The fraction of an index over lowest...highest; 0 for a one-point table, never a NaN.
    double Fraction(int index) const;
    void Announce(double value);

    std::atomic<ULONG> mPending;
    UBYTE mReadInterval;
};
