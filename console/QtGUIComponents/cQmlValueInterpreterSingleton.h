#pragma once
// The one object through which QML turns a raw 16-bit parameter value into the text a
// control shows: the value, its units, or both joined by a separator (one thin space,
// U+2009, unless the caller gives another). QML reaches it as the singleton `Interpreter`
// of module "ValueInterpreter". It only chooses the formatter: kinds below 27 go to the
// shared formats (cVQCCFormat), 27 and above to the console's own (cProjectCCFormat),
// so 27 always means a delay in milliseconds here, never the shared kind numbered 27.
//
// The instance is made by the graphics start-up before any QML is loaded and scheduled for
// deletion by the graphics shut-down.
//
// Thread rules: GUI thread; the object has no state.
#include "VQTypes.h"
#include "cVQCCFormat.h"

#include <QObject>
#include <QString>
#include <QVariant>

class QJSEngine;
class QQmlEngine;
class cQmlValueInterpreterSingleton;

extern cQmlValueInterpreterSingleton* gQmlValueInterpreterSingleton;

class cQmlValueInterpreterSingleton : public QObject
{
    Q_OBJECT

public:
    explicit cQmlValueInterpreterSingleton(QObject* parent = nullptr);
    ~cQmlValueInterpreterSingleton() override;

    // Null (with a trace) before start-up and after shut-down.
    static cQmlValueInterpreterSingleton* Instance();
    static QObject* SingletonProvider(QQmlEngine* engine, QJSEngine* scriptEngine);

    Q_INVOKABLE virtual QString interpretValue(UWORD Value, QVariant Type,
                                               cVQCCFormat::eVQCCTypeDecimalPlaces DecimalPlaces);
    Q_INVOKABLE virtual QString interpretUnits(UWORD Value, QVariant Type,
                                               cVQCCFormat::eVQCCTypeDecimalPlaces DecimalPlaces);
    Q_INVOKABLE virtual QString interpretValueAndUnits(UWORD Value, QVariant Type,
                                                       cVQCCFormat::eVQCCTypeDecimalPlaces DecimalPlaces,
                                                       QString Separator);
    Q_INVOKABLE virtual QString interpretValueAndUnitsWithExponent(int Value, double Exponent, QVariant Type,
                                                                   cVQCCFormat::eVQCCTypeDecimalPlaces DecimalPlaces,
                                                                   QString Separator);
    Q_INVOKABLE QString interpretValueAndUnits(UWORD Value, QVariant Type,
                                               cVQCCFormat::eVQCCTypeDecimalPlaces DecimalPlaces);
    Q_INVOKABLE QString interpretValueAndUnitsWithExponent(int Value, double Exponent, QVariant Type,
                                                           cVQCCFormat::eVQCCTypeDecimalPlaces DecimalPlaces);

    static const QString DEFAULT_SEPARATOR;
};
