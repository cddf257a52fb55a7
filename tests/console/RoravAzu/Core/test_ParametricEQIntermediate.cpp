// A stereo pair's equalisers behind their intermediate, linked by the system builder: single
// settings reach the left unit, its records reach the right unit, and packages are split
// into single values for the views.
#include "ProcessingTestSupport.h"

#include "VQConvert.h"
#include "cParametricEQDriver.h"
#include "cParametricEQIntermediate.h"
#include "cParametricEQUnit.h"
#include "cProcessingObjectCatalog.h"
#include "cSystemBuilder.h"

class ParametricEQIntermediateTest : public ProcessingTest
{
protected:
    void SetUp() override
    {
        ProcessingTest::SetUp();
        SetSystemBuilder(new cSystemBuilder("VQNet System Builder", 0, 40, CTB_REMOVE_UNIT_LINKS, nullptr));
        cProcessingObjectCatalog::Add("Parametric EQ, Input Channel");
    }
    void TearDown() override
    {
        mIntermediate.reset();
        mLeft.reset();
        mRight.reset();
        cProcessingObjectCatalog::Clear();
        ProcessingTest::TearDown();
    }

    void Build(bool stereo)
    {
        cParametricEQDriver::sSetup setup;
        setup.mFrontEnd = &mWriter.Input();
        setup.mCoefficientBase = 92;
        mLeft = std::make_unique<cParametricEQDriver>("Parametric EQ, Input Channel 01", 4, *mStore, setup);
        setup.mCoefficientBase = 128 + 92;
        mRight = std::make_unique<cParametricEQDriver>("Parametric EQ, Input Channel 02", 4, *mStore, setup);
        // The right leg of a pair follows silently.
        mRight->GetUnit()->SetAllowInformOtherObjects(!stereo);
        mIntermediate = std::make_unique<cParametricEQIntermediate>(
            "Parametric EQ, Input Channel 01 - Intermediate", 4, "Parametric EQ, Input Channel 01",
            stereo ? "Parametric EQ, Input Channel 02" : nullptr);
        SettleLinks();
        ClearReceived();
    }
    UWORD P(cParametricEQIntermediate::eGroup group, UBYTE band) const { return mIntermediate->Parameter(group, band); }
    std::vector<UBYTE> Words(const cParametricEQUnit& unit, UBYTE band) const
    {
        const auto values = unit.GetBand(band);
        return std::vector<UBYTE>(reinterpret_cast<const UBYTE*>(values.mWords),
                                  reinterpret_cast<const UBYTE*>(values.mWords) + sizeof(values.mWords));
    }

    std::unique_ptr<cParametricEQDriver> mLeft;
    std::unique_ptr<cParametricEQDriver> mRight;
    std::unique_ptr<cParametricEQIntermediate> mIntermediate;
};

TEST_F(ParametricEQIntermediateTest, TheCacheStartsAtItsStartingValuesAndAnswersSingleValuesOnly)
{
    cParametricEQIntermediate intermediate("Parametric EQ, Input Channel 05 - Intermediate", 4, "Nowhere", nullptr);
    Subscribe(intermediate, *mA, intermediate.Parameter(nPEQ::G_GAIN, 2), true);
    Subscribe(intermediate, *mA, intermediate.Parameter(nPEQ::G_FREQUENCY, 2), true);
    Subscribe(intermediate, *mA, intermediate.Parameter(nPEQ::G_WIDTH, 2), true);
    Subscribe(intermediate, *mA, intermediate.Parameter(nPEQ::G_RANGE, 3), true);
    Subscribe(intermediate, *mA, cParametricEQIntermediate::P_WHOLE, true);
    Subscribe(intermediate, *mA, intermediate.Parameter(nPEQ::G_RECORD, 0), true);
    using I = cParametricEQIntermediate;
    const auto answer = [&](UWORD method) {
        const auto received = mA->Received(method);
        return received.size() == 1 ? Bytes(received[0]) : std::vector<UBYTE>();
    };
    EXPECT_EQ(answer(intermediate.Parameter(nPEQ::G_GAIN, 2)), Word(0x8000));
    EXPECT_EQ(answer(intermediate.Parameter(nPEQ::G_FREQUENCY, 2)), Word(41314));
    EXPECT_EQ(answer(intermediate.Parameter(nPEQ::G_WIDTH, 2)), Word(3328));
    EXPECT_EQ(answer(intermediate.Parameter(nPEQ::G_RANGE, 3)), std::vector<UBYTE>({0x29, 0xCB, 0xDD, 0x2E, 0}));
    EXPECT_TRUE(mA->Received(I::P_WHOLE).empty());
    EXPECT_TRUE(mA->Received(intermediate.Parameter(nPEQ::G_RECORD, 0)).empty());
}

