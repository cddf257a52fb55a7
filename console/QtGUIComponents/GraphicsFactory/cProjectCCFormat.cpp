#include "cProjectCCFormat.h"

#include "CompressorModelLookups.h"
#include "DebugTrace.h"
#include "VQCCValueInterpreter.h"
#include "VQConvert.h"
#include "cValueInterpreterUnitsTr.h"

#include <cmath>
#include <cstdlib>

namespace
{
const double SAMPLE_RATE = 96000.0;
const double FEET_PER_METRE = 3.28;
const int NUMBER_OF_WIDTH_VALUES = 25;
const int NUMBER_OF_RATIO_STEPS = 41;
const UWORD PAN_CENTRE = 37;
const UWORD HEFTY_THRESHOLD_STEPS = cHeftyCompInGainLookup::LAST_INDEX;

const char* const FILTER_WIDTHS[NUMBER_OF_WIDTH_VALUES] = {
    "1.5", "1.4", "1.3", "1.2", "1.1", "1", "0.95", "0.9", "0.85", "0.8", "3/4", "0.7", "2/3",
    "0.6", "0.55", "0.5", "0.45", "0.4", "1/3", "0.3", "1/4", "0.2", "1/6", "0.13", "1/9"};

const char* const STANDARD_RATIOS[NUMBER_OF_RATIO_STEPS] = {
    "1  : 1", "1.03 : 1", "1.05 : 1", "1.07 : 1", "1.1 : 1", "1.15 : 1", "1.2 : 1", "1.25 : 1", "1.3 : 1",
    "1.35 : 1", "1.4 : 1", "1.5 : 1", "1.6 : 1", "1.7 : 1", "1.8 : 1", "1.9 : 1", "2 : 1", "2.3 : 1",
    "2.5 : 1", "2.7 : 1", "3 : 1", "3.3 : 1", "3.5 : 1", "3.7 : 1", "4 : 1", "4.3 : 1", "4.5 : 1",
    "4.7 : 1", "5 : 1", "5.3 : 1", "5.5 : 1", "5.7 : 1", "6 : 1", "7 : 1", "8 : 1", "10 : 1",
    "12 : 1", "16 : 1", "20 : 1", "40 : 1", "Infinity"};

const char* const TWENTYSEVEN_K_RATIOS[NUMBER_OF_RATIO_STEPS] = {
    "1  : 1", "1.03 : 1", "1.05 : 1", "1.1 : 1", "1.2 : 1", "1.3 : 1", "1.5 : 1", "1.7 : 1", "2 : 1",
    "2.1 : 1", "2.3 : 1", "2.5 : 1", "2.6 : 1", "2.7 : 1", "2.85 : 1", "3 : 1", "3.1 : 1", "3.3 : 1",
    "3.5 : 1", "3.7 : 1", "4 : 1", "4.3 : 1", "4.5 : 1", "5 : 1", "5.5 : 1", "6 : 1", "7 : 1",
    "8 : 1", "10 : 1", "12 : 1", "16 : 1", "20 : 1", "Infinity", "Infinity", "-5 : 1", "-3.2 : 1",
    "-2 : 1", "-1.7 : 1", "-1.5 : 1", "-1.2 : 1", "-1 : 1"};

const char* const TWENTYSEVEN_VU_RATIOS[NUMBER_OF_RATIO_STEPS] = {
    "1  : 1", "1.1 : 1", "1.25 : 1", "1.5 : 1", "1.6 : 1", "1.75 : 1", "2 : 1", "2.1 : 1", "2.3 : 1",
    "2.5 : 1", "2.6 : 1", "2.7 : 1", "2.85 : 1", "3 : 1", "3.1 : 1", "3.3 : 1", "3.5 : 1", "3.6 : 1",
    "3.7 : 1", "3.85 : 1", "4 : 1", "4.3 : 1", "4.5 : 1", "4.7 : 1", "5 : 1", "5.3 : 1", "5.5 : 1",
    "5.7 : 1", "6 : 1", "6.5 : 1", "7 : 1", "7.5 : 1", "8 : 1", "9 : 1", "10 : 1", "12 : 1",
    "16 : 1", "20 : 1", "30 : 1", "40 : 1", "Infinity"};

const char* OptoRatio(UWORD step)
{
    if (step <= 6)
        return "1.2 : 1";
    if (step <= 13)
        return "1.5 : 1";
    if (step <= 19)
        return "2 : 1";
    if (step <= 26)
        return "3 : 1";
    if (step <= 33)
        return "4 : 1";
    if (step <= 39)
        return "6 : 1";
    return "10 : 1";
}

// The first text whose limit lies above the value; null past the last limit.
struct sStep
{
    UWORD mBelow;
    const char* mText;
};

template <std::size_t N>
const char* Stepped(const sStep (&steps)[N], UWORD value)
{
    for (const sStep& step : steps)
        if (value < step.mBelow)
            return step.mText;
    return nullptr;
}

const sStep HEFTY_RELEASES[] = {{15, ".05"}, {30, ".1"}, {50, ".2"}, {77, ".5"}, {95, "1"}, {114, "2"}, {127, "5"}};
const sStep FET_INPUT_OUTPUT[] = {{8, "\u221E"}, {24, "48"}, {40, "36"}, {55, "30"}, {71, "24"},
                                  {87, "18"},    {102, "12"}, {118, "6"}, {127, "0"}};
const sStep FET_ATTACK_RELEASE[] = {{13, "1"}, {33, "2"}, {55, "3"}, {75, "4"}, {93, "5"}, {111, "6"}, {127, "7"}};

QString Fixed(double value, cVQCCFormat::eVQCCTypeDecimalPlaces places)
{
    const int decimals = static_cast<int>(places) >= 0 && static_cast<int>(places) <= 4 ? static_cast<int>(places) : 0;
    return QStringLiteral("%1").arg(VQCCValueInterpreter::Truncate(places, value), 0, 'f', decimals);
}

double Gain(UWORD value)
{
    return UWORDToGain(value) / 256.0;
}

QString Unit(const QString& separator, const char* text, const char* comment)
{
    return separator + cValueInterpreterUnitsTr::tr(text, comment);
}

QString Ratio(const char* const (&table)[NUMBER_OF_RATIO_STEPS], UWORD value)
{
    return value < NUMBER_OF_RATIO_STEPS ? QStringLiteral("%1").arg(QString::fromUtf8(table[value])) : QString();
}

QString Literal(const char* text)
{
    return text ? QStringLiteral("%1").arg(QString::fromUtf8(text)) : QString();
}
} // namespace

