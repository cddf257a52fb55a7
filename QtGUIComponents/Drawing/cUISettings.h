#pragma once
// Small settings object that QML and the controls read: whether a control may show the
// look of being connected to an external hardware control, and the list-box background.
//
// Thread rules: created at start on the GUI thread and read there.
#include <QColor>
#include <QObject>

class QQmlEngine;
class QJSEngine;

class cUISettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enableDisplayAsConnected READ EnableDisplayAsConnected CONSTANT)
    Q_PROPERTY(QColor listboxBackGroundColour READ ListboxBackGroundColour CONSTANT)

public:
    explicit cUISettings(QObject* parent = nullptr);

    bool EnableDisplayAsConnected() const { return mEnableDisplayAsConnected; }
    QColor ListboxBackGroundColour() const { return mListboxBackGroundColour; }

    static cUISettings* Instance();
    static QObject* UISettingsSingletonProvider(QQmlEngine* engine, QJSEngine* scriptEngine);

protected:
    // Only a derived settings object (a product or a test) chooses another value.
    bool mEnableDisplayAsConnected;
    QColor mListboxBackGroundColour;
};

extern cUISettings* gUISettings;
