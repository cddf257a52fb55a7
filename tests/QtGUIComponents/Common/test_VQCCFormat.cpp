#include "VQCCValueInterpreter.h"
#include "cVQCCFormat.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <ostream>

namespace
{
using F = cVQCCFormat;

struct sFormatCase
{
    const char* mName;
    F::eVQCCType mType;
    F::eVQCCTypeDecimalPlaces mPlaces;
    bool mCompress;
    UWORD mValue;
    double mExponent;
    const char* mValueText;
    const char* mUnitsText;
};

std::ostream& operator<<(std::ostream& stream, const sFormatCase& c)
{
    return stream << c.mName;
}

class FormatCase : public ::testing::TestWithParam<sFormatCase>
{
};

TEST_P(FormatCase, GivesValueAndUnitsText)
{
    const sFormatCase& c = GetParam();
    const cValueUnitStrings texts = F::InterpretValue(c.mValue, c.mExponent, c.mType, c.mPlaces, c.mCompress);
    EXPECT_EQ(texts.GetValueString(), QString::fromUtf8(c.mValueText));
    EXPECT_EQ(texts.GetUnitsString(), QString::fromUtf8(c.mUnitsText));
}

std::string CaseName(const ::testing::TestParamInfo<sFormatCase>& info)
{
    return info.param.mName;
}

const F::eVQCCTypeDecimalPlaces P0 = F::NO_DECIMAL_PLACES;
const F::eVQCCTypeDecimalPlaces P1 = F::ONE_DECIMAL_PLACE;
const F::eVQCCTypeDecimalPlaces P2 = F::TWO_DECIMAL_PLACES;
const F::eVQCCTypeDecimalPlaces P3 = F::THREE_DECIMAL_PLACES;
const F::eVQCCTypeDecimalPlaces P4 = F::FOUR_DECIMAL_PLACES;

// Gains: word minus 0x8000 in 1/256 dB, cut toward zero (never rounded), word 0 off.
INSTANTIATE_TEST_SUITE_P(
    Gains, FormatCase,
    ::testing::Values(
        sFormatCase{"UnityOneDecimal", F::GAIN_OFFSET_DB, P1, false, 0x8000, 1.0, "0.0", " dB"},
        sFormatCase{"HalfDecibel", F::GAIN_OFFSET_DB, P1, false, 0x8080, 1.0, "0.5", " dB"},
        sFormatCase{"MinusHalfDecibel", F::GAIN_OFFSET_DB, P1, false, 0x7F80, 1.0, "-0.5", " dB"},
        sFormatCase{"CutNotRounded", F::GAIN_OFFSET_DB, P1, false, 0x7F70, 1.0, "-0.5", " dB"},
        sFormatCase{"CutTwoDecimals", F::GAIN_OFFSET_DB, P2, false, 0x8019, 1.0, "0.09", " dB"},
        sFormatCase{"CutTwoDecimalsNegative", F::GAIN_OFFSET_DB, P2, false, 0x7F70, 1.0, "-0.56", " dB"},
        sFormatCase{"OffIsMinusInf", F::GAIN_OFFSET_DB, P1, false, 0, 1.0, "-Inf", " dB"},
        sFormatCase{"TinyCutGainHasNoSign", F::GAIN_OFFSET_DB, P1, false, 0x7FF0, 1.0, "0.0", " dB"},
        sFormatCase{"LowestGain", F::GAIN_OFFSET_DB, P1, false, 1, 1.0, "-127.9", " dB"},
        sFormatCase{"HighestGain", F::GAIN_OFFSET_DB, P1, false, 0xFFFF, 1.0, "127.9", " dB"},
        sFormatCase{"CompressedUnits", F::GAIN_OFFSET_DB, P1, true, 0x8080, 1.0, "0.5", "dB"},
        sFormatCase{"PaddedAddsExponent", F::PADDED_GAIN_OFFSET_DB, P0, false, 0x8180, 256.0, "2", " dB"},
        sFormatCase{"PaddedCutsBeforeAdding", F::PADDED_GAIN_OFFSET_DB, P0, false, 0x8180, 0.0, "1", " dB"},
        sFormatCase{"PaddedOffIsFloor", F::PADDED_GAIN_OFFSET_DB, P0, false, 0, 0.0, "-127", " dB"},
        sFormatCase{"PaddedTop", F::PADDED_GAIN_OFFSET_DB, P1, false, 0xFFFF, 0.0, "127.9", " dB"},
        sFormatCase{"ForceZeroLastZero", F::GAIN_OFFSET_DB_FORCE_ZERO, P1, false, 0x8033, 1.0, "0.0", " dB"},
        sFormatCase{"ForceZeroFirstShown", F::GAIN_OFFSET_DB_FORCE_ZERO, P1, false, 0x8034, 1.0, "0.2", " dB"},
        sFormatCase{"ForceZeroLastNegativeZero", F::GAIN_OFFSET_DB_FORCE_ZERO, P1, false, 0x7FCD, 1.0, "0.0", " dB"},
        sFormatCase{"ForceZeroFirstNegative", F::GAIN_OFFSET_DB_FORCE_ZERO, P1, false, 0x7FCC, 1.0, "-0.2", " dB"},
        sFormatCase{"ForceZeroOff", F::GAIN_OFFSET_DB_FORCE_ZERO, P1, false, 0, 1.0, "-Inf", " dB"},
        sFormatCase{"ForceZeroTop", F::GAIN_OFFSET_DB_FORCE_ZERO, P1, false, 0xFFFF, 1.0, "127.9", " dB"},
        sFormatCase{"NoUnitsGain", F::GAIN_OFFSET_DB_NO_UNITS, P1, false, 0x8080, 1.0, "0.5", ""},
        sFormatCase{"NoUnitsOff", F::GAIN_OFFSET_DB_NO_UNITS, P1, false, 0, 1.0, "-Inf", ""},
        sFormatCase{"NoUnitsBottom", F::GAIN_OFFSET_DB_NO_UNITS, P1, false, 1, 1.0, "-127.9", ""},
        sFormatCase{"Sub40Off", F::GAIN_OFFSET_DB_SUB_40, P1, false, 0, 1.0, "<-40", " dB"},
        sFormatCase{"Sub40OffCompressed", F::GAIN_OFFSET_DB_SUB_40, P1, true, 0, 1.0, "<-40", "dB"},
        sFormatCase{"Sub40Gain", F::GAIN_OFFSET_DB_SUB_40, P1, false, 0x7F70, 1.0, "-0.5", " dB"},
        sFormatCase{"Sub40Top", F::GAIN_OFFSET_DB_SUB_40, P1, false, 0xFFFF, 1.0, "127.9", " dB"}),
    CaseName);

// Times: the unit and the decimals come from fixed word thresholds, never from the format's
// places; the shown number is rounded half away from zero.
INSTANTIATE_TEST_SUITE_P(
    Times, FormatCase,
    ::testing::Values(
        sFormatCase{"Zero", F::TIME_SEC, P0, false, 0, 1.0, "0.00", " \u00B5s"},
        sFormatCase{"OneMicrosecond", F::TIME_SEC, P3, false, 1, 1.0, "1.00", " \u00B5s"},
        sFormatCase{"MicroTwoDecimalsEnd", F::TIME_SEC, P0, false, 5957, 1.0, "9.99", " \u00B5s"},
        sFormatCase{"MicroOneDecimal", F::TIME_SEC, P0, false, 5958, 1.0, "10.0", " \u00B5s"},
        sFormatCase{"MicroOneDecimalEnd", F::TIME_SEC, P0, false, 11915, 1.0, "99.9", " \u00B5s"},
        sFormatCase{"MicroNoDecimals", F::TIME_SEC, P0, false, 11916, 1.0, "100", " \u00B5s"},
        sFormatCase{"MicroEnd", F::TIME_SEC, P0, false, 17873, 1.0, "999", " \u00B5s"},
        sFormatCase{"MicroToMilli", F::TIME_SEC, P0, false, 17874, 1.0, "1.00", " ms"},
        sFormatCase{"MilliTwoDecimalsEnd", F::TIME_SEC, P0, false, 23831, 1.0, "10.00", " ms"},
        sFormatCase{"MilliOneDecimal", F::TIME_SEC, P0, false, 23832, 1.0, "10.0", " ms"},
        sFormatCase{"MilliOneDecimalEnd", F::TIME_SEC, P0, false, 29789, 1.0, "100.0", " ms"},
        sFormatCase{"MilliNoDecimals", F::TIME_SEC, P0, false, 29790, 1.0, "100", " ms"},
        sFormatCase{"MilliEnd", F::TIME_SEC, P0, false, 35746, 1.0, "999", " ms"},
        sFormatCase{"MilliToSeconds", F::TIME_SEC, P0, false, 35747, 1.0, "1.00", " s"},
        sFormatCase{"SecondsTwoDecimalsEnd", F::TIME_SEC, P0, false, 41704, 1.0, "9.99", " s"},
        sFormatCase{"SecondsOneDecimal", F::TIME_SEC, P0, false, 41705, 1.0, "10.0", " s"},
        sFormatCase{"SecondsOneDecimalEnd", F::TIME_SEC, P0, false, 47662, 1.0, "99.9", " s"},
        sFormatCase{"SecondsNoDecimals", F::TIME_SEC, P0, false, 47663, 1.0, "100", " s"},
        sFormatCase{"Longest", F::TIME_SEC, P0, false, 65535, 1.0, "99923", " s"},
        sFormatCase{"Compressed", F::TIME_SEC, P0, true, 17874, 1.0, "1.00", "ms"},
        sFormatCase{"DoubledZero", F::TIME_SEC_DOUBLED, P0, false, 0, 1.0, "0.00", " \u00B5s"},
        sFormatCase{"DoubledMicroTwoDecimalsEnd", F::TIME_SEC_DOUBLED, P0, false, 4164, 1.0, "9.99", " \u00B5s"},
        sFormatCase{"DoubledMicroOneDecimal", F::TIME_SEC_DOUBLED, P0, false, 4165, 1.0, "10.0", " \u00B5s"},
        sFormatCase{"DoubledMicroNoDecimals", F::TIME_SEC_DOUBLED, P0, false, 10123, 1.0, "100", " \u00B5s"},
        sFormatCase{"DoubledMicroEnd", F::TIME_SEC_DOUBLED, P0, false, 16079, 1.0, "999", " \u00B5s"},
        sFormatCase{"DoubledMicroToMilli", F::TIME_SEC_DOUBLED, P0, false, 16080, 1.0, "1.00", " ms"},
        sFormatCase{"DoubledMilliOneDecimal", F::TIME_SEC_DOUBLED, P0, false, 22038, 1.0, "10.0", " ms"},
        sFormatCase{"DoubledMilliNoDecimals", F::TIME_SEC_DOUBLED, P0, false, 27996, 1.0, "100", " ms"},
        sFormatCase{"DoubledMilliEnd", F::TIME_SEC_DOUBLED, P0, false, 33953, 1.0, "999", " ms"},
        sFormatCase{"DoubledMilliToSeconds", F::TIME_SEC_DOUBLED, P0, false, 33954, 1.0, "1.00", " s"},
        sFormatCase{"DoubledSecondsTwoDecimalsEnd", F::TIME_SEC_DOUBLED, P0, false, 39911, 1.0, "10.00", " s"},
        sFormatCase{"DoubledSecondsOneDecimal", F::TIME_SEC_DOUBLED, P0, false, 39912, 1.0, "10.0", " s"},
        sFormatCase{"DoubledSecondsNoDecimals", F::TIME_SEC_DOUBLED, P0, false, 45870, 1.0, "100", " s"},
        sFormatCase{"DoubledLongest", F::TIME_SEC_DOUBLED, P0, false, 65535, 1.0, "199845", " s"},
        sFormatCase{"InvertedTopIsZero", F::TIME_SEC_INVERTED, P0, false, 65535, 1.0, "0.00", " \u00B5s"},
        sFormatCase{"InvertedMicroTwoDecimals", F::TIME_SEC_INVERTED, P0, false, 59578, 1.0, "9.99", " \u00B5s"},
        sFormatCase{"InvertedMicroOneDecimal", F::TIME_SEC_INVERTED, P0, false, 59577, 1.0, "10.0", " \u00B5s"},
        sFormatCase{"InvertedMicroOneDecimalEnd", F::TIME_SEC_INVERTED, P0, false, 53620, 1.0, "99.9", " \u00B5s"},
        sFormatCase{"InvertedMicroNoDecimals", F::TIME_SEC_INVERTED, P0, false, 53619, 1.0, "100", " \u00B5s"},
        sFormatCase{"InvertedMicroEnd", F::TIME_SEC_INVERTED, P0, false, 47662, 1.0, "999", " \u00B5s"},
        sFormatCase{"InvertedMicroToMilli", F::TIME_SEC_INVERTED, P0, false, 47661, 1.0, "1.00", " ms"},
        sFormatCase{"InvertedMilliOneDecimal", F::TIME_SEC_INVERTED, P0, false, 41703, 1.0, "10.0", " ms"},
        sFormatCase{"InvertedMilliNoDecimals", F::TIME_SEC_INVERTED, P0, false, 35745, 1.0, "100", " ms"},
        sFormatCase{"InvertedMilliEnd", F::TIME_SEC_INVERTED, P0, false, 29789, 1.0, "999", " ms"},
        sFormatCase{"InvertedMilliToSeconds", F::TIME_SEC_INVERTED, P0, false, 29788, 1.0, "1.00", " s"},
        sFormatCase{"InvertedSecondsTwoDecimalsEnd", F::TIME_SEC_INVERTED, P0, false, 23831, 1.0, "9.99", " s"},
        sFormatCase{"InvertedSecondsOneDecimal", F::TIME_SEC_INVERTED, P0, false, 23830, 1.0, "10.0", " s"},
        sFormatCase{"InvertedSecondsOneDecimalEnd", F::TIME_SEC_INVERTED, P0, false, 17873, 1.0, "99.9", " s"},
        sFormatCase{"InvertedSecondsNoDecimals", F::TIME_SEC_INVERTED, P0, false, 17872, 1.0, "100", " s"},
        sFormatCase{"InvertedLongest", F::TIME_SEC_INVERTED, P0, false, 0, 1.0, "99923", " s"},
        sFormatCase{"EightDotEight", F::TIME_8_DOT_8_SECONDS, P1, false, 0x0180, 1.0, "1.5", " s"},
        sFormatCase{"EightDotEightCut", F::TIME_8_DOT_8_SECONDS, P1, false, 0xFFFF, 1.0, "255.9", " s"},
        sFormatCase{"EightDotEightZero", F::TIME_8_DOT_8_SECONDS, P1, false, 0, 1.0, "0.0", " s"},
        sFormatCase{"EightDotEightCompressed", F::TIME_8_DOT_8_SECONDS, P1, true, 0x0001, 1.0, "0.0", "s"}),
    CaseName);

// Frequencies: 4 x 2^(word / 4608) Hz; Hz or kHz is decided on the unrounded frequency.
INSTANTIATE_TEST_SUITE_P(
    Frequencies, FormatCase,
    ::testing::Values(sFormatCase{"Lowest", F::FREQ_HZ, P0, false, 0, 1.0, "4.0", " Hz"},
                      sFormatCase{"TwentyHertz", F::FREQ_HZ, P0, false, 10699, 1.0, "20.0", " Hz"},
                      sFormatCase{"JustBelowHundred", F::FREQ_HZ, P0, false, 21396, 1.0, "100.0", " Hz"},
                      sFormatCase{"JustAboveHundred", F::FREQ_HZ, P0, false, 21399, 1.0, "100", " Hz"},
                      sFormatCase{"MidRange", F::FREQ_HZ, P0, false, 32768, 1.0, "553", " Hz"},
                      sFormatCase{"UnitBeforeRounding", F::FREQ_HZ, P0, false, 36704, 1.0, "1000", " Hz"},
                      sFormatCase{"FirstKilohertz", F::FREQ_HZ, P0, false, 36707, 1.0, "1.00", " kHz"},
                      sFormatCase{"RoundsUpWithinKilohertz", F::FREQ_HZ, P0, false, 52013, 1.0, "10.00", " kHz"},
                      sFormatCase{"Highest", F::FREQ_HZ, P0, false, 65535, 1.0, "76.44", " kHz"},
                      sFormatCase{"Compressed", F::FREQ_HZ, P0, true, 36707, 1.0, "1.00", "kHz"},
                      sFormatCase{"CompactLowest", F::FREQ_HZ_COMPACT, P0, true, 0, 1.0, "4.0", "Hz"},
                      sFormatCase{"CompactHertz", F::FREQ_HZ_COMPACT, P0, true, 36704, 1.0, "1000", "Hz"},
                      sFormatCase{"CompactKilo", F::FREQ_HZ_COMPACT, P0, true, 36707, 1.0, "1.0", "k"},
                      sFormatCase{"CompactEighteen", F::FREQ_HZ_COMPACT, P0, true, 55921, 1.0, "18.0", "k"},
                      sFormatCase{"CompactHighest", F::FREQ_HZ_COMPACT, P0, true, 65535, 1.0, "76.4", "k"},
                      sFormatCase{"CompactWithSpace", F::FREQ_HZ_COMPACT, P0, false, 65535, 1.0, "76.4", " k"}),
    CaseName);

// The plain number kinds.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FormatCase,
    ::testing::Values(
        sFormatCase{"Samples", F::DELAY_TIME_SAMPLES, P2, false, 480, 1.0, "480", " S"},
        sFormatCase{"SamplesTop", F::DELAY_TIME_SAMPLES, P2, true, 65535, 1.0, "65535", "S"},
        sFormatCase{"CelsiusZero", F::TEMP_C, P0, false, 0x8000, 1.0, "0", " \u00B0C"},
        sFormatCase{"CelsiusCut", F::TEMP_C, P0, false, 0x8180, 1.0, "1", " \u00B0C"},
        sFormatCase{"CelsiusNegativeCut", F::TEMP_C, P0, false, 0x7E80, 1.0, "-1", " \u00B0C"},
        sFormatCase{"CelsiusBottom", F::TEMP_C, P0, false, 0, 1.0, "-128", " \u00B0C"},
        sFormatCase{"CelsiusTop", F::TEMP_C, P1, false, 0xFFFF, 1.0, "127.9", " \u00B0C"},
        sFormatCase{"FahrenheitFreezing", F::TEMP_F, P0, false, 0x8000, 1.0, "32", " \u00B0F"},
        sFormatCase{"FahrenheitTen", F::TEMP_F, P0, false, 0x8A00, 1.0, "50", " \u00B0F"},
        sFormatCase{"FahrenheitCut", F::TEMP_F, P0, false, 0x7000, 1.0, "3", " \u00B0F"},
        sFormatCase{"FahrenheitCutToZeroHasNoSign", F::TEMP_F, P0, false, 0x6E00, 1.0, "0", " \u00B0F"},
        sFormatCase{"FahrenheitBottom", F::TEMP_F, P0, true, 0, 1.0, "-198", "\u00B0F"},
        sFormatCase{"Doubled", F::DOUBLED_VALUE, P0, false, 0x8000, 1.0, "65536", ""},
        sFormatCase{"DoubledTop", F::DOUBLED_VALUE, P0, false, 0xFFFF, 1.0, "131070", ""},
        sFormatCase{"Divided10", F::RAW_DIVIDED_10, P1, false, 12345, 1.0, "1234.5", ""},
        sFormatCase{"Divided10Top", F::RAW_DIVIDED_10, P1, false, 65535, 1.0, "6553.5", ""},
        sFormatCase{"Divided100", F::RAW_DIVIDED_100, P2, false, 12345, 1.0, "123.45", ""},
        sFormatCase{"Divided1000", F::RAW_DIVIDED_1000, P3, false, 12345, 1.0, "12.345", ""},
        sFormatCase{"Divided10000", F::RAW_DIVIDED_10000, P4, false, 65535, 1.0, "6.5535", ""},
        sFormatCase{"Divided10000Zero", F::RAW_DIVIDED_10000, P4, false, 0, 1.0, "0.0000", ""},
        sFormatCase{"PlusOneBottom", F::RAW_PLUS_1, P0, false, 0, 1.0, "1", ""},
        sFormatCase{"PlusOneTop", F::RAW_PLUS_1, P0, false, 65535, 1.0, "65536", ""},
        sFormatCase{"OffsetBottom", F::RAW_OFFSET, P0, false, 0, 1.0, "-32768", ""},
        sFormatCase{"OffsetZero", F::RAW_OFFSET, P0, false, 0x8000, 1.0, "0", ""},
        sFormatCase{"OffsetTop", F::RAW_OFFSET, P0, false, 0xFFFF, 1.0, "32767", ""},
        sFormatCase{"OffsetDivided10", F::RAW_OFFSET_DIVIDED_10, P1, false, 0x8000 + 125, 1.0, "12.5", ""},
        sFormatCase{"OffsetDivided10Bottom", F::RAW_OFFSET_DIVIDED_10, P1, false, 0, 1.0, "-3276.8", ""},
        sFormatCase{"OffsetDivided100", F::RAW_OFFSET_DIVIDED_100, P2, false, 0x8000 - 125, 1.0, "-1.25", ""},
        sFormatCase{"OffsetDivided100Top", F::RAW_OFFSET_DIVIDED_100, P2, false, 0xFFFF, 1.0, "327.67", ""},
        sFormatCase{"Hex", F::RAW_HEX, P0, false, 10, 1.0, "0x000a", ""},
        sFormatCase{"HexBottom", F::RAW_HEX, P0, false, 0, 1.0, "0x0000", ""},
        sFormatCase{"HexTop", F::RAW_HEX, P0, false, 0xFFFF, 1.0, "0xffff", ""},
        sFormatCase{"HexShifted", F::RAW_HEX_SHIFTED_1, P0, false, 10, 1.0, "0x000a0", ""},
        sFormatCase{"HexShiftedTop", F::RAW_HEX_SHIFTED_1, P0, false, 0xFFFF, 1.0, "0xffff0", ""},
        sFormatCase{"Percentage", F::PERCENTAGE, P0, false, 100, 1.0, "100", "%"},
        sFormatCase{"PercentageNeverSpaced", F::PERCENTAGE, P0, true, 0, 1.0, "0", "%"},
        sFormatCase{"NoUnitsBottom", F::NO_UNITS, P2, false, 0, 1.0, "0", ""},
        sFormatCase{"NoUnitsTop", F::NO_UNITS, P0, false, 65535, 1.0, "65535", ""},
        sFormatCase{"DontInterpret", F::DONT_INTERPRET, P0, false, 1234, 1.0, "1234", ""},
        sFormatCase{"Derived", F::DERIVED_TYPE, P0, false, 7, 1.0, "7", ""},
        sFormatCase{"UnknownType", static_cast<F::eVQCCType>(99), P1, false, 42, 1.0, "42", ""}),
    CaseName);

