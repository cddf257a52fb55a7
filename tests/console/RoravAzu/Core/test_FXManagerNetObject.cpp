// "FX Manager %02d": the stored state in the memory image, status blocks and their
// versions, parameter, name and gain messages and who is told, short messages, requests
// that are not applied, tracking, the recall filter, the monitors' listen sources and the
// tap delays locked to the global tap tempo.
#include "FXSlotTestSupport.h"

#include "cFXProgramDefine.h"
#include "cMonitorManager.h"
#include "cMonitorManagerDriver.h"

namespace
{
using tSlot = cFXManagerNetObject;

UBYTE SlotOf(eVQFXProgramType program, int type, int subType = 0)
{
    return cFXProgramDefine::GetParameterIndex(program, static_cast<eVQFXParameterType>(type),
                                               static_cast<eVQFXParameterSubType>(subType));
}
} // namespace

TEST_F(FXSlotTest, AFreshImageAnswersWithTheFactoryStatus)
{
    Build();
    EXPECT_STREQ(Slot().GetName(), "FX Manager 01");
    const std::vector<cVQNetMessage> replies = Ask(*mA, Slot().GetHandle(), M_ALL_GET_CURRENT_STORE);
    ASSERT_EQ(replies.size(), 1u);
    std::vector<UBYTE> expected = {5, 1, 0, 0, 'E', 'm', 'p', 't', 'y', ' ', 'R', 'a', 'c', 'k'};
    expected.resize(23, 0);
    for (UBYTE b : {0x7C, 0x00, 0x7C, 0x00})
        expected.push_back(b);
    expected.resize(171, 0);
    EXPECT_EQ(Bytes(replies[0]), expected);
    EXPECT_EQ(Slot().GetStoredWetGain(), -1024);
}

TEST_F(FXSlotTest, RefusedStatusVersionsChangeNothing)
{
    Build();
    const struct
    {
        UBYTE mVersion;
        UBYTE mDataVersion;
        const char* mTrace;
    } cases[] = {{3, 1, "SetStatus legacy version number: 3"},
                 {6, 1, "SetStatus unhandled version number: 6"},
                 {5, 2, "SetStatus unhandled VQFX version number: 2"}};
    for (const auto& c : cases)
    {
        std::vector<UBYTE> status = Status(FX_PROGRAM_ECHO, "Changed");
        status[0] = c.mVersion;
        status[1] = c.mDataVersion;
        mTrace.Clear();
        ClearReceived();
        Send(Slot(), *mA, M_ALL_SET_CURRENT_STORE, status);
        EXPECT_EQ(mTrace.Count(c.mTrace), 1) << c.mTrace;
        EXPECT_EQ(Slot().GetStoredProgramType(), FX_PROGRAM_EMPTY_RACK);
        EXPECT_STREQ(Slot().GetStoredName(), "Empty Rack");
        EXPECT_TRUE(mB->mReceived.empty());
    }
}

TEST_F(FXSlotTest, ShortMessagesAreLoggedAndStoreNothing)
{
    Build();
    std::vector<UBYTE> status = Status(FX_PROGRAM_ECHO, "Changed");
    status.pop_back();
    const struct
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    } cases[] = {{M_ALL_SET_CURRENT_STORE, status},
                 {tSlot::P_STATUS, status},
                 {tSlot::P_VALUE + 3, {0x90}},
                 {tSlot::P_WET, {0x80}},
                 {tSlot::P_DRY, {}},
                 {tSlot::P_MONITOR_0, {12}}, // an FX point without its FX number
                 {tSlot::P_MONITOR_1, {}},
                 {tSlot::P_NAME, {}},
                 {M_CURRENT_STORE_TRACKING_CHANGES, {}}};
    for (const auto& c : cases)
    {
        ClearReceived();
        mTrace.Clear();
        Send(Slot(), *mA, c.mMethod, c.mPayload);
        EXPECT_GE(mTrace.Events().size(), 1u) << c.mMethod;
        EXPECT_TRUE(mB->mReceived.empty()) << c.mMethod;
    }
    EXPECT_EQ(Slot().GetStoredProgramType(), FX_PROGRAM_EMPTY_RACK);
    EXPECT_EQ(Slot().GetStoredParameter(3), 0);
    EXPECT_EQ(Slot().GetStoredWetGain(), -1024);
    EXPECT_EQ(Slot().GetStoredDryGain(), -1024);
    EXPECT_EQ(Slot().GetMonitorSourcePoint(0), 0);
    EXPECT_STREQ(Slot().GetStoredName(), "Empty Rack");
}

