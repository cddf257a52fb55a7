#include "cVQCCFormat.h"

#include "VQCCValueInterpreter.h"
#include "VQConvert.h"
#include "cValueInterpreterUnitsTr.h"

using VQCCValueInterpreter::FixedText;

namespace
{
const int OFFSET = 0x8000;
// Within this many 1/256 dB of unity a force-zero gain shows as exactly 0.
const int FORCE_ZERO_LIMIT = 51;

enum eTimeUnit
{
    MICROSECONDS,
    MILLISECONDS,
    SECONDS,
};

struct sTimeDisplay
{
    eTimeUnit mUnit;
    int mDecimals;
};

// The word thresholds of a rising time law: the unit changes at the decades, and each
// decade shows 2, 1 then 0 decimals so that a text keeps three significant figures. The
// thresholds sit next to the words where the time crosses a power of ten, fixed so that
// the texts never depend on floating-point ties.
struct sTimeThresholds
{
    UWORD mMillisecondsFrom;
    UWORD mSecondsFrom;
    UWORD mOneDecimalFrom[3];
    UWORD mNoDecimalsFrom[3];
};

const sTimeThresholds TIME_SEC_THRESHOLDS = {17874, 35747, {5958, 23832, 41705}, {11916, 29790, 47663}};
const sTimeThresholds TIME_SEC_DOUBLED_THRESHOLDS = {16080, 33954, {4165, 22038, 39912}, {10123, 27996, 45870}};

sTimeDisplay RisingTimeDisplay(UWORD value, const sTimeThresholds& thresholds)
{
    eTimeUnit unit = MICROSECONDS;
    if (value >= thresholds.mSecondsFrom)
        unit = SECONDS;
    else if (value >= thresholds.mMillisecondsFrom)
        unit = MILLISECONDS;
    int decimals = 2;
    if (value >= thresholds.mNoDecimalsFrom[unit])
        decimals = 0;
    else if (value >= thresholds.mOneDecimalFrom[unit])
        decimals = 1;
    return {unit, decimals};
}

// The inverted law falls as the word rises: the mirror of the rising one.
sTimeDisplay InvertedTimeDisplay(UWORD value)
{
    if (value > 47661)
        return {MICROSECONDS, value < 53620 ? 0 : (value < 59578 ? 1 : 2)};
    if (value >= 29789)
        return {MILLISECONDS, value < 35746 ? 0 : (value < 41704 ? 1 : 2)};
    return {SECONDS, value < 17873 ? 0 : (value < 23831 ? 1 : 2)};
}

cValueUnitStrings TimeStrings(double seconds, const sTimeDisplay& display, const QString& separator)
{
    double shown = seconds;
    QString units;
    switch (display.mUnit)
    {
    case MICROSECONDS:
        shown = seconds * 1000000.0;
        units = cValueInterpreterUnitsTr::tr("\u00B5s", "Units: microseconds");
        break;
    case MILLISECONDS:
        shown = seconds * 1000.0;
        units = cValueInterpreterUnitsTr::tr("ms", "Units: milliseconds");
        break;
    case SECONDS:
        units = cValueInterpreterUnitsTr::tr("s", "Units: seconds");
        break;
    }
    const auto places = static_cast<cVQCCFormat::eVQCCTypeDecimalPlaces>(display.mDecimals);
    return cValueUnitStrings(FixedText(VQCCValueInterpreter::RoundAndTruncate(places, shown), display.mDecimals),
                             separator + units);
}

QString Decibels(const QString& separator)
{
    return separator + cValueInterpreterUnitsTr::tr("dB", "Units: Decibels");
}

QString MinusInfinity()
{
    return cValueInterpreterUnitsTr::tr("-Inf");
}

// Places outside 0 to 4 keep the number as it is; it is then shown without decimals.
int Decimals(cVQCCFormat::eVQCCTypeDecimalPlaces places)
{
    const int decimals = static_cast<int>(places);
    return decimals >= 0 && decimals <= 4 ? decimals : 0;
}

QString CutGain(UWORD value, cVQCCFormat::eVQCCTypeDecimalPlaces places)
{
    return FixedText(VQCCValueInterpreter::Truncate(places, UWORDToGain(value) / 256.0), Decimals(places));
}

QString Hex(UWORD value)
{
    return QStringLiteral("0x%1").arg(value, 4, 16, QLatin1Char('0'));
}
} // namespace

cVQCCFormat::cVQCCFormat(eVQCCType type, eVQCCTypeDecimalPlaces decimalPlaces, bool compressUnits, QObject* parent)
    : QObject(parent)
    , mType(type)
    , mDecimalPlaces(decimalPlaces)
    , mCompressUnits(compressUnits)
{
}

