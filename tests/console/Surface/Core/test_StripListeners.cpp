// The strip listeners: a controller shown on several slots updates all of them, the slot
// whose own control moved only updates its display, a rotary slot shows only its active
// function, and a fader slot shows the sends fader unless sends on faders are hidden.
#include "NetTestSupport.h"
#include "cBankFader.h"
#include "cBankRotaries.h"
#include "cBankSwitches.h"
#include "cDummyStripControllers.h"
#include "cStripDisplay.h"

#include <memory>

namespace
{
class cRecordingDisplay : public cStripDisplay
{
public:
    void SetFaderValue(UWORD value) override { mFader.push_back(value); }
    void SetRotaryValue(UWORD value) override { mRotary.push_back(value); }
    void SetRotaryColour(eRGBLEDColours colour) override { mColours.push_back(colour); }
    void SetGEQBand(UBYTE band) override { mGEQBand = band; }

    std::vector<UWORD> mFader;
    std::vector<UWORD> mRotary;
    std::vector<eRGBLEDColours> mColours;
    int mGEQBand = -1;
};

class cTestController : public cStripListenerRotaryInterface, public cStripListenerFaderInterface
{
public:
    sRotaryState GetRotaryState(UBYTE rotary) const override { return mRotaries[rotary]; }
    void SurfaceRotaryValue(UBYTE rotary, UWORD value, cStripListenerRotary* origin) override
    {
        mRotaries[rotary].mValue = value;
        UpdateRotaryValue(origin, rotary, value);
    }
    void NewRotaryMode(UBYTE) override {}
    sFaderState GetFaderState(eFaderType fader) const override { return mFaders[fader]; }
    void SurfaceFader(eFaderType fader, UWORD value, UWORD, cStripListenerFader* origin) override
    {
        mFaders[fader].mValue = value;
        mMoves.push_back(fader);
        UpdateFaderValue(origin, fader, value, true);
    }
    void NoSendsOnFadersChanged(eFaderType) override {}
    sFaderResetValues ResetValues() const override { return sFaderResetValues(); }

    sRotaryState mRotaries[NUMBER_OF_STRIP_ROTARIES];
    sFaderState mFaders[2];
    std::vector<eFaderType> mMoves;
};

class StripListenerTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        cSyscallPollLocker lock;
        mWatcher = std::make_unique<cRecordingObject>("Watcher", 300);
        mRotaries = std::make_unique<cBankRotaries>("Test Rotaries", mDisplays, 2, 0, 6, &mDummyRotary);
        mFaders = std::make_unique<cBankFader>("Test Fader", &mDummyFader, mDisplays, 2, 0);
        mSwitches = std::make_unique<cBankSwitches>("Test Switches", nullptr, nullptr, &mDummySwitches, mDisplays, 2,
                                                    0, nullptr);
        for (UWORD parameter = PARAMETER_BASE; parameter < PARAMETER_BASE + 156; ++parameter)
            Post(Subscription(mRotaries->GetHandle(), mWatcher->GetHandle(), parameter, parameter));
        for (UWORD parameter = PARAMETER_BASE; parameter < PARAMETER_BASE + 24; ++parameter)
            Post(Subscription(mFaders->GetHandle(), mWatcher->GetHandle(), UWORD(parameter + 200), parameter));
        Post(Subscription(mSwitches->GetHandle(), mWatcher->GetHandle(), 4100, cBankSwitches::P_MUTE_FIRST));
        Pump();
    }
    void TearDown() override
    {
        {
            cSyscallPollLocker lock;
            mSwitches.reset();
            mFaders.reset();
            mRotaries.reset();
            mWatcher.reset();
        }
        NetTest::TearDown();
    }
    void Clear()
    {
        Pump();
        mWatcher->mReceived.clear();
    }
    std::vector<cVQNetMessage> Heard(UWORD method)
    {
        Pump();
        return mWatcher->Received(method);
    }
    static cVQNetMessage Value(UWORD destination, UWORD method, std::vector<UBYTE> bytes)
    {
        cVQNetMessage message = Message(destination, INVALID_HANDLE, method, static_cast<UWORD>(bytes.size()));
        for (size_t i = 0; i < bytes.size(); ++i)
            message.SetDataBufferUBYTE(bytes[i], static_cast<int>(i));
        return message;
    }
    static sRotaryState Level(UWORD value, eRGBLEDColours colour = RGB_LED_WHITE)
    {
        return sRotaryState::Make(0x5800, 0x8A00, value, true, colour, nChannelLCD::ROTARY_TYPE_LEVEL);
    }

    cRecordingDisplay mDisplay[2];
    cStripDisplay* mDisplays[2] = {&mDisplay[0], &mDisplay[1]};
    cDummyRotaryController mDummyRotary;
    cDummyFaderController mDummyFader;
    cDummySwitchesController mDummySwitches;
    std::unique_ptr<cRecordingObject> mWatcher;
    std::unique_ptr<cBankRotaries> mRotaries;
    std::unique_ptr<cBankFader> mFaders;
    std::unique_ptr<cBankSwitches> mSwitches;
};
} // namespace

