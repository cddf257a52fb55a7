// An FX slot's tick on a set clock: the timed scrub-and-load sequence and what the FX DSP
// and the FX channel receive, the hand-over of parameters to the active program's driver,
// the utility programs, the driver base's waits, ramps, mutes and wet/dry.
#include "FXManagerTestSupport.h"
#include "FXSlotTestSupport.h"

#include "cFXManagerDriverBase.h"
#include "sFXDriverData.h"

#include <algorithm>

namespace
{
const ULONG WET_BYPASSED = 0x407241D0;
const ULONG MINUS_4_DB_RAISED = 0x28A9B250;
const UWORD SEND_LEFT_MUTE = 6, SEND_RIGHT_MUTE = 7, DRY = 59, WET = 60;
const UWORD SDRAM_START_ON = 0x8010;
} // namespace

TEST_F(FXSlotTest, AFreshSlotLoadsItsProgramStepByStepAndOpensAfterwards)
{
    Build();
    EXPECT_TRUE(Slot().IsProgramChangeRequested());
    EXPECT_EQ(Slot().GetProgType(), FX_PROGRAM_MUTE);
    std::vector<int> steps;
    int initialised = -1;
    for (int tick = 0; tick < 50; ++tick)
    {
        const cFXManager::eCodeLoadState before = Slot().GetCodeLoadState();
        Tick();
        const cFXManager::eCodeLoadState after = Slot().GetCodeLoadState();
        if (after == cFXManager::CODE_LOAD_WAIT_QUEUE_EMPTY && before != after)
            steps.push_back(tick);
        if (after == cFXManager::CODE_LOAD_UNMUTE_INPUTS && before != after)
            initialised = tick;
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 2, 38, 40}));
    EXPECT_EQ(initialised, 42);
    EXPECT_EQ(Slot().GetProgType(), FX_PROGRAM_EMPTY_RACK);
    EXPECT_EQ(Slot().GetVQFXProgramState(), cFXManager::PROGRAM_IDLE);

    // Muted at the start: inputs, then the wet.
    EXPECT_EQ(mChannel[0], (std::vector<std::pair<UWORD, ULONG>>{{SEND_LEFT_MUTE, 0}, {SEND_RIGHT_MUTE, 0}, {WET, 0}}));
    for (int tick = 1; tick < 45; ++tick)
        EXPECT_TRUE(mChannel[tick].empty()) << tick;
    EXPECT_EQ(mChannel[45], (std::vector<std::pair<UWORD, ULONG>>{{SEND_LEFT_MUTE, 0x10000000},
                                                                  {SEND_RIGHT_MUTE, 0x10000000}}));
    // A new slot is bypassed: the wet at its 0 dB level, the dry off.
    EXPECT_EQ(mChannel[46], (std::vector<std::pair<UWORD, ULONG>>{{WET, WET_BYPASSED}, {DRY, 0}}));

    // The intermediate scrub: address by address, channel 0 then 1, all zeros.
    const std::vector<tBusWrite> scrub = Coefficients(0);
    ASSERT_EQ(scrub.size(), 1024u);
    for (UWORD i = 0; i < 512; ++i)
    {
        EXPECT_EQ(scrub[2 * i], (tBusWrite{i, 0, 6})) << i;
        EXPECT_EQ(scrub[2 * i + 1], (tBusWrite{static_cast<UWORD>(512 + i), 0, 6})) << i;
    }
    EXPECT_EQ(Coefficients(2), (std::vector<tBusWrite>{{2, 0xF0, 6}, {1, 0x01000000, 6}, {514, 0xF0, 6},
                                                       {513, 0x01000000, 6}}));
    // Scrub again, then the erase of all 512 addresses of both channels and their flags.
    const std::vector<tBusWrite> erase = Coefficients(38);
    ASSERT_EQ(erase.size(), 2048u);
    for (UWORD i = 0; i < 512; ++i)
        EXPECT_EQ(erase[1024 + 2 * i + 1], (tBusWrite{static_cast<UWORD>(512 + i), 0, 6})) << i;
    EXPECT_EQ(WritesTo(mBus[38], cFDSP::FLAGS_BASE), (std::vector<tBusWrite>{{cFDSP::FLAGS_BASE, 0, 4}}));
    EXPECT_EQ(WritesTo(mBus[38], cFDSP::FLAGS_BASE + 1), (std::vector<tBusWrite>{{cFDSP::FLAGS_BASE + 1, 0, 4}}));
    for (int tick : {1, 3, 37, 39, 40, 41, 42, 43})
        EXPECT_TRUE(Coefficients(tick).empty()) << tick;

    // The rack engine takes the bypass off while the slot is inserted: the stored -4 dB.
    mSlot->BypassWetDry(false);
    Tick();
    EXPECT_EQ(mChannel[mTicks - 1], (std::vector<std::pair<UWORD, ULONG>>{{WET, MINUS_4_DB_RAISED},
                                                                          {DRY, MINUS_4_DB_RAISED}}));
}