cValueUnitStrings cVQCCFormat::InterpretValue(UWORD value, double exponent, eVQCCType type,
                                              eVQCCTypeDecimalPlaces decimalPlaces, bool compressUnits)
{
    using namespace VQCCValueInterpreter;
    const QString separator = compressUnits ? QString() : QStringLiteral(" ");
    const int decimals = Decimals(decimalPlaces);
    const int offsetValue = static_cast<int>(value) - OFFSET;

    switch (type)
    {
    case GAIN_OFFSET_DB:
        return cValueUnitStrings(value == 0 ? MinusInfinity() : CutGain(value, decimalPlaces), Decibels(separator));
    case PADDED_GAIN_OFFSET_DB:
        // UWORDToGain already reads word 0 as -32767/256 dB, the padded floor.
        return cValueUnitStrings(
            FixedText(Truncate(decimalPlaces, UWORDToGain(value) / 256.0) + exponent / 256.0, decimals),
            Decibels(separator));
    case GAIN_OFFSET_DB_FORCE_ZERO:
    {
        QString text;
        if (value == 0)
            text = MinusInfinity();
        else if (offsetValue >= -FORCE_ZERO_LIMIT && offsetValue <= FORCE_ZERO_LIMIT)
            text = FixedText(0.0, decimals);
        else
            text = CutGain(value, decimalPlaces);
        return cValueUnitStrings(text, Decibels(separator));
    }
    case GAIN_OFFSET_DB_NO_UNITS:
        return cValueUnitStrings(value == 0 ? MinusInfinity() : CutGain(value, decimalPlaces), QString());
    case GAIN_OFFSET_DB_SUB_40:
        return cValueUnitStrings(value == 0 ? cValueInterpreterUnitsTr::tr("<-40") : CutGain(value, decimalPlaces),
                                 Decibels(separator));
    case TIME_SEC:
        return TimeStrings(UWORDToTime(value), RisingTimeDisplay(value, TIME_SEC_THRESHOLDS), separator);
    case TIME_SEC_INVERTED:
        return TimeStrings(UWORDToTime(static_cast<UWORD>(65535 - value)), InvertedTimeDisplay(value), separator);
    case TIME_SEC_DOUBLED:
        return TimeStrings(2.0 * UWORDToTime(value), RisingTimeDisplay(value, TIME_SEC_DOUBLED_THRESHOLDS),
                           separator);
    case FREQ_HZ:
        return GetFrequencyStrings(UWORDToFreq(value), compressUnits);
    case FREQ_HZ_COMPACT:
        return GetCompactFrequencyStrings(UWORDToFreq(value), compressUnits);
    case DELAY_TIME_SAMPLES:
        return cValueUnitStrings(QString::number(value),
                                 separator + cValueInterpreterUnitsTr::tr("S", "Units: samples"));
    case TEMP_C:
        return cValueUnitStrings(FixedText(Truncate(decimalPlaces, offsetValue / 256.0), decimals),
                                 separator + cValueInterpreterUnitsTr::tr("\u00B0C", "Units: degrees Celsius"));
    case TEMP_F:
    {
        const float celsius = static_cast<float>(offsetValue) / 256.0f;
        const float fahrenheit = celsius * 1.8f + 32.0f;
        return cValueUnitStrings(FixedText(Truncate(decimalPlaces, fahrenheit), decimals),
                                 separator + cValueInterpreterUnitsTr::tr("\u00B0F", "Units: degrees Fahrenheit"));
    }
    case DOUBLED_VALUE:
        return cValueUnitStrings(QString::number(2 * static_cast<int>(value)), QString());
    case TIME_8_DOT_8_SECONDS:
        return cValueUnitStrings(FixedText(Truncate(decimalPlaces, value / 256.0), decimals),
                                 separator + cValueInterpreterUnitsTr::tr("s", "Units: seconds"));
    case RAW_DIVIDED_10:
        return cValueUnitStrings(FixedText(value / 10.0, decimals), QString());
    case RAW_DIVIDED_100:
        return cValueUnitStrings(FixedText(value / 100.0, decimals), QString());
    case RAW_DIVIDED_1000:
        return cValueUnitStrings(FixedText(value / 1000.0, decimals), QString());
    case RAW_DIVIDED_10000:
        return cValueUnitStrings(FixedText(value / 10000.0, decimals), QString());
    case RAW_PLUS_1:
        return cValueUnitStrings(QString::number(static_cast<int>(value) + 1), QString());
    case RAW_OFFSET:
        return cValueUnitStrings(QString::number(offsetValue), QString());
    case RAW_OFFSET_DIVIDED_10:
        return cValueUnitStrings(FixedText(offsetValue / 10.0, decimals), QString());
    case RAW_OFFSET_DIVIDED_100:
        return cValueUnitStrings(FixedText(offsetValue / 100.0, decimals), QString());
    case RAW_HEX:
        return cValueUnitStrings(Hex(value), QString());
    case RAW_HEX_SHIFTED_1:
        return cValueUnitStrings(Hex(value) + QLatin1Char('0'), QString());
    case PERCENTAGE:
        // A percent sign sits against its number whatever the flag says.
        return cValueUnitStrings(QString::number(value), QStringLiteral("%"));
    case NO_UNITS:
    case DONT_INTERPRET:
    case DERIVED_TYPE:
        break;
    }
    return cValueUnitStrings(QString::number(value), QString());
}

cValueUnitStrings cVQCCFormat::InterpretValue(UWORD value, double exponent) const
{
    return InterpretValue(value, exponent, mType, mDecimalPlaces, mCompressUnits);
}

QString cVQCCFormat::interpretValue(UWORD value, double exponent, eVQCCType type) const
{
    return InterpretValue(value, exponent, type, mDecimalPlaces, mCompressUnits).GetValueString();
}

QString cVQCCFormat::interpretUnits(UWORD value, double exponent, eVQCCType type) const
{
    return InterpretValue(value, exponent, type, mDecimalPlaces, mCompressUnits).GetUnitsString();
}

QString cVQCCFormat::interpretValue(UWORD Value, double Exponent) const
{
    return InterpretValue(Value, Exponent).GetValueString();
}

QString cVQCCFormat::interpretUnits(UWORD Value, double Exponent) const
{
    return InterpretValue(Value, Exponent).GetUnitsString();
}
