#pragma once
// What a text display connects to: something that announces a parameter's value text and
// units text. Displays depend on this face only, never on how the texts are made.
//
// Thread rules: the signals are emitted on the object's own thread (the GUI thread for
// everything a display shows).
#include <QObject>
#include <QString>

class cValueInterpreterQObject : public QObject
{
    Q_OBJECT

public:
    explicit cValueInterpreterQObject(QObject* parent = nullptr);
    ~cValueInterpreterQObject() override = default;

    // Emits the current texts again (a display that connects late asks for them).
    virtual void Broadcast() = 0;

signals:
    void ValueTextChanged(QString ValueText);
    void UnitsTextChanged(QString UnitsText);
    void ValueChanged();
};
