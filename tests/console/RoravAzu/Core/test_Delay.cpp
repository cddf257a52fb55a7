// An input delay as its views and the delay unit see it: the write on the second tick, the
// mute on change, bypass writing 0, an amount beyond the line cut and announced, status
// blocks and defaults; and the global "Delay Settings".
#include "ProcessingTestSupport.h"

#include "cDelay.h"
#include "cDelaySettings.h"
#include "cFPGADelayUnit.h"
#include "cInputDelayDriver.h"

namespace
{
// A driver that records what the object asks of it.
class cRecordingDelayDriver : public cDelayDriver
{
public:
    cRecordingDelayDriver(cNonVolatileStorageManager& store, bool reset)
        : cDelayDriver("Mix Delay, Mono Aux Channel 01 ", 0, store, reset)
    {
    }
    ~cRecordingDelayDriver() override { DestroyAudioObject(); }
    void MuteDelay(SWORD level) override { mCalls.push_back("mute " + std::to_string(level)); }
    void UnMuteDelay() override { mCalls.push_back("unmute"); }
    void SetDelay(UWORD samples) override { mCalls.push_back("set " + std::to_string(samples)); }
    UWORD GetMaximumDelay() const override { return 65535; }

    std::vector<std::string> mCalls;
};
} // namespace

class DelayTest : public ProcessingTest
{
protected:
    void SetUp() override
    {
        ProcessingTest::SetUp();
        mUnit = std::make_unique<cFPGADelayUnit>(mWriter.Driver());
        Build();
    }
    void TearDown() override
    {
        mDriver.reset();
        mUnit.reset();
        ProcessingTest::TearDown();
    }
    void Build()
    {
        mDriver = std::make_unique<cInputDelayDriver>("Delay, Input Channel 03", 2, *mStore, mUnit.get());
        mDelay = mDriver->GetDelay();
    }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            mDelay->ActionTick();
    }
    // The amounts written to the delay unit, by line.
    std::vector<std::pair<UWORD, ULONG>> Lines() const
    {
        std::vector<std::pair<UWORD, ULONG>> lines;
        for (const auto& write : mWriter.Commands())
            if (write.mProcessor == FPGA_DELAY_PROCESSOR)
                lines.emplace_back(write.mAddress, write.mWord);
        return lines;
    }

    std::unique_ptr<cFPGADelayUnit> mUnit;
    std::unique_ptr<cInputDelayDriver> mDriver;
    cDelay* mDelay = nullptr;
};

TEST_F(DelayTest, AFreshDelayWritesZeroOnItsLineOnTheSecondTick)
{
    EXPECT_EQ(mDelay->GetDelayAmount(), 0);
    EXPECT_FALSE(mDelay->GetBypass());
    Ticks(1);
    EXPECT_TRUE(Lines().empty());
    Ticks(1);
    EXPECT_EQ(Lines(), (std::vector<std::pair<UWORD, ULONG>>{{2, 0}}));

    Send(*mDelay, *mA, cDelay::P_DELAY, Word(4800));
    Ticks(1);
    EXPECT_EQ(Lines().size(), 1u);
    Ticks(1);
    EXPECT_EQ(Lines().back(), (std::pair<UWORD, ULONG>{2, 4800}));
    // A kept block comes back on the next start.
    mDriver.reset();
    OpenImage();
    Build();
    EXPECT_EQ(mDelay->GetDelayAmount(), 4800);
}

