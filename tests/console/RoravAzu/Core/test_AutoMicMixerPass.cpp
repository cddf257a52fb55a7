// The automatic mic mixer's processing pass, called directly: NOM attenuation, opening and
// holding, best microphone, chairs, solo, bypass and gain sharing, with the gains it writes.
#include "AutoMicMixerTestSupport.h"

#include "TraceCapture.h"

namespace
{
SWORD dB(double value)
{
    return static_cast<SWORD>(value * 256.0);
}
} // namespace

class AutoMicMixerPassTest : public AutoMicMixerTest
{
protected:
    // Inputs 3 and 4 (and any more given) in AMM 0, best mic off unless asked.
    void BuildWithInputs(std::map<int, int> table = {{0, 3}, {1, 4}}, bool bestMic = false)
    {
        Build();
        SendTable(table);
        SendBool(cAutoMicMixer::P_BEST_MIC_ON, bestMic);
        WatchAll({cAutoMicMixer::P_AMM_GAINS});
    }
    SWORD Gain(int input) { return Processing().mSendGain[input]; }
};

TEST_F(AutoMicMixerPassTest, NOMAttenuationFollowsTheNumberOfOpenMicrophones)
{
    const struct
    {
        UBYTE mNOM;
        UBYTE mStep;
        SWORD mAttenuation;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, -770}, {3, 0, -1221}, {4, 0, -1541}, {8, 0, -2311}, {2, 2, -1541},
                 {2, 1, -1155}};
    for (const auto& c : cases)
        EXPECT_EQ(cAutoMicMixerPass::NOMAttenuation(c.mNOM, c.mStep), c.mAttenuation)
            << static_cast<int>(c.mNOM) << " " << static_cast<int>(c.mStep);
    cTraceCapture traces;
    EXPECT_EQ(cAutoMicMixerPass::NOMAttenuation(2, 3), -770);
    EXPECT_EQ(traces.Count("Unhandled mAttenPerOpenMic: 3"), 1);
}

TEST_F(AutoMicMixerPassTest, OpenMicrophonesAreAttenuatedByTheirNumber)
{
    BuildWithInputs({{0, 3}, {1, 4}, {2, 5}, {3, 6}});
    // Three open at -9 dB, one closed.
    const tLevels open = Levels({{3, dB(-9)}, {4, dB(-9)}, {5, dB(-9)}, {6, dB(-30)}});
    const tLevels signal = Levels({{3, dB(-20)}, {4, dB(-20)}, {5, dB(-20)}, {6, dB(-20)}});
    Pass(open, signal);
    EXPECT_EQ(Gain(3), -1221);
    EXPECT_EQ(Gain(4), -1221);
    EXPECT_EQ(Gain(5), -1221);
    EXPECT_EQ(Gain(6), -10240) << "closed: the off attenuation";
    const auto words = OutputGainWords();
    EXPECT_EQ(words.at(3), WrittenLevelWord(-1221));
    EXPECT_EQ(words.at(6), WrittenLevelWord(-10240));

    // The 6 dB step with the three still open.
    Send(cAutoMicMixer::P_NOM_ATTENUATION, {2});
    Pass(open, signal);
    EXPECT_EQ(Gain(3), -2442);
}

TEST_F(AutoMicMixerPassTest, AnOpenInputHoldsThenStaysOpenAsTheLastOneWhileNothingElseIs)
{
    BuildWithInputs();
    const tLevels signal = Levels({{3, dB(-20)}, {4, dB(-20)}});
    Pass(Levels({{3, dB(-9)}}), signal);
    EXPECT_TRUE(mMixer->GetPass().IsOpen(3));
    EXPECT_EQ(Gain(3), 0) << "one open microphone: no attenuation";
    EXPECT_EQ(Gain(4), -10240);
    EXPECT_EQ(mMixer->GetPass().GetHoldCount(3), 150);

    const tLevels quiet = Levels({{3, dB(-11)}});
    for (int pass = 1; pass < 150; ++pass)
        Pass(quiet, signal);
    EXPECT_TRUE(mMixer->GetPass().IsOpen(3)) << "held for 150 passes";
    Pass(quiet, signal);
    EXPECT_FALSE(mMixer->GetPass().IsOpen(3));
    EXPECT_EQ(mMixer->GetPass().GetLastOpenChannel(0), 3);
    EXPECT_EQ(Gain(3), 0) << "the last to close stays open while nothing else is";
    EXPECT_EQ(Gain(4), -10240);
}