TEST_F(StripListenerTest, ARotaryMoveUpdatesTheOtherSlotsAndOnlyTheDisplayOfItsOwn)
{
    cTestController controller;
    controller.mRotaries[0] = Level(0x6000);
    controller.mRotaries[3] = Level(0x7000);
    mRotaries->SetController(0, &controller);
    mRotaries->SetController(1, &controller);
    ASSERT_EQ(controller.GetNumberOfRotaryListeners(), 2u);
    Clear();
    mDisplay[0].mRotary.clear();
    mDisplay[1].mRotary.clear();
    // The first strip's rotary (function 0) is turned.
    Post(Value(mRotaries->GetHandle(), PARAMETER_BASE + 0, {0x65, 0x00}));
    Pump();
    EXPECT_EQ(controller.mRotaries[0].mValue, 0x6500);
    // The second slot's rotary moves and shows it; the first only shows it.
    ASSERT_EQ(Heard(PARAMETER_BASE + 1).size(), 1u);
    EXPECT_EQ(Heard(PARAMETER_BASE + 1)[0].GetDataBufferUWORD(0), 0x6500);
    EXPECT_EQ(mDisplay[0].mRotary, std::vector<UWORD>{0x6500});
    EXPECT_EQ(mDisplay[1].mRotary, std::vector<UWORD>{0x6500});
    // An update of function 3 reaches only slots whose active function is 3.
    mRotaries->GetListener(1)->SetActiveRotary(3);
    EXPECT_EQ(mDisplay[1].mRotary.back(), 0x7000);
    Clear();
    controller.UpdateRotaryValue(nullptr, 3, 0x7100);
    EXPECT_TRUE(Heard(PARAMETER_BASE + 0 * 2 + 0).empty());
    ASSERT_EQ(Heard(PARAMETER_BASE + 3 * 2 + 1).size(), 1u);
    // A colour change never reaches the origin.
    Clear();
    mRotaries->GetListener(0)->SetActiveRotary(3);
    Clear();
    controller.UpdateRotaryColour(mRotaries->GetListener(0), 3, RGB_LED_RED);
    EXPECT_TRUE(Heard(cBankRotaries::P_COLOUR_FIRST).empty());
    ASSERT_EQ(Heard(cBankRotaries::P_COLOUR_FIRST + 1).size(), 1u);
    EXPECT_EQ(Heard(cBankRotaries::P_COLOUR_FIRST + 1)[0].GetDataBufferUBYTE(0), RGB_LED_RED);
    // Giving a rotary slot its own controller again does nothing.
    Clear();
    mRotaries->SetController(0, &controller);
    EXPECT_TRUE(Heard(cBankRotaries::P_RANGE_FIRST + 3 * 2).empty());
    EXPECT_EQ(controller.GetNumberOfRotaryListeners(), 2u);
    mRotaries->SetController(0, &mDummyRotary);
    mRotaries->SetController(1, &mDummyRotary);
    EXPECT_EQ(controller.GetNumberOfRotaryListeners(), 0u);
}

