#include "VQCCValueInterpreter.h"

#include "VQConvert.h"
#include "cValueInterpreterUnitsTr.h"

#include <cmath>

namespace
{
// Scale for 0 to 4 places, or 0 when the places value is outside that range.
double PlacesScale(cVQCCFormat::eVQCCTypeDecimalPlaces places)
{
    switch (places)
    {
    case cVQCCFormat::NO_DECIMAL_PLACES:
        return 1.0;
    case cVQCCFormat::ONE_DECIMAL_PLACE:
        return 10.0;
    case cVQCCFormat::TWO_DECIMAL_PLACES:
        return 100.0;
    case cVQCCFormat::THREE_DECIMAL_PLACES:
        return 1000.0;
    case cVQCCFormat::FOUR_DECIMAL_PLACES:
        return 10000.0;
    }
    return 0.0;
}

QString Separator(bool compressUnits)
{
    return compressUnits ? QString() : QStringLiteral(" ");
}

cValueUnitStrings FrequencyStrings(double hertz, bool compressUnits, cVQCCFormat::eVQCCTypeDecimalPlaces kiloPlaces,
                                   const QString& kiloUnits)
{
    using namespace VQCCValueInterpreter;
    const QString separator = Separator(compressUnits);
    // The unit is decided on the unrounded value: rounding may then reach the next decade
    // ("1000 Hz") but never changes the unit.
    if (hertz >= 1000.0)
        return cValueUnitStrings(FixedText(RoundAndTruncate(kiloPlaces, hertz / 1000.0), kiloPlaces),
                                 separator + kiloUnits);
    const QString units = separator + cValueInterpreterUnitsTr::tr("Hz", "Units: Hertz");
    if (hertz >= 100.0)
        return cValueUnitStrings(FixedText(RoundAndTruncate(cVQCCFormat::NO_DECIMAL_PLACES, hertz), 0), units);
    return cValueUnitStrings(FixedText(RoundAndTruncate(cVQCCFormat::ONE_DECIMAL_PLACE, hertz), 1), units);
}
} // namespace

namespace VQCCValueInterpreter
{
double RoundAndTruncate(cVQCCFormat::eVQCCTypeDecimalPlaces places, double value)
{
    const double scale = PlacesScale(places);
    if (scale == 0.0)
        return value;
    return std::round(value * scale) / scale;
}

double Truncate(cVQCCFormat::eVQCCTypeDecimalPlaces places, double value)
{
    const double scale = PlacesScale(places);
    if (scale == 0.0)
        return value;
    return std::trunc(value * scale) / scale;
}

cValueUnitStrings GetFrequencyStrings(double hertz, bool compressUnits)
{
    return FrequencyStrings(hertz, compressUnits, cVQCCFormat::TWO_DECIMAL_PLACES,
                            cValueInterpreterUnitsTr::tr("kHz", "Units: kilohertz"));
}

cValueUnitStrings GetCompactFrequencyStrings(double hertz, bool compressUnits)
{
    return FrequencyStrings(hertz, compressUnits, cVQCCFormat::ONE_DECIMAL_PLACE,
                            cValueInterpreterUnitsTr::tr("k", "Units: kilohertz"));
}

QString GetFrequencyString(double hertz, bool noDecimals)
{
    if (hertz >= 1000.0)
    {
        const cVQCCFormat::eVQCCTypeDecimalPlaces places =
            noDecimals ? cVQCCFormat::NO_DECIMAL_PLACES : cVQCCFormat::TWO_DECIMAL_PLACES;
        return QStringLiteral("%1k").arg(FixedText(RoundAndTruncate(places, hertz / 1000.0), places));
    }
    const double wholeHertzFrom = noDecimals ? 100.0 : 99.95;
    if (hertz >= wholeHertzFrom || noDecimals)
        return FixedText(RoundAndTruncate(cVQCCFormat::NO_DECIMAL_PLACES, hertz), 0);
    return FixedText(RoundAndTruncate(cVQCCFormat::ONE_DECIMAL_PLACE, hertz), 1);
}

QString GetOffsetGainString(UWORD value, float factor)
{
    const double decibels = UWORDToGain(value) / 256.0 * static_cast<double>(factor);
    const QString text = FixedText(decibels, 0);
    if (decibels > 0.0)
        return QStringLiteral("+%1").arg(text);
    return text;
}

QString FixedText(double value, int decimals)
{
    return QStringLiteral("%1").arg(value, 0, 'f', decimals);
}
} // namespace VQCCValueInterpreter
