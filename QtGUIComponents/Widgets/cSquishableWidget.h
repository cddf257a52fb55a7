#pragma once
// The QWidget base of every control and form. It carries the four properties through which
// the GUI-automation tool finds widgets, and fixes how object names are formed: a member
// or class identifier given as a name loses its leading "m" or "c", and copies of a widget
// are named base name plus index.
//
// Thread rules: GUI thread only.
#include "VQTypes.h"

#include <QString>
#include <QWidget>

class cSquishableWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Squishable MEMBER mSquishable)
    Q_PROPERTY(bool SquishNominalParent MEMBER mSquishNominalParent)
    Q_PROPERTY(bool DynamicWidget MEMBER mDynamicWidget)
    Q_PROPERTY(QString DynamicBaseName MEMBER mDynamicBaseName)

public:
    cSquishableWidget(QWidget* parent, bool squishable, bool squishNominalParent);

    virtual void SetDynamicName(QString baseName, UBYTE index);
    virtual void setObjectName(const QString& name);

    // Removes the characters an object name may not hold (newline, apostrophe, backslash).
    static void ClearObjectNameIllegalChars(QString& text);

protected:
    bool mSquishable;
    bool mSquishNominalParent;
    bool mDynamicWidget;
    QString mDynamicBaseName;
};
