// The preamp options of the 96 inputs and an input's processing order: set-all and
// clear-all, echoes, stereo-pair resets, the flag-word bit of the order and its status
// blocks.
#include "ProcessingTestSupport.h"

#include "InputFlagAddressList.h"
#include "cPreAmpOptionManager.h"
#include "cProcessingOrderingSelect.h"
#include "cProcessingOrderingSelectDriver.h"

class PreAmpOptionTest : public ProcessingTest
{
protected:
    void SetUp() override
    {
        ProcessingTest::SetUp();
        mManager = std::make_unique<cPreAmpOptionManager>(*mStore);
        for (UWORD n = 0; n < 96; ++n)
            Subscribe(*mManager, *mB, static_cast<UWORD>(4096 + n));
        ClearReceived();
    }
    void TearDown() override
    {
        mManager.reset();
        ProcessingTest::TearDown();
    }
    std::vector<UWORD> Informed() const
    {
        std::vector<UWORD> methods;
        for (const cVQNetMessage& message : mB->mReceived)
            methods.push_back(message.mMethod);
        return methods;
    }

    std::unique_ptr<cPreAmpOptionManager> mManager;
};

TEST_F(PreAmpOptionTest, SetAllInformsOnlyTheClearOnesInOrder)
{
    Send(*mManager, *mA, 4099, {1});
    Send(*mManager, *mA, 4103, {1});
    ClearReceived();
    Send(*mManager, *mA, cPreAmpOptionManager::M_SET_ALL, {1});
    std::vector<UWORD> expected;
    for (UWORD n = 0; n < 96; ++n)
        if (n != 3 && n != 7)
            expected.push_back(static_cast<UWORD>(4096 + n));
    EXPECT_EQ(Informed(), expected);
    for (const cVQNetMessage& message : mB->mReceived)
        EXPECT_EQ(Bytes(message), (std::vector<UBYTE>{1}));
    EXPECT_TRUE(mManager->GetInputPreAmpTrimOnSurface(95));

    ClearReceived();
    Send(*mManager, *mA, cPreAmpOptionManager::M_CLEAR_ALL, {0});
    EXPECT_TRUE(mB->mReceived.empty());
    Send(*mManager, *mA, cPreAmpOptionManager::M_CLEAR_ALL, {1});
    EXPECT_EQ(mB->mReceived.size(), 96u);
    EXPECT_FALSE(mManager->GetInputPreAmpTrimOnSurface(3));
}

TEST_F(PreAmpOptionTest, AnOptionIsEchoedEvenWhenAlreadySetAndKeptInTheImage)
{
    Send(*mManager, *mA, 4100, {1});
    Send(*mManager, *mA, 4100, {1});
    EXPECT_EQ(mB->Received(4100).size(), 2u);
    EXPECT_TRUE(mA->Received(4100).empty());
    EXPECT_TRUE(mManager->GetInputPreAmpTrimOnSurface(4));
    EXPECT_FALSE(mManager->GetInputPreAmpTrimOnSurface(96));
    Send(*mManager, *mA, 4101, {});
    EXPECT_EQ(mTrace.Count("too short"), 1);

    mManager.reset();
    OpenImage();
    mManager = std::make_unique<cPreAmpOptionManager>(*mStore);
    EXPECT_TRUE(mManager->GetInputPreAmpTrimOnSurface(4));
    Subscribe(*mManager, *mA, 4100, true);
    EXPECT_EQ(Bytes(mA->Received(4100).at(0)), (std::vector<UBYTE>{1}));
}

TEST_F(PreAmpOptionTest, ResettingAPairInformsBothWhateverTheyHeld)
{
    mManager->ResetStereoPair(10);
    Pump();
    EXPECT_EQ(Informed(), (std::vector<UWORD>{4106, 4107}));
    for (const cVQNetMessage& message : mB->mReceived)
        EXPECT_EQ(Bytes(message), (std::vector<UBYTE>{0}));
}

class ProcessingOrderTest : public ProcessingTest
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
        mDriver = std::make_unique<cProcessingOrderingSelectDriver>("Processing Ordering Select, Input Channel 04",
                                                                    *mStore, &mWriter.Input(),
                                                                    &INPUT_FLAG_ADDRESS_LIST, 3);
        mSelect = mDriver->GetSelect();
    }
    // The flag words written for channel 3.
    std::vector<ULONG> FlagWrites() const
    {
        std::vector<ULONG> words;
        for (const auto& write : mWriter.Commands())
            if (write.mAddress == 0xE080 + 3)
                words.push_back(write.mWord);
        return words;
    }

    std::unique_ptr<cProcessingOrderingSelectDriver> mDriver;
    cProcessingOrderingSelect* mSelect = nullptr;
};

TEST_F(ProcessingOrderTest, AFreshImageRunsTheEqualiserFirstOnBitFive)
{
    EXPECT_TRUE(mSelect->GetPEQBeforeCompressor());
    EXPECT_EQ(FlagWrites(), (std::vector<ULONG>{1u << 5}));
    Send(*mSelect, *mA, 4096, {0});
    EXPECT_EQ(FlagWrites().back(), 0u);
    mDriver.reset();
    OpenImage();
    mWriter.Writes().clear();
    Build();
    EXPECT_FALSE(mSelect->GetPEQBeforeCompressor());
    EXPECT_EQ(FlagWrites(), (std::vector<ULONG>{0u}));
}

TEST_F(ProcessingOrderTest, AnEqualValueWritesNothingButIsPassedOn)
{
    Subscribe(*mSelect, *mB, 4096);
    ClearReceived();
    Send(*mSelect, *mA, 4096, {1});
    EXPECT_TRUE(FlagWrites().empty());
    EXPECT_EQ(mB->Received(4096).size(), 1u);
}

TEST_F(ProcessingOrderTest, StatusBlocksInformOnlyAChangeAndMethod15AlwaysFails)
{
    Subscribe(*mSelect, *mB, 4096);
    ClearReceived();
    Send(*mSelect, *mA, M_ALL_SET_CURRENT_STORE, {1, 1});
    EXPECT_TRUE(mB->mReceived.empty());
    Send(*mSelect, *mA, M_ALL_SET_CURRENT_STORE, {1, 0});
    EXPECT_EQ(Bytes(mB->Received(4096).at(0)), (std::vector<UBYTE>{0}));
    EXPECT_EQ(FlagWrites(), (std::vector<ULONG>{0u}));
    Send(*mSelect, *mA, M_ALL_SET_CURRENT_STORE, {2, 1});
    EXPECT_EQ(mTrace.Count("Processing Order Select Version Mismatch"), 1);
    EXPECT_FALSE(mSelect->GetPEQBeforeCompressor());

    mDriver->SetRecallFilter(true);
    Send(*mSelect, *mA, M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 1});
    EXPECT_FALSE(mSelect->GetPEQBeforeCompressor());
    const auto replies = Ask(*mA, mSelect->GetHandle(), M_ALL_GET_CURRENT_STORE);
    EXPECT_EQ(Bytes(replies.at(0)), (std::vector<UBYTE>{1, 0}));
    mA->mReceived.clear();
    Send(*mSelect, *mA, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    EXPECT_EQ(mA->Received(M_REPLY_FAIL).size(), 1u);
    Send(*mSelect, *mA, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_TRUE(mSelect->GetPEQBeforeCompressor());
}