TEST_F(ParametricEQIntermediateTest, AGainAtTheIntermediateIsComputedLeftAndCopiedRight)
{
    Build(true);
    const UWORD gain = P(nPEQ::G_GAIN, 1);
    Subscribe(*mIntermediate, *mA, gain);
    Subscribe(*mIntermediate, *mB, gain);
    Subscribe(*mIntermediate, *mB, P(nPEQ::G_RECORD, 1));
    ClearReceived();

    Send(*mIntermediate, *mA, gain, Word(0x8000 + 3 * 256));
    EXPECT_EQ(mLeft->GetUnit()->GetBand(1).mGain, 3 * 256);
    EXPECT_EQ(mRight->GetUnit()->GetBand(1).mGain, 3 * 256);
    EXPECT_EQ(Words(*mRight->GetUnit(), 1), Words(*mLeft->GetUnit(), 1));
    // The right unit's words go to its own channel's addresses.
    const auto commands = mWriter.Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].mAddress, 92 + 5);
    EXPECT_EQ(commands[1].mAddress, 128 + 92 + 5);
    EXPECT_EQ(commands[0].mWords, commands[1].mWords);
    // The sender hears nothing back; the other view hears the value once and the record.
    EXPECT_TRUE(mA->mReceived.empty());
    ASSERT_EQ(mB->Received(gain).size(), 1u);
    EXPECT_EQ(mB->Received(P(nPEQ::G_RECORD, 1)).size(), 1u);

    // The same value again goes nowhere.
    ClearReceived();
    Send(*mIntermediate, *mA, gain, Word(0x8000 + 3 * 256));
    EXPECT_TRUE(mWriter.Writes().empty());
    EXPECT_TRUE(mB->mReceived.empty());
}

TEST_F(ParametricEQIntermediateTest, AStatusBlockAtTheLeftUnitReachesTheViewsAsSingleValues)
{
    Build(true);
    for (UWORD p = 4096; p < 4096 + mIntermediate->GetNumberOfParameters(); ++p)
        Subscribe(*mIntermediate, *mB, p);
    auto block = Ask(*mA, mLeft->GetUnit()->GetHandle(), M_ALL_GET_CURRENT_STORE);
    ASSERT_EQ(block.size(), 1u);
    std::vector<UBYTE> status = Bytes(block[0]);
    status[1 + 29 * 2 + 22] = 0xA0; // band 2 frequency 0xA000
    status[1 + 29 * 2 + 23] = 0x00;
    ClearReceived();
    Send(*mLeft->GetUnit(), *mA, M_ALL_SET_CURRENT_STORE, status);

    EXPECT_EQ(mRight->GetUnit()->GetBand(2).mFrequency, 0xA000);
    const auto frequency = mB->Received(P(nPEQ::G_FREQUENCY, 2));
    ASSERT_EQ(frequency.size(), 1u);
    EXPECT_EQ(frequency[0].GetDataBufferUWORD(0), 0xA000);
    EXPECT_EQ(mB->Received(cParametricEQIntermediate::P_WHOLE).size(), 1u);
    // Nothing else differed from the cache.
    EXPECT_TRUE(mB->Received(P(nPEQ::G_GAIN, 2)).empty());
    EXPECT_TRUE(mB->Received(cParametricEQIntermediate::P_BYPASS).empty());
}

TEST_F(ParametricEQIntermediateTest, AMonoChannelsIntermediateReachesOnlyItsOwnUnit)
{
    Build(false);
    Send(*mIntermediate, *mA, P(nPEQ::G_TYPE, 0), {nPEQ::HPASS});
    EXPECT_EQ(mLeft->GetUnit()->GetBand(0).mType, nPEQ::HPASS);
    EXPECT_EQ(mRight->GetUnit()->GetBand(0).mType, nPEQ::BELL);
}

TEST_F(ParametricEQIntermediateTest, ShortMessagesAreRefused)
{
    Build(true);
    Subscribe(*mIntermediate, *mB, cParametricEQIntermediate::P_WHOLE);
    ClearReceived();
    Send(*mIntermediate, *mA, cParametricEQIntermediate::P_WHOLE, std::vector<UBYTE>(40, 0));
    Send(*mIntermediate, *mA, P(nPEQ::G_FREQUENCY, 0), {0x10});
    EXPECT_TRUE(mB->mReceived.empty());
    EXPECT_TRUE(mWriter.Writes().empty());
    EXPECT_EQ(mTrace.Count("needs"), 2);
}
