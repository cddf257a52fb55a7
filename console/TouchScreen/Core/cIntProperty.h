#pragma once
// An integer setting. The minimum and maximum are kept for the editor that shows it; the
// value is not clamped to them.
//
// Thread rules: GUI thread only.
#include "cProperty.h"

class cIntProperty : public cProperty
{
    Q_OBJECT

public:
    cIntProperty(const QString& name, int value, QObject* parent = nullptr, int minimum = 0, int maximum = 0);

    QVariant value() const override { return QVariant(mValue); }
    // A value that is no number sets 0 (and is reported).
    void setValue(const QVariant& value) override;
    QString stringValue() const override { return QString::number(mValue); }
    virtual void SetIntValue(int value);

    int GetIntValue() const { return mValue; }
    int GetMinimum() const { return mMinimum; }
    int GetMaximum() const { return mMaximum; }

private:
    int mValue;
    int mMinimum;
    int mMaximum;
};