TEST_F(AutoMicMixerPassTest, TheBestMicrophoneHasATwoDecibelAdvantage)
{
    BuildWithInputs({{0, 3}, {1, 4}}, true);
    const tLevels open = Levels({{3, dB(-9)}, {4, dB(-9)}});
    Pass(open, Levels({{3, dB(-30)}, {4, dB(-31)}}));
    EXPECT_EQ(mMixer->GetPass().GetBestMic(0), 3);
    EXPECT_TRUE(mMixer->GetPass().IsOpen(3));
    EXPECT_FALSE(mMixer->GetPass().IsOpen(4));
    Pass(open, Levels({{3, dB(-30)}, {4, dB(-28.5)}}));
    EXPECT_EQ(mMixer->GetPass().GetBestMic(0), 3) << "1.5 dB louder is not enough";
    Pass(open, Levels({{3, dB(-30)}, {4, dB(-27.5)}}));
    EXPECT_EQ(mMixer->GetPass().GetBestMic(0), 4);
    EXPECT_TRUE(mMixer->GetPass().IsOpen(4));
}

TEST_F(AutoMicMixerPassTest, AnOpenChairDucksTheOtherOpenInputs)
{
    BuildWithInputs();
    SendBool(cAutoMicMixer::P_CHAIR + 3, true);
    const tLevels open = Levels({{4, dB(-9)}});
    Pass(open, Levels({{3, dB(-30)}, {4, dB(-20)}}));
    EXPECT_EQ(mMixer->GetPass().GetNumberOfOpenChairs(0), 1);
    EXPECT_EQ(mMixer->GetPass().GetHoldCount(3), 50);
    EXPECT_EQ(Gain(3), -770) << "the chair: no duck";
    EXPECT_EQ(Gain(4), -770 - 2560);
    // Below the chair level (-40 dB at sensitivity 5) it holds 50 passes.
    const tLevels low = Levels({{3, dB(-45)}, {4, dB(-20)}});
    for (int pass = 1; pass < 50; ++pass)
        Pass(open, low);
    EXPECT_TRUE(mMixer->GetPass().IsOpen(3));
    Pass(open, low);
    EXPECT_FALSE(mMixer->GetPass().IsOpen(3));
    EXPECT_EQ(Gain(4), 0);
}

TEST_F(AutoMicMixerPassTest, ASoloedInputAloneIsHeard)
{
    BuildWithInputs({{0, 3}, {1, 4}, {2, 5}});
    SendBool(cAutoMicMixer::P_SOLO + 4, true);
    Pass(Levels({{3, dB(-5)}, {5, dB(-5)}}), Levels({{3, dB(-10)}, {4, dB(-60)}, {5, dB(-10)}}));
    EXPECT_EQ(Gain(4), 0);
    EXPECT_EQ(Gain(3), -24576);
    EXPECT_EQ(Gain(5), -24576);
}

TEST_F(AutoMicMixerPassTest, ABypassedAMMIsWrittenAsUnityAndItsGainsAreLeftAlone)
{
    BuildWithInputs();
    SendBool(cAutoMicMixer::P_GLOBAL_BYPASS, true);
    mWriter.Writes().clear();
    Pass(Levels({{3, dB(-9)}, {4, dB(-9)}}), Levels({{3, dB(-20)}, {4, dB(-20)}}));
    EXPECT_EQ(Gain(3), 0);
    EXPECT_EQ(Gain(4), 0);
    const auto words = OutputGainWords();
    EXPECT_EQ(words.at(3), 0x10000000u);
    EXPECT_EQ(words.at(4), 0x10000000u);
}

