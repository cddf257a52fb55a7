// "Monitor Manager": a PAFL output's listen selection mutes the PAFL bus at once and routes
// the listen channels on the fourth tick; repeated, refused and cleared selections; the
// selection a new subscriber receives.
#include "InputMixerTestSupport.h"

#include "cFPGAAudioProc.h"
#include "cFPGAInputProc.h"
#include "cFPGADynProc.h"
#include "cMonitorManager.h"
#include "cMonitorManagerDriver.h"

class MonitorManagerTest : public InputMixerTest
{
protected:
    void TearDown() override
    {
        mMonitor.reset();
        InputMixerTest::TearDown();
    }
    void BuildMonitor()
    {
        Build();
        cMonitorManagerDriver::sSetup setup{&mWriter.Input(), &mWriter.Mix(), &mWriter.Dynamics(), &mWriter.Mixer(),
                                            mMixer};
        mMonitor = std::make_unique<cMonitorManagerDriver>(setup);
        mManager = mMonitor->GetMonitorManager();
        Post(Subscription(mManager->GetHandle(), mView->GetHandle(), cMonitorManager::P_PAFL_1,
                          cMonitorManager::P_PAFL_1, false));
        Pump();
        mWriter.Writes().clear();
        mView->mReceived.clear();
    }
    void Select(UWORD parameter, const std::vector<UBYTE>& bytes)
    {
        mView->mReceived.clear();
        Ask(*mSender, mManager->GetHandle(), parameter, bytes);
    }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            mManager->ActionTick();
    }
    // Constants-register writes to a processor, as (register, value).
    std::vector<std::pair<UWORD, ULONG>> Registers(eFPGAProcessors processor)
    {
        std::vector<std::pair<UWORD, ULONG>> writes;
        for (const auto& c : mWriter.Commands())
            if (c.mProcessor == processor && c.mAddress >= cFPGAAudioProc::CONSTANTS_MEMORY_BASE)
                writes.emplace_back(static_cast<UWORD>(c.mAddress - cFPGAAudioProc::CONSTANTS_MEMORY_BASE),
                                    c.mWords[0]);
        return writes;
    }

    std::unique_ptr<cMonitorManagerDriver> mMonitor;
    cMonitorManager* mManager = nullptr;
};

TEST_F(MonitorManagerTest, AListenMutesThePAFLBusAtOnceAndRoutesOnTheFourthTick)
{
    BuildMonitor();
    Select(cMonitorManager::P_PAFL_1, {nMonitor::HPF, AUDIO_CHANNEL_INPUT, 9, 9});
    EXPECT_TRUE(mMixer->IsPAFLBussMuted(0));
    EXPECT_FALSE(mMixer->IsPAFLBussMuted(1));
    EXPECT_EQ(mView->Received(cMonitorManager::P_PAFL_1).size(), 1u);
    Ticks(3);
    EXPECT_TRUE(Registers(FPGA_INPUT_PROCESSOR).empty());
    Ticks(1);
    const std::vector<std::pair<UWORD, ULONG>> expected = {
        {cFPGAInputProc::GetListenUnitPtr(0), 528},
        {cFPGAInputProc::GetListenUnitPtr(1), 528},
        {cFPGAInputProc::GetListenPointPtr(0), 400},
        {cFPGAInputProc::GetListenPointPtr(1), 400},
    };
    EXPECT_EQ(Registers(FPGA_INPUT_PROCESSOR), expected);
    mWriter.Writes().clear();
    Ticks(5);
    EXPECT_TRUE(mWriter.Commands().empty());

    // Off again: the bus plays, the listen channels go off.
    Select(cMonitorManager::P_PAFL_1, {nMonitor::OFF});
    EXPECT_FALSE(mMixer->IsPAFLBussMuted(0));
}

TEST_F(MonitorManagerTest, RepeatingTheSelectionChangesNothingAndIsStillEchoed)
{
    BuildMonitor();
    Select(cMonitorManager::P_PAFL_1, {nMonitor::PEQ, AUDIO_CHANNEL_MIX, 4, 5});
    Ticks(4);
    mWriter.Writes().clear();
    Select(cMonitorManager::P_PAFL_1, {nMonitor::PEQ, AUDIO_CHANNEL_MIX, 4, 5});
    EXPECT_EQ(mView->Received(cMonitorManager::P_PAFL_1).size(), 1u);
    Ticks(4);
    EXPECT_TRUE(mWriter.Commands().empty());
}

