#pragma once
// The QObject face of one continuous engine parameter (a fader level, a rotary, a number)
// for QML and widget code. It owns a continuous controller net object with a delta
// parameter: a value set from the user interface is stored and announced at once and
// reaches the engine at the next tick; a value from the engine is stored unclamped and
// announced; encoder deltas move the value in steps that depend on the size of the range.
//
// Thread rules: the GUI thread runs the Qt interface, construction, naming, linking and
// destruction (the net object is created and deleted under the poll lock); the message
// thread runs the Read*/Write* operations from the net object's tick and messages. The
// current value is the only field both sides touch without a lock: one 16-bit atomic word.
// Signals emitted on the message thread reach the user interface through queued
// connections.
#include "cContinuousControllerWithDeltaDriver.h"

#include <QObject>
#include <QString>

#include <atomic>

class cQtSignalSlotContinuousControllerDriver : public QObject, public cContinuousControllerWithDeltaDriver
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY NetObjectNameChanged)
    Q_PROPERTY(float value READ GetValue WRITE SetValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(int networkValue READ GetNetworkValue WRITE SetNetworkValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(int network_value READ GetNetworkValue WRITE SetNetworkValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(int range READ GetRange NOTIFY rangeChanged)
    Q_PROPERTY(int min READ GetMin NOTIFY rangeChanged)
    Q_PROPERTY(int max READ GetMax NOTIFY rangeChanged)

public:
    // What the step rule decided for one delta: a step count (a magnitude; the direction is
    // the delta's sign), the remainder to keep, and whether to move at all.
    struct sDeltaResult
    {
        ULONG mSteps;
        SWORD mRemainder;
        bool mApply;
    };

    cQtSignalSlotContinuousControllerDriver(const char* name, UWORD minimum, UWORD maximum, bool levelType,
                                            UBYTE readDivider, QObject* parent = nullptr);
    cQtSignalSlotContinuousControllerDriver(QObject* parent, const char* name, UWORD minimum, UWORD maximum,
                                            bool levelType, UBYTE readDivider);
    ~cQtSignalSlotContinuousControllerDriver() override;

    // A second name is refused: the existing net object stays as it is.
    void setNetObjectName(const QString& name);
    QString netObjectName() const;
    const char* GetObjectName() const;

    float GetValue() const;
    int GetNetworkValue() const { return mCurrentValue; }
    int GetRange() const { return GetSpan(); }
    int GetMin() const { return GetMinimum(); }
    int GetMax() const { return GetMaximum(); }

    Q_INVOKABLE void setRange(UWORD Min, UWORD Max, bool LevelType);
    Q_INVOKABLE float valueFromNetworkValue(int NetworkValue) const;
    Q_INVOKABLE void setValue(float value) { SetValue(value); }

    // Message-thread side.
    virtual bool ReadControllerTouched() override { return false; }
    virtual UWORD ReadControllerValue() override;
    virtual SWORD ReadControllerDelta() override { return 0; }
    virtual void WriteControllerValue(UWORD value) override;
    virtual void WriteControllerDelta(SWORD delta) override;
    virtual void WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType) override;

    void DestroyDriver();

    // The step rule for encoder deltas. A range of 0 never steps.
    static sDeltaResult ApplyDelta(SWORD delta, UWORD range, SWORD remainder, bool midRangeSteps,
                                   bool fineSmallDeltas);
    static sDeltaResult ApplyDeltaForSmallRange(SWORD delta, UWORD range, SWORD remainder, bool fineSmallDeltas);
    static sDeltaResult ApplyDeltaForMidRange(SWORD delta, UWORD range, SWORD remainder);
    static ULONG ApplyDeltaForLargeRange(double range, SWORD delta);
    // Moves the value by the steps in the delta's direction, at least one unit unless it
    // is already at the limit.
    void ApplyRawModifierInt(SWORD delta, ULONG steps);

    SWORD GetDeltaRemainder() const { return mDeltaRemainder; }

public slots:
    void SetNetworkValue(int Value);
    void setNetworkValue(int Value) { SetNetworkValue(Value); }
    void SetValue(float Value);
    void requstDisplayAsConnectedToExternalControl() {}
    void requstDisplayAsDisconnectedFromExternalControl() {}

signals:
    void ControllerValueRead(int Value);
    void ValueChanged(int Value);
    void ValueChanged(float Value);
    void ValuePropertyChanged();
    void NetObjectNameChanged();
    void rangeChanged();

private:
    void StoreAndAnnounce(UWORD value);

    std::atomic<UWORD> mCurrentValue;
    UBYTE mReadDivider;
    UBYTE mReadCounter;
    SWORD mDeltaRemainder;
};
