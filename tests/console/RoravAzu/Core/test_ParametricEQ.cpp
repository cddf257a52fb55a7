// A parametric equaliser as its views and the processor see it: defaults and their words,
// band messages and the band records that answer them, bypass, status blocks, change
// tracking, full range and refused input.
#include "ProcessingTestSupport.h"

#include "VQConvert.h"
#include "cParametricEQDriver.h"
#include "cParametricEQUnit.h"

namespace
{
const UWORD INPUT_EQ_BASE = 92;
const UWORD DEFAULT_FREQUENCIES[4] = {18327, 26007, 42798, 52014};
} // namespace

class ParametricEQTest : public ProcessingTest
{
protected:
    void TearDown() override
    {
        mDriver.reset();
        ProcessingTest::TearDown();
    }

    void Build(UBYTE bands = 4, bool lowPass = false, bool recompute = false, ULONG scale = 0x10000000)
    {
        cParametricEQDriver::sSetup setup;
        setup.mFrontEnd = &mWriter.Input();
        setup.mCoefficientBase = INPUT_EQ_BASE;
        setup.mLowPassMode = lowPass;
        setup.mFlagList = lowPass ? &INPUT_FLAG_ADDRESS_LIST : nullptr;
        setup.mRecomputeOnOldStatus = recompute;
        setup.mCoefficientScale = scale;
        mDriver = std::make_unique<cParametricEQDriver>(lowPass ? "Lowpass Filter Input Channel 01"
                                                                : "Parametric EQ, Input Channel 01",
                                                        bands, *mStore, setup);
        mUnit = mDriver->GetUnit();
    }
    UWORD P(cParametricEQUnit::eGroup group, UBYTE band) const { return mUnit->Parameter(group, band); }
    void SubscribeAll(cRecordingObject& who)
    {
        for (UWORD p = 4096; p < 4096 + mUnit->GetNumberOfParameters(); ++p)
            Subscribe(*mUnit, who, p);
    }
    std::vector<UBYTE> Status()
    {
        const auto replies = Ask(*mA, mUnit->GetHandle(), M_ALL_GET_CURRENT_STORE);
        return replies.empty() ? std::vector<UBYTE>() : Bytes(replies[0]);
    }
    static std::vector<UBYTE> Record(UWORD gain, UWORD frequency, UWORD width, UBYTE type, UBYTE qType,
                                     UBYTE bypass, const tSection& words)
    {
        std::vector<UBYTE> bytes;
        AppendWord(bytes, gain);
        AppendWord(bytes, frequency);
        AppendWord(bytes, width);
        bytes.push_back(type);
        bytes.push_back(qType);
        bytes.push_back(bypass);
        for (ULONG word : words)
            AppendLong(bytes, word);
        return bytes;
    }
    tSection StoredWords(UBYTE band) const
    {
        const auto values = mUnit->GetBand(band);
        return {values.mWords[0], values.mWords[1], values.mWords[2], values.mWords[3], values.mWords[4]};
    }

    std::unique_ptr<cParametricEQDriver> mDriver;
    cParametricEQUnit* mUnit = nullptr;
};

TEST_F(ParametricEQTest, TheProcessorGetsFramedWordsAndBiquads)
{
    mWriter.Mix().WriteCoefficientMemory(0x40, 0xFFFFFFFF);
    mWriter.Input().WriteOneBiquad(0x50, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF);
    mWriter.Input().WriteOneBiquad(0x60, 0x10000008, 0, 0x7, 0x8000000F, 0x12345678);
    // The rings are read processor by processor: the input processor's two first.
    const auto commands = mWriter.Commands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].mProcessor, FPGA_INPUT_PROCESSOR);
    EXPECT_EQ(commands[0].mAddress, 0x50);
    EXPECT_EQ(commands[0].mWords,
              std::vector<ULONG>({0xFFFFFFF1, 0xFFFFFFF0, 0xFFFFFFF0, 0xFFFFFFF0, 0xFFFFFFF0}));
    EXPECT_EQ(commands[1].mWords, std::vector<ULONG>({0x10000001, 0, 0, 0x80000000, 0x12345670}));
    EXPECT_EQ(commands[2].mProcessor, FPGA_MIX_PROCESSOR);
    EXPECT_EQ(commands[2].mAddress, 0x40);
    EXPECT_EQ(commands[2].mWords, std::vector<ULONG>({0xFFFFFFF0}));
}