TEST_F(MonitorManagerTest, ASelectionOfSomethingThatDoesNotExistIsRefusedAndTheStoredOneAnnounced)
{
    BuildMonitor();
    Select(cMonitorManager::P_PAFL_1, {nMonitor::GATE, AUDIO_CHANNEL_INPUT, 2, 3});
    const struct
    {
        std::vector<UBYTE> mBytes;
    } refused[] = {
        {{nMonitor::GATE, AUDIO_CHANNEL_INPUT, 96, 97}},
        {{nMonitor::COMP, AUDIO_CHANNEL_MIX, 55, 56}},
        {{nMonitor::FX_POINT_3, 16}},
        {{nMonitor::MBC_BAND_1, 32, 33}},
        {{nMonitor::GATE, AUDIO_CHANNEL_INPUT, 2}}, // short
        {{}},
    };
    for (const auto& r : refused)
    {
        SCOPED_TRACE(r.mBytes.size());
        Select(cMonitorManager::P_PAFL_1, r.mBytes);
        EXPECT_EQ(mManager->GetSelection(0).mPoint, nMonitor::GATE);
        EXPECT_EQ(mManager->GetSelection(0).mLeft, 2);
        // Every view hears what is stored, so none keeps showing the refused selection.
        const auto answers = mView->Received(cMonitorManager::P_PAFL_1);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(Bytes(answers[0]), std::vector<UBYTE>({nMonitor::GATE, AUDIO_CHANNEL_INPUT, 2, 3}));
    }
}

TEST_F(MonitorManagerTest, ADynamicsListenWritesTheUnitValues)
{
    BuildMonitor();
    EXPECT_EQ(cMonitorManagerDriver::UnitValue(9), 528u);
    EXPECT_EQ(cMonitorManagerDriver::UnitValue(0), 0u);
    Select(cMonitorManager::P_PAFL_2, {nMonitor::DYNEQ_BAND_2, 9, 10});
    EXPECT_EQ(mManager->GetSelection(1).mPoint, nMonitor::DYNEQ_BAND_2);
    Ticks(4);
    const auto writes = Registers(FPGA_DYNAMICS_PROCESSOR);
    ASSERT_EQ(writes.size(), 4u);
    EXPECT_EQ(writes[0], std::make_pair(cFPGADynProc::GetListenUnitPtr(2), ULONG(528)));
    EXPECT_EQ(writes[1].second, cMonitorManagerDriver::UnitValue(10));
    EXPECT_EQ(writes[2], std::make_pair(cFPGADynProc::GetListenPointPtr(2), ULONG(2272)));
}

TEST_F(MonitorManagerTest, AChannelTypeWithoutAListenPathMutesButRoutesNothing)
{
    BuildMonitor();
    Select(cMonitorManager::P_PAFL_1, {nMonitor::COMP, AUDIO_CHANNEL_FX_RETURN, 0, 0});
    EXPECT_TRUE(mMixer->IsPAFLBussMuted(0));
    Ticks(4);
    EXPECT_TRUE(Registers(FPGA_INPUT_PROCESSOR).empty());
    EXPECT_TRUE(Registers(FPGA_MIX_PROCESSOR).empty());
}

TEST_F(MonitorManagerTest, ClearingWhenBothAreOffInformsNothingAndANewSubscriberGetsTheSelection)
{
    BuildMonitor();
    mManager->ClearAllMonitorSource();
    Pump();
    EXPECT_TRUE(mView->mReceived.empty());
    Select(cMonitorManager::P_PAFL_2, {nMonitor::COMP, AUDIO_CHANNEL_INPUT, 6, 7});
    Post(Subscription(mManager->GetHandle(), mView->GetHandle(), cMonitorManager::P_PAFL_2,
                      cMonitorManager::P_PAFL_2, true));
    Pump();
    const auto answers = mView->Received(cMonitorManager::P_PAFL_2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(Bytes(answers[0]), std::vector<UBYTE>({11, 0, 6, 7}));
    mView->mReceived.clear();
    mManager->ClearAllMonitorSource();
    Pump();
    EXPECT_EQ(mView->Received(cMonitorManager::P_PAFL_2).size(), 1u);
    EXPECT_FALSE(mMixer->IsPAFLBussMuted(1));
}