TEST_F(FXSlotTest, EachStepWaitsForTheQueueToDrain)
{
    Build();
    Slot().ActionTick();
    Clock() += 10000;
    for (int i = 0; i < 5; ++i)
        Slot().ActionTick();
    EXPECT_EQ(Slot().GetCodeLoadState(), cFXManager::CODE_LOAD_WAIT_QUEUE_EMPTY) << "the scrub is still queued";
    Drain(*mDSP);
    Slot().ActionTick();
    EXPECT_EQ(Slot().GetCodeLoadState(), cFXManager::CODE_LOAD_MEMORY_SCRUB);
}

TEST_F(FXSlotTest, TheLoadRunsOnTheFXClockNotTheWallClock)
{
    Build();
    // The set clock stands still: however long the test takes, the memory scrub never starts.
    for (int i = 0; i < 10; ++i)
    {
        Slot().ActionTick();
        Drain(*mDSP);
    }
    EXPECT_EQ(Slot().GetCodeLoadState(), cFXManager::CODE_LOAD_MEMORY_SCRUB);
    EXPECT_EQ(Slot().GetVQFXProgramState(), cFXManager::PROGRAM_LOADING);

    // The clock the engine runs on by itself never goes back.
    cFXClock::SetClock(nullptr);
    qint64 last = cFXClock::Now();
    for (int i = 0; i < 1000; ++i)
    {
        const qint64 now = cFXClock::Now();
        EXPECT_GE(now, last);
        last = now;
    }
}

TEST_F(FXSlotTest, TheSDRAMTestStartsAndStopsOnBothChannels)
{
    Build();
    Send(Slot(), *mA, M_ALL_SET_CURRENT_STORE, Status(FX_PROGRAM_SDRAM_TEST));
    TickUntilSettled();
    EXPECT_EQ(Slot().GetProgType(), FX_PROGRAM_SDRAM_TEST);
    ClearRecords();
    SendValue(0, SDRAM_START_ON);
    Tick();
    EXPECT_EQ(Coefficients(mTicks - 1), (std::vector<tBusWrite>{{1, 0x10000000, 6}, {513, 0x10000000, 6}}));
    EXPECT_FALSE(Slot().IsParameterPending(0));
    SendValue(0, 0x8000);
    Tick();
    EXPECT_EQ(Coefficients(mTicks - 1), (std::vector<tBusWrite>{{1, 0, 6}, {513, 0, 6}}));
}

TEST_F(FXSlotTest, TheSDRAMTestsLoadWordsFollowTheScrubs)
{
    Build();
    TickUntilSettled();
    ClearRecords();
    Send(Slot(), *mA, M_ALL_SET_CURRENT_STORE, Status(FX_PROGRAM_SDRAM_TEST));
    const int start = mTicks;
    TickUntilSettled();
    std::vector<tBusWrite> initialisation;
    for (int tick = start; tick < mTicks; ++tick)
    {
        const std::vector<tBusWrite> writes = Coefficients(tick);
        if (writes.size() < 1024 && !writes.empty() && writes[0].mAddress == 1 && writes[0].mValue == 0)
            initialisation = writes;
    }
    EXPECT_EQ(initialisation, (std::vector<tBusWrite>{{1, 0, 6},
                                                      {513, 0, 6},
                                                      {2, 0x01000000, 6},
                                                      {514, 0x01000000, 6},
                                                      {3, 0x00040000, 6},
                                                      {515, 0x00040000, 6},
                                                      {1, 0, 6},
                                                      {513, 0, 6}}))
        << "the load words, then the stored stop";
}