struct sRoundCase
{
    int mPlaces;
    double mInput;
    double mRounded;
    double mCut;
};

class RoundingCase : public ::testing::TestWithParam<sRoundCase>
{
};

TEST_P(RoundingCase, RoundsHalfAwayFromZeroAndCutsTowardZero)
{
    const sRoundCase& c = GetParam();
    const auto places = static_cast<F::eVQCCTypeDecimalPlaces>(c.mPlaces);
    EXPECT_DOUBLE_EQ(VQCCValueInterpreter::RoundAndTruncate(places, c.mInput), c.mRounded);
    EXPECT_DOUBLE_EQ(VQCCValueInterpreter::Truncate(places, c.mInput), c.mCut);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, RoundingCase,
                         ::testing::Values(sRoundCase{0, 2.5, 3.0, 2.0}, sRoundCase{0, -2.5, -3.0, -2.0},
                                           sRoundCase{0, 2.4999, 2.0, 2.0}, sRoundCase{0, -2.9, -3.0, -2.0},
                                           sRoundCase{1, 0.25, 0.3, 0.2}, sRoundCase{1, -0.25, -0.3, -0.2},
                                           sRoundCase{1, 0.99, 1.0, 0.9}, sRoundCase{2, 0.125, 0.13, 0.12},
                                           sRoundCase{2, -0.5625, -0.56, -0.56}, sRoundCase{3, 0.0625, 0.063, 0.062},
                                           sRoundCase{4, 0.03125, 0.0313, 0.0312},
                                           sRoundCase{5, 1.23456, 1.23456, 1.23456},
                                           sRoundCase{-1, -7.77, -7.77, -7.77}));