TEST_F(DelayTest, AnEqualAmountSchedulesNothingButIsEchoedAndMarked)
{
    Ticks(2);
    Subscribe(*mDelay, *mB, cDelay::P_DELAY);
    Send(*mDelay, *mA, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    ClearReceived();
    Send(*mDelay, *mA, cDelay::P_DELAY, Word(0));
    EXPECT_EQ(mB->Received(cDelay::P_DELAY).size(), 1u);
    EXPECT_TRUE(mDelay->IsChanged());
    Ticks(4);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(DelayTest, BypassWritesZeroAndKeepsTheAmount)
{
    Ticks(2);
    Send(*mDelay, *mA, cDelay::P_BYPASS, {1});
    Subscribe(*mDelay, *mB, cDelay::P_DELAY);
    Send(*mDelay, *mA, cDelay::P_DELAY, Word(1000));
    EXPECT_EQ(mB->Received(cDelay::P_DELAY).size(), 1u);
    Ticks(2);
    EXPECT_EQ(Lines().back().second, 0u);
    EXPECT_EQ(mDelay->GetDelayAmount(), 1000);
    Send(*mDelay, *mA, cDelay::P_BYPASS, {0});
    Ticks(2);
    EXPECT_EQ(Lines().back().second, 1000u);
}

TEST_F(DelayTest, AnAmountBeyondTheLineIsCutAndTheAmountInForceAnnouncedToEveryone)
{
    Ticks(2);
    Subscribe(*mDelay, *mA, cDelay::P_DELAY);
    Subscribe(*mDelay, *mB, cDelay::P_DELAY);
    ClearReceived();
    Send(*mDelay, *mA, cDelay::P_DELAY, Word(40000));
    EXPECT_EQ(mDelay->GetDelayAmount(), 32767);
    ASSERT_EQ(mA->Received(cDelay::P_DELAY).size(), 1u) << "the sender too";
    EXPECT_EQ(Bytes(mA->Received(cDelay::P_DELAY)[0]), Word(32767));
    EXPECT_EQ(Bytes(mB->Received(cDelay::P_DELAY).at(0)), Word(32767));
    Ticks(2);
    EXPECT_EQ(Lines().back().second, 32767u);
    EXPECT_EQ(mTrace.Count("Delay value too high"), 0);

    // A status block is cut the same way.
    ClearReceived();
    Send(*mDelay, *mA, M_ALL_SET_CURRENT_STORE, {1, 0xFF, 0xFF, 0});
    EXPECT_EQ(mDelay->GetDelayAmount(), 32767);
    EXPECT_EQ(Bytes(mB->Received(cDelay::P_DELAY).at(0)), Word(32767));
}

TEST_F(DelayTest, MuteOnChangeMutesOncePerSequenceAndRestartsOnAFurtherChange)
{
    cRecordingDelayDriver driver(*mStore, false);
    cDelay& delay = *driver.GetDelay();
    delay.ActionTick();
    delay.ActionTick();
    driver.mCalls.clear();
    Send(delay, *mA, cDelay::P_MUTE_ON_CHANGE, {1});
    Send(delay, *mA, cDelay::P_DELAY, Word(100));
    delay.ActionTick();
    delay.ActionTick();
    Send(delay, *mA, cDelay::P_DELAY, Word(200));
    for (int i = 0; i < 4; ++i)
        delay.ActionTick();
    EXPECT_EQ(driver.mCalls, (std::vector<std::string>{"mute -16384", "mute -16384", "set 200", "unmute"}));
}

TEST_F(DelayTest, StatusVersionsAndDefaults)
{
    Subscribe(*mDelay, *mB, cDelay::P_DELAY);
    Subscribe(*mDelay, *mB, cDelay::P_BYPASS);
    ClearReceived();
    Send(*mDelay, *mA, M_ALL_SET_CURRENT_STORE, {0, 0, 10, 1});
    EXPECT_EQ(mDelay->GetDelayAmount(), 10);
    EXPECT_TRUE(mDelay->GetBypass());
    Send(*mDelay, *mA, M_ALL_SET_CURRENT_STORE, {1, 0, 10, 1});
    EXPECT_EQ(mB->Received(cDelay::P_DELAY).size(), 2u) << "informed whether changed or not";
    Send(*mDelay, *mA, M_ALL_SET_CURRENT_STORE, {2, 0, 20, 0});
    EXPECT_EQ(mTrace.Count("Invalid version number"), 1);
    EXPECT_EQ(mDelay->GetDelayAmount(), 10);
    Send(*mDelay, *mA, M_ALL_SET_CURRENT_STORE, {1, 0});
    EXPECT_EQ(mDelay->GetDelayAmount(), 10);
    const auto replies = Ask(*mA, mDelay->GetHandle(), M_ALL_GET_CURRENT_STORE);
    EXPECT_EQ(Bytes(replies.at(0)), (std::vector<UBYTE>{1, 0, 10, 1}));

    ClearReceived();
    mDriver->Reset();
    Pump();
    EXPECT_EQ(mDelay->GetDelayAmount(), 0);
    EXPECT_FALSE(mDelay->GetBypass());
    std::vector<UWORD> order;
    for (const cVQNetMessage& message : mB->mReceived)
        order.push_back(message.mMethod);
    EXPECT_EQ(order, (std::vector<UWORD>{cDelay::P_BYPASS, cDelay::P_DELAY}));
}

TEST_F(DelayTest, WithoutADelayUnitNothingIsWritten)
{
    mDriver.reset();
    mWriter.Writes().clear();
    cInputDelayDriver bare("Delay, Input Channel 03", 2, *mStore, nullptr);
    bare.GetDelay()->ActionTick();
    bare.GetDelay()->ActionTick();
    bare.SetDelay(10);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(bare.GetMaximumDelay(), 32767);
}

class DelaySettingsTest : public ProcessingTest
{
protected:
    void SetUp() override
    {
        ProcessingTest::SetUp();
        mSettings = std::make_unique<cDelaySettings>(*mStore);
    }
    void TearDown() override
    {
        mSettings.reset();
        ProcessingTest::TearDown();
    }
    std::unique_ptr<cDelaySettings> mSettings;
};

TEST_F(DelaySettingsTest, FreshDefaultsMessagesAndStatus)
{
    EXPECT_EQ(mSettings->Get(cDelaySettings::P_INPUT_UNITS), cDelaySettings::MILLISECONDS);
    EXPECT_EQ(mSettings->Get(cDelaySettings::P_PFL_MUTE), 0u);
    EXPECT_EQ(mSettings->Get(cDelaySettings::P_TEMPERATURE), 0x9400u);

    Subscribe(*mSettings, *mB, cDelaySettings::P_MIX_UNITS);
    ClearReceived();
    Send(*mSettings, *mA, cDelaySettings::P_MIX_UNITS, {cDelaySettings::FEET});
    Send(*mSettings, *mA, cDelaySettings::P_MIX_UNITS, {cDelaySettings::FEET});
    EXPECT_EQ(mB->Received(cDelaySettings::P_MIX_UNITS).size(), 2u);
    Send(*mSettings, *mA, cDelaySettings::P_TEMPERATURE, Word(0xA000));
    const auto replies = Ask(*mA, mSettings->GetHandle(), M_ALL_GET_CURRENT_STORE);
    EXPECT_EQ(Bytes(replies.at(0)), (std::vector<UBYTE>{1, 0, 0, 2, 0, 0, 0, 0xA0, 0x00}));

    Send(*mSettings, *mA, M_ALL_SET_CURRENT_STORE, {2, 3, 1, 3, 1, 3, 1, 0x80, 0x00});
    EXPECT_EQ(mTrace.Count("Mismatched version numbers"), 1);
    EXPECT_EQ(mSettings->Get(cDelaySettings::P_INPUT_UNITS), 0u);
    ClearReceived();
    Send(*mSettings, *mA, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 3, 1, 2, 1, 3, 1, 0x80, 0x00});
    EXPECT_EQ(mSettings->Get(cDelaySettings::P_INPUT_UNITS), 3u);
    EXPECT_EQ(mSettings->Get(cDelaySettings::P_TEMPERATURE), 0x8000u);
    EXPECT_EQ(mB->Received(cDelaySettings::P_MIX_UNITS).size(), 1u) << "informed, changed or not";

    mSettings.reset();
    OpenImage();
    mSettings = std::make_unique<cDelaySettings>(*mStore);
    EXPECT_EQ(mSettings->Get(cDelaySettings::P_INPUT_UNITS), 3u);
    Send(*mSettings, *mA, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(mSettings->Get(cDelaySettings::P_INPUT_UNITS), 0u);
    EXPECT_EQ(mSettings->Get(cDelaySettings::P_TEMPERATURE), 0x9400u);
}
