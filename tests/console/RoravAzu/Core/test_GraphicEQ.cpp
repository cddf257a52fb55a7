// A mix's graphic equaliser as its views and the processor see it: defaults and their
// words, a fader move computed on the next tick, the silent wet path after a type change,
// band records from a left unit, status blocks and refused input.
#include "ProcessingTestSupport.h"

#include "cFPGAMixProc.h"
#include "cGraphicEQDriver.h"
#include "cGraphicEQUnit.h"

namespace
{
const UBYTE MIX = 2;
const UWORD BASE = cFPGAMixProc::GetGEQCoeffBase(MIX);
const UWORD DRY = cFPGAMixProc::GetGEQDryBypassParamAddress(MIX);
const UWORD WET = cFPGAMixProc::GetGEQWetBypassParamAddress(MIX);
const char* const NAME = "Graphic EQ, Aux Channel 03 ";
} // namespace

class GraphicEQTest : public ProcessingTest
{
protected:
    void TearDown() override
    {
        mDriver.reset();
        ProcessingTest::TearDown();
    }
    void Build(bool forceDefaults = false)
    {
        mDriver = std::make_unique<cGraphicEQDriver>(NAME, &mWriter.Mix(), BASE, DRY, WET, *mStore, forceDefaults);
        mUnit = mDriver->GetUnit();
    }
    void Rebuild()
    {
        mDriver.reset();
        OpenImage();
        Build();
    }
    void SubscribeAll(cRecordingObject& who)
    {
        for (UWORD p = 4096; p < 4096 + cGraphicEQUnit::NUMBER_OF_PARAMETERS; ++p)
            Subscribe(*mUnit, who, p);
    }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            mUnit->ActionTick();
    }
    // Bands written to the processor since the last clear, in order.
    std::vector<int> WrittenBands()
    {
        std::vector<int> bands;
        for (const auto& c : mWriter.Commands())
            if (c.mWords.size() == 5 && c.mAddress >= BASE && c.mAddress < BASE + 140)
                bands.push_back((c.mAddress - BASE) / 5);
        return bands;
    }
    // The single-word writes to the dry and wet addresses, in order, as (address, word).
    std::vector<std::pair<UWORD, ULONG>> GainWrites()
    {
        std::vector<std::pair<UWORD, ULONG>> writes;
        for (const auto& c : mWriter.Commands())
            if (c.mWords.size() == 1 && (c.mAddress == DRY || c.mAddress == WET))
                writes.emplace_back(c.mAddress, c.mWords[0]);
        return writes;
    }
    std::vector<UBYTE> Status()
    {
        const auto replies = Ask(*mA, mUnit->GetHandle(), M_ALL_GET_CURRENT_STORE);
        return replies.empty() ? std::vector<UBYTE>() : Bytes(replies[0]);
    }

    std::unique_ptr<cGraphicEQDriver> mDriver;
    cGraphicEQUnit* mUnit = nullptr;
};

TEST_F(GraphicEQTest, AFreshEqualiserIsFlatActiveAndConstantQ)
{
    Build();
    EXPECT_FALSE(mUnit->GetBypass());
    EXPECT_EQ(mUnit->GetType(), nGEQ::GEQ_CONST_Q);
    EXPECT_EQ(mUnit->GetWords(0)[0], 0x10000008);
    EXPECT_EQ(static_cast<ULONG>(mUnit->GetWords(0)[1]), 0xE001F4E7u);
    for (UBYTE b = 0; b < nGEQ::NUMBER_OF_BANDS; ++b)
        EXPECT_EQ(mUnit->GetFader(b), 0x8000);
    EXPECT_EQ(WrittenBands().size(), 28u);
    const auto gains = GainWrites();
    ASSERT_GE(gains.size(), 2u);
    EXPECT_EQ(gains[0], std::make_pair(DRY, ULONG(0)));
    EXPECT_EQ(gains[1], std::make_pair(WET, ULONG(0x10000000)));
    EXPECT_FALSE(mUnit->IsChanged());
}

