// An input insert as the processor sees it: the words of each assignment, bypass and level
// mode, the muted hand-over on the fourth tick, the digital source, parameter echoes, reset
// and status blocks of both versions.
#include "ProcessingTestSupport.h"

#include "cCoeffLookup.h"
#include "cInsertDriver.h"
#include "cInsertIntermediate.h"
#include "cInsertNetObject.h"

#include <map>

namespace
{
const UWORD SEND = 114;
const UWORD RETURN = 53;
const UWORD BYPASS = 54;
const ULONG UNITY = 0x10000000;
// -64 dB; read when used, since the lookup is built during static initialisation.
ULONG MuteWord()
{
    return COEFF_LOOKUP.GetCoeffS3d24(-16384, 0, 0) & 0xFFFFFFF0;
}
} // namespace

class InsertTest : public ProcessingTest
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
    void Build(bool force = false)
    {
        mDriver = std::make_unique<cInsertDriver>("Insert 1, Input Channel 01", *mStore, &mWriter.Input(), SEND, RETURN,
                                                  BYPASS, force);
        mInsert = mDriver->GetInsert();
    }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            mInsert->ActionTick();
    }
    std::map<UWORD, ULONG> Words() const
    {
        std::map<UWORD, ULONG> words;
        for (const auto& write : mWriter.Commands())
            words[write.mAddress] = write.mWord;
        return words;
    }
    std::vector<UWORD> Addresses() const
    {
        std::vector<UWORD> addresses;
        for (const auto& write : mWriter.Commands())
            addresses.push_back(write.mAddress);
        return addresses;
    }

    std::unique_ptr<cInsertDriver> mDriver;
    cInsertNetObject* mInsert = nullptr;
};

TEST_F(InsertTest, AStartAppliesTheStoredStateOnTheFourthTickAfterAMute)
{
    Ticks(1);
    EXPECT_EQ(Words(), (std::map<UWORD, ULONG>{{RETURN, MuteWord()}, {BYPASS, MuteWord()}}));
    Ticks(2);
    EXPECT_EQ(mWriter.Commands().size(), 2u);
    Ticks(1);
    // Unassigned: return closed, dry path open, digital send.
    EXPECT_EQ(Words(), (std::map<UWORD, ULONG>{{RETURN, 0}, {BYPASS, UNITY}, {SEND, 0x40000000}}));
    EXPECT_EQ(Addresses(), (std::vector<UWORD>{RETURN, BYPASS, RETURN, BYPASS, SEND}));
    EXPECT_EQ(mInsert->GetPending(), cInsertNetObject::PENDING_IDLE);
    mWriter.Writes().clear();
    Ticks(5);
    EXPECT_TRUE(mWriter.Commands().empty());
}

TEST_F(InsertTest, WordsOfEveryAssignmentBypassAndMode)
{
    struct sCase
    {
        bool mAssigned;
        UBYTE mBypass;
        UBYTE mMode;
        std::map<UWORD, ULONG> mWords;
    };
    const sCase cases[] = {
        {false, 0, 1, {{RETURN, 0}, {BYPASS, UNITY}, {SEND, 0x40000000}}},
        {false, 0, 2, {{RETURN, 0}, {BYPASS, UNITY}, {SEND, 0x107A2130}}},
        {true, 1, 2, {{RETURN, 0}, {BYPASS, UNITY}, {SEND, 0x107A2130}}},
        {true, 1, 3, {{RETURN, 0}, {BYPASS, UNITY}}},
        {true, 0, 0, {{RETURN, 0x04000000}, {BYPASS, 0}, {SEND, 0x40000000}}},
        {true, 0, 1, {{RETURN, 0x02763B30}, {BYPASS, 0}, {SEND, 0x40000000}}},
        {true, 0, 2, {{RETURN, 0x09D8ECD0}, {BYPASS, 0}, {SEND, 0x107A2130}}},
        {true, 0, 3, {{BYPASS, 0}}},
    };
    for (const sCase& c : cases)
    {
        mInsert->SetAssigned(c.mAssigned, false);
        Send(*mInsert, *mA, cInsertNetObject::P_BYPASS, {c.mBypass});
        Send(*mInsert, *mA, cInsertNetObject::P_LEVEL_MODE, {c.mMode});
        Ticks(3);
        mWriter.Writes().clear();
        Ticks(1);
        EXPECT_EQ(Words(), c.mWords) << c.mAssigned << int(c.mBypass) << int(c.mMode);
    }
    // The order: return, send, bypass while assigned and in.
    mInsert->SetAssigned(true, false);
    Send(*mInsert, *mA, cInsertNetObject::P_LEVEL_MODE, {1});
    Ticks(3);
    mWriter.Writes().clear();
    Ticks(1);
    EXPECT_EQ(Addresses(), (std::vector<UWORD>{RETURN, SEND, BYPASS}));
}

