#pragma once
// Named, typed values with change notification, used as settings holders (thresholds and
// colours of a meter, for instance). Every change of a value emits ValueAboutToChange()
// before the new value is stored and valueChanged() after it; a value equal to the stored
// one changes nothing and emits nothing.
//
// Thread rules: GUI thread only.
#include <QObject>
#include <QString>
#include <QVariant>

class cProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ GetName CONSTANT)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString stringValue READ stringValue WRITE setStringValue NOTIFY valueChanged)
    Q_PROPERTY(bool visible READ IsVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool editable READ IsEditable NOTIFY editableChanged)
    Q_PROPERTY(ePropertyType type READ GetType CONSTANT)

public:
    enum ePropertyType
    {
        Int = 0,
        Float = 1,
        String = 2,
        Combo = 3,
        Group = 4,
        TextBlock = 5,
        Image = 6,
        Colour = 7,
        Font = 8,
        SizeFraction = 9,
    };
    Q_ENUM(ePropertyType)

    cProperty(ePropertyType type, const QString& name, bool editable, QObject* parent = nullptr);

    virtual QVariant value() const = 0;
    virtual void setValue(const QVariant& value) = 0;
    virtual QString stringValue() const = 0;
    // Not every kind reads text: the base ignores it.
    virtual void setStringValue(const QString& value);

    const QString& GetName() const { return mName; }
    ePropertyType GetType() const { return mType; }
    bool IsVisible() const { return mVisible; }
    bool IsEditable() const { return mEditable; }
    void setVisible(bool visible);

signals:
    void valueChanged();
    void ValueAboutToChange();
    void visibleChanged(bool visible);
    void editableChanged();

private:
    ePropertyType mType;
    QString mName;
    bool mVisible;
    bool mEditable;
};
