// An input gate as its views and the processor see it: the words of a fresh gate, parameter
// messages and their echoes, the depth of either type, status blocks of both versions and
// the defaults of method 12 and of a reset.
#include "ProcessingTestSupport.h"

#include "VQConvert.h"
#include "cCoeffLookup.h"
#include "cGate.h"
#include "cGateDriver.h"

#include <cmath>
#include <map>

namespace
{
const UWORD THRESHOLD_1 = 45;
const UWORD HOLD = 46;
const UWORD THRESHOLD_2 = 47;
const UWORD ATTACK = 48;
const UWORD RELEASE = 49;
const UWORD DEPTH_1 = 50;
const UWORD DEPTH_2 = 51;
const UWORD IN = 52;
const ULONG UNITY = 0x10000000;

// The one-pole coefficient of a time word, at the single-precision sample period.
ULONG TimeCoefficient(UWORD word)
{
    const double t = UWORDToTime(word);
    return static_cast<ULONG>(std::trunc((1.0 - std::exp(-1.0416666555101983e-05 / t)) * 268435456.0));
}
} // namespace

class GateTest : public ProcessingTest
{
protected:
    void SetUp() override
    {
        ProcessingTest::SetUp();
        Build();
    }
    void TearDown() override
    {
        mDriver.reset();
        ProcessingTest::TearDown();
    }
    void Build()
    {
        mDriver = std::make_unique<cGateDriver>("Gate, Input Channel 01", *mStore, &mWriter.Input(),
                                                cGateDriver::InputAddressList(0));
        mGate = mDriver->GetGate();
    }
    // The last word written at each address.
    std::map<UWORD, ULONG> Words() const
    {
        std::map<UWORD, ULONG> words;
        for (const auto& write : mWriter.Commands())
            words[write.mAddress] = write.mWord;
        return words;
    }
    void SubscribeAll(cRecordingObject& who)
    {
        for (UWORD p = cGate::P_TYPE; p <= cGate::P_IN; ++p)
            Subscribe(*mGate, who, p);
    }
    std::vector<UBYTE> Status()
    {
        const auto replies = Ask(*mA, mGate->GetHandle(), M_ALL_GET_CURRENT_STORE);
        return replies.empty() ? std::vector<UBYTE>() : Bytes(replies[0]);
    }

    std::unique_ptr<cGateDriver> mDriver;
    cGate* mGate = nullptr;
};

TEST_F(GateTest, AFreshGateWritesTheWordsOfItsDefaults)
{
    const std::map<UWORD, ULONG> words = Words();
    ASSERT_EQ(words.size(), 8u);
    EXPECT_EQ(words.at(THRESHOLD_1), WrittenLevelWord(-9216 - 7690));
    EXPECT_EQ(words.at(THRESHOLD_2), WrittenLevelWord(-9216 - 8458));
    EXPECT_EQ(words.at(DEPTH_1), UNITY);
    EXPECT_EQ(words.at(DEPTH_2), WrittenLevelWord(-5120));
    EXPECT_EQ(words.at(ATTACK), Masked(TimeCoefficient(12072)));
    EXPECT_EQ(words.at(RELEASE), Masked(TimeCoefficient(28852)));
    const ULONG samples = static_cast<ULONG>(std::trunc(UWORDToTime(31374) / 1.0416666555101983e-05));
    EXPECT_NEAR(samples, 17707u, 2u); // about 184 ms
    EXPECT_EQ(words.at(HOLD), samples * 16);
    EXPECT_EQ(words.at(IN), 0u);
    EXPECT_EQ(mGate->GetType(), cGate::GATE_TYPE);
    EXPECT_FALSE(mGate->GetIn());
    EXPECT_FALSE(mGate->IsChanged());

    // The block is kept: the next start writes the same words without telling anybody.
    Send(*mGate, *mA, cGate::P_IN, {1});
    mDriver.reset();
    OpenImage();
    mWriter.Writes().clear();
    Build();
    std::map<UWORD, ULONG> kept = words;
    kept[IN] = UNITY;
    EXPECT_EQ(Words(), kept);
}

TEST_F(GateTest, EveryParameterIsStoredWrittenAndEchoedEvenWhenUnchanged)
{
    SubscribeAll(*mB);
    ClearReceived();
    Send(*mGate, *mA, cGate::P_ATTACK, Word(0));
    EXPECT_EQ(Words().at(ATTACK), UNITY); // a zero time closes at once
    Send(*mGate, *mA, cGate::P_ATTACK, Word(0));
    EXPECT_EQ(mWriter.Commands().size(), 2u);
    EXPECT_EQ(mB->Received(cGate::P_ATTACK).size(), 2u);
    EXPECT_TRUE(mA->Received(cGate::P_ATTACK).empty());

    Send(*mGate, *mA, cGate::P_IN, {1});
    EXPECT_EQ(Words().at(IN), UNITY);
    Send(*mGate, *mA, cGate::P_THRESHOLD, Word(GainToUWORD(-2560)));
    EXPECT_EQ(Words().at(THRESHOLD_1), WrittenLevelWord(-2560 - 7690));
    EXPECT_EQ(mGate->GetThreshold(), -2560);
    EXPECT_TRUE(mGate->IsChanged());
}

