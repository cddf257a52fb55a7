// "Monitor Mixer": wedge and IEM coefficients and mutes, PFL trims with the talkback dim,
// the DCA object's monitor channel control, and levels that are off staying off.
#include "ProcessingTestSupport.h"

#include "VQConvert.h"
#include "cDCALevelsAndMutesInterface.h"
#include "cFPGAMonitorProc.h"
#include "cMonitorMixer.h"
#include "cMonitorMixerDriver.h"

namespace
{
class cPFLListens : public cDCALevelsAndMutesInterface
{
public:
    eSoloInPlaceState GetSoloInPlaceState() const override { return eSoloInPlaceState(); }
    UBYTE GetSoloInPlacePAFLNumber() const override { return 0; }
    void CancelPAFLs(bool, UBYTE) override {}
    void CancelPAFLOverride(UBYTE) override {}
    void SetPAFLActiveLEDS(UBYTE) override {}
    void ControlMonitorChannels(bool, bool) override {}
    void SetSoloInPlaceState(eSoloInPlaceState, void*) override {}
    bool GetGlobalPAFLActive(UBYTE) override { return false; }
    bool GetGlobalSIPActive() override { return false; }
    bool IsPFLTrimActive(UBYTE pafl) const override { return pafl < 2 && mActive[pafl]; }
    void SetMonitorMixer(cMonitorMixer* mixer) override
    {
        mRegistered = mixer;
        ++mRegistrations;
    }
    bool mActive[2] = {false, false};
    cMonitorMixer* mRegistered = nullptr;
    int mRegistrations = 0;
};
} // namespace

class MonitorMixerTest : public ProcessingTest
{
protected:
    void TearDown() override
    {
        mDriver.reset();
        ProcessingTest::TearDown();
    }
    void Build()
    {
        mDriver = std::make_unique<cMonitorMixerDriver>(&mWriter.Monitor(), &mListens, *mStore);
        mMixer = mDriver->GetMonitorMixer();
        Subscribe(*mMixer, *mB, cMonitorMixer::P_WEDGE_MUTE);
        Subscribe(*mMixer, *mB, cMonitorMixer::P_IEM_MUTE);
        ClearReceived();
    }
    // The words written at a utility index of monitor processor n, in order.
    std::vector<ULONG> Written(UBYTE n, UWORD index)
    {
        std::vector<ULONG> words;
        for (const auto& c : mWriter.Commands())
            if (c.mProcessor == FPGA_MONITOR_PROCESSOR && c.mAddress == cFPGAMonitorProc::GetProcessorBaseAddress(n) + index)
                words.push_back(c.mWords[0]);
        return words;
    }
    static ULONG Level(SWORD level) { return Masked(COEFF_LOOKUP.GetCoeffS1d23(level, 0, 0)); }

    cPFLListens mListens;
    std::unique_ptr<cMonitorMixerDriver> mDriver;
    cMonitorMixer* mMixer = nullptr;
};

TEST_F(MonitorMixerTest, AFreshImageGivesUnmutedWedgeAndIEMAtZeroDecibels)
{
    Build();
    EXPECT_EQ(mMixer->GetWedgeGain(), 0);
    EXPECT_FALSE(mMixer->GetWedgeMute());
    EXPECT_FALSE(mMixer->GetIEMMute());
    EXPECT_EQ(cMonitorMixer::MonitorCoefficient(0, false), COEFF_LOOKUP.GetCoeffS1d23(-6164, 0, 0));
    EXPECT_EQ(cMonitorMixer::MonitorCoefficient(-26604, false), 0u);
    EXPECT_EQ(cMonitorMixer::MonitorCoefficient(0, true), 0u);
}