struct sFrequencyTextCase
{
    double mHertz;
    bool mNoDecimals;
    const char* mText;
};

class FrequencyTextCase : public ::testing::TestWithParam<sFrequencyTextCase>
{
};

TEST_P(FrequencyTextCase, GivesScaleText)
{
    const sFrequencyTextCase& c = GetParam();
    EXPECT_EQ(VQCCValueInterpreter::GetFrequencyString(c.mHertz, c.mNoDecimals), QString::fromUtf8(c.mText));
}

INSTANTIATE_TEST_SUITE_P(
    ScaleLabels, FrequencyTextCase,
    ::testing::Values(sFrequencyTextCase{99.94, false, "99.9"}, sFrequencyTextCase{99.96, false, "100"},
                      sFrequencyTextCase{99.96, true, "100"}, sFrequencyTextCase{50.46, false, "50.5"},
                      sFrequencyTextCase{50.46, true, "50"}, sFrequencyTextCase{999.6, false, "1000"},
                      sFrequencyTextCase{1000.0, false, "1.00k"}, sFrequencyTextCase{1000.0, true, "1k"},
                      sFrequencyTextCase{12346.0, false, "12.35k"}, sFrequencyTextCase{12346.0, true, "12k"},
                      sFrequencyTextCase{20.0, true, "20"}));