TEST_F(FXSlotTest, ATestValueAboveOneIsHeldAtOne)
{
    Build();
    Send(Slot(), *mA, M_ALL_SET_CURRENT_STORE, Status(FX_PROGRAM_SDRAM_TEST));
    TickUntilSettled();
    ClearRecords();
    SendValue(0, 0x8020);
    Tick();
    EXPECT_EQ(Slot().GetStoredParameter(0), SDRAM_START_ON);
    EXPECT_EQ(Coefficients(mTicks - 1), (std::vector<tBusWrite>{{1, 0x10000000, 6}, {513, 0x10000000, 6}}));
}

TEST_F(FXSlotTest, ALoadStartedDuringTheUnmuteMutesAgainAndOpensOnlyAfterIt)
{
    Build();
    for (int i = 0; i < 44; ++i)
        Tick();
    ASSERT_EQ(Slot().GetCodeLoadState(), cFXManager::CODE_LOAD_UNMUTE_INPUTS);
    Send(Slot(), *mA, M_ALL_SET_CURRENT_STORE, Status(FX_PROGRAM_BYPASS));
    mWriter.Writes().clear();
    ClearRecords();
    const int start = mTicks;
    Tick();
    EXPECT_EQ(mChannel[start], (std::vector<std::pair<UWORD, ULONG>>{{SEND_LEFT_MUTE, 0}, {SEND_RIGHT_MUTE, 0},
                                                                     {WET, 0}}));
    for (int i = 0; i < 50; ++i)
        Tick();
    std::vector<int> opened;
    for (const auto& entry : mChannel)
        for (const auto& write : entry.second)
            if (write.first == SEND_LEFT_MUTE && write.second == 0x10000000)
                opened.push_back(entry.first - start);
    EXPECT_EQ(opened, std::vector<int>{45}) << "the third tick after the new load, not the count left over";
    EXPECT_EQ(Slot().GetProgType(), FX_PROGRAM_BYPASS);
}

namespace
{
qint64 gClock = 0;
qint64 TestClock()
{
    return gClock;
}

// A manager with its driver base on the set clock, without a net object or a DSP.
class cTestSlot
{
public:
    explicit cTestSlot(eVQFXProgramType program) : mManager(program, &mBase)
    {
        cFXClock::SetClock(&TestClock);
        mBase.SetFXDriverData(&mManager);
    }
    ~cTestSlot() { cFXClock::SetClock(nullptr); }
    // Ticks 20 ms apart until the stored program is loaded and the slot idle.
    void Load()
    {
        for (int i = 0; i < 100 && (i == 0 || mManager.GetVQFXProgramState() != cFXManager::PROGRAM_IDLE); ++i)
        {
            mManager.FXActionTick();
            gClock += 20;
        }
        ASSERT_EQ(mManager.GetVQFXProgramState(), cFXManager::PROGRAM_IDLE);
    }
    cFXManagerDriverBase mBase{nullptr};
    cTestFXManager mManager;
};
} // namespace

TEST(FXManagerDriverBaseTest, TheOffsetRampTakes35Ticks)
{
    cTestSlot slot(FX_PROGRAM_EMPTY_RACK);
    std::vector<std::pair<cFXManagerDriverBase::eRampState, int>> runs;
    for (int call = 0; call < 40; ++call)
    {
        const cFXManagerDriverBase::eRampState state = slot.mBase.NewOffsetRampState();
        if (runs.empty() || runs.back().first != state)
            runs.push_back({state, 0});
        ++runs.back().second;
        if (state == cFXManagerDriverBase::RAMP_DONE)
            break;
    }
    using R = cFXManagerDriverBase;
    EXPECT_EQ(runs, (std::vector<std::pair<R::eRampState, int>>{
                        {R::RAMP_PREPARE, 21}, {R::RAMP_SWITCH, 1}, {R::RAMP_SETTLE, 6}, {R::RAMP_FOLLOW, 6},
                        {R::RAMP_DONE, 1}}));
    EXPECT_EQ(slot.mManager.GetVQFXProgramState(), cFXManager::PROGRAM_IDLE);
}