TEST_F(MonitorMixerTest, AMutedWedgeStoresAGainAndWritesItWhenUnmuted)
{
    Build();
    Send(*mMixer, *mA, cMonitorMixer::P_WEDGE_MUTE, {1});
    ClearReceived();
    Send(*mMixer, *mA, cMonitorMixer::P_WEDGE_GAIN, Word(GainToUWORD(-2560)));
    EXPECT_TRUE(Written(0, cMonitorMixerDriver::WEDGE_INDEX).empty());
    Send(*mMixer, *mA, cMonitorMixer::P_WEDGE_MUTE, {0});
    EXPECT_EQ(Written(0, cMonitorMixerDriver::WEDGE_INDEX), std::vector<ULONG>({Level(-2560 - 6164)}));
}

TEST_F(MonitorMixerTest, TheTalkbackDimTakesTwentyDecibelsAndOffStaysOff)
{
    Build();
    Send(*mMixer, *mA, cMonitorMixer::P_DIM_ON_TALKBACK, {1});
    EXPECT_EQ(mMixer->PFLTrimLevel(0), 0);
    ClearReceived();
    Send(*mMixer, *mA, cMonitorMixer::P_TALKBACK_ACTIVE, {1});
    EXPECT_EQ(mMixer->PFLTrimLevel(0), -5120);
    EXPECT_EQ(Written(0, cMonitorMixerDriver::PFL_TRIM_INDEX), std::vector<ULONG>({Level(-5120)}));
    EXPECT_EQ(Written(1, cMonitorMixerDriver::PFL_TRIM_INDEX), std::vector<ULONG>({Level(-5120)}));

    // A trim that is off, or close to it, never wraps round to a loud level.
    mListens.mActive[1] = true;
    Send(*mMixer, *mA, cMonitorMixer::P_PFL_TRIM + 1, Word(0)); // off
    EXPECT_EQ(mMixer->PFLTrimLevel(1), -32767);
    Send(*mMixer, *mA, cMonitorMixer::P_PFL_TRIM + 1, Word(GainToUWORD(-30000)));
    EXPECT_EQ(mMixer->PFLTrimLevel(1), -32767);
    Send(*mMixer, *mA, cMonitorMixer::P_TALKBACK_ACTIVE, {0});
    EXPECT_EQ(mMixer->PFLTrimLevel(1), -30000);
    // No PFL listen on output 1 any more: the trim does not apply.
    mListens.mActive[1] = false;
    EXPECT_EQ(mMixer->PFLTrimLevel(1), 0);
}

TEST_F(MonitorMixerTest, TheDCAObjectSwitchesWedgeAndIEM)
{
    Build();
    mMixer->ControlMonitorChannels(false, false);
    Pump();
    EXPECT_TRUE(mB->mReceived.empty());
    mMixer->ControlMonitorChannels(true, false);
    Pump();
    EXPECT_FALSE(mMixer->GetWedgeMute());
    EXPECT_TRUE(mMixer->GetIEMMute());
    ASSERT_EQ(mB->mReceived.size(), 1u);
    EXPECT_EQ(mB->mReceived[0].mMethod, cMonitorMixer::P_IEM_MUTE);
    EXPECT_EQ(mB->mReceived[0].GetDataBufferUBYTE(0), 1);
    ClearReceived();
    mMixer->ControlMonitorChannels(false, true);
    Pump();
    EXPECT_TRUE(mMixer->GetWedgeMute());
    EXPECT_FALSE(mMixer->GetIEMMute());
    EXPECT_EQ(mB->mReceived.size(), 2u);
}

TEST_F(MonitorMixerTest, SettingsSurviveARestart)
{
    Build();
    Send(*mMixer, *mA, cMonitorMixer::P_WEDGE_GAIN, Word(GainToUWORD(-768)));
    mDriver.reset();
    OpenImage();
    Build();
    EXPECT_EQ(mMixer->GetWedgeGain(), -768);
    EXPECT_FALSE(mMixer->GetTalkbackActive());
}

TEST_F(MonitorMixerTest, ItRegistersWithTheDCAObjectWhileItExists)
{
    Build();
    EXPECT_EQ(mListens.mRegistered, mMixer);
    EXPECT_EQ(mListens.mRegistrations, 1);
    mDriver.reset();
    EXPECT_EQ(mListens.mRegistered, nullptr);
    EXPECT_EQ(mListens.mRegistrations, 2);
}
