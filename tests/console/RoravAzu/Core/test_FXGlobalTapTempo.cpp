// "FX Global Tap Tempo": the stored time and switch in the memory image, the tap period
// on the monitor processor, limits and who is told, status blocks, change tracking and
// short messages.
#include "ProcessingTestSupport.h"

#include "TraceCapture.h"
#include "cFXGlobalTapTempo.h"

namespace
{
const UWORD TIME = cFXGlobalTapTempo::P_GLOBAL_MS;
const UWORD SWITCH = cFXGlobalTapTempo::P_SWITCH;
} // namespace

class FXGlobalTapTempoTest : public ProcessingTest
{
protected:
    void TearDown() override
    {
        mTap.reset();
        ProcessingTest::TearDown();
    }
    void Build()
    {
        mTap = std::make_unique<cFXGlobalTapTempo>(&mWriter.Monitor(), cFXGlobalTapTempo::OBJECT_NAME, *mStore);
        Subscribe(*mTap, *mA, TIME);
        Subscribe(*mTap, *mA, SWITCH);
        Subscribe(*mTap, *mB, TIME);
        Subscribe(*mTap, *mB, SWITCH);
    }
    // The tap period words written since the last call.
    std::vector<ULONG> Periods()
    {
        std::vector<ULONG> periods;
        for (const cFrontEndRecorder::sWrite& write : mWriter.Commands())
        {
            EXPECT_EQ(write.mProcessor, FPGA_MONITOR_PROCESSOR);
            EXPECT_EQ(write.mAddress, 82);
            EXPECT_EQ(write.mWords.size(), 1u);
            periods.push_back(write.mWord);
        }
        mWriter.Writes().clear();
        return periods;
    }
    static std::vector<UWORD> Times(const cRecordingObject& who)
    {
        std::vector<UWORD> times;
        for (const cVQNetMessage& message : who.Received(TIME))
        {
            EXPECT_EQ(message.GetLength(), 2);
            times.push_back(message.GetDataBufferUWORD(0));
        }
        return times;
    }

    std::unique_ptr<cFXGlobalTapTempo> mTap;
};

TEST_F(FXGlobalTapTempoTest, AFreshImageHoldsHalfASecondAndWritesItsPeriod)
{
    mWriter.Writes().clear();
    Build();
    EXPECT_EQ(mTap->GetStoredMs(), 500);
    EXPECT_FALSE(mTap->GetGlobalTapSwitch());
    EXPECT_STREQ(mTap->GetName(), "FX Global Tap Tempo");
    EXPECT_EQ(Periods(), std::vector<ULONG>({6144000}));
}

TEST_F(FXGlobalTapTempoTest, ALimitedTimeGoesBackToEverySubscriberTheSenderIncluded)
{
    Build();
    ClearReceived();
    Send(*mTap, *mA, TIME, Word(3000));
    EXPECT_EQ(mTap->GetStoredMs(), 2700);
    EXPECT_EQ(Times(*mA), std::vector<UWORD>({2700}));
    EXPECT_EQ(Times(*mB), std::vector<UWORD>({2700}));
    EXPECT_EQ(Periods(), std::vector<ULONG>({33177600}));

    ClearReceived();
    Send(*mTap, *mA, TIME, Word(3000));
    EXPECT_TRUE(mA->mReceived.empty());
    EXPECT_TRUE(mB->mReceived.empty());
    EXPECT_TRUE(Periods().empty());

    // A time within the limits goes to the others only.
    Send(*mTap, *mA, TIME, Word(1000));
    EXPECT_TRUE(Times(*mA).empty());
    EXPECT_EQ(Times(*mB), std::vector<UWORD>({1000}));
    EXPECT_EQ(Periods(), std::vector<ULONG>({12288000}));
}

TEST_F(FXGlobalTapTempoTest, TheSwitchIsStoredAndPassedOn)
{
    Build();
    ClearReceived();
    Send(*mTap, *mA, SWITCH, {2});
    EXPECT_TRUE(mTap->GetGlobalTapSwitch());
    EXPECT_TRUE(mA->Received(SWITCH).empty());
    ASSERT_EQ(mB->Received(SWITCH).size(), 1u);
    EXPECT_TRUE(Periods().empty());
}