TEST(FrequencyStrings, PickTheUnitBeforeRounding)
{
    const cValueUnitStrings justBelow = VQCCValueInterpreter::GetFrequencyStrings(999.6, false);
    EXPECT_EQ(justBelow.GetValueString(), QStringLiteral("1000"));
    EXPECT_EQ(justBelow.GetUnitsString(), QStringLiteral(" Hz"));
    const cValueUnitStrings compact = VQCCValueInterpreter::GetCompactFrequencyStrings(99.96, true);
    EXPECT_EQ(compact.GetValueString(), QStringLiteral("100.0"));
    EXPECT_EQ(compact.GetUnitsString(), QStringLiteral("Hz"));
    const cValueUnitStrings compactKilo = VQCCValueInterpreter::GetCompactFrequencyStrings(9960.0, false);
    EXPECT_EQ(compactKilo.GetValueString(), QStringLiteral("10.0"));
    EXPECT_EQ(compactKilo.GetUnitsString(), QStringLiteral(" k"));
}

TEST(OffsetGainString, SignsOnlyPositiveGains)
{
    EXPECT_EQ(VQCCValueInterpreter::GetOffsetGainString(0x8300, 1.0f), QStringLiteral("+3"));
    EXPECT_EQ(VQCCValueInterpreter::GetOffsetGainString(0x8000, 1.0f), QStringLiteral("0"));
    EXPECT_EQ(VQCCValueInterpreter::GetOffsetGainString(0x7D00, 1.0f), QStringLiteral("-3"));
    EXPECT_EQ(VQCCValueInterpreter::GetOffsetGainString(0x8300, 2.0f), QStringLiteral("+6"));
    EXPECT_EQ(VQCCValueInterpreter::GetOffsetGainString(0x8300, -1.0f), QStringLiteral("-3"));
}