TEST_F(FXSlotTest, AStatusStoresEverythingAndTellsEveryone)
{
    Build();
    Send(Slot(), *mA, M_ALL_SET_CURRENT_STORE, Status(30, "A name far too long for it", 0x8100, 0));
    EXPECT_EQ(Slot().GetStoredProgramType(), FX_PROGRAM_EMPTY_RACK) << "program 30 is stored as 0";
    EXPECT_STREQ(Slot().GetStoredName(), "A name far too lon");
    EXPECT_EQ(Slot().GetStoredWetGain(), 256);
    EXPECT_EQ(Slot().GetStoredDryGain(), -32767);
    for (const cRecordingObject* who : {mA.get(), mB.get()})
    {
        EXPECT_EQ(who->Received(tSlot::P_STATUS).size(), 1u);
        EXPECT_EQ(who->Received(tSlot::P_PROGRAM).size(), 1u);
        EXPECT_EQ(who->Received(tSlot::P_RANGE + 71).size(), 1u);
        EXPECT_EQ(Words(who->Received(tSlot::P_WET)), std::vector<UWORD>{0x8100});
        EXPECT_EQ(Words(who->Received(tSlot::P_DRY)), std::vector<UWORD>{0});
    }

    // By method 4247 the sender is not told again.
    ClearReceived();
    Send(Slot(), *mA, tSlot::P_STATUS, Status(FX_PROGRAM_ECHO, "Echo"));
    EXPECT_EQ(Slot().GetStoredProgramType(), FX_PROGRAM_ECHO);
    EXPECT_TRUE(mA->Received(tSlot::P_PROGRAM).empty());
    EXPECT_EQ(Words(mB->Received(tSlot::P_PROGRAM)), std::vector<UWORD>{FX_PROGRAM_ECHO});
    EXPECT_TRUE(Slot().IsProgramChangeRequested());
    for (UBYTE i = 0; i < cFXManager::NUMBER_OF_SLOTS; ++i)
        EXPECT_TRUE(Slot().IsParameterChangeRequested(i)) << int(i);
}

TEST_F(FXSlotTest, AForcedValueIsEchoedToEveryoneTheSenderIncluded)
{
    Build();
    Send(Slot(), *mA, M_ALL_SET_CURRENT_STORE, Status(FX_PROGRAM_SDRAM_TEST));
    ClearReceived();
    SendValue(0, 0x8010);
    EXPECT_TRUE(mA->Received(tSlot::P_VALUE).empty());
    EXPECT_EQ(Words(mB->Received(tSlot::P_VALUE)), std::vector<UWORD>{0x8010});
    ClearReceived();
    SendValue(0, 0x9000);
    EXPECT_EQ(Slot().GetStoredParameter(0), 0x8010);
    for (const cRecordingObject* who : {mA.get(), mB.get()})
    {
        const std::vector<cVQNetMessage> echoes = who->Received(tSlot::P_VALUE);
        ASSERT_EQ(echoes.size(), 1u);
        EXPECT_EQ(echoes[0].GetDataBufferUWORD(0), 0x8010);
        EXPECT_EQ(echoes[0].mConnectionId, LOCAL_CONNECTION_ID);
    }
}