TEST_F(FXGlobalTapTempoTest, AStatusIsStoredAsReceivedAndToldToEveryone)
{
    Build();
    ClearReceived();
    Send(*mTap, *mA, M_ALL_SET_CURRENT_STORE, {0x0F, 0xA0, 1});
    EXPECT_EQ(mTap->GetStoredMs(), 4000);
    EXPECT_TRUE(mTap->GetGlobalTapSwitch());
    EXPECT_EQ(Times(*mA), std::vector<UWORD>({4000}));
    ASSERT_EQ(mA->Received(SWITCH).size(), 1u);
    EXPECT_EQ(mA->Received(SWITCH)[0].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(Periods(), std::vector<ULONG>({4000u * 12288}));
    EXPECT_EQ(Bytes(Ask(*mB, mTap->GetHandle(), M_ALL_GET_CURRENT_STORE).at(0)), (std::vector<UBYTE>{0x0F, 0xA0, 1}));

    // A time of 0 may be stored; nothing divides by it.
    Send(*mTap, *mA, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {0, 0, 0});
    EXPECT_EQ(mTap->GetStoredMs(), 0);
    EXPECT_EQ(Periods(), std::vector<ULONG>({0}));
    mTap->SetSafed(true);
    Send(*mTap, *mA, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {0x01, 0xF4, 0});
    EXPECT_EQ(mTap->GetStoredMs(), 0);
}

TEST_F(FXGlobalTapTempoTest, TempoSetsTheTimeOfAQuarterNote)
{
    Build();
    const std::pair<UWORD, UWORD> cases[] = {{120, 500}, {10, 2608}, {20000, 5}, {0, 2608}};
    for (const auto& c : cases)
    {
        mTap->SetGlobalMsFromBPM(c.first);
        EXPECT_EQ(mTap->GetStoredMs(), c.second) << c.first;
    }
    Pump();
    EXPECT_EQ(Times(*mA), std::vector<UWORD>({2608, 5, 2608})) << "120 BPM changed nothing";
    mTap->SetGlobalBPMFromMIDI(60);
    EXPECT_EQ(mTap->GetStoredMs(), 2608);
}

TEST_F(FXGlobalTapTempoTest, ChangeTracking)
{
    Build();
    Send(*mTap, *mA, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    mA->mReceived.clear();
    Send(*mTap, *mA, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    ASSERT_EQ(mA->Received(M_REPLY_FAIL).size(), 1u);
    EXPECT_EQ(mA->Received(M_REPLY_FAIL)[0].GetLength(), 0);
    EXPECT_TRUE(mA->Received(M_REPLY_OK).empty());
    // Sending the stored value changes nothing but counts as a change.
    Send(*mTap, *mA, TIME, Word(500));
    mA->mReceived.clear();
    Send(*mTap, *mA, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    ASSERT_EQ(mA->Received(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(Bytes(mA->Received(M_REPLY_OK)[0]), (std::vector<UBYTE>{0x01, 0xF4, 0}));
}

TEST_F(FXGlobalTapTempoTest, ANewSubscriberGetsTheCurrentValue)
{
    cTraceCapture traces;
    Build();
    cRecordingObject late("Late View", 200);
    Subscribe(*mTap, late, TIME, true);
    Subscribe(*mTap, late, SWITCH, true);
    EXPECT_EQ(Times(late), std::vector<UWORD>({500}));
    ASSERT_EQ(late.Received(SWITCH).size(), 1u);
    EXPECT_EQ(late.Received(SWITCH)[0].GetLength(), 1);
    mTap->UpdateNewObject(LOCAL_CONNECTION_ID, late.GetHandle(), 4098, 4098);
    Pump();
    EXPECT_TRUE(late.Received(4098).empty());
    EXPECT_EQ(traces.Count("Method undefined at this level"), 1);
}

TEST_F(FXGlobalTapTempoTest, ShortMessagesAreLoggedAndIgnored)
{
    cTraceCapture traces;
    Build();
    ClearReceived();
    Send(*mTap, *mA, TIME, {0x05});
    Send(*mTap, *mA, SWITCH, {});
    Send(*mTap, *mA, M_ALL_SET_CURRENT_STORE, {0x05, 0x00});
    Send(*mTap, *mA, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {0x05});
    Send(*mTap, *mA, M_CURRENT_STORE_TRACKING_CHANGES, {});
    EXPECT_EQ(traces.Count("too short"), 5);
    EXPECT_EQ(mTap->GetStoredMs(), 500);
    EXPECT_FALSE(mTap->GetGlobalTapSwitch());
    EXPECT_TRUE(mB->mReceived.empty());
    EXPECT_TRUE(Periods().empty());
}

TEST_F(FXGlobalTapTempoTest, TheStoredTimeAndSwitchOutliveTheProcess)
{
    Build();
    Send(*mTap, *mA, TIME, Word(1234));
    Send(*mTap, *mA, SWITCH, {1});
    mTap.reset();
    OpenImage();
    mWriter.Writes().clear();
    mTap = std::make_unique<cFXGlobalTapTempo>(&mWriter.Monitor(), cFXGlobalTapTempo::OBJECT_NAME, *mStore);
    EXPECT_EQ(mTap->GetStoredMs(), 1234);
    EXPECT_TRUE(mTap->GetGlobalTapSwitch());
    EXPECT_EQ(Periods(), std::vector<ULONG>({1234u * 12288}));
}