TEST(FXManagerDriverBaseTest, TheParameterWaitRunsOnTheFXClock)
{
    cTestSlot slot(FX_PROGRAM_EMPTY_RACK);
    slot.Load();
    EXPECT_TRUE(slot.mBase.IfIdleThenMuteReturnAndWaitToProcessParameters(160));
    EXPECT_EQ(slot.mManager.GetVQFXProgramState(), cFXManager::PROGRAM_PARAMETER_LOADING);
    gClock += 159;
    EXPECT_TRUE(slot.mBase.IfIdleThenMuteReturnAndWaitToProcessParameters(160));
    gClock += 1;
    EXPECT_FALSE(slot.mBase.IfIdleThenMuteReturnAndWaitToProcessParameters(160));
    slot.mBase.ReinstateFX();
    EXPECT_EQ(slot.mManager.GetVQFXProgramState(), cFXManager::PROGRAM_IDLE);

    // During a load a wait is over at once, and a ramp does not start.
    cTestSlot loading(FX_PROGRAM_EMPTY_RACK);
    loading.mManager.FXActionTick();
    ASSERT_EQ(loading.mManager.GetVQFXProgramState(), cFXManager::PROGRAM_LOADING);
    EXPECT_FALSE(loading.mBase.IfIdleThenMuteReturnAndWaitToProcessParameters(160));
    EXPECT_EQ(loading.mBase.NewOffsetRampState(), cFXManagerDriverBase::RAMP_NONE);
    EXPECT_EQ(loading.mManager.GetVQFXProgramState(), cFXManager::PROGRAM_LOADING);
}

TEST(FXManagerDriverBaseTest, ParametersOfProgramsWithoutADriverAreClearedAndTracedWhereSaid)
{
    const sVQFXCCParameter parameter{static_cast<eVQFXParameterType>(1), static_cast<eVQFXParameterSubType>(0), 0, 0};
    const struct
    {
        eVQFXProgramType mProgram;
        int mTraces;
    } cases[] = {{FX_PROGRAM_EMPTY_RACK, 0},
                 {FX_PROGRAM_BYPASS, 0},
                 {FX_PROGRAM_REVERB_HALL, 1},
                 {FX_PROGRAM_MEMORY_SCRUB, 1},
                 {FX_PROGRAM_INTERMEDIATE_SCRUB, 1}};
    for (const auto& c : cases)
    {
        cTestSlot slot(c.mProgram);
        slot.Load();
        EXPECT_EQ(slot.mManager.GetProgType(), c.mProgram);
        for (UBYTE i = 0; i < cFXManager::NUMBER_OF_SLOTS; ++i)
            EXPECT_FALSE(slot.mManager.IsParameterPending(i)) << c.mProgram << "/" << int(i);
        cTraceCapture trace;
        EXPECT_FALSE(slot.mBase.ProcessFXParameter(0, parameter)) << c.mProgram;
        EXPECT_EQ(trace.Count("not handled"), c.mTraces) << c.mProgram;
    }
}

TEST(FXManagerTest, FixedParametersAndMissingTypes)
{
    cTestSlot slot(FX_PROGRAM_REVERB_HALL);
    slot.Load();
    cTraceCapture trace;
    EXPECT_EQ(slot.mManager.GetParameterSubType(static_cast<eVQFXParameterType>(153)), 58);
    EXPECT_EQ(trace.Count("SubType not found"), 1);
    for (UBYTE i = 0; i < cFXManager::NUMBER_OF_SLOTS; ++i)
    {
        const sVQFXCCParameter p = cFXProgramDefine::GetFXParameter(FX_PROGRAM_REVERB_HALL, i);
        if (p.mType == 0 || cFXProgramDefine::GetParameterIndex(FX_PROGRAM_REVERB_HALL, p.mType, p.mSubType) != i)
            continue;
        const UWORD expected = p.mControlMode == 1 ? static_cast<UWORD>(p.mFixedValue) : slot.mManager.mValues[i];
        EXPECT_EQ(slot.mManager.GetParameterValue(p.mType, p.mSubType), expected) << int(i);
    }
}