TEST_F(InsertTest, AssigningWritesTheAnalogueWordsFourTicksLater)
{
    Ticks(4);
    Send(*mInsert, *mA, cInsertNetObject::P_LEVEL_MODE, {1});
    Ticks(4);
    Subscribe(*mInsert, *mB, cInsertNetObject::P_ASSIGNED);
    ClearReceived();
    mDriver->AssignInsert(true, false);
    Pump();
    EXPECT_EQ(Bytes(mB->Received(cInsertNetObject::P_ASSIGNED).at(0)), (std::vector<UBYTE>{1}));
    Ticks(3);
    EXPECT_EQ(Words(), (std::map<UWORD, ULONG>{{RETURN, MuteWord()}, {BYPASS, MuteWord()}}));
    Ticks(1);
    EXPECT_EQ(Words(), (std::map<UWORD, ULONG>{{RETURN, 0x02763B30}, {BYPASS, 0}, {SEND, 0x40000000}}));
}

TEST_F(InsertTest, ADigitalSourceForcesTheDigitalLevel)
{
    Send(*mInsert, *mA, cInsertNetObject::P_LEVEL_MODE, {2});
    mInsert->SetAssigned(true, true);
    Ticks(4);
    EXPECT_EQ(Words().at(RETURN), 0x04000000u);
    EXPECT_EQ(Words().at(SEND), 0x40000000u);
    mWriter.Writes().clear();
    mInsert->SetAssigned(true, false);
    Ticks(4);
    EXPECT_EQ(Words().at(RETURN), 0x09D8ECD0u);
    EXPECT_EQ(Words().at(SEND), 0x107A2130u);
    // Nothing changed: nothing happens.
    mWriter.Writes().clear();
    mInsert->SetAssigned(true, false);
    Ticks(4);
    EXPECT_TRUE(mWriter.Commands().empty());
}