// A derived format changes what the QML texts say through the one virtual conversion.
class cUpperCaseFormat : public cVQCCFormat
{
public:
    cUpperCaseFormat()
        : cVQCCFormat(DERIVED_TYPE, NO_DECIMAL_PLACES, false)
    {
    }
    cValueUnitStrings InterpretValue(UWORD value, double) const override
    {
        return cValueUnitStrings(QStringLiteral("v%1").arg(value), QStringLiteral(" X"));
    }
};

TEST(FormatObject, InvokablesFollowTheVirtualConversion)
{
    const cUpperCaseFormat derived;
    EXPECT_EQ(derived.interpretValue(5, 1.0), QStringLiteral("v5"));
    EXPECT_EQ(derived.interpretUnits(5, 1.0), QStringLiteral(" X"));
    // The typed variants use the static conversion with the format's places and flag.
    EXPECT_EQ(FORMAT_GAIN_OFFSET_DB_2DP.interpretValue(0x7F70, 1.0, cVQCCFormat::GAIN_OFFSET_DB),
              QStringLiteral("-0.56"));
    EXPECT_EQ(FORMAT_GAIN_OFFSET_DB_1DP_COMPACT_UNITS.interpretUnits(0x7F70, 1.0, cVQCCFormat::TEMP_C),
              QString::fromUtf8("\u00B0C"));
    EXPECT_EQ(FORMAT_GAIN_OFFSET_DB_1DP.interpretValue(0, 1.0), QStringLiteral("-Inf"));
    EXPECT_EQ(FORMAT_GAIN_OFFSET_DB_1DP.interpretUnits(0, 1.0), QStringLiteral(" dB"));
}

