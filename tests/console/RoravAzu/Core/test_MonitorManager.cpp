// "Monitor Manager": a PAFL output's listen selection mutes every mixer's PAFL bus at once and
// routes the listen channels or the FX listen sends on the fourth tick; repeated, refused and
// cleared selections; an FX unit taking its listen away; the selection a new subscriber
// receives.
#include "InputMixerTestSupport.h"

#include "cFPGAAudioProc.h"
#include "cFPGAInputProc.h"
#include "cFPGADynProc.h"
#include "cFPGAFxChannelProc.h"
#include "cMonitorManager.h"
#include "cMonitorManagerDriver.h"
#include "cPAFLBusMuteTarget.h"
#include "TraceCapture.h"

#include <string>

namespace
{
const eAudioChannelType NO_TYPE = cMonitorManager::NO_CHANNEL;

// A mixer that only notes its PAFL bus mutes, in the order they come.
class cNotedPAFLMutes : public cPAFLBusMuteTarget
{
public:
    cNotedPAFLMutes(const char* name, std::vector<std::string>& log) : mName(name), mLog(log) {}
    void MutePAFLBuss(bool mute, UBYTE bus) override
    {
        mLog.push_back(mName + (mute ? " mute " : " play ") + std::to_string(bus));
    }

private:
    std::string mName;
    std::vector<std::string>& mLog;
};
} // namespace