TEST_F(GateTest, DepthOfEitherTypeAndNoBoostFromAnOffOrNegativeDepth)
{
    struct sCase
    {
        UBYTE mType;
        UWORD mDepthCode;
        ULONG mDepth1;
        ULONG mDepth2;
    };
    const sCase cases[] = {
        {0, GainToUWORD(2560), UNITY, WrittenLevelWord(-2560)},
        {1, GainToUWORD(2560), WrittenLevelWord(-2560), UNITY},
        {0, 0, UNITY, 0},                  // off closes the gate
        {1, 0, 0, UNITY},
        {0, GainToUWORD(-1536), UNITY, UNITY}, // a negative depth stays at unity
    };
    for (const sCase& c : cases)
    {
        Send(*mGate, *mA, cGate::P_TYPE, {c.mType});
        mWriter.Writes().clear();
        Send(*mGate, *mA, cGate::P_DEPTH, Word(c.mDepthCode));
        EXPECT_EQ(Words().at(DEPTH_1), c.mDepth1) << int(c.mType) << " " << c.mDepthCode;
        EXPECT_EQ(Words().at(DEPTH_2), c.mDepth2) << int(c.mType) << " " << c.mDepthCode;
    }
}

TEST_F(GateTest, AnUnknownTypeIsKeptWithoutDepthWordsAndMethod12ReturnsToGateDefaults)
{
    mWriter.Writes().clear();
    Send(*mGate, *mA, cGate::P_TYPE, {2});
    EXPECT_EQ(mGate->GetType(), 2u);
    EXPECT_TRUE(mWriter.Commands().empty());
    EXPECT_EQ(mTrace.Count("Unhandled Tpye: 2"), 1);
    Send(*mGate, *mA, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(mTrace.Count("Unhandled Gate Type: 2"), 1);
    EXPECT_EQ(mGate->GetType(), cGate::GATE_TYPE);
    EXPECT_EQ(mGate->GetThreshold(), -9216);
}

TEST_F(GateTest, Method12KeepsADuckerWhileAResetMakesAGate)
{
    Send(*mGate, *mA, cGate::P_TYPE, {1});
    SubscribeAll(*mB);
    ClearReceived();
    Send(*mGate, *mA, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(mGate->GetType(), cGate::DUCKER_TYPE);
    EXPECT_EQ(mGate->GetThreshold(), -1792);
    EXPECT_EQ(mGate->GetAttackTime(), 25625);
    // Every parameter informed, in the fixed order.
    std::vector<UWORD> order;
    for (const cVQNetMessage& message : mB->mReceived)
        order.push_back(message.mMethod);
    EXPECT_EQ(order, (std::vector<UWORD>{4096, 4102, 4097, 4100, 4098, 4101, 4099}));
    mDriver->Reset();
    EXPECT_EQ(mGate->GetType(), cGate::GATE_TYPE);
    EXPECT_EQ(mGate->GetThreshold(), -9216);
}

TEST_F(GateTest, StatusBlocksOfBothVersions)
{
    const std::vector<UBYTE> status = Status();
    ASSERT_EQ(status.size(), 25u);
    EXPECT_EQ(status[0], 2);
    EXPECT_EQ(status[1], 0);
    EXPECT_EQ((status[2] << 8) | status[3], 0xDC00);

    // A ducker; then a version-1 block (no type byte) makes it a gate again.
    Send(*mGate, *mA, cGate::P_TYPE, {1});
    std::vector<UBYTE> v1(status.begin() + 1, status.end());
    v1[0] = 1;
    v1[1] = 0xF0; // threshold -4096
    v1[2] = 0x00;
    SubscribeAll(*mB);
    ClearReceived();
    Send(*mGate, *mA, M_ALL_SET_CURRENT_STORE, v1);
    EXPECT_EQ(mGate->GetType(), cGate::GATE_TYPE);
    EXPECT_EQ(mGate->GetThreshold(), -4096);
    EXPECT_EQ(mB->Received(cGate::P_THRESHOLD).size(), 1u);
    EXPECT_EQ(mB->Received(cGate::P_TYPE).size(), 1u);
    EXPECT_TRUE(mB->Received(cGate::P_ATTACK).empty());

    // Same time words, other coefficients: stored, neither written nor told.
    std::vector<UBYTE> block = Status();
    block[20] ^= 0x01;
    ClearReceived();
    Send(*mGate, *mA, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_TRUE(mWriter.Commands().empty());
    EXPECT_TRUE(mB->mReceived.empty());
    EXPECT_EQ(Status(), block);

    // Unknown version and short blocks change nothing.
    block[0] = 3;
    Send(*mGate, *mA, M_ALL_SET_CURRENT_STORE, block);
    EXPECT_EQ(mTrace.Count("Mismatched version numbers: 3"), 1);
    Send(*mGate, *mA, M_ALL_SET_CURRENT_STORE, {2, 0, 0});
    Send(*mGate, *mA, cGate::P_THRESHOLD, {1});
    EXPECT_EQ(mGate->GetThreshold(), -4096);
}

TEST_F(GateTest, ALongHoldSaturatesInsteadOfWrapping)
{
    Send(*mGate, *mA, cGate::P_HOLD, Word(0xFFFF));
    EXPECT_EQ(mGate->GetHoldSamples(), cGateDriver::MAXIMUM_HOLD_SAMPLES);
    EXPECT_EQ(Words().at(HOLD), cGateDriver::MAXIMUM_HOLD_SAMPLES * 16);
}

TEST_F(GateTest, SyncUpAnswersEveryParameter)
{
    Subscribe(*mGate, *mB, cGate::P_THRESHOLD, true);
    Subscribe(*mGate, *mB, cGate::P_TYPE, true);
    ASSERT_EQ(mB->Received(cGate::P_THRESHOLD).size(), 1u);
    EXPECT_EQ(Bytes(mB->Received(cGate::P_THRESHOLD)[0]), Word(GainToUWORD(-9216)));
    EXPECT_EQ(Bytes(mB->Received(cGate::P_TYPE)[0]), (std::vector<UBYTE>{0}));
}
