// The value text singleton: which formatter each kind reaches, the separator, the exponent
// form's 16-bit value, and the instance's life.
#include "TraceCapture.h"
#include "cQmlValueInterpreterSingleton.h"

#include <gtest/gtest.h>

namespace
{
const QString THIN_SPACE = QStringLiteral("\u2009");

class ValueInterpreterTest : public ::testing::Test
{
protected:
    void SetUp() override { gQmlValueInterpreterSingleton = &mInterpreter; }
    void TearDown() override { gQmlValueInterpreterSingleton = nullptr; }

    cQmlValueInterpreterSingleton mInterpreter;
    cTraceCapture mTrace;
};

struct sCase
{
    UWORD mValue;
    int mType;
    int mPlaces;
    const char* mJoined; // value, thin space, units
};

const sCase CASES[] = {
    {5120, cVQCCFormat::TIME_8_DOT_8_SECONDS, 1, "20.0\u2009s"},
    {0, cVQCCFormat::GAIN_OFFSET_DB, 1, "-Inf\u2009dB"},
    {0x8000, cVQCCFormat::GAIN_OFFSET_DB, 1, "0.0\u2009dB"},
    {0x1066, cVQCCFormat::RAW_HEX, 0, "0x1066\u2009"},
    {960, 27, 2, "10.00\u2009ms"},
    {37, 33, 0, "     0\u2009"},
};
} // namespace

TEST_F(ValueInterpreterTest, KindsReachTheirFormatter)
{
    for (const sCase& c : CASES)
    {
        SCOPED_TRACE(c.mJoined);
        const auto places = static_cast<cVQCCFormat::eVQCCTypeDecimalPlaces>(c.mPlaces);
        EXPECT_EQ(mInterpreter.interpretValueAndUnits(c.mValue, c.mType, places), QString::fromUtf8(c.mJoined));
        // The two halves joined equal the joined form.
        EXPECT_EQ(mInterpreter.interpretValue(c.mValue, c.mType, places) + THIN_SPACE +
                      mInterpreter.interpretUnits(c.mValue, c.mType, places),
                  QString::fromUtf8(c.mJoined));
    }
}

TEST_F(ValueInterpreterTest, SeparatorsAndTypesThatAreNoNumber)
{
    EXPECT_EQ(mInterpreter.interpretValueAndUnits(5120, cVQCCFormat::TIME_8_DOT_8_SECONDS,
                                                  cVQCCFormat::ONE_DECIMAL_PLACE, QString()),
              "20.0s");
    EXPECT_EQ(mInterpreter.interpretValueAndUnits(5120, QVariant::fromValue(cVQCCFormat::TIME_8_DOT_8_SECONDS),
                                                  cVQCCFormat::ONE_DECIMAL_PLACE, " / "),
              "20.0 / s");
    // Kind 27 is the console's delay in milliseconds, never the shared kind numbered 27.
    EXPECT_EQ(mInterpreter.interpretUnits(96, 27, cVQCCFormat::TWO_DECIMAL_PLACES), "ms");
    EXPECT_EQ(mInterpreter.interpretValue(96, 27, cVQCCFormat::TWO_DECIMAL_PLACES), "1.00");
    // A kind that is no number falls to the shared NO_UNITS.
    EXPECT_EQ(mInterpreter.interpretValueAndUnits(42, QStringLiteral("gain"), cVQCCFormat::NO_DECIMAL_PLACES, ""),
              mInterpreter.interpretValueAndUnits(42, cVQCCFormat::NO_UNITS, cVQCCFormat::NO_DECIMAL_PLACES, ""));
}

TEST_F(ValueInterpreterTest, TheExponentFormCutsTheValueTo16Bits)
{
    EXPECT_EQ(mInterpreter.interpretValueAndUnitsWithExponent(65537, 1.0, cVQCCFormat::NO_UNITS,
                                                              cVQCCFormat::NO_DECIMAL_PLACES),
              "1" + THIN_SPACE);
    EXPECT_EQ(mInterpreter.interpretValueAndUnitsWithExponent(48000, 343.0, 29, cVQCCFormat::ONE_DECIMAL_PLACE, ""),
              "171.5m");
}

TEST(ValueInterpreterInstance, IsNullOutsideItsLife)
{
    cTraceCapture trace;
    gQmlValueInterpreterSingleton = nullptr;
    EXPECT_EQ(cQmlValueInterpreterSingleton::Instance(), nullptr);
    EXPECT_EQ(cQmlValueInterpreterSingleton::SingletonProvider(nullptr, nullptr), nullptr);
    EXPECT_EQ(trace.Count("gQmlValueInterpreterSingleton is null"), 2);
    auto* interpreter = new cQmlValueInterpreterSingleton();
    gQmlValueInterpreterSingleton = interpreter;
    EXPECT_EQ(cQmlValueInterpreterSingleton::Instance(), interpreter);
    delete interpreter;
    EXPECT_EQ(gQmlValueInterpreterSingleton, nullptr);
}