TEST(FormatObject, ExposesItsSettingsToQml)
{
    EXPECT_EQ(FORMAT_FREQ_HZ_COMPACT.property("vqCCType").toInt(), static_cast<int>(cVQCCFormat::FREQ_HZ_COMPACT));
    EXPECT_EQ(FORMAT_DELAY_TIME_SAMPLES.property("decimalPlaces").toInt(), 2);
    EXPECT_TRUE(FORMAT_FREQ_HZ_COMPACT.property("compressUnits").toBool());
    EXPECT_FALSE(FORMAT_FREQ_HZ.property("compressUnits").toBool());
}

TEST(FormatConstants, HoldTheirSettings)
{
    const struct
    {
        const cVQCCFormat* mFormat;
        cVQCCFormat::eVQCCType mType;
        int mPlaces;
        bool mCompress;
    } expected[] = {
        {&FORMAT_NO_UNITS, F::NO_UNITS, 0, false},
        {&FORMAT_RAW_PLUS_1, F::RAW_PLUS_1, 0, false},
        {&FORMAT_DONT_INTERPRET, F::DONT_INTERPRET, 0, false},
        {&FORMAT_GAIN_OFFSET_DB_1DP, F::GAIN_OFFSET_DB, 1, false},
        {&FORMAT_GAIN_OFFSET_DB_2DP, F::GAIN_OFFSET_DB, 2, false},
        {&FORMAT_PADDED_GAIN_OFFSET_DB, F::PADDED_GAIN_OFFSET_DB, 0, false},
        {&FORMAT_GAIN_OFFSET_DB_FORCE_ZERO_1DP, F::GAIN_OFFSET_DB_FORCE_ZERO, 1, false},
        {&FORMAT_GAIN_OFFSET_DB_NO_UNITS_1DP, F::GAIN_OFFSET_DB_NO_UNITS, 1, false},
        {&FORMAT_GAIN_OFFSET_DB_1DP_COMPACT_UNITS, F::GAIN_OFFSET_DB, 1, true},
        {&FORMAT_GAIN_OFFSET_DB_SUB_40_1DP, F::GAIN_OFFSET_DB_SUB_40, 1, false},
        {&FORMAT_TIME_SEC, F::TIME_SEC, 0, false},
        {&FORMAT_TIME_SEC_INVERTED, F::TIME_SEC_INVERTED, 0, false},
        {&FORMAT_TIME_SEC_DOUBLED, F::TIME_SEC_DOUBLED, 0, false},
        {&FORMAT_FREQ_HZ, F::FREQ_HZ, 0, false},
        {&FORMAT_FREQ_HZ_COMPACT, F::FREQ_HZ_COMPACT, 0, true},
        {&FORMAT_DELAY_TIME_SAMPLES, F::DELAY_TIME_SAMPLES, 2, false},
        {&FORMAT_TEMP_C, F::TEMP_C, 0, false},
        {&FORMAT_TEMP_F, F::TEMP_F, 0, false},
        {&FORMAT_DOUBLED_VALUE, F::DOUBLED_VALUE, 0, false},
        {&FORMAT_TIME_8_DOT_8_SECONDS_1DP, F::TIME_8_DOT_8_SECONDS, 1, false},
        {&FORMAT_RAW_DIVIDED_10, F::RAW_DIVIDED_10, 1, false},
        {&FORMAT_RAW_DIVIDED_100, F::RAW_DIVIDED_100, 2, false},
        {&FORMAT_RAW_DIVIDED_1000, F::RAW_DIVIDED_1000, 3, false},
        {&FORMAT_RAW_DIVIDED_10000, F::RAW_DIVIDED_10000, 4, false},
        {&FORMAT_RAW_OFFSET, F::RAW_OFFSET, 0, false},
        {&FORMAT_RAW_OFFSET_DIVIDED_10, F::RAW_OFFSET_DIVIDED_10, 1, false},
        {&FORMAT_RAW_OFFSET_DIVIDED_100, F::RAW_OFFSET_DIVIDED_100, 2, false},
        {&FORMAT_RAW_HEX, F::RAW_HEX, 0, false},
        {&FORMAT_RAW_HEX_SHIFTED_1, F::RAW_HEX_SHIFTED_1, 0, false},
        {&FORMAT_PERCENTAGE, F::PERCENTAGE, 0, false},
    };
    for (const auto& e : expected)
    {
        EXPECT_EQ(e.mFormat->GetType(), e.mType);
        EXPECT_EQ(static_cast<int>(e.mFormat->GetDecimalPlaces()), e.mPlaces) << e.mType;
        EXPECT_EQ(e.mFormat->GetCompressUnits(), e.mCompress) << e.mType;
        EXPECT_EQ(e.mFormat->parent(), nullptr);
    }
}
} // namespace
