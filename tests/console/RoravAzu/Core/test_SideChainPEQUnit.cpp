// The side-chain filter unit through the driver interface: its defaults, the band-pass
// listening transition, band limits, width and direct Q, stored words and refused types.
#include "ProcessingTestSupport.h"

#include "VQConvert.h"
#include "cSideChainDriverInterface.h"
#include "cSideChainPEQUnit.h"

namespace
{
class cRecordingSideChainDriver : public cSideChainDriverInterface
{
public:
    struct sSection
    {
        UBYTE mBand;
        std::array<ULONG, 5> mWords;
    };
    void UpdateCoefficients(UBYTE band, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4) override
    {
        mSections.push_back({band, {c0, c1, c2, c3, c4}});
    }
    std::vector<sSection> mSections;
};
} // namespace

class SideChainPEQUnitTest : public ProcessingTest
{
protected:
    void Build(bool forceDefaults = false)
    {
        mUnit = std::make_unique<cSideChainPEQUnit>(2, &mDriver, *mStore, 1.0, PERIOD, RATE, 0x10000000,
                                                    forceDefaults);
    }
    tSection Stored(UBYTE band) const
    {
        const auto values = mUnit->GetBand(band);
        return {values.mWords[0], values.mWords[1], values.mWords[2], values.mWords[3], values.mWords[4]};
    }
    static tSection BandPassWords(UWORD code)
    {
        double s[5];
        cBiquadFunctions::BandPass1_3_Octave(2.9, UWORDToFreq(code), PERIOD, s[0], s[1], s[2], s[3], s[4]);
        return Words(s);
    }
    static tSection Flat(UWORD code) { return BellWords(0.0, UWORDToFreq(code), 2.41); }
    void Tick() { mUnit->TypeChangeTransition(); }

    cRecordingSideChainDriver mDriver;
    std::unique_ptr<cSideChainPEQUnit> mUnit;
};

TEST_F(SideChainPEQUnitTest, AFreshImageStartsBypassedWithFlatBandsAtFiftyHertzAndTwentyKilohertz)
{
    Build();
    EXPECT_TRUE(mUnit->GetBypassed());
    EXPECT_FALSE(mUnit->GetBandPass());
    EXPECT_EQ(mUnit->GetBandPassFreq(), 26007);
    EXPECT_EQ(mUnit->GetBand(0).mType, nPEQ::HPASS);
    EXPECT_EQ(mUnit->GetBand(0).mFrequency, 16791);
    EXPECT_EQ(mUnit->GetBand(1).mType, nPEQ::LPASS);
    EXPECT_EQ(mUnit->GetBand(1).mFrequency, 56622);
    EXPECT_EQ(mUnit->GetBand(1).mWidthIndex, 3328);
    EXPECT_FALSE(mUnit->IsChanged());
    ASSERT_EQ(mDriver.mSections.size(), 2u);
    EXPECT_EQ(mDriver.mSections[0].mBand, 0);
    EXPECT_EQ(mDriver.mSections[0].mWords, Flat(16791));
    EXPECT_EQ(mDriver.mSections[1].mWords, Flat(56622));
}

TEST_F(SideChainPEQUnitTest, UnbypassingWithBandPassOnGoesThroughTwelveKilohertzForThreeTicks)
{
    Build();
    mUnit->SetBandPass(true); // bypassed: no transition, both bands flat at the band-pass frequency
    EXPECT_FALSE(mUnit->IsTransitionRunning());
    EXPECT_EQ(Stored(0), Flat(26007));
    EXPECT_EQ(Stored(1), Flat(26007));
    mDriver.mSections.clear();

    EXPECT_TRUE(mUnit->SetBypassed(false));
    ASSERT_EQ(mDriver.mSections.size(), 2u);
    EXPECT_EQ(mDriver.mSections[0].mWords, BandPassWords(53226));
    EXPECT_EQ(mDriver.mSections[1].mWords, BandPassWords(53226));
    mDriver.mSections.clear();
    mUnit->SendAllCoefsToDriver(); // held while the transition runs
    Tick();
    Tick();
    EXPECT_TRUE(mDriver.mSections.empty());
    Tick();
    ASSERT_EQ(mDriver.mSections.size(), 2u);
    EXPECT_EQ(mDriver.mSections[0].mWords, BandPassWords(26007));
    EXPECT_EQ(mDriver.mSections[1].mWords, BandPassWords(26007));
    EXPECT_FALSE(mUnit->IsTransitionRunning());
    EXPECT_FALSE(mUnit->SetBypassed(false));
}