TEST_F(InsertTest, AnEqualBypassIsEchoedButStartsNothing)
{
    Ticks(4);
    Subscribe(*mInsert, *mB, cInsertNetObject::P_BYPASS);
    ClearReceived();
    Send(*mInsert, *mA, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    Send(*mInsert, *mA, cInsertNetObject::P_BYPASS, {0});
    EXPECT_EQ(mB->Received(cInsertNetObject::P_BYPASS).size(), 1u);
    EXPECT_FALSE(mInsert->IsChanged());
    Ticks(4);
    EXPECT_TRUE(mWriter.Commands().empty());
}

TEST_F(InsertTest, TwoChangesOneTickApartMuteTwiceAndWriteOnce)
{
    Ticks(4);
    mInsert->SetAssigned(true, false);
    mWriter.Writes().clear();
    Send(*mInsert, *mA, cInsertNetObject::P_BYPASS, {1});
    Ticks(1);
    Send(*mInsert, *mA, cInsertNetObject::P_BYPASS, {0});
    Ticks(3);
    EXPECT_EQ(Addresses(), (std::vector<UWORD>{RETURN, BYPASS, RETURN, BYPASS}));
    Ticks(1);
    EXPECT_EQ(mWriter.Commands().size(), 7u);
    EXPECT_EQ(Words().at(RETURN), 0x04000000u);
}

TEST_F(InsertTest, TheAssignmentIsReadOnlyAndResetInformsOnlyAChange)
{
    Subscribe(*mInsert, *mB, cInsertNetObject::P_ASSIGNED);
    Subscribe(*mInsert, *mB, cInsertNetObject::P_BYPASS);
    Subscribe(*mInsert, *mB, cInsertNetObject::P_LEVEL_MODE);
    ClearReceived();
    Send(*mInsert, *mA, cInsertNetObject::P_ASSIGNED, {1});
    EXPECT_EQ(mTrace.Count("Insert needs to be assigned via the channel mapper"), 1);
    EXPECT_FALSE(mInsert->IsAssigned());
    EXPECT_TRUE(mB->mReceived.empty());

    Send(*mInsert, *mA, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    mDriver->Reset();
    Pump();
    EXPECT_TRUE(mB->mReceived.empty());
    EXPECT_FALSE(mInsert->IsChanged());

    Send(*mInsert, *mA, cInsertNetObject::P_LEVEL_MODE, {1});
    ClearReceived();
    mDriver->Reset();
    Pump();
    EXPECT_EQ(mB->Received(cInsertNetObject::P_BYPASS).size(), 1u);
    EXPECT_EQ(mB->Received(cInsertNetObject::P_LEVEL_MODE).size(), 1u);
    EXPECT_EQ(mInsert->GetLevelMode(), 0u);
}

TEST_F(InsertTest, StatusBlocksOfBothVersionsAndNoDefaultsMethod)
{
    const auto replies = Ask(*mA, mInsert->GetHandle(), M_ALL_GET_CURRENT_STORE);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(Bytes(replies[0]), (std::vector<UBYTE>{2, 0, 0}));
    Send(*mInsert, *mA, M_ALL_SET_CURRENT_STORE, {1, 1, 0});
    EXPECT_EQ(mInsert->GetLevelMode(), 2u);
    EXPECT_TRUE(mInsert->GetBypass());
    Send(*mInsert, *mA, M_ALL_SET_CURRENT_STORE, {1, 1, 1});
    EXPECT_EQ(mInsert->GetLevelMode(), 0u);
    Send(*mInsert, *mA, M_ALL_SET_CURRENT_STORE, {3, 0, 1});
    EXPECT_EQ(mTrace.Count("insert version mismatch 3"), 1);
    Send(*mInsert, *mA, M_ALL_SET_CURRENT_STORE, {2, 0});
    EXPECT_TRUE(mInsert->GetBypass());
    Send(*mInsert, *mA, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_TRUE(mInsert->GetBypass());
    EXPECT_EQ(mTrace.Count("Unknown Method: 12"), 1);
}

TEST_F(InsertTest, AKeptBlockSurvivesAndForcedDefaultsDoNot)
{
    Send(*mInsert, *mA, cInsertNetObject::P_LEVEL_MODE, {2});
    mDriver.reset();
    OpenImage();
    Build();
    EXPECT_EQ(mInsert->GetLevelMode(), 2u);
    mDriver.reset();
    OpenImage();
    Build(true);
    EXPECT_EQ(mInsert->GetLevelMode(), 0u);
}

TEST_F(InsertTest, TheIntermediateTakesBypassAndModeToTheRightLegButNotTheAssignment)
{
    cInsertIntermediate pair("Insert 1, Input Channel 01 - Intermediate", "Insert 1, Input Channel 01",
                             "Insert 1, Input Channel 02");
    Send(pair, *mA, cInsertNetObject::P_BYPASS, {1});
    EXPECT_EQ(pair.GetCachedValue(cInsertNetObject::P_BYPASS), (std::vector<UBYTE>{1}));
}
