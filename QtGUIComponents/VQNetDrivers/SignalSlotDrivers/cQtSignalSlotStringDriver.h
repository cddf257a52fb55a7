#pragma once
// The QObject face of one text parameter. Unlike the other drivers it sends at once, not
// at a tick: a string set in QML goes straight to every subscriber of its string object.
//
// Thread rules: GUI thread only; the string object's StringChanged reaches SetValue
// through a queued connection. The object is created and deleted under the poll lock.
#include <QObject>
#include <QString>

class cStringNetObject;

class cQtSignalSlotStringDriver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName)
    Q_PROPERTY(QString value READ GetValue WRITE SetValue NOTIFY ValueChanged)

public:
    explicit cQtSignalSlotStringDriver(const char* name);
    ~cQtSignalSlotStringDriver() override;

    void setNetObjectName(const QString& name);
    QString netObjectName() const;
    QString GetValue() const { return mValue; }
    cStringNetObject* GetStringObject() const { return mStringObject; }

public slots:
    void SetValue(QString Value);

signals:
    void ValueChanged();

private:
    QString mValue;
    cStringNetObject* mStringObject;
};
