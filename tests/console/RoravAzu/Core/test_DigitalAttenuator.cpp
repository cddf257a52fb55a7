// A digital trim as the processor sees it, in both coefficient forms: the dead band, the
// floor of the 1.23 form, polarity and mute, gain tracking within +-24 dB, status blocks and
// the defaults of a reset.
#include "ProcessingTestSupport.h"

#include "VQConvert.h"
#include "cCoeffLookup.h"
#include "cDigitalAttenuator.h"
#include "cDigitalAttenuatorDriver.h"

namespace
{
const UWORD ADDRESS = 3;

ULONG Word3d24(int level)
{
    return (COEFF_LOOKUP.GetCoeffS3d24(static_cast<SWORD>(level), 0, 0) >> 2) & 0xFFFFFFF0;
}
ULONG Word1d23(int level)
{
    return COEFF_LOOKUP.GetCoeffS1d23(static_cast<SWORD>(level - 6164), 0, 0) & 0xFFFFFFF0;
}
// The negated 3.24 trim word of a level, as written.
ULONG Negated3d24(int level)
{
    return (~(COEFF_LOOKUP.GetCoeffS3d24(static_cast<SWORD>(level), 0, 0) >> 2) + 1) & 0xFFFFFFF0;
}
} // namespace

class DigitalAttenuatorTest : public ProcessingTest
{
protected:
    void SetUp() override
    {
        ProcessingTest::SetUp();
        Build(false);
    }
    void TearDown() override
    {
        mDriver.reset();
        ProcessingTest::TearDown();
    }
    void Build(bool format1d23, bool reset = false)
    {
        mDriver.reset();
        mDriver = std::make_unique<cDigitalAttenuatorDriver>(
            format1d23 ? "Talkback Digital Attenuator" : "Digital Attenuator Input Channel 01", *mStore,
            &mWriter.Input(), ADDRESS, reset, format1d23);
        mTrim = mDriver->GetAttenuator();
    }
    ULONG Last() const
    {
        const auto commands = mWriter.Commands();
        return commands.empty() ? 0xDEADBEEF : commands.back().mWord;
    }
    void SetGain(int level) { Send(*mTrim, *mA, cDigitalAttenuator::P_ATTENUATION, Word(GainToUWORD(static_cast<SWORD>(level)))); }
    void Delta(int delta)
    {
        std::vector<UBYTE> bytes;
        AppendWord(bytes, static_cast<UWORD>(static_cast<SWORD>(delta)));
        Send(*mTrim, *mA, cDigitalAttenuator::M_PREAMP_GAIN_CHANGE, bytes);
    }

    std::unique_ptr<cDigitalAttenuatorDriver> mDriver;
    cDigitalAttenuator* mTrim = nullptr;
};

TEST_F(DigitalAttenuatorTest, TrimWordsOfBothFormsAndTheDeadBand)
{
    EXPECT_EQ(Last(), Word3d24(0)) << "a fresh trim writes 0 dB";
    struct sCase
    {
        bool m1d23;
        int mLevel;
        ULONG mWord;
    };
    const sCase cases[] = {
        {false, 38, Word3d24(0)},       {false, -38, Word3d24(0)},     {false, 51, Word3d24(0)},
        {false, 52, Word3d24(52)},      {false, -2560, Word3d24(-2560)}, {true, 0, Word1d23(0)},
        {true, -38, Word1d23(0)},       {true, -26603, Word1d23(-26603)}, {true, -26604, 0},
        {true, -32767, 0},
    };
    for (const sCase& c : cases)
    {
        if (c.m1d23 != mDriver->Is1d23())
            Build(c.m1d23);
        SetGain(c.mLevel);
        EXPECT_EQ(Last(), c.mWord) << c.m1d23 << " " << c.mLevel;
    }
}

TEST_F(DigitalAttenuatorTest, PolarityAndMute)
{
    SetGain(-1536);
    Send(*mTrim, *mA, cDigitalAttenuator::P_POLARITY, {1});
    EXPECT_EQ(Last(), Negated3d24(-1536));
    Send(*mTrim, *mA, cDigitalAttenuator::P_MUTE, {1});
    EXPECT_EQ(Last(), Negated3d24(-32767));
    mWriter.Writes().clear();
    SetGain(0); // muted: stored, not written
    EXPECT_TRUE(mWriter.Commands().empty());
    EXPECT_EQ(mTrim->GetAttenuation(), 0);
    Send(*mTrim, *mA, cDigitalAttenuator::P_MUTE, {0});
    EXPECT_EQ(Last(), Negated3d24(0));

    Build(true);
    Send(*mTrim, *mA, cDigitalAttenuator::P_MUTE, {1});
    EXPECT_EQ(Last(), 0u);
}