TEST_F(AutoMicMixerPassTest, GainSharingSharesTheTotalLevel)
{
    const struct
    {
        const char* mName;
        std::vector<double> mLevels;
        std::vector<SWORD> mGains;
    } cases[] = {
        {"two at -20 dB", {-20, -20}, {-771, -771}},
        {"four at -20 dB", {-20, -20, -20, -20}, {-1542, -1542, -1542, -1542}},
        {"-10 and -20 dB", {-10, -20}, {-106, -2666}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mName);
        std::map<int, int> table;
        tLevels signal = Levels({});
        for (size_t k = 0; k < c.mLevels.size(); ++k)
        {
            table[static_cast<int>(k)] = 20 + static_cast<int>(k);
            signal[20 + k] = dB(c.mLevels[k]);
        }
        BuildWithInputs(table);
        SendBool(cAutoMicMixer::P_NOM_MODE, false);
        Pass(Levels({}), signal);
        mMixer->ActionTick();
        Pump();
        const std::vector<SWORD> published = PublishedGains();
        ASSERT_EQ(published.size(), 96u);
        for (size_t k = 0; k < c.mGains.size(); ++k)
        {
            EXPECT_EQ(mMixer->GetPass().GetGainSharingGains()[20 + k], c.mGains[k]) << k;
            EXPECT_EQ(published[20 + k], c.mGains[k]) << k;
        }
        mMixer.reset();
        OpenImage();
        std::remove(mFolder->FilePath("Processing SRAM").toStdString().c_str());
        OpenImage();
    }
}

TEST_F(AutoMicMixerPassTest, GainSharingGainsFallOnlyInSixDecibelStepsAndRiseAtOnce)
{
    BuildWithInputs({{0, 3}, {1, 4}});
    SendBool(cAutoMicMixer::P_NOM_MODE, false);
    Pass(Levels({}), Levels({{3, dB(-20)}, {4, dB(-80)}}));
    EXPECT_EQ(Gain(3), 0) << "alone it takes (nearly) the whole level: -1 is less than a 6 dB fall from 0";
    Pass(Levels({}), Levels({{3, dB(-20)}, {4, dB(-20)}}));
    EXPECT_EQ(Gain(3), 0) << "-3 dB is less than a 6 dB fall";
    Pass(Levels({}), Levels({{3, dB(-20)}, {4, dB(-10)}}));
    EXPECT_EQ(Gain(3), -2666);
    EXPECT_EQ(OutputGainWords().at(3), WrittenLevelWord(-2666));
    Pass(Levels({}), Levels({{3, dB(-20)}, {4, dB(-80)}}));
    EXPECT_EQ(Gain(3), -1) << "a rise is taken at once";
}

TEST_F(AutoMicMixerPassTest, MeterBlocksAreReadAsTwentyFourBitValuesAfterThePads)
{
    BuildWithInputs();
    std::vector<UBYTE> block1(cAutoMicMixerPass::AMM_METER_BUFFER_SIZE, 0);
    std::vector<UBYTE> block2(cAutoMicMixerPass::AMM_METER_BUFFER_SIZE, 0);
    const UBYTE meter[] = {0x00, 0x00, 0x00, 0x12, 0x34, 0x56};
    std::copy(std::begin(meter), std::end(meter), block1.begin() + 2);
    std::copy(std::begin(meter), std::end(meter), block2.begin() + 2 + 6 * 95);
    ULONG values[96];
    cAutoMicMixerPass::ExtractFDSPMeterData(block1.data(), values, 96);
    EXPECT_EQ(values[0], 0x123456u);
    EXPECT_EQ(values[1], 0u);
    Fetch();
    mMixer->ProcessMeterBlocksOnUSB(block1.data(), block2.data());
    EXPECT_EQ(mMixer->GetPass().GetOpenLevel(0), mLookup->GetdBFromMeter(0x48D1));
    EXPECT_EQ(mMixer->GetPass().GetSignalLevel(95), mLookup->GetdBFromMeter(0x48D1));
}

TEST_F(AutoMicMixerPassTest, AHoldOfZeroWrapsAndHoldsFor256Passes)
{
    BuildWithInputs();
    SendWord(cAutoMicMixer::P_HOLD_TIME, 512); // stored 256: its low 8 bits are 0
    const tLevels signal = Levels({{3, dB(-20)}});
    Pass(Levels({{3, dB(-9)}}), signal);
    EXPECT_EQ(mMixer->GetPass().GetHoldCount(3), 0);
    const tLevels quiet = Levels({{3, dB(-30)}});
    for (int pass = 1; pass < 256; ++pass)
        Pass(quiet, signal);
    EXPECT_TRUE(mMixer->GetPass().IsOpen(3));
    Pass(quiet, signal);
    EXPECT_FALSE(mMixer->GetPass().IsOpen(3));
}