TEST_F(FXSlotTest, RequestsThatAreNotAppliedReannounceTheStoredValue)
{
    Build();
    Send(Slot(), *mA, M_ALL_SET_CURRENT_STORE, Status(FX_PROGRAM_SDRAM_TEST));
    ClearReceived();
    mTrace.Clear();
    Send(Slot(), *mA, tSlot::P_PROGRAM, Word(FX_PROGRAM_ECHO));
    EXPECT_EQ(mTrace.Count("FXManager control parameters setting - NYI"), 1);
    EXPECT_EQ(mTrace.Count("Method 0x1000, Length 0x2"), 1);
    EXPECT_EQ(Slot().GetStoredProgramType(), FX_PROGRAM_SDRAM_TEST);
    EXPECT_EQ(Words(mA->Received(tSlot::P_PROGRAM)), std::vector<UWORD>{FX_PROGRAM_SDRAM_TEST});
    EXPECT_EQ(Words(mB->Received(tSlot::P_PROGRAM)), std::vector<UWORD>{FX_PROGRAM_SDRAM_TEST});

    ClearReceived();
    Send(Slot(), *mA, tSlot::P_RANGE, {0, 0, 0xFF, 0xFF, 0});
    for (const cRecordingObject* who : {mA.get(), mB.get()})
    {
        const std::vector<cVQNetMessage> ranges = who->Received(tSlot::P_RANGE);
        ASSERT_EQ(ranges.size(), 1u);
        EXPECT_EQ(Bytes(ranges[0]), (std::vector<UBYTE>{0x80, 0x00, 0x80, 0x10, 0}));
    }

    // A name is passed on as it is stored: 18 characters at most.
    ClearReceived();
    const std::string name = "Twenty-five characters!!!";
    Send(Slot(), *mA, tSlot::P_NAME, std::vector<UBYTE>(name.begin(), name.end()));
    EXPECT_STREQ(Slot().GetStoredName(), "Twenty-five charac");
    ASSERT_EQ(mB->Received(tSlot::P_NAME).size(), 1u);
    EXPECT_STREQ(mB->Received(tSlot::P_NAME)[0].GetDataBufferString(0), "Twenty-five charac");
    EXPECT_TRUE(mA->Received(tSlot::P_NAME).empty());
}