TEST_F(SideChainPEQUnitTest, LowPassStopsAtFortyHertzButHighPassDoesNot)
{
    Build();
    mUnit->SetBypassed(false);
    mUnit->SetBandFrequency(1, 8000); // about 13 Hz
    mUnit->SetBandFrequency(0, 8000);
    double s[5];
    cBiquadFunctions::LPF(nPEQ::PASS_Q, 40.0, 1.0, PERIOD, RATE, s[0], s[1], s[2], s[3], s[4]);
    EXPECT_EQ(Stored(1), Words(s));
    cBiquadFunctions::HPF(nPEQ::PASS_Q, UWORDToFreq(8000), 1.0, PERIOD, RATE, s[0], s[1], s[2], s[3], s[4]);
    EXPECT_EQ(Stored(0), Words(s));
}

TEST_F(SideChainPEQUnitTest, WidthIndicesSelectTheTableAndDirectQOverridesIt)
{
    struct sCase
    {
        UWORD mIndex;
        double mQ;
    };
    for (const sCase& c : {sCase{0x0D00, 2.388}, sCase{0x17FF, 11.096}, sCase{0x1800, 12.022}, sCase{0xFFFF, 12.022},
                           sCase{0x00FF, 0.92}})
        EXPECT_EQ(cSideChainPEQUnit::WidthIndexToQ(c.mIndex), c.mQ) << c.mIndex;

    Build();
    mUnit->SetBypassed(false);
    mUnit->SetBandType(0, nPEQ::BELL);
    mUnit->SetBandDataWithQ(0, 6 * 256, 30000, 4.0, nPEQ::BELL, 0, false);
    EXPECT_EQ(mUnit->GetBand(0).mWidthIndex, 0);
    mUnit->RefreshBand(0, false);
    EXPECT_EQ(Stored(0), BellWords(6.0, UWORDToFreq(30000), 4.0));
    mUnit->SetBandGain(0, 3 * 256); // keeps the direct Q
    EXPECT_EQ(Stored(0), BellWords(3.0, UWORDToFreq(30000), 4.0));
    mUnit->SetBandWidthIndex(0, 0x0D00); // back to the table
    EXPECT_FALSE(mUnit->GetBand(0).mDirectQ);
    EXPECT_EQ(Stored(0), BellWords(3.0, UWORDToFreq(30000), 2.388));
}

TEST_F(SideChainPEQUnitTest, TheBandPassFrequencyWaitsForTheBandPass)
{
    Build();
    mUnit->SetBypassed(false);
    mDriver.mSections.clear();
    EXPECT_FALSE(mUnit->SetBandPassFreq(40000));
    EXPECT_EQ(mUnit->GetBandPassFreq(), 40000);
    EXPECT_TRUE(mDriver.mSections.empty());
    EXPECT_TRUE(mUnit->IsChanged());
    mUnit->SetBandPass(true);
    for (int i = 0; i < 3; ++i)
        Tick();
    EXPECT_EQ(Stored(0), BandPassWords(40000));
}

TEST_F(SideChainPEQUnitTest, FullDataDuringATransitionIsStoredNotSentThenReplaced)
{
    Build();
    mUnit->SetBypassed(false);
    mUnit->SetBandPass(true);
    mDriver.mSections.clear();
    mUnit->SetBandFullData(0, 0, 20000, 3328, nPEQ::HPASS, 0, false, 1, 2, 3, 4, 5, true);
    EXPECT_TRUE(mDriver.mSections.empty());
    EXPECT_EQ(Stored(0), tSection({1, 2, 3, 4, 5}));
    for (int i = 0; i < 3; ++i)
        Tick();
    EXPECT_EQ(Stored(0), BandPassWords(26007));
}

