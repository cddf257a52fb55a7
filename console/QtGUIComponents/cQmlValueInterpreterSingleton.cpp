#include "cQmlValueInterpreterSingleton.h"

#include "DebugTrace.h"
#include "cProjectCCFormat.h"

cQmlValueInterpreterSingleton* gQmlValueInterpreterSingleton = nullptr;

const QString cQmlValueInterpreterSingleton::DEFAULT_SEPARATOR = QStringLiteral("\u2009");

namespace
{
const double DEFAULT_EXPONENT = -5120.0;
const int FIRST_PROJECT_TYPE = 27;

// Chooses the formatter by the kind's number; a kind that is no number counts as below 27
// and falls to the shared formatter's NO_UNITS.
cValueUnitStrings Format(UWORD value, double exponent, const QVariant& type,
                         cVQCCFormat::eVQCCTypeDecimalPlaces places)
{
    bool isNumber = false;
    const int number = type.toInt(&isNumber);
    if (isNumber && number >= FIRST_PROJECT_TYPE)
        return cProjectCCFormat::InterpretValue(value, exponent, static_cast<cProjectCCFormat::eProjectCCType>(number),
                                                places, true);
    const int commonType = isNumber ? number : 0;
    return cVQCCFormat::InterpretValue(value, exponent, static_cast<cVQCCFormat::eVQCCType>(commonType), places, true);
}

QString Join(const cValueUnitStrings& strings, const QString& separator)
{
    return QStringLiteral("%1%2%3").arg(strings.GetValueString(), separator, strings.GetUnitsString());
}
} // namespace

cQmlValueInterpreterSingleton::cQmlValueInterpreterSingleton(QObject* parent)
    : QObject(parent)
{
}

cQmlValueInterpreterSingleton::~cQmlValueInterpreterSingleton()
{
    if (gQmlValueInterpreterSingleton == this)
        gQmlValueInterpreterSingleton = nullptr;
}

cQmlValueInterpreterSingleton* cQmlValueInterpreterSingleton::Instance()
{
    if (!gQmlValueInterpreterSingleton)
        DEBUG_ERR("gQmlValueInterpreterSingleton is null");
    return gQmlValueInterpreterSingleton;
}

QObject* cQmlValueInterpreterSingleton::SingletonProvider(QQmlEngine*, QJSEngine*)
{
    return Instance();
}

QString cQmlValueInterpreterSingleton::interpretValue(UWORD Value, QVariant Type,
                                                      cVQCCFormat::eVQCCTypeDecimalPlaces DecimalPlaces)
{
    return Format(Value, DEFAULT_EXPONENT, Type, DecimalPlaces).GetValueString();
}

QString cQmlValueInterpreterSingleton::interpretUnits(UWORD Value, QVariant Type,
                                                      cVQCCFormat::eVQCCTypeDecimalPlaces DecimalPlaces)
{
    return Format(Value, DEFAULT_EXPONENT, Type, DecimalPlaces).GetUnitsString();
}

QString cQmlValueInterpreterSingleton::interpretValueAndUnits(UWORD Value, QVariant Type,
                                                              cVQCCFormat::eVQCCTypeDecimalPlaces DecimalPlaces,
                                                              QString Separator)
{
    return Join(Format(Value, DEFAULT_EXPONENT, Type, DecimalPlaces), Separator);
}

QString cQmlValueInterpreterSingleton::interpretValueAndUnitsWithExponent(
    int Value, double Exponent, QVariant Type, cVQCCFormat::eVQCCTypeDecimalPlaces DecimalPlaces, QString Separator)
{
    return Join(Format(static_cast<UWORD>(Value & 0xFFFF), Exponent, Type, DecimalPlaces), Separator);
}

QString cQmlValueInterpreterSingleton::interpretValueAndUnits(UWORD Value, QVariant Type,
                                                              cVQCCFormat::eVQCCTypeDecimalPlaces DecimalPlaces)
{
    return interpretValueAndUnits(Value, Type, DecimalPlaces, DEFAULT_SEPARATOR);
}

QString cQmlValueInterpreterSingleton::interpretValueAndUnitsWithExponent(
    int Value, double Exponent, QVariant Type, cVQCCFormat::eVQCCTypeDecimalPlaces DecimalPlaces)
{
    return interpretValueAndUnitsWithExponent(Value, Exponent, Type, DecimalPlaces, DEFAULT_SEPARATOR);
}