TEST_F(FXSlotTest, TrackingAndTheRecallFilter)
{
    Build();
    Send(Slot(), *mA, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    mA->mReceived.clear();
    Send(Slot(), *mA, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    EXPECT_EQ(mA->Received(M_REPLY_FAIL).size(), 1u);
    Send(Slot(), *mA, tSlot::P_NAME, {'N', 0});
    mA->mReceived.clear();
    Send(Slot(), *mA, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    ASSERT_EQ(mA->Received(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(mA->Received(M_REPLY_OK)[0].GetLength(), 171);

    mSlot->SetRecallFilter(true);
    ClearReceived();
    Send(Slot(), *mA, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(FX_PROGRAM_ECHO));
    EXPECT_EQ(Slot().GetStoredProgramType(), FX_PROGRAM_EMPTY_RACK);
    EXPECT_TRUE(mB->mReceived.empty());
    mSlot->SetRecallFilter(false);
    Send(Slot(), *mA, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, Status(FX_PROGRAM_ECHO));
    EXPECT_EQ(Slot().GetStoredProgramType(), FX_PROGRAM_ECHO);
}

TEST_F(FXSlotTest, TheStateSurvivesARebuildOnTheSameImage)
{
    Build();
    Send(Slot(), *mA, M_ALL_SET_CURRENT_STORE, Status(FX_PROGRAM_SDRAM_TEST, "Kept", 0x8200, 0x7000, {0x8010}));
    Rebuild();
    EXPECT_EQ(Slot().GetStoredProgramType(), FX_PROGRAM_SDRAM_TEST);
    EXPECT_STREQ(Slot().GetStoredName(), "Kept");
    EXPECT_EQ(Slot().GetStoredWetGain(), 0x200);
    EXPECT_EQ(Slot().GetStoredDryGain(), -0x1000);
    EXPECT_EQ(Slot().GetStoredParameter(0), 0x8010);
    TickUntilSettled();
    EXPECT_EQ(Slot().GetProgType(), FX_PROGRAM_SDRAM_TEST) << "the first ticks load the stored program";
}

TEST_F(FXSlotTest, NewSubscribersGetTheCurrentValues)
{
    Build();
    Send(Slot(), *mA, M_ALL_SET_CURRENT_STORE, Status(FX_PROGRAM_SDRAM_TEST, "Sub", 0x8000, 0x8000, {0x8010}));
    cRecordingObject late("Late", 200);
    const struct
    {
        UWORD mParameter;
        std::vector<UBYTE> mBytes;
    } cases[] = {{tSlot::P_PROGRAM, {0, 27}},
                 {tSlot::P_VALUE, {0x80, 0x10}},
                 {tSlot::P_RANGE, {0x80, 0, 0x80, 0x10, 0}},
                 {tSlot::P_WET, {0x80, 0}}};
    for (const auto& c : cases)
    {
        late.mReceived.clear();
        Post(Subscription(Slot().GetHandle(), late.GetHandle(), c.mParameter, c.mParameter, true));
        Pump();
        const std::vector<cVQNetMessage> got = late.Received(c.mParameter);
        ASSERT_EQ(got.size(), 1u) << c.mParameter;
        EXPECT_EQ(Bytes(got[0]), c.mBytes) << c.mParameter;
    }
    late.mReceived.clear();
    Post(Subscription(Slot().GetHandle(), late.GetHandle(), tSlot::P_NAME, tSlot::P_NAME, true));
    Pump();
    ASSERT_EQ(late.Received(tSlot::P_NAME).size(), 1u);
    EXPECT_EQ(late.Received(tSlot::P_NAME)[0].GetLength(), 19);
    mTrace.Clear();
    Post(Subscription(Slot().GetHandle(), late.GetHandle(), tSlot::P_MONITOR_0, tSlot::P_MONITOR_0, true));
    Pump();
    EXPECT_EQ(mTrace.Count("VQFX Method 1095 undefined at this level"), 1);
}

TEST_F(FXSlotTest, LockGlobalKeepsTheTapDelayOnTheGlobalTime)
{
    Build();
    const eVQFXProgramType bb = FX_PROGRAM_BUCKET_BRIGADE_DELAY;
    const UBYTE lock = SlotOf(bb, 117), left = SlotOf(bb, 118, 54), right = SlotOf(bb, 118, 55);
    EXPECT_EQ(lock, 16);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(GetGlobalMsLeftParameterIndex(bb), 0);
    EXPECT_EQ(GetGlobalMsRightParameterIndex(bb), 1);
    EXPECT_EQ(GetGlobalMsParameterMin(bb), 5);
    EXPECT_EQ(GetGlobalMsParameterMax(bb), 2700);
    EXPECT_FALSE(HasGlobalLockParameter(FX_PROGRAM_ECHO));

    std::vector<UWORD> values(72, 0);
    values[left] = 500;
    values[right] = 500;
    values[lock] = 0x8010;
    Send(Slot(), *mA, M_ALL_SET_CURRENT_STORE, Status(bb, "BB", 0x8000, 0x8000, values));
    TickUntilSettled();
    ClearReceived();
    Send(*mTap, *mA, cFXGlobalTapTempo::P_GLOBAL_MS, Word(350));
    Tick();
    EXPECT_EQ(Slot().GetStoredParameter(left), 350);
    EXPECT_EQ(Slot().GetStoredParameter(right), 350);
    for (const cRecordingObject* who : {mA.get(), mB.get()})
    {
        EXPECT_EQ(Words(who->Received(tSlot::P_VALUE + left)), std::vector<UWORD>{350});
        EXPECT_EQ(Words(who->Received(tSlot::P_VALUE + right)), std::vector<UWORD>{350});
    }

    // Unlocked, the delays keep their own times.
    SendValue(lock, 0x8000);
    Tick();
    Send(*mTap, *mA, cFXGlobalTapTempo::P_GLOBAL_MS, Word(700));
    Tick();
    EXPECT_EQ(Slot().GetStoredParameter(left), 350);
}

TEST_F(FXSlotTest, TheMonitorsListenSourcesAreFollowedAndClearedByALoad)
{
    cMonitorManagerDriver::sSetup setup{&mWriter.Input(), &mWriter.Mix(), &mWriter.Dynamics(), &mWriter.Mixer(),
                                        nullptr};
    cMonitorManagerDriver driver(setup);
    cMonitorManager& monitor = *driver.GetMonitorManager();
    Build(0, &monitor);
    Send(Slot(), *mA, tSlot::P_MONITOR_0, {13, 2});
    EXPECT_EQ(Slot().GetMonitorSourcePoint(0), 13);
    EXPECT_EQ(Slot().GetMonitorFXNum(0), 2);
    Send(Slot(), *mA, tSlot::P_MONITOR_0, {3, 2});
    EXPECT_EQ(Slot().GetMonitorSourcePoint(0), 3);
    EXPECT_EQ(Slot().GetMonitorFXNum(0), 0);
    Send(Slot(), *mA, tSlot::P_MONITOR_0, {13, 2});
    Send(Slot(), *mA, tSlot::P_MONITOR_0, {0}); // off, as the monitor manager sends it
    EXPECT_EQ(Slot().GetMonitorSourcePoint(0), 0);
    EXPECT_EQ(Slot().GetMonitorFXNum(0), 0);

    // Monitor 1 listens to this slot (rack number 0), so its load switches the listen off.
    cMonitorManager::sSelection fx;
    fx.mPoint = 12;
    fx.mFX = 0;
    ASSERT_TRUE(monitor.NewMonitorSource(1, fx));
    Send(Slot(), *mA, tSlot::P_MONITOR_1, {12, 0});
    Tick();
    EXPECT_EQ(monitor.GetSelection(1).mPoint, nMonitor::OFF);
    mSlot.reset();
}

TEST_F(FXSlotTest, AStatusKeepingTheProgramRequestsOnlyChangedOrClampedWords)
{
    Build();
    Send(Slot(), *mA, M_ALL_SET_CURRENT_STORE, Status(FX_PROGRAM_SDRAM_TEST, "T", 0x8000, 0x8000, {0x8000}));
    TickUntilSettled();
    std::vector<UWORD> values(72, 0);
    values[0] = 0x8010;
    values[5] = 0x1234; // an empty slot: its type holds it at 0
    Send(Slot(), *mA, M_ALL_SET_CURRENT_STORE, Status(FX_PROGRAM_SDRAM_TEST, "T", 0x8000, 0x8000, values));
    EXPECT_FALSE(Slot().IsProgramChangeRequested());
    for (UBYTE i = 0; i < cFXManager::NUMBER_OF_SLOTS; ++i)
        EXPECT_EQ(Slot().IsParameterChangeRequested(i), i == 0 || i == 5) << int(i);
    EXPECT_EQ(Slot().GetStoredParameter(5), 0);
}

TEST_F(FXSlotTest, ALockedDelayTakesTheGlobalTimeWithinItsRange)
{
    Build();
    const eVQFXProgramType sbd = FX_PROGRAM_STEREO_BEAT_DELAY;
    const UBYTE lock = SlotOf(sbd, 117), left = SlotOf(sbd, 131, 56), right = SlotOf(sbd, 131, 57);
    EXPECT_EQ(lock, 10);
    std::vector<UWORD> values(72, 0);
    values[left] = 400;
    values[right] = 400;
    values[lock] = 0x8010;
    Send(Slot(), *mA, M_ALL_SET_CURRENT_STORE, Status(sbd, "SBD", 0x8000, 0x8000, values));
    // The tap tempo's status stores a time as received; the slot holds it to 5..2700.
    Send(*mTap, *mA, M_ALL_SET_CURRENT_STORE, {0x0B, 0xB8, 0});
    TickUntilSettled();
    EXPECT_EQ(Slot().GetStoredParameter(left), 2700);
    EXPECT_EQ(Slot().GetStoredParameter(right), 2700);
}