TEST_F(ParametricEQTest, AFreshInputEQHasFourFlatBellsAtTheirDefaultFrequencies)
{
    Build();
    EXPECT_FALSE(mUnit->GetBypass());
    const auto commands = mWriter.Commands();
    ASSERT_EQ(commands.size(), 4u);
    for (UBYTE b = 0; b < 4; ++b)
    {
        SCOPED_TRACE(b);
        const auto band = mUnit->GetBand(b);
        EXPECT_EQ(band.mType, nPEQ::BELL);
        EXPECT_EQ(band.mFrequency, DEFAULT_FREQUENCIES[b]);
        EXPECT_EQ(band.mGain, 0);
        EXPECT_EQ(band.mWidth, 3328);
        // Defaults are computed with the default width, not the width word's 2.388.
        const tSection expected = BellWords(0.0, UWORDToFreq(DEFAULT_FREQUENCIES[b]), 2.41);
        EXPECT_EQ(StoredWords(b), expected);
        EXPECT_EQ(commands[b].mProcessor, FPGA_INPUT_PROCESSOR);
        EXPECT_EQ(commands[b].mAddress, INPUT_EQ_BASE + 5 * b);
        EXPECT_EQ(commands[b].mWords, Framed(expected));
    }
    EXPECT_FALSE(mUnit->IsChanged());
}

TEST_F(ParametricEQTest, AGainEqualToTheStoredGainWritesAndAnnouncesNothing)
{
    Build();
    SubscribeAll(*mA);
    SubscribeAll(*mB);
    ClearReceived();
    Send(*mUnit, *mA, P(nPEQ::G_GAIN, 1), Word(0x8000));
    EXPECT_TRUE(mWriter.Writes().empty());
    EXPECT_TRUE(mA->mReceived.empty());
    EXPECT_TRUE(mB->mReceived.empty());
    EXPECT_TRUE(mUnit->IsChanged());

    // A different gain is computed, written and answered with the band record to everyone.
    Send(*mUnit, *mA, P(nPEQ::G_GAIN, 1), Word(0x8000 + 6 * 256));
    const tSection expected = BellWords(6.0, UWORDToFreq(26007), 2.388);
    EXPECT_EQ(StoredWords(1), expected);
    ASSERT_EQ(mWriter.Commands().size(), 1u);
    EXPECT_EQ(mWriter.Commands()[0].mAddress, INPUT_EQ_BASE + 5);
    EXPECT_EQ(mWriter.Commands()[0].mWords, Framed(expected));
    for (cRecordingObject* view : {mA.get(), mB.get()})
    {
        EXPECT_TRUE(view->Received(P(nPEQ::G_GAIN, 1)).empty());
        const auto records = view->Received(P(nPEQ::G_RECORD, 1));
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(Bytes(records[0]), Record(0x8000 + 6 * 256, 26007, 3328, 0, 0, 0, expected));
    }
}

TEST_F(ParametricEQTest, ABandRecordFromOneViewIsEchoedToTheOthersOnly)
{
    Build();
    SubscribeAll(*mA);
    SubscribeAll(*mB);
    ClearReceived();
    const tSection words = {0x11111118, 0x22222228, 0x33333338, 0x44444448, 0x55555558};
    const auto record = Record(0x8000 - 512, 30000, 4000, nPEQ::HFSHELF, 1, 0, words);
    Send(*mUnit, *mA, P(nPEQ::G_RECORD, 2), record);

    EXPECT_TRUE(mA->mReceived.empty());
    const auto echoes = mB->Received(P(nPEQ::G_RECORD, 2));
    ASSERT_EQ(echoes.size(), 1u);
    EXPECT_EQ(Bytes(echoes[0]), record);
    // The words are taken as received: a right leg follows its left without computing.
    EXPECT_EQ(StoredWords(2), words);
    EXPECT_EQ(mUnit->GetBand(2).mGain, -512);
    ASSERT_EQ(mWriter.Commands().size(), 1u);
    EXPECT_EQ(mWriter.Commands()[0].mWords, Framed(words));
}

