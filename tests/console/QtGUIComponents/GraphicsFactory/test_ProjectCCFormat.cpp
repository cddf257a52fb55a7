// The console's own value kinds: one row a case (value, exponent, kind, places, compressed
// units, expected value and units texts), and the traced refusals.
#include "TraceCapture.h"
#include "cProjectCCFormat.h"

#include <gtest/gtest.h>

namespace
{
struct sCase
{
    UWORD mValue;
    double mExponent;
    cProjectCCFormat::eProjectCCType mType;
    cVQCCFormat::eVQCCTypeDecimalPlaces mPlaces;
    bool mCompress;
    const char* mValueText;
    const char* mUnitsText;
};

using P = cProjectCCFormat;
using F = cVQCCFormat;

const sCase CASES[] = {
    {96, 0, P::DELAY_TIME_MS_96K, F::TWO_DECIMAL_PLACES, false, "1.00", " ms"},
    {96, 0, P::DELAY_TIME_MS_96K, F::TWO_DECIMAL_PLACES, true, "1.00", "ms"},
    {48000, 343, P::DELAY_DISTANCE_M_96K, F::ONE_DECIMAL_PLACE, false, "171.5", " m"},
    {48000, 343, P::DELAY_DISTANCE_FT_96K, F::ONE_DECIMAL_PLACE, false, "562.5", " ft"},
    {48, 0, P::FRAMES_TO_TIME, F::NO_DECIMAL_PLACES, false, "980", " ms"},
    {49, 0, P::FRAMES_TO_TIME, F::NO_DECIMAL_PLACES, false, "1.00", " s"},
    {500, 0, P::FRAMES_TO_TIME, F::NO_DECIMAL_PLACES, false, "Inf", ""},
    {65535, 0, P::FRAMES_TO_TIME, F::NO_DECIMAL_PLACES, false, "Inf", ""},
    {2560, 0, P::FILTER_WIDTH, F::NO_DECIMAL_PLACES, false, "3/4", ""},
    {0, 0, P::PAN, F::NO_DECIMAL_PLACES, false, "L 37", ""},
    {36, 0, P::PAN, F::NO_DECIMAL_PLACES, false, "L  1", ""},
    {37, 0, P::PAN, F::NO_DECIMAL_PLACES, false, "     0", ""},
    {74, 0, P::PAN, F::NO_DECIMAL_PLACES, false, "R 37", ""},
    {0, 0, P::STEREO_IMAGE_WIDTH, F::NO_DECIMAL_PLACES, false, "Mono", ""},
    {100, 0, P::STEREO_IMAGE_WIDTH, F::NO_DECIMAL_PLACES, false, "Stereo", ""},
    {50, 0, P::STEREO_IMAGE_WIDTH, F::NO_DECIMAL_PLACES, false, "50%", ""},
    {0, 0, P::GEQ_BAND_GAIN, F::NO_DECIMAL_PLACES, false, "-12", " dB"},
    {255, 0, P::GEQ_BAND_GAIN, F::NO_DECIMAL_PLACES, false, "12", " dB"},
    {0, 0, P::STANDARD_COMPRESSOR_RATIO, F::NO_DECIMAL_PLACES, false, "1  : 1", ""},
    {40, 0, P::STANDARD_COMPRESSOR_RATIO, F::NO_DECIMAL_PLACES, false, "Infinity", ""},
    {41, 0, P::STANDARD_COMPRESSOR_RATIO, F::NO_DECIMAL_PLACES, false, "", ""},
    {6, 0, P::OPTO_COMPRESSOR_RATIO, F::NO_DECIMAL_PLACES, false, "1.2 : 1", ""},
    {7, 0, P::OPTO_COMPRESSOR_RATIO, F::NO_DECIMAL_PLACES, false, "1.5 : 1", ""},
    {40, 0, P::OPTO_COMPRESSOR_RATIO, F::NO_DECIMAL_PLACES, false, "10 : 1", ""},
    {41, 0, P::OPTO_COMPRESSOR_RATIO, F::NO_DECIMAL_PLACES, false, "", ""},
    {34, 0, P::TWENTYSEVEN_K_COMPRESSOR_RATIO, F::NO_DECIMAL_PLACES, false, "-5 : 1", ""},
    {38, 0, P::TWENTYSEVEN_VU_COMPRESSOR_RATIO, F::NO_DECIMAL_PLACES, false, "30 : 1", ""},
    {0, 0, P::SUPPRESS_VALUE_OUPUT, F::NO_DECIMAL_PLACES, false, "", ""},
    {120, 0, P::HEFTY_THRESHOLD, F::NO_DECIMAL_PLACES, false, "", ""},
    {200, 0, P::HEFTY_RELEASE, F::NO_DECIMAL_PLACES, false, "", "s/20dB"},
    {14, 0, P::HEFTY_RELEASE, F::NO_DECIMAL_PLACES, false, ".05", "s/20dB"},
    {126, 0, P::HEFTY_RELEASE, F::NO_DECIMAL_PLACES, false, "5", "s/20dB"},
    {7, 0, P::COMP_1176_INPUT_OUTPUT, F::NO_DECIMAL_PLACES, false, "\u221E", ""},
    {126, 0, P::COMP_1176_INPUT_OUTPUT, F::NO_DECIMAL_PLACES, false, "0", ""},
    {127, 0, P::COMP_1176_INPUT_OUTPUT, F::NO_DECIMAL_PLACES, false, "", ""},
    {12, 0, P::COMP_1176_ATTACK_RELEASE, F::NO_DECIMAL_PLACES, false, "1", ""},
    {110, 0, P::COMP_1176_ATTACK_RELEASE, F::NO_DECIMAL_PLACES, false, "6", ""},
    {9, 0, P::PLUS_ONE, F::NO_DECIMAL_PLACES, false, "10", ""},
    {0, 0, P::FADER_LABEL, F::NO_DECIMAL_PLACES, false, "\u221E", ""},
    {0x8000 + 10 * 256, 0, P::FADER_LABEL, F::NO_DECIMAL_PLACES, false, "10", ""},
    {0x8000 - 10 * 256, 0, P::FADER_LABEL, F::NO_DECIMAL_PLACES, false, "10", ""},
    {37, 0, P::DIVERGENCE_PERCENTAGE, F::NO_DECIMAL_PLACES, false, "50", "%"},
    {74, 0, P::DIVERGENCE_PERCENTAGE, F::NO_DECIMAL_PLACES, false, "100", "%"},
    {255, 0, P::MIDI_FADER, F::NO_DECIMAL_PLACES, false, "127", ""},
    {0x8000 - 384, 0, P::GAIN_OFFSET_DB_NON_LEVEL_TYPE, F::ONE_DECIMAL_PLACE, true, "-1.5", "dB"},
};
} // namespace