TEST(FXManagerTest, AnEmptySlotNeverBecomesPending)
{
    cTestSlot slot(FX_PROGRAM_SDRAM_TEST);
    slot.Load();
    slot.mManager.mValues[5] = 0x1234; // slot 5 of the SDRAM test is empty
    slot.mManager.Request(5);
    ASSERT_TRUE(slot.mManager.IsParameterChangeRequested(5));
    slot.mManager.FXActionTick();
    EXPECT_FALSE(slot.mManager.IsParameterPending(5));
    EXPECT_FALSE(slot.mManager.IsParameterChangeRequested(5));
}

TEST(FXManagerDriverBaseTest, GainCoefficientsAtTheEdges)
{
    // Wet and dry run 3082/256 dB above the user's gain; off and below give 0.
    cTestSlot slot(FX_PROGRAM_EMPTY_RACK);
    EXPECT_TRUE(slot.mBase.IsBypassed());
    cFrontEndRecorder recorder;
    cFPGAFxChannelProc proc(recorder.Driver());
    cFXManagerDriverBase base(&proc);
    cTestFXManager manager(FX_PROGRAM_EMPTY_RACK, &base);
    base.SetFXDriverData(&manager);
    base.BypassWetDry(false);
    recorder.Writes().clear();
    auto written = [&] {
        std::vector<ULONG> words;
        for (const auto& write : recorder.Commands())
            words.push_back(write.mWord);
        recorder.Writes().clear();
        return words;
    };
    base.WetDry(-32767, -32768);
    EXPECT_EQ(written(), (std::vector<ULONG>{0, 0}));
    base.WetDry(-32766, 32767);
    const ULONG top = COEFF_LOOKUP.GetCoeffS3d24(32767, 0, 0) & 0xFFFFFFF0;
    EXPECT_EQ(written(), (std::vector<ULONG>{top, COEFF_LOOKUP.GetCoeffS3d24(-29684, 0, 0) & 0xFFFFFFF0}))
        << "the highest gain stays the highest level";
    base.BypassWetDry(true);
    base.WetDry(0, 0);
    EXPECT_EQ(written(), (std::vector<ULONG>{WET_BYPASSED, 0, WET_BYPASSED, 0}));
}

TEST_F(FXSlotTest, TheMemoryScrubAsTheActiveProgramWritesOnlyItsFourWords)
{
    Build();
    TickUntilSettled();
    Send(Slot(), *mA, M_ALL_SET_CURRENT_STORE, Status(FX_PROGRAM_MEMORY_SCRUB));
    ClearRecords();
    const int start = mTicks;
    TickUntilSettled();
    EXPECT_EQ(Slot().GetProgType(), FX_PROGRAM_MEMORY_SCRUB);
    EXPECT_EQ(Coefficients(start + 42), (std::vector<tBusWrite>{{2, 0xF0, 6}, {1, 0x01000000, 6}, {514, 0xF0, 6},
                                                                {513, 0x01000000, 6}}));
}

TEST(FXManagerTest, RequestsDuringAWaitAreTakenOverOnlyAfterIt)
{
    cTestSlot slot(FX_PROGRAM_SDRAM_TEST);
    slot.Load();
    // A driver spreading a change over ticks holds the slot; a new value waits its turn.
    slot.mManager.EnableParameterLoadingIfIdle();
    slot.mManager.mValues[0] = 0x8010;
    slot.mManager.Request(0);
    slot.mManager.FXActionTick();
    EXPECT_TRUE(slot.mManager.IsParameterChangeRequested(0));
    slot.mManager.ConditionalIdle();
    slot.mManager.FXActionTick();
    EXPECT_FALSE(slot.mManager.IsParameterChangeRequested(0));
    EXPECT_FALSE(slot.mManager.IsParameterPending(0)) << "taken over and applied at the first idle tick";
}