TEST_F(ParametricEQTest, TrackingAnswersFailUntilAChangeThenTheWholeBlock)
{
    Build();
    Send(*mUnit, *mA, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    mA->mReceived.clear();
    Send(*mUnit, *mA, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    ASSERT_EQ(mA->mReceived.size(), 1u);
    EXPECT_EQ(mA->mReceived[0].mMethod, M_REPLY_FAIL);
    EXPECT_EQ(mA->mReceived[0].GetLength(), 0);

    Send(*mUnit, *mA, P(nPEQ::G_FREQUENCY, 0), Word(20000));
    mA->mReceived.clear();
    Send(*mUnit, *mA, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    const auto replies = mA->Received(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 1u);
    ASSERT_EQ(replies[0].GetLength(), 118);
    EXPECT_EQ(replies[0].GetDataBufferUBYTE(0), 3);
    EXPECT_EQ(replies[0].GetDataBufferUWORD(1 + 22), 20000);

    // Tracking off: the block every time.
    Send(*mUnit, *mA, M_CURRENT_STORE_TRACKING_CHANGES, {0});
    mA->mReceived.clear();
    Send(*mUnit, *mA, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    EXPECT_EQ(mA->Received(M_REPLY_OK).size(), 1u);
}

TEST_F(ParametricEQTest, StatusBlocksOfUnknownVersionsOrShortAreRefused)
{
    Build();
    auto block = Status();
    ASSERT_EQ(block.size(), 118u);
    block[1 + 22] = 0x10; // band 0 frequency
    std::vector<UBYTE> newer = block;
    newer[0] = 4;
    ClearReceived();
    Send(*mUnit, *mA, M_ALL_SET_CURRENT_STORE, newer);
    EXPECT_EQ(mTrace.Count("PEQ - Mismatch version numbers: 4"), 1);
    EXPECT_EQ(mUnit->GetBand(0).mFrequency, DEFAULT_FREQUENCIES[0]);
    EXPECT_TRUE(mWriter.Writes().empty());
    EXPECT_TRUE(mA->mReceived.empty());

    std::vector<UBYTE> shortBlock(block.begin(), block.end() - 1);
    Send(*mUnit, *mA, M_ALL_SET_CURRENT_STORE, shortBlock);
    Send(*mUnit, *mA, M_ALL_SET_CURRENT_STORE, {});
    EXPECT_EQ(mUnit->GetBand(0).mFrequency, DEFAULT_FREQUENCIES[0]);

    std::vector<UBYTE> badType = block;
    badType[1 + 26] = 8;
    Send(*mUnit, *mA, M_ALL_SET_CURRENT_STORE, badType);
    EXPECT_EQ(mUnit->GetBand(0).mFrequency, DEFAULT_FREQUENCIES[0]);
    EXPECT_TRUE(mWriter.Writes().empty());
}

TEST_F(ParametricEQTest, StatusBlocksApplyOnlyWhatDiffersAndRecallFiltersHoldMethod14)
{
    Build();
    SubscribeAll(*mB);
    auto block = Status();
    ClearReceived();
    Send(*mUnit, *mA, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_TRUE(mWriter.Writes().empty());
    EXPECT_TRUE(mB->mReceived.empty());

    // New words for band 3: stored as they are, written, and the whole settings announced.
    block[1 + 29 * 3 + 0] ^= 0x01;
    mDriver->SetRecallFilter(true);
    Send(*mUnit, *mA, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, block);
    EXPECT_TRUE(mWriter.Writes().empty());
    mDriver->SetRecallFilter(false);
    Send(*mUnit, *mA, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, block);
    ASSERT_EQ(mWriter.Commands().size(), 1u);
    EXPECT_EQ(mWriter.Commands()[0].mAddress, INPUT_EQ_BASE + 15);
    EXPECT_EQ(mB->Received(cParametricEQUnit::P_WHOLE).size(), 1u);

    // The same block again: nothing, though the previous one changed words.
    ClearReceived();
    Send(*mUnit, *mA, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_TRUE(mWriter.Writes().empty());
    EXPECT_TRUE(mB->mReceived.empty());
}

TEST_F(ParametricEQTest, BypassReplacesEveryBandWithItsFlatResponse)
{
    Build();
    Send(*mUnit, *mA, P(nPEQ::G_TYPE, 1), {nPEQ::LFSHELF});
    Send(*mUnit, *mA, P(nPEQ::G_TYPE, 2), {nPEQ::HPASS});
    Send(*mUnit, *mA, P(nPEQ::G_GAIN, 0), Word(0x8000 + 1024));
    SubscribeAll(*mB);
    ClearReceived();
    Send(*mUnit, *mA, cParametricEQUnit::P_BYPASS, {1});
    EXPECT_TRUE(mUnit->GetBypass());
    ASSERT_EQ(mWriter.Commands().size(), 4u);
    EXPECT_EQ(StoredWords(0), BellWords(0.0, UWORDToFreq(18327), 2.388));
    double s[5];
    cBiquadFunctions::LFShelf(0.0, UWORDToFreq(26007), 1.0, PERIOD, s[0], s[1], s[2], s[3], s[4]);
    EXPECT_EQ(StoredWords(1), Words(s));
    EXPECT_EQ(StoredWords(2), BellWords(0.0, UWORDToFreq(42798), 2.41));
    // Announced as whole settings, to everyone; the bypass itself is not echoed.
    EXPECT_EQ(mB->Received(cParametricEQUnit::P_WHOLE).size(), 1u);
    EXPECT_EQ(mA->Received(cParametricEQUnit::P_BYPASS).size(), 0u);
    ClearReceived();
    Send(*mUnit, *mA, cParametricEQUnit::P_BYPASS, {1});
    EXPECT_TRUE(mWriter.Writes().empty());
}

TEST_F(ParametricEQTest, LowPassBandsStopAtFortyHertzAndKeepTheirFrequency)
{
    Build();
    Send(*mUnit, *mA, P(nPEQ::G_TYPE, 0), {nPEQ::LPASS});
    Send(*mUnit, *mA, P(nPEQ::G_FREQUENCY, 0), Word(10699));
    double s[5];
    cBiquadFunctions::LPF(nPEQ::PASS_Q, 40.0, 1.0, PERIOD, RATE, s[0], s[1], s[2], s[3], s[4]);
    EXPECT_EQ(StoredWords(0), Words(s));
    EXPECT_EQ(mUnit->GetBand(0).mFrequency, 10699);
}

TEST_F(ParametricEQTest, NotchBandsGoFlatAndTypesBeyondTheTableAreRefused)
{
    Build();
    Send(*mUnit, *mA, P(nPEQ::G_GAIN, 3), Word(0x8000 + 3000));
    ClearReceived();
    Send(*mUnit, *mA, P(nPEQ::G_TYPE, 3), {nPEQ::NOTCH});
    EXPECT_EQ(mTrace.Count("NYI - Notch"), 1);
    // No word of the boosted bell stays in force.
    EXPECT_EQ(StoredWords(3), BellWords(0.0, UWORDToFreq(52014), 2.41));
    ASSERT_EQ(mWriter.Commands().size(), 1u);

    ClearReceived();
    const tSection before = StoredWords(2);
    Send(*mUnit, *mA, P(nPEQ::G_TYPE, 2), {8});
    Send(*mUnit, *mA, P(nPEQ::G_RECORD, 2), Record(0x8000, 30000, 0, 9, 0, 0, before));
    EXPECT_EQ(mUnit->GetBand(2).mType, nPEQ::BELL);
    EXPECT_EQ(StoredWords(2), before);
    EXPECT_TRUE(mWriter.Writes().empty());
    EXPECT_GE(mTrace.Count("is not a filter type"), 2);
}

TEST_F(ParametricEQTest, ShortMessagesAreRefused)
{
    Build();
    ClearReceived();
    Send(*mUnit, *mA, P(nPEQ::G_GAIN, 0), {0x80});
    Send(*mUnit, *mA, P(nPEQ::G_RECORD, 0), std::vector<UBYTE>(28, 0));
    Send(*mUnit, *mA, cParametricEQUnit::P_WHOLE, std::vector<UBYTE>(29 * 4, 0));
    Send(*mUnit, *mA, cParametricEQUnit::P_BYPASS, {});
    Send(*mUnit, *mA, M_CURRENT_STORE_TRACKING_CHANGES, {});
    EXPECT_TRUE(mWriter.Writes().empty());
    EXPECT_FALSE(mUnit->IsChanged());
    EXPECT_FALSE(mUnit->IsTracking());
    EXPECT_EQ(mTrace.Count("needs"), 5);
}

TEST_F(ParametricEQTest, FullRangeWidensEveryBandAndNarrowingMovesFrequenciesIn)
{
    Build();
    Send(*mUnit, *mA, P(nPEQ::G_FREQUENCY, 0), Word(10699));
    SubscribeAll(*mB);
    ClearReceived();
    Send(*mUnit, *mA, cParametricEQUnit::P_ALLOW_FULL_RANGE, {1});
    for (UBYTE b = 0; b < 4; ++b)
    {
        const auto ranges = mB->Received(P(nPEQ::G_RANGE, b));
        ASSERT_EQ(ranges.size(), 1u);
        EXPECT_EQ(Bytes(ranges[0]), std::vector<UBYTE>({0x29, 0xCB, 0xDD, 0x2E, 0}));
    }
    Send(*mUnit, *mA, P(nPEQ::G_FREQUENCY, 3), Word(20000));
    EXPECT_EQ(mUnit->GetBand(3).mFrequency, 20000);
    ClearReceived();
    Send(*mUnit, *mA, cParametricEQUnit::P_ALLOW_FULL_RANGE, {0});
    // Band 3 (2 kHz to 20 kHz) moves to its lower bound; band 0 is inside its range.
    EXPECT_EQ(mUnit->GetBand(3).mFrequency, 41314);
    const auto moved = mB->Received(P(nPEQ::G_FREQUENCY, 3));
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].GetDataBufferUWORD(0), 41314);
    EXPECT_EQ(mB->Received(P(nPEQ::G_RECORD, 3)).size(), 1u);
    EXPECT_TRUE(mB->Received(P(nPEQ::G_FREQUENCY, 0)).empty());
    EXPECT_EQ(mB->Received(P(nPEQ::G_RANGE, 1))[0].GetDataBufferUWORD(0), 14420);
}

TEST_F(ParametricEQTest, SyncUpAnswersWholeSettingsAndRangesOnly)
{
    Build();
    Subscribe(*mUnit, *mA, P(nPEQ::G_GAIN, 0), true);
    EXPECT_TRUE(mA->Received(P(nPEQ::G_GAIN, 0)).empty());
    Subscribe(*mUnit, *mA, cParametricEQUnit::P_WHOLE, true);
    const auto whole = mA->Received(cParametricEQUnit::P_WHOLE);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].GetLength(), 29 * 4 + 1);
    Subscribe(*mUnit, *mA, P(nPEQ::G_RANGE, 2), true);
    const auto range = mA->Received(P(nPEQ::G_RANGE, 2));
    ASSERT_EQ(range.size(), 1u);
    EXPECT_EQ(range[0].GetDataBufferUWORD(0), 32098);
    EXPECT_EQ(range[0].GetDataBufferUWORD(2), 54709);
}

TEST_F(ParametricEQTest, AKeptImageRestoresTheStoredWordsWithoutMessages)
{
    Build();
    Send(*mUnit, *mA, P(nPEQ::G_GAIN, 2), Word(0x8000 - 2048));
    const tSection words = StoredWords(2);
    mDriver.reset();
    OpenImage();
    mWriter.Writes().clear();
    Build();
    EXPECT_EQ(mUnit->GetBand(2).mGain, -2048);
    EXPECT_EQ(StoredWords(2), words);
    ASSERT_EQ(mWriter.Commands().size(), 4u);
    EXPECT_EQ(mWriter.Commands()[2].mWords, Framed(words));
}

TEST_F(ParametricEQTest, ALowPassFilterStartsBypassedByItsFlagBitWithItsOwnWords)
{
    Build(1, true);
    EXPECT_TRUE(mUnit->GetBypass());
    const auto band = mUnit->GetBand(0);
    EXPECT_EQ(band.mType, nPEQ::LPASS);
    EXPECT_EQ(band.mFrequency, 52014);
    double s[5];
    cBiquadFunctions::LPF(nPEQ::PASS_Q, UWORDToFreq(52014), 1.0, PERIOD, RATE, s[0], s[1], s[2], s[3], s[4]);
    EXPECT_EQ(StoredWords(0), Words(s));
    const auto commands = mWriter.Commands();
    ASSERT_EQ(commands.size(), 2u);
    // Flag word of input 1: bit 1 set.
    EXPECT_EQ(commands[0].mAddress, 57472);
    EXPECT_EQ(commands[0].mWords, std::vector<ULONG>({0x2}));
    EXPECT_EQ(commands[1].mWords, Framed(Words(s)));
}

TEST_F(ParametricEQTest, OlderBlocksAreRecomputedOnlyWhereTheOwnerAsksForIt)
{
    Build(1, false, true, 0x40000000);
    auto block = Status();
    ASSERT_EQ(block.size(), 31u);
    block[0] = 2;
    block[1 + 22] = 0x60; // frequency 0x6000 with made-up words
    block[1 + 23] = 0x00;
    for (int i = 1; i <= 20; ++i)
        block[i] = 0x5A;
    SubscribeAll(*mB);
    ClearReceived();
    Send(*mUnit, *mA, M_ALL_SET_CURRENT_STORE, block);
    // Bypassed one-band filter: the words are the flat response at the new frequency.
    double s[5];
    cBiquadFunctions::Bell(0.0, UWORDToFreq(0x6000), 2.41, 1.0, PERIOD, s[0], s[1], s[2], s[3], s[4]);
    EXPECT_EQ(StoredWords(0), Words(s, 1073741824.0));
    EXPECT_EQ(mB->Received(P(nPEQ::G_RECORD, 0)).size(), 1u);

    // An input EQ takes the same kind of block's words as they are.
    mDriver.reset();
    Build();
    auto input = Status();
    input[0] = 2;
    for (int i = 1; i <= 20; ++i)
        input[i] = 0x5A;
    Send(*mUnit, *mA, M_ALL_SET_CURRENT_STORE, input);
    EXPECT_EQ(StoredWords(0), tSection({0x5A5A5A5A, 0x5A5A5A5A, 0x5A5A5A5A, 0x5A5A5A5A, 0x5A5A5A5A}));
}

TEST_F(ParametricEQTest, ASilencedUnitStillAppliesAndWritesButTellsNobody)
{
    Build();
    SubscribeAll(*mB);
    mUnit->SetAllowInformOtherObjects(false);
    ClearReceived();
    Send(*mUnit, *mA, mUnit->Parameter(nPEQ::G_FREQUENCY, 0), Word(20000));
    Send(*mUnit, *mA, mUnit->Parameter(nPEQ::G_RECORD, 1), Record(0x8000, 30000, 3328, 0, 0, 0, StoredWords(1)));
    Send(*mUnit, *mA, cParametricEQUnit::P_BYPASS, {1});
    EXPECT_EQ(mUnit->GetBand(0).mFrequency, 20000);
    EXPECT_EQ(mUnit->GetBand(1).mFrequency, 30000);
    EXPECT_TRUE(mUnit->GetBypass());
    EXPECT_EQ(mWriter.Commands().size(), 1u + 1u + 4u);
    EXPECT_TRUE(mB->mReceived.empty());
}

namespace
{
// A view that stops the message thread once it has heard more than a few messages, so a
// ring that passed settings round for ever ends the poll instead of the test.
class cRingWatcher : public cRecordingObject
{
public:
    static const size_t LIMIT = 50;
    cRingWatcher() : cRecordingObject("Ring Watcher", 200) {}
    void EntrypointMessage(cVQNetMessage& message) override
    {
        cRecordingObject::EntrypointMessage(message);
        if (mReceived.size() > LIMIT)
            gRegistryRouter->SetSyscallPollCanRun(false);
    }
};
} // namespace

// Three units linked each to the other two (as gangs sharing channels would leave them):
// a setting goes round once and stops where nothing changes.
TEST_F(ParametricEQTest, SettingsPassedRoundARingOfLinkedUnitsStopWhereNothingChanges)
{
    Build();
    std::vector<std::unique_ptr<cParametricEQDriver>> others;
    std::vector<cParametricEQUnit*> ring{mUnit};
    for (const char* name : {"Parametric EQ, Input Channel 02", "Parametric EQ, Input Channel 03"})
    {
        cParametricEQDriver::sSetup setup;
        setup.mFrontEnd = &mWriter.Input();
        setup.mCoefficientBase = INPUT_EQ_BASE;
        others.push_back(std::make_unique<cParametricEQDriver>(name, 4, *mStore, setup));
        ring.push_back(others.back()->GetUnit());
    }
    const UWORD record = P(nPEQ::G_RECORD, 2);
    for (UWORD method : {cParametricEQUnit::P_WHOLE, record})
        for (cParametricEQUnit* from : ring)
            for (cParametricEQUnit* to : ring)
                if (from != to)
                    Post(Subscription(from->GetHandle(), to->GetHandle(), method, method));
    cRingWatcher watcher;
    for (cParametricEQUnit* unit : ring)
        for (UWORD method : {cParametricEQUnit::P_WHOLE, record})
            Post(Subscription(unit->GetHandle(), watcher.GetHandle(), method, method));
    Pump();

    const tSection words = {0x11111118, 0x22222228, 0x33333338, 0x44444448, 0x55555558};
    const auto band = Record(0x8000 - 512, 30000, 4000, nPEQ::HFSHELF, 1, 0, words);
    std::vector<UBYTE> whole{0};
    for (UBYTE b = 0; b < 4; ++b)
        whole.insert(whole.end(), band.begin(), band.end());
    const auto otherBand = Record(0x8000 + 512, 20000, 3000, nPEQ::HFSHELF, 1, 0, words);
    const struct
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    } cases[] = {{cParametricEQUnit::P_WHOLE, whole}, {record, otherBand}};
    for (const auto& c : cases)
    {
        watcher.mReceived.clear();
        Send(*ring[1], *mA, c.mMethod, c.mPayload);
        gRegistryRouter->SetSyscallPollCanRun(true);
        EXPECT_EQ(gRegistryRouter->GetNumberOfMessagesInBuffer(), 0u);
        // Each unit takes the setting once and passes it on once.
        EXPECT_EQ(watcher.Received(c.mMethod).size(), ring.size());
        for (cParametricEQUnit* unit : ring)
            EXPECT_EQ(unit->GetBand(2).mFrequency, c.mMethod == record ? 20000 : 30000);
    }
}
