// The FX slot's section designs at 96 kHz and its twelve FX-unit PEQ bands.
#include "FXManagerTestSupport.h"
#include "TraceCapture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct sCoeffs
{
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

sCoeffs Design(int type, double gain, double frequency, double q)
{
    sCoeffs c;
    cFXManager::CalculateFXPEQCoeffs(static_cast<eFXBiquadType>(type), gain, frequency, q, c.b0, c.b1, c.b2, c.a1,
                                     c.a2);
    return c;
}

sCoeffs Band(const sFXPEQValues& band)
{
    sCoeffs c;
    cFXManager::DesignFXPEQBand(band, c.b0, c.b1, c.b2, c.a1, c.a2);
    return c;
}

void ExpectNear(const sCoeffs& c, const sCoeffs& expected, double tolerance, const char* what)
{
    EXPECT_NEAR(c.b0, expected.b0, tolerance) << what;
    EXPECT_NEAR(c.b1, expected.b1, tolerance) << what;
    EXPECT_NEAR(c.b2, expected.b2, tolerance) << what;
    EXPECT_NEAR(c.a1, expected.a1, tolerance) << what;
    EXPECT_NEAR(c.a2, expected.a2, tolerance) << what;
}
} // namespace

TEST(FXManagerPEQTest, KnownDesigns)
{
    ExpectNear(Design(0, 0.0, 1000.0, 2.41015625), {1.0, -1.90999, 0.91409, 1.90999, -0.91409}, 1e-5, "flat bell");
    ExpectNear(Design(0, 6.0, 1000.0, 1.0), {1.06705, -1.86127, 0.79821, 1.86127, -0.86526}, 1e-5, "+6 dB bell");
    ExpectNear(Design(5, 0.0, 1000.0, 0.0), {0.0316989, 0.0316989, 0.0, 0.936602, 0.0}, 1e-6, "first-order low-pass");
    ExpectNear(Design(3, 0.0, 1000.0, 0.0), {0.00102322, 0.00204644, 0.00102322, 1.90750, -0.911594}, 1e-5,
               "Butterworth low-pass");
    const sCoeffs flat = Design(0, 0.0, 1000.0, 2.41015625);
    EXPECT_NEAR(flat.b0 + flat.b1 + flat.b2, 1.0 - flat.a1 - flat.a2, 1e-9) << "unity gain at DC";
}

TEST(FXManagerPEQTest, LowFrequencyLimitOfTheFilterTypes)
{
    for (int type : {3, 5, 6, 16})
        ExpectNear(Design(type, 0.0, 10.0, 0.7), Design(type, 0.0, 40.0, 0.7), 0.0, "raised to 40 Hz");
    EXPECT_NE(Design(4, 0.0, 10.0, 0.7).b0, Design(4, 0.0, 40.0, 0.7).b0) << "the high-pass has no lower bound";
}

TEST(FXManagerPEQTest, UnknownTypeTracesAndLeavesTheResults)
{
    for (int type : {7, 15, 17})
    {
        cTraceCapture trace;
        sCoeffs c;
        c.b0 = 5.0;
        cFXManager::CalculateFXPEQCoeffs(static_cast<eFXBiquadType>(type), 0.0, 1000.0, 1.0, c.b0, c.b1, c.b2, c.a1,
                                         c.a2);
        EXPECT_EQ(c.b0, 5.0);
        EXPECT_EQ(trace.Count("CalculateFXPEQCoeffs : Unknown filter type (" + std::to_string(type) + ") !!"), 1);
    }
}

TEST(FXManagerPEQTest, BandWordsAndTheirLimits)
{
    EXPECT_NEAR(4.0 * std::pow(2.0, 0x8F63 / 4608.0), 1000.1, 0.05);
    const double frequency = 4.0 * std::pow(2.0, 0x8F63 / 4608.0);
    const struct
    {
        UWORD mGain;
        double mDB;
    } cases[] = {{0x8600, 6.0}, {0xFFFF, 15.0}, {0x0000, -15.0}, {0x8000, 0.0}};
    for (const auto& c : cases)
        ExpectNear(Band({c.mGain, 0x8F63, 256, FXBQ_BELL}), Design(0, c.mDB, frequency, 1.0), 1e-12, "gain word");

    cTestFXManager manager(FX_PROGRAM_EMPTY_RACK);
    for (UBYTE band = 0; band < cFXManager::NUMBER_OF_PEQ_BANDS; ++band)
    {
        const sFXPEQValues& initial = manager.GetFXPEQValues(band);
        EXPECT_EQ(initial.mGain, 0x8000);
        EXPECT_EQ(initial.mFrequency, 0x8F63);
        EXPECT_EQ(initial.mQ, 617);
        EXPECT_EQ(initial.mBiquadType, FXBQ_BELL);
        const sCoeffs c = Band(initial);
        EXPECT_NEAR(c.b0, 1.0, 1e-12) << "the initial band is flat";
    }
}

TEST(FXManagerPEQTest, SettersStoreTheirBandOnly)
{
    cTraceCapture trace;
    cTestFXManager manager(FX_PROGRAM_EMPTY_RACK);
    manager.SetPEQGain(3, 0x8600);
    manager.SetPEQFreq(3, 0x9000);
    manager.SetPEQQ(3, 300);
    manager.SetPEQType(3, FXBQ_HF_SHELF);
    EXPECT_EQ(manager.GetFXPEQValues(3).mGain, 0x8600);
    EXPECT_EQ(manager.GetFXPEQValues(3).mFrequency, 0x9000);
    EXPECT_EQ(manager.GetFXPEQValues(3).mQ, 300);
    EXPECT_EQ(manager.GetFXPEQValues(3).mBiquadType, FXBQ_HF_SHELF);
    EXPECT_EQ(manager.GetFXPEQValues(2).mGain, 0x8000);

    manager.SetPEQGain(12, 0x9000);
    manager.SetPEQFreq(12, 0x9000);
    manager.SetPEQQ(12, 1);
    manager.SetPEQType(12, FXBQ_LPRC);
    for (const char* what : {"Gain", "Freq", "Q", "Type"})
        EXPECT_EQ(trace.Count(std::string("PEQ (") + what + ") Band 12 out of range"), 1) << what;
    for (UBYTE band = 0; band < 12; ++band)
        EXPECT_NE(manager.GetFXPEQValues(band).mGain, 0x9000);

    sFXPEQValues rows[12];
    for (int band = 0; band < 12; ++band)
        rows[band] = {static_cast<UWORD>(0x8000 + band), 0x9000, 256, FXBQ_BELL};
    manager.ConfigurePEQs(rows);
    for (UBYTE band = 0; band < 12; ++band)
        EXPECT_EQ(manager.GetFXPEQValues(band).mGain, 0x8000 + band);
    trace.Clear();
    manager.ConfigureOnePEQ(rows, 12);
    EXPECT_EQ(trace.Count("Band 12 out of range"), 1) << "a band past the table is refused unread";
}