TEST_F(SideChainPEQUnitTest, AKeptBlockSendsItsStoredWordsWithoutRecomputing)
{
    Build();
    mUnit->SetBandFullData(1, 0, 20000, 3328, nPEQ::LPASS, 0, false, 0x11, 0x22, 0x33, 0x44, 0x55, false);
    mUnit.reset();
    OpenImage();
    mDriver.mSections.clear();
    Build();
    ASSERT_EQ(mDriver.mSections.size(), 2u);
    EXPECT_EQ(mDriver.mSections[1].mWords, tSection({0x11, 0x22, 0x33, 0x44, 0x55}));
    EXPECT_EQ(mUnit->GetBand(1).mFrequency, 20000);
    EXPECT_FALSE(mUnit->IsChanged());

    // Forced defaults replace it.
    mUnit.reset();
    OpenImage();
    Build(true);
    EXPECT_EQ(mUnit->GetBand(1).mFrequency, 56622);
}

TEST_F(SideChainPEQUnitTest, TypesWithoutASideChainShapeGoFlatAndUnknownTypesAreRefused)
{
    Build();
    mUnit->SetBypassed(false);
    mUnit->SetBandType(0, nPEQ::BELL);
    mUnit->SetBandGain(0, 9 * 256);
    ASSERT_NE(Stored(0), Flat(16791));
    for (nPEQ::eParametricEQType type : {nPEQ::LFSHELF, nPEQ::HFSHELF, nPEQ::NOTCH})
    {
        mUnit->SetBandType(0, nPEQ::BELL);
        mTrace.Clear();
        EXPECT_TRUE(mUnit->SetBandType(0, type));
        EXPECT_EQ(mTrace.Count("Unknown filter type"), 1);
        // No word of the boosted bell stays in force.
        EXPECT_EQ(Stored(0), Flat(16791)) << type;
    }
    // A bypassed bell is flat as well.
    mUnit->SetBandType(0, nPEQ::BELL);
    mUnit->SetBandBypass(0, true);
    EXPECT_EQ(Stored(0), Flat(16791));

    mDriver.mSections.clear();
    EXPECT_FALSE(mUnit->SetBandType(1, static_cast<nPEQ::eParametricEQType>(8)));
    EXPECT_FALSE(mUnit->UpdateBandFullData(1, 0, 1, 1, static_cast<nPEQ::eParametricEQType>(12), 0, false, 0, 0, 0,
                                           0, 0));
    EXPECT_FALSE(mUnit->SetBandGain(2, 100));
    EXPECT_EQ(mUnit->GetBand(1).mType, nPEQ::LPASS);
    EXPECT_TRUE(mDriver.mSections.empty());
}

TEST_F(SideChainPEQUnitTest, CompleteDataSendsOnceAndPartialDataOnlyStores)
{
    Build();
    mDriver.mSections.clear();
    EXPECT_TRUE(mUnit->PartialSetParametricData(true, false, 30000));
    EXPECT_TRUE(mDriver.mSections.empty());
    EXPECT_FALSE(mUnit->PartialSetParametricData(true, false, 30000));
    mUnit->CompleteParametricData(false, false, 30000);
    EXPECT_EQ(mDriver.mSections.size(), 2u);
    mDriver.mSections.clear();
    // Band pass heard: the transition's own send is the only one.
    mUnit->CompleteParametricData(false, true, 30000);
    ASSERT_EQ(mDriver.mSections.size(), 2u);
    EXPECT_EQ(mDriver.mSections[0].mWords, BandPassWords(53226));
    EXPECT_TRUE(mUnit->IsTransitionRunning());
    mUnit->SetTransitionChange(false);
    EXPECT_EQ(Stored(1), BandPassWords(30000));
}