class MonitorManagerTest : public InputMixerTest
{
protected:
    void TearDown() override
    {
        mMonitor.reset();
        mFXProc.reset();
        InputMixerTest::TearDown();
    }
    void BuildMonitor(cPAFLBusMuteTarget* fx = nullptr, cPAFLBusMuteTarget* fxSend = nullptr,
                      cPAFLBusMuteTarget* mix = nullptr)
    {
        Build();
        mFXProc = std::make_unique<cFPGAFxChannelProc>(mWriter.Driver());
        cMonitorManagerDriver::sSetup setup{&mWriter.Input(), &mWriter.Mix(), &mWriter.Dynamics(), &mWriter.Mixer(),
                                            mMixer, mFXProc.get()};
        setup.mFXMixer = fx;
        setup.mFXSendMixer = fxSend;
        setup.mMixMixer = mix;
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

    // The FX channel processor's coefficient writes, as (address, word).
    std::vector<std::pair<UWORD, ULONG>> FXWrites()
    {
        std::vector<std::pair<UWORD, ULONG>> writes;
        for (const auto& c : mWriter.Commands())
            if (c.mProcessor == FPGA_FX_CHANNEL_PROCESSOR)
                writes.emplace_back(c.mAddress, c.mWords[0]);
        return writes;
    }
    size_t ListenMatrixWrites()
    {
        size_t n = 0;
        for (const auto& w : mWriter.Writes())
            n += w.mProcessor == FPGA_MIXING_MATRIX ? 1 : 0;
        return n;
    }

    std::unique_ptr<cFPGAFxChannelProc> mFXProc;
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

TEST_F(MonitorManagerTest, EveryMixersPAFLBusIsMutedInItsOrder)
{
    std::vector<std::string> log;
    cNotedPAFLMutes fx("fx", log);
    cNotedPAFLMutes fxSend("fx send", log);
    cNotedPAFLMutes mix("mix", log);
    BuildMonitor(&fx, &fxSend, &mix);
    Select(cMonitorManager::P_PAFL_2, {nMonitor::GATE, AUDIO_CHANNEL_INPUT, 4, 4});
    EXPECT_EQ(log, std::vector<std::string>({"fx mute 1", "fx send mute 1", "mix mute 1"}));
    log.clear();
    Select(cMonitorManager::P_PAFL_2, {nMonitor::OFF});
    EXPECT_EQ(log, std::vector<std::string>({"fx play 1", "fx send play 1", "mix play 1"}));
}

TEST_F(MonitorManagerTest, AnFXListenSwitchesTheChannelsOffAtOnceAndItsSendOnTheFourthTick)
{
    using P = cFPGAFxChannelProc;
    BuildMonitor();
    Select(cMonitorManager::P_PAFL_1, {nMonitor::COMP, AUDIO_CHANNEL_MIX, 3, 3});
    Ticks(4);
    mWriter.Writes().clear();

    Select(cMonitorManager::P_PAFL_1, {nMonitor::FX_POINT_3, 5});
    EXPECT_TRUE(mMixer->IsPAFLBussMuted(0));
    EXPECT_GT(ListenMatrixWrites(), 0u) << "the mix listen goes off at once";
    EXPECT_TRUE(FXWrites().empty());
    Ticks(3);
    EXPECT_TRUE(FXWrites().empty());
    Ticks(1);
    EXPECT_EQ(FXWrites(), (std::vector<std::pair<UWORD, ULONG>>{
                              {P::GetFxChannelFXListenAPafl1CoefAddress(5), cMonitorManagerDriver::FX_LISTEN_ON}}));
    EXPECT_EQ(cMonitorManagerDriver::FX_LISTEN_ON, 0x4000000u);

    // Another FX point: every listen send of the old unit goes to 0 at once, and no listen
    // channel is touched.
    mWriter.Writes().clear();
    Select(cMonitorManager::P_PAFL_1, {nMonitor::FX_POINT_4, 9});
    EXPECT_EQ(ListenMatrixWrites(), 0u);
    EXPECT_EQ(FXWrites(), (std::vector<std::pair<UWORD, ULONG>>{{P::GetFxChannelFXListenAPafl1CoefAddress(5), 0},
                                                                  {P::GetFxChannelFXListenBPafl1CoefAddress(5), 0},
                                                                  {P::GetFxChannelFXListenAPafl2CoefAddress(5), 0},
                                                                  {P::GetFxChannelFXListenBPafl2CoefAddress(5), 0}}));
    mWriter.Writes().clear();
    Ticks(4);
    EXPECT_EQ(FXWrites(), (std::vector<std::pair<UWORD, ULONG>>{
                              {P::GetFxChannelFXListenBPafl1CoefAddress(9), cMonitorManagerDriver::FX_LISTEN_ON}}));

    // On PAFL 2 the sends of that output are used.
    Select(cMonitorManager::P_PAFL_2, {nMonitor::FX_POINT_3, 1});
    mWriter.Writes().clear();
    Ticks(4);
    EXPECT_EQ(FXWrites(), (std::vector<std::pair<UWORD, ULONG>>{
                              {P::GetFxChannelFXListenAPafl2CoefAddress(1), cMonitorManagerDriver::FX_LISTEN_ON}}));

    // A number beyond the FX units, which a selection message cannot carry, writes nothing.
    mWriter.Writes().clear();
    {
        cTraceCapture traces;
        mMonitor->NewMonitorSettings(NO_TYPE, 1, 1, 16, nMonitor::FX_POINT_3, 0);
        mMonitor->ClearFXMonitorSettings(16, nMonitor::FX_POINT_3, 0);
        EXPECT_EQ(traces.Count("FX number 16 out of range for listen"), 2);
    }
    EXPECT_TRUE(FXWrites().empty());

    // Points 1 and 2 have no send: nothing is switched on.
    Select(cMonitorManager::P_PAFL_2, {nMonitor::FX_POINT_2, 1});
    mWriter.Writes().clear();
    Ticks(4);
    EXPECT_TRUE(FXWrites().empty());
}

TEST_F(MonitorManagerTest, AnFXUnitLoadingItsProgramTakesAwayOnlyAListenToItsOwnPoint)
{
    BuildMonitor();
    Select(cMonitorManager::P_PAFL_1, {nMonitor::FX_POINT_3, 7});
    Ticks(4);
    const struct
    {
        UBYTE mFX;
        UBYTE mPoint;
        UBYTE mPAFL;
    } others[] = {{6, nMonitor::FX_POINT_3, 0}, {7, nMonitor::FX_POINT_4, 0}, {7, nMonitor::FX_POINT_3, 1},
                  {7, nMonitor::COMP, 0},       {7, nMonitor::FX_POINT_3, 2}};
    for (const auto& o : others)
    {
        SCOPED_TRACE(int(o.mFX) * 100 + int(o.mPoint) * 10 + o.mPAFL);
        mView->mReceived.clear();
        mWriter.Writes().clear();
        mManager->ClearFXMonitorListen(o.mFX, o.mPoint, o.mPAFL);
        Pump();
        EXPECT_EQ(mManager->GetSelection(0).mPoint, nMonitor::FX_POINT_3);
        EXPECT_TRUE(mView->mReceived.empty());
        EXPECT_TRUE(mWriter.Commands().empty());
    }

    mManager->ClearFXMonitorListen(7, nMonitor::FX_POINT_3, 0);
    Pump();
    EXPECT_EQ(mManager->GetSelection(0).mPoint, nMonitor::OFF);
    EXPECT_FALSE(mMixer->IsPAFLBussMuted(0));
    const auto told = mView->Received(cMonitorManager::P_PAFL_1);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(Bytes(told[0]), std::vector<UBYTE>({0}));
    EXPECT_EQ(FXWrites().size(), 4u) << "the unit's listen sends are cleared";
}