TEST_F(GraphicEQTest, AFaderMoveWritesOnTheNextTickOnlyWithItsNeighbours)
{
    Build();
    SubscribeAll(*mA);
    SubscribeAll(*mB);
    ClearReceived();
    Send(*mUnit, *mA, cGraphicEQUnit::P_BAND_FADER + 10, Word(0x8C00));
    Send(*mUnit, *mA, cGraphicEQUnit::P_BAND_FADER + 10, Word(0x8800));
    Send(*mUnit, *mA, cGraphicEQUnit::P_BAND_FADER + 10, Word(0x8C00));
    EXPECT_TRUE(WrittenBands().empty());
    EXPECT_TRUE(mB->mReceived.empty());
    EXPECT_TRUE(mUnit->IsChanged());

    Ticks(1);
    Pump();
    // One correction for the burst: the moved band and the neighbours whose gain changed.
    EXPECT_EQ(WrittenBands(), std::vector<int>({8, 9, 10, 11, 12}));
    EXPECT_EQ(static_cast<int>(mUnit->GetCorrectedGain(9) * 256.0f), -147);
    const auto records = mB->Received(cGraphicEQUnit::P_BAND_RECORD + 9);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].GetDataBufferUWORD(0), 0x8000); // the user's fader, not the corrected gain
    EXPECT_EQ(records[0].GetDataBufferSLONG(2), mUnit->GetWords(9)[0]);
    EXPECT_EQ(mB->Received(cGraphicEQUnit::P_BAND_COEFFICIENTS).size(), 5u);
    // The sender hears the records as well: they are announcements.
    EXPECT_EQ(mA->Received(cGraphicEQUnit::P_BAND_RECORD + 10).size(), 1u);

    ClearReceived();
    Ticks(1);
    Pump();
    EXPECT_TRUE(WrittenBands().empty());
}

TEST_F(GraphicEQTest, ATypeChangeSilencesAnActiveEqualiserForTenTicks)
{
    Build();
    Send(*mUnit, *mA, cGraphicEQUnit::P_BAND_FADER + 4, Word(0x8400));
    Ticks(1);
    ClearReceived();
    Send(*mUnit, *mA, cGraphicEQUnit::P_TYPE, {nGEQ::GEQ_WYSIWYG});
    EXPECT_EQ(GainWrites(), (std::vector<std::pair<UWORD, ULONG>>{{WET, 0}}));
    EXPECT_TRUE(mUnit->IsTemporarilyBypassed());
    ClearReceived();
    Ticks(1);
    // Every band with a non-zero gain is recomputed with the new type.
    const auto bands = WrittenBands();
    EXPECT_NE(std::find(bands.begin(), bands.end(), 4), bands.end());
    ClearReceived();
    Ticks(8);
    EXPECT_TRUE(GainWrites().empty());
    Ticks(1);
    EXPECT_EQ(GainWrites(), (std::vector<std::pair<UWORD, ULONG>>{{WET, 0x10000000}}));
    EXPECT_FALSE(mUnit->IsTemporarilyBypassed());
}

TEST_F(GraphicEQTest, ATypeChangeWhileBypassedWaitsUntilSwitchedIn)
{
    Build();
    Send(*mUnit, *mA, cGraphicEQUnit::P_BYPASS, {1});
    ClearReceived();
    Send(*mUnit, *mA, cGraphicEQUnit::P_TYPE, {nGEQ::GEQ_HYBRID});
    EXPECT_TRUE(GainWrites().empty()); // the dry path stays at unity
    Ticks(20);
    EXPECT_TRUE(GainWrites().empty());
    Send(*mUnit, *mA, cGraphicEQUnit::P_BYPASS, {0});
    Ticks(1);
    EXPECT_FALSE(mUnit->IsTemporarilyBypassed());
}

TEST_F(GraphicEQTest, AnEqualBypassIsStillPassedOn)
{
    Build();
    Subscribe(*mUnit, *mB, cGraphicEQUnit::P_BYPASS);
    ClearReceived();
    Send(*mUnit, *mA, cGraphicEQUnit::P_BYPASS, {0});
    EXPECT_EQ(mB->Received(cGraphicEQUnit::P_BYPASS).size(), 1u);
    EXPECT_TRUE(GainWrites().empty());
}

TEST_F(GraphicEQTest, ABandRecordIsStoredAsReceivedAndEchoed)
{
    Build();
    SubscribeAll(*mA);
    SubscribeAll(*mB);
    ClearReceived();
    std::vector<UBYTE> record = Word(0x8600);
    for (ULONG w : {0x11111118u, 0x22222228u, 0x33333338u, 0x44444448u, 0x55555558u})
        AppendLong(record, w);
    Send(*mUnit, *mA, cGraphicEQUnit::P_BAND_RECORD + 5, record);
    EXPECT_EQ(WrittenBands(), std::vector<int>({5}));
    EXPECT_EQ(mUnit->GetFader(5), 0x8600);
    EXPECT_EQ(mUnit->GetWords(5)[2], 0x33333338);
    // The fader and coefficient record go to everyone; the record itself to the others.
    EXPECT_EQ(mA->Received(cGraphicEQUnit::P_BAND_FADER + 5).size(), 1u);
    const auto coefficients = mA->Received(cGraphicEQUnit::P_BAND_COEFFICIENTS);
    ASSERT_EQ(coefficients.size(), 1u);
    EXPECT_EQ(coefficients[0].GetDataBufferUBYTE(0), 5);
    EXPECT_EQ(coefficients[0].GetDataBufferULONG(1), 0x11111118u);
    EXPECT_TRUE(mA->Received(cGraphicEQUnit::P_BAND_RECORD + 5).empty());
    EXPECT_EQ(mB->Received(cGraphicEQUnit::P_BAND_RECORD + 5).size(), 1u);
    // Nothing is recomputed: the words stay the left unit's.
    Ticks(1);
    EXPECT_EQ(mUnit->GetWords(5)[2], 0x33333338);
}

