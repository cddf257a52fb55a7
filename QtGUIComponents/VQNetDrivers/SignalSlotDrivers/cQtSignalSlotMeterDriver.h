#pragma once
// The QObject face of a meter: owns a meter object that applies the ballistics, and
// offers the level and peak as gains and as 0.0 to 1.0 between a bottom and a top.
//
// Thread rules: the GUI thread names, links and configures the driver (the meter object is
// created, changed and deleted under the poll lock); NewMeterValueLog, AttackStepSet and
// DecayStepSet run on the message thread and reach the user interface through queued
// connections. The gains are 16-bit atomics.
#include "cMeterDisplayDriverBase.h"

#include <QObject>
#include <QString>

#include <atomic>

// A gain in 1/256 dB; -32767 is off.
typedef SWORD GAIN;

class cQtSignalSlotMeterDriver : public QObject, public cMeterDisplayDriverBase
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(float value READ GetNormalisedValue NOTIFY ValueChanged)
    Q_PROPERTY(GAIN gainValue READ GetGainValue NOTIFY GainValueChanged)
    Q_PROPERTY(float peak READ GetNormalisedPeak NOTIFY PeakChanged)
    Q_PROPERTY(GAIN gainPeak READ GetGainPeak NOTIFY PeakChanged)
    Q_PROPERTY(GAIN bottomOfMeter READ GetBottomOfMeter WRITE setBottomOfMeter NOTIFY BottomOfMeterChanged)
    Q_PROPERTY(GAIN topOfMeter READ GetTopOfMeter WRITE setTopOfMeter NOTIFY TopOfMeterChanged)
    Q_PROPERTY(GAIN attackStep READ GetAttackStep WRITE setAttackStep NOTIFY attackStepChanged)
    Q_PROPERTY(GAIN decayStep READ GetDecayStep WRITE setDecayStep NOTIFY decayStepChanged)
    Q_PROPERTY(bool noBallistics READ GetNoBallistics WRITE setNoBallistics NOTIFY noBallisticsChanged)

public:
    enum eBallisticsSetting
    {
        BALLISTICS = 0,
        NO_BALLISTICS = 1,
    };

    cQtSignalSlotMeterDriver(const char* name, GAIN bottomOfMeter, GAIN topOfMeter, GAIN attackStep, GAIN decayStep,
                             bool restAtZero = false, eBallisticsSetting ballistics = BALLISTICS,
                             QObject* parent = nullptr);
    cQtSignalSlotMeterDriver(QObject* parent, const char* name, GAIN bottomOfMeter, GAIN topOfMeter,
                             GAIN attackStep, GAIN decayStep, bool restAtZero = false,
                             eBallisticsSetting ballistics = BALLISTICS);
    ~cQtSignalSlotMeterDriver() override;

    void setNetObjectName(const QString& name);
    QString netObjectName() const;
    void Link(const char* sourceName, UWORD sourceParameter, bool remove);
    void DestroyDriver();

    float GetNormalisedValue() const { return GetFloatForUWORD(mValue); }
    float GetNormalisedPeak() const { return GetFloatForUWORD(mPeak); }
    GAIN GetGainValue() const { return mValue; }
    GAIN GetGainPeak() const { return mPeak; }
    GAIN GetBottomOfMeter() const { return mBottomOfMeter; }
    GAIN GetTopOfMeter() const { return mTopOfMeter; }
    bool GetNoBallistics() const { return mNoBallistics; }
    // The gain clamped to the meter, as 0.0 to 1.0; 0.0 for a meter without a span.
    float GetFloatForUWORD(GAIN value) const;

    void setAttackStep(GAIN step);
    void setDecayStep(GAIN step);

    Q_INVOKABLE void resetMeterBallistics();
    Q_INVOKABLE float getFloatForUWORD(UWORD Value) const { return GetFloatForUWORD(static_cast<GAIN>(Value)); }

    void NewMeterValueLog(SWORD level, SWORD peak) override;
    void AttackStepSet(SWORD step) override;
    void DecayStepSet(SWORD step) override;

public slots:
    void setBottomOfMeter(GAIN arg);
    void setTopOfMeter(GAIN arg);
    void setNoBallistics(bool noBallistics);

signals:
    void MeterValuesChanged(GAIN NewMeterValue, GAIN NewPeakValue);
    void MeterValuesChanged1();
    void GainValueChanged(GAIN Value);
    void FloatValueChanged(float Value);
    void ValueChanged();
    void PeakChanged();
    void BottomOfMeterChanged(GAIN arg);
    void TopOfMeterChanged(GAIN arg);
    void netObjectNameChanged();
    void attackStepChanged();
    void decayStepChanged();
    void noBallisticsChanged(bool noBallistics);

private:
    std::atomic<GAIN> mValue;
    std::atomic<GAIN> mPeak;
    std::atomic<GAIN> mBottomOfMeter;
    std::atomic<GAIN> mTopOfMeter;
    std::atomic<SLONG> mSpan;
    bool mNoBallistics;
};