cProjectCCFormat::cProjectCCFormat(eProjectCCType type, eVQCCTypeDecimalPlaces decimalPlaces, bool compressUnits,
                                   QObject* parent)
    : cVQCCFormat(DERIVED_TYPE, decimalPlaces, compressUnits, parent)
    , mProjectType(type)
{
}

cValueUnitStrings cProjectCCFormat::InterpretValue(UWORD value, double exponent) const
{
    return InterpretValue(value, exponent, mProjectType, GetDecimalPlaces(), GetCompressUnits());
}

cValueUnitStrings cProjectCCFormat::InterpretValue(UWORD value, double exponent, eProjectCCType type,
                                                   eVQCCTypeDecimalPlaces places, bool compressUnits)
{
    const QString separator = compressUnits ? QString() : QStringLiteral(" ");
    switch (type)
    {
    case DELAY_TIME_MS_96K:
        return cValueUnitStrings(Fixed(value / SAMPLE_RATE * 1000.0, places),
                                 Unit(separator, "ms", "Units: milliseconds"));
    case DELAY_DISTANCE_FT_96K:
        return cValueUnitStrings(Fixed(value / SAMPLE_RATE * exponent * FEET_PER_METRE, places),
                                 Unit(separator, "ft", "Units: feet"));
    case DELAY_DISTANCE_M_96K:
        return cValueUnitStrings(Fixed(value / SAMPLE_RATE * exponent, places), Unit(separator, "m", "Units: meters"));
    case DB_PER_FRAME_TO_MS_PER_10DB:
    {
        // A rate of exactly 0 dB per frame never falls by 10 dB: shown as infinite.
        const double rate = Gain(value) / 20.0;
        if (rate == 0.0)
            return cValueUnitStrings(cValueInterpreterUnitsTr::tr("Inf"), QString());
        const double time = std::fabs(10.0 / rate);
        const auto decimals = time < 100.0    ? TWO_DECIMAL_PLACES
                              : time < 1000.0 ? ONE_DECIMAL_PLACE
                                              : NO_DECIMAL_PLACES;
        return cValueUnitStrings(Fixed(time, decimals), Unit(separator, "ms", "Units: milliseconds"));
    }
    case FRAMES_TO_TIME:
    {
        if (value == 500 || value == 65535)
            return cValueUnitStrings(cValueInterpreterUnitsTr::tr("Inf"), QString());
        const double time = static_cast<UWORD>(value + 1) * 20.0;
        if (time < 1000.0)
            return cValueUnitStrings(Fixed(time, NO_DECIMAL_PLACES), Unit(separator, "ms", "Units: milliseconds"));
        return cValueUnitStrings(Fixed(time / 1000.0, TWO_DECIMAL_PLACES), Unit(separator, "s", "Units: seconds"));
    }
    case FILTER_WIDTH:
        if (value / 256 >= NUMBER_OF_WIDTH_VALUES)
        {
            DEBUG_ERR("%d / 256 == %d >= NUMBER_OF_WIDTH_VALUES", value, value / 256);
            return cValueUnitStrings();
        }
        return cValueUnitStrings(Literal(FILTER_WIDTHS[value / 256]), QString());
    case PAN:
        if (value == PAN_CENTRE)
            return cValueUnitStrings(QStringLiteral("     0"), QString());
        if (value < PAN_CENTRE)
            return cValueUnitStrings(QStringLiteral("L %1").arg(PAN_CENTRE - value, 2), QString());
        return cValueUnitStrings(QStringLiteral("R %1").arg(value - PAN_CENTRE, 2), QString());
    case STEREO_IMAGE_WIDTH:
        if (value == 100)
            return cValueUnitStrings(QStringLiteral("Stereo"), QString());
        if (value == 0)
            return cValueUnitStrings(QStringLiteral("Mono"), QString());
        return cValueUnitStrings(QStringLiteral("%1%").arg(value), QString());
    case GEQ_BAND_GAIN:
    {
        const auto scaled = static_cast<UWORD>(static_cast<ULONG>(value * 24.094117647058823) + 0x7400);
        return cVQCCFormat::InterpretValue(scaled, exponent, GAIN_OFFSET_DB, places, compressUnits);
    }
    case STANDARD_COMPRESSOR_RATIO:
        return cValueUnitStrings(Ratio(STANDARD_RATIOS, value), QString());
    case SUPPRESS_VALUE_OUPUT:
        return cValueUnitStrings();
    case OPTO_COMPRESSOR_RATIO:
        return cValueUnitStrings(value < NUMBER_OF_RATIO_STEPS ? Literal(OptoRatio(value)) : QString(), QString());
    case TWENTYSEVEN_K_COMPRESSOR_RATIO:
        return cValueUnitStrings(Ratio(TWENTYSEVEN_K_RATIOS, value), QString());
    case TWENTYSEVEN_VU_COMPRESSOR_RATIO:
        return cValueUnitStrings(Ratio(TWENTYSEVEN_VU_RATIOS, value), QString());
    case HEFTY_THRESHOLD:
    {
        if (value >= HEFTY_THRESHOLD_STEPS)
            return cValueUnitStrings();
        static const cHeftyCompInGainLookup lookup;
        return cVQCCFormat::InterpretValue(lookup.GetTable()[value], 1.0, GAIN_OFFSET_DB, NO_DECIMAL_PLACES, true);
    }
    case HEFTY_RELEASE:
        return cValueUnitStrings(Literal(Stepped(HEFTY_RELEASES, value)), QStringLiteral("s/20dB"));
    case COMP_1176_INPUT_OUTPUT:
        return cValueUnitStrings(Literal(Stepped(FET_INPUT_OUTPUT, value)), QString());
    case COMP_1176_ATTACK_RELEASE:
        return cValueUnitStrings(Literal(Stepped(FET_ATTACK_RELEASE, value)), QString());
    case PLUS_ONE:
        return cValueUnitStrings(QString::number(static_cast<int>(value) + 1), QString());
    case FADER_LABEL:
        if (value == 0)
            return cValueUnitStrings(cValueInterpreterUnitsTr::tr("\u221E"), QString());
        return cValueUnitStrings(Fixed(std::fabs(Gain(value)), places), QString());
    case DIVERGENCE_PERCENTAGE:
        return cValueUnitStrings(
            QStringLiteral("%1").arg(VQCCValueInterpreter::RoundAndTruncate(places, value / 74.0 * 100.0), 0, 'g', -1),
            QStringLiteral("%"));
    case MIDI_FADER:
        return cValueUnitStrings(QString::number(value >> 1), QString());
    case GAIN_OFFSET_DB_NON_LEVEL_TYPE:
        return cValueUnitStrings(Fixed(Gain(value), places), Unit(separator, "dB", "Units: Decibels"));
    }
    DEBUG_ERR("Unhandled type: %d", static_cast<int>(type));
    return cValueUnitStrings(QString::number(value), QString());
}