TEST(ProjectCCFormat, FormatsEachKindsValueAndUnits)
{
    cTraceCapture trace;
    for (const sCase& c : CASES)
    {
        SCOPED_TRACE(testing::Message() << "kind " << c.mType << ", value " << c.mValue);
        const cValueUnitStrings strings = cProjectCCFormat::InterpretValue(c.mValue, c.mExponent, c.mType, c.mPlaces,
                                                                           c.mCompress);
        EXPECT_EQ(strings.GetValueString(), QString::fromUtf8(c.mValueText));
        EXPECT_EQ(strings.GetUnitsString(), QString::fromUtf8(c.mUnitsText));
    }
    // Values past the tables give empty texts without a trace.
    EXPECT_TRUE(trace.Events().empty());
}

TEST(ProjectCCFormat, RefusalsAreTraced)
{
    cTraceCapture trace;
    const cValueUnitStrings width = cProjectCCFormat::InterpretValue(6400, 0, P::FILTER_WIDTH, F::NO_DECIMAL_PLACES,
                                                                     false);
    EXPECT_TRUE(width.GetValueString().isEmpty());
    EXPECT_EQ(trace.Count("6400 / 256 == 25 >= NUMBER_OF_WIDTH_VALUES"), 1);
    const cValueUnitStrings unknown = cProjectCCFormat::InterpretValue(
        17, 0, static_cast<P::eProjectCCType>(60), F::NO_DECIMAL_PLACES, false);
    EXPECT_EQ(unknown.GetValueString(), "17");
    EXPECT_TRUE(unknown.GetUnitsString().isEmpty());
    EXPECT_EQ(trace.Count("Unhandled type: 60"), 1);
}

TEST(ProjectCCFormat, AnObjectFormatsThroughTheBaseClass)
{
    const cProjectCCFormat format(P::DELAY_TIME_MS_96K, F::ONE_DECIMAL_PLACE, true);
    EXPECT_EQ(format.GetType(), F::DERIVED_TYPE);
    const cVQCCFormat& base = format;
    EXPECT_EQ(base.interpretValue(960, 0.0), "10.0");
    EXPECT_EQ(base.interpretUnits(960, 0.0), "ms");
    // A rate of exactly 0 dB per frame never falls: shown as infinite, not as a division.
    EXPECT_EQ(cProjectCCFormat::InterpretValue(0x8000, 0, P::DB_PER_FRAME_TO_MS_PER_10DB, F::NO_DECIMAL_PLACES, false)
                  .GetValueString(),
              "Inf");
}