TEST_F(StripListenerTest, AFaderShowsTheSendsUnlessHiddenAndRestsAtLevelZeroWithoutAState)
{
    cTestController controller;
    controller.mFaders[FADER_MAIN] = sFaderState::Make(0x5800, 0x8A00, 0x8000, true, true);
    controller.mFaders[FADER_SENDS] = sFaderState::Make(0x5800, 0x8A00, 0x7000, true, true);
    mFaders->SetController(0, &controller);
    cStripListenerFader& listener = *mFaders->GetListener(0);
    EXPECT_EQ(listener.GetActiveFader(), FADER_SENDS);
    EXPECT_EQ(mFaders->GetCurrentFaderValue(0), cStripListenerFader::PositionOfLevel(0x7000));
    EXPECT_EQ(mDisplay[0].mFader.back(), 0x7000);
    listener.SetHideSendsOnFaders(true);
    EXPECT_EQ(listener.GetActiveFader(), FADER_MAIN);
    EXPECT_EQ(mFaders->GetCurrentFaderValue(0), 196);
    // A move drives the level shown.
    Post(Value(mFaders->GetHandle(), cBankFader::P_POSITION_FIRST, {0, 100}));
    Pump();
    ASSERT_EQ(controller.mMoves.size(), 1u);
    EXPECT_EQ(controller.mMoves[0], FADER_MAIN);
    // Without any state the fader rests at the position of level 0 over the whole range.
    Clear();
    mFaders->SetController(0, &mDummyFader);
    EXPECT_FALSE(listener.HasState());
    EXPECT_EQ(mFaders->GetCurrentFaderValue(0), 0);
    const std::vector<cVQNetMessage> ranges = Heard(200 + cBankFader::P_RANGE_FIRST);
    ASSERT_FALSE(ranges.empty());
    EXPECT_EQ(ranges.back().GetDataBufferUWORD(0), 0);
    EXPECT_EQ(ranges.back().GetDataBufferUWORD(2), 0xFFFF);
    EXPECT_EQ(mDisplay[0].mGEQBand, cStripListenerFaderInterface::NO_GEQ_BAND);
    // Giving a fader slot its controller again shows it again.
    Clear();
    mFaders->SetController(0, &mDummyFader);
    EXPECT_FALSE(Heard(200 + cBankFader::P_RANGE_FIRST).empty());
    // A move with no state reaches nothing.
    Post(Value(mFaders->GetHandle(), cBankFader::P_POSITION_FIRST, {0, 50}));
    Pump();
    EXPECT_EQ(controller.mMoves.size(), 1u);
}

TEST_F(StripListenerTest, TheFirstFaderValueAlwaysInformsAndAnEmptySlotsMuteKeyGoesBackOff)
{
    EXPECT_EQ(mFaders->GetCurrentFaderValue(1), 0);
    Clear();
    mFaders->UpdateFaderValue(1, 0, false);
    EXPECT_TRUE(Heard(200 + cBankFader::P_POSITION_FIRST + 1).empty());
    mFaders->UpdateFaderValue(1, 0, true);
    EXPECT_EQ(Heard(200 + cBankFader::P_POSITION_FIRST + 1).size(), 1u);
    // A slot showing nothing lets no key stay lit.
    Clear();
    Post(Value(mSwitches->GetHandle(), cBankSwitches::P_MUTE_FIRST, {1}));
    const std::vector<cVQNetMessage> mute = Heard(4100);
    ASSERT_EQ(mute.size(), 1u);
    EXPECT_EQ(mute[0].GetDataBufferUBYTE(0), 0);
}