TEST_F(GraphicEQTest, DefaultsKeepTheTypeAndResetRestoresConstantQ)
{
    Build();
    Send(*mUnit, *mA, cGraphicEQUnit::P_TYPE, {nGEQ::GEQ_NON_CONST_Q});
    Send(*mUnit, *mA, cGraphicEQUnit::P_BAND_FADER + 1, Word(0x8300));
    Ticks(1);
    Send(*mUnit, *mA, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(mUnit->GetType(), nGEQ::GEQ_NON_CONST_Q);
    EXPECT_EQ(mUnit->GetFader(1), 0x8000);
    mDriver->Reset();
    EXPECT_EQ(mUnit->GetType(), nGEQ::GEQ_CONST_Q);
}

TEST_F(GraphicEQTest, StatusBlocksRoundTripAndAWrongVersionChangesNothing)
{
    Build();
    Send(*mUnit, *mA, cGraphicEQUnit::P_BAND_FADER + 20, Word(0x7A00));
    Ticks(1);
    auto status = Status();
    ASSERT_EQ(status.size(), cGraphicEQUnit::STATUS_LENGTH);
    EXPECT_EQ(status[0], 1);
    EXPECT_EQ(status[1 + 22 * 20], 0x7A);
    const SLONG word20 = mUnit->GetWords(20)[0];

    Send(*mUnit, *mA, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    ASSERT_EQ(mUnit->GetFader(20), 0x8000);
    auto wrong = status;
    wrong[0] = 2;
    Send(*mUnit, *mA, M_ALL_SET_CURRENT_STORE, wrong);
    EXPECT_EQ(mUnit->GetFader(20), 0x8000);
    Send(*mUnit, *mA, M_ALL_SET_CURRENT_STORE, std::vector<UBYTE>(status.begin(), status.begin() + 100));
    EXPECT_EQ(mUnit->GetFader(20), 0x8000);

    status[cGraphicEQUnit::STATUS_LENGTH - 1] = nGEQ::GEQ_WYSIWYG;
    ClearReceived();
    Send(*mUnit, *mA, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_EQ(mUnit->GetFader(20), 0x7A00);
    EXPECT_EQ(mUnit->GetWords(20)[0], word20);
    EXPECT_EQ(mUnit->GetType(), nGEQ::GEQ_WYSIWYG);
    // A recalled type does not silence the output: the wet path is back at once.
    const auto gains = GainWrites();
    ASSERT_FALSE(gains.empty());
    EXPECT_EQ(gains.back(), std::make_pair(WET, ULONG(0x10000000)));
}

TEST_F(GraphicEQTest, AKeptBlockIsWrittenBackWithoutAnnouncing)
{
    Build();
    Send(*mUnit, *mA, cGraphicEQUnit::P_BAND_FADER + 3, Word(0x8500));
    Ticks(1);
    const SLONG word3 = mUnit->GetWords(3)[1];
    mDriver.reset();
    ClearReceived();
    Rebuild();
    EXPECT_EQ(mUnit->GetFader(3), 0x8500);
    EXPECT_EQ(mUnit->GetWords(3)[1], word3);
    EXPECT_EQ(WrittenBands().size(), 28u);
    mDriver.reset();
    Build(true);
    EXPECT_EQ(mUnit->GetFader(3), 0x8000);
}

TEST_F(GraphicEQTest, ShortMessagesAreRefused)
{
    Build();
    Send(*mUnit, *mA, cGraphicEQUnit::P_BAND_FADER + 3, {0x85});
    Send(*mUnit, *mA, cGraphicEQUnit::P_BAND_RECORD + 3, {0x85, 0, 1, 2});
    Send(*mUnit, *mA, cGraphicEQUnit::P_WHOLE, {1, 0, 2});
    Send(*mUnit, *mA, cGraphicEQUnit::P_TYPE, {});
    Ticks(1);
    EXPECT_EQ(mUnit->GetFader(3), 0x8000);
    EXPECT_FALSE(mUnit->GetBypass());
    EXPECT_EQ(mUnit->GetType(), nGEQ::GEQ_CONST_Q);
}

TEST_F(GraphicEQTest, ANewSubscriberToTheWholeSettingsGetsThem)
{
    Build();
    Send(*mUnit, *mA, cGraphicEQUnit::P_BAND_FADER + 0, Word(0x8100));
    Ticks(1);
    ClearReceived();
    Subscribe(*mUnit, *mB, cGraphicEQUnit::P_WHOLE, true);
    const auto whole = mB->Received(cGraphicEQUnit::P_WHOLE);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0].GetLength(), cGraphicEQUnit::WHOLE_SETTINGS_LENGTH);
    EXPECT_EQ(whole[0].GetDataBufferUWORD(3), 0x8100);
}