TEST_F(DigitalAttenuatorTest, GainTrackingFollowsThePreampWithinTwentyFourDecibels)
{
    Subscribe(*mTrim, *mB, cDigitalAttenuator::P_ATTENUATION);
    ClearReceived();
    Delta(2560);
    EXPECT_EQ(mTrim->GetAttenuation(), 0) << "tracking off";
    EXPECT_TRUE(mB->mReceived.empty());
    Send(*mTrim, *mA, cDigitalAttenuator::P_GAIN_TRACKING, {1});
    SetGain(5120);
    ClearReceived();
    Delta(2560);
    EXPECT_EQ(mTrim->GetAttenuation(), 6144);
    EXPECT_EQ(Last(), Word3d24(6144));
    EXPECT_EQ(Bytes(mB->Received(cDigitalAttenuator::P_ATTENUATION).at(0)), Word(GainToUWORD(6144)));
    Delta(-2560);
    EXPECT_EQ(mTrim->GetAttenuation(), 5120);
    // A sum beyond the 16-bit range stays at its end instead of wrapping to a boost.
    Delta(-20000);
    Delta(-20000);
    EXPECT_EQ(mTrim->GetAttenuation(), -6144);
    EXPECT_EQ(mTrim->GetRunningGain(), -32768);
}

TEST_F(DigitalAttenuatorTest, StatusBlocksAndResets)
{
    Subscribe(*mTrim, *mB, cDigitalAttenuator::P_ATTENUATION);
    Subscribe(*mTrim, *mB, cDigitalAttenuator::P_GAIN_TRACKING);
    ClearReceived();
    Send(*mTrim, *mA, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    Send(*mTrim, *mA, M_ALL_SET_CURRENT_STORE, {1, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(mWriter.Commands().empty());
    EXPECT_TRUE(mB->mReceived.empty());
    EXPECT_TRUE(mTrim->IsChanged());

    Send(*mTrim, *mA, M_ALL_SET_CURRENT_STORE, {1, 0xF6, 0x00, 1, 0, 9, 9});
    EXPECT_EQ(mTrim->GetAttenuation(), -2560);
    EXPECT_EQ(Last(), Negated3d24(-2560));
    EXPECT_EQ(mB->Received(cDigitalAttenuator::P_ATTENUATION).size(), 1u);
    EXPECT_EQ(mB->Received(cDigitalAttenuator::P_GAIN_TRACKING).size(), 1u);
    const auto replies = Ask(*mA, mTrim->GetHandle(), M_ALL_GET_CURRENT_STORE);
    EXPECT_EQ(Bytes(replies.at(0)), (std::vector<UBYTE>{1, 0xF6, 0x00, 1, 0, 0, 0}));
    Send(*mTrim, *mA, M_ALL_SET_CURRENT_STORE, {2, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(mTrace.Count("Mismatched version numbers"), 1);
    Send(*mTrim, *mA, M_ALL_SET_CURRENT_STORE, {1, 0, 0});
    EXPECT_EQ(mTrim->GetAttenuation(), -2560);

    // Method 12 keeps gain tracking; the driver's reset clears it.
    Send(*mTrim, *mA, cDigitalAttenuator::P_GAIN_TRACKING, {1});
    Send(*mTrim, *mA, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(mTrim->GetAttenuation(), 0);
    EXPECT_FALSE(mTrim->GetPolarity());
    EXPECT_TRUE(mTrim->GetGainTracking());
    mDriver->Reset();
    EXPECT_FALSE(mTrim->GetGainTracking());
}

TEST_F(DigitalAttenuatorTest, AKeptBlockIsWrittenAgainAndDuckingNeverWrapsLoud)
{
    SetGain(-1024);
    Send(*mTrim, *mA, cDigitalAttenuator::P_MUTE, {1});
    mDriver.reset();
    OpenImage();
    mWriter.Writes().clear();
    Build(false);
    EXPECT_EQ(mTrim->GetAttenuation(), -1024);
    EXPECT_EQ(mWriter.Commands().size(), 1u);
    EXPECT_EQ(Last(), Word3d24(-32767));
    mDriver->UnMute();
    EXPECT_EQ(Last(), Word3d24(-32767)) << "still muted";
    Build(false, true);
    EXPECT_EQ(mTrim->GetAttenuation(), 0) << "forced to defaults";

    Build(true);
    mDriver->TemporarilySetToZerodB();
    EXPECT_EQ(Last(), Word1d23(0));
    mDriver->Mute(-32767);
    EXPECT_EQ(Last(), 0u);
    mDriver->Mute(-30000);
    EXPECT_EQ(Last(), COEFF_LOOKUP.GetCoeffS1d23(-32768, 0, 0) & 0xFFFFFFF0);
}
