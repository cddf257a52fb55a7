// A mix row's send source select: defaults on a fresh image, tap points the row cannot use
// and their fallbacks, placeholders, status blocks and change tracking.
#include "InputMixerTestSupport.h"

#include "TraceCapture.h"
#include "cSendSourceSelect.h"
#include "cSendSourceSelectDriver.h"

class SendSourceSelectTest : public InputMixerTest
{
protected:
    void TearDown() override
    {
        mSelect.reset();
        InputMixerTest::TearDown();
    }
    void BuildSelect(bool placeholder = false, UBYTE row = ROW)
    {
        mSelect = std::make_unique<cSendSourceSelectDriver>("Send Source Select, Mono Aux 01 ", row, *mStore,
                                                            mDriver.get(), placeholder);
        mObject = mSelect->GetSelect();
    }
    std::vector<cVQNetMessage> Send(UWORD method, const std::vector<UBYTE>& payload)
    {
        return Ask(*mSender, mObject->GetHandle(), method, payload);
    }
    void Watch(UWORD parameter)
    {
        Post(Subscription(mObject->GetHandle(), mView->GetHandle(), parameter, parameter, false));
        Pump();
        mView->mReceived.clear();
    }

    static constexpr UBYTE ROW = 4;
    std::unique_ptr<cSendSourceSelectDriver> mSelect;
    cSendSourceSelect* mObject = nullptr;
};

TEST_F(SendSourceSelectTest, AFreshImageTakesSendsPostDelay)
{
    Build();
    mDriver->SetSendSourcePoint(ROW, IMSSI_POST_PREAMP);
    BuildSelect();
    EXPECT_EQ(mObject->GetSource(), ICSP_POST_DELAY);
    EXPECT_EQ(mObject->GetAMMPAFLSource(), ICSP_POST_PREAMP);
    EXPECT_EQ(mDriver->GetSendSourcePoint(ROW), IMSSI_POST_DELAY);
    EXPECT_FALSE(mObject->IsChanged());
}

TEST_F(SendSourceSelectTest, TapPointsMapToTheRowsFourIndexesWithTheirFallbacks)
{
    const struct
    {
        UBYTE mPoint;
        eInputMixSendSourceIndex mIndex;
        const char* mTrace;
    } cases[] = {
        {0, IMSSI_POST_PREAMP, nullptr},
        {1, IMSSI_POST_PREAMP, "Invalid Mix Send Source - Source: 1. Setting to PostPreamp"},
        {2, IMSSI_POST_PREAMP, "Invalid Mix Send Source - Source: 2. Setting to PostPreamp"},
        {3, IMSSI_POST_INSERT_A_RETURN, nullptr},
        {4, IMSSI_POST_PEQ, nullptr},
        {5, IMSSI_POST_PEQ, "Invalid Mix Send Source - Source: 5. Setting to PostPEQ"},
        {6, IMSSI_POST_PEQ, "Invalid Mix Send Source - Source: 6. Setting to PostPEQ"},
        {7, IMSSI_POST_DELAY, nullptr},
        {9, IMSSI_POST_DELAY, "Unhandled Mix Send Source - Source: 9"},
    };
    Build();
    BuildSelect();
    Watch(cSendSourceSelect::P_SOURCE);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.mPoint));
        mDriver->SetSendSourcePoint(ROW, c.mIndex == IMSSI_POST_DELAY ? IMSSI_POST_PREAMP : IMSSI_POST_DELAY);
        cTraceCapture traces;
        mView->mReceived.clear();
        Send(cSendSourceSelect::P_SOURCE, {c.mPoint});
        // The stored point keeps what was sent.
        EXPECT_EQ(mObject->GetSource(), c.mPoint);
        EXPECT_EQ(mDriver->GetSendSourcePoint(ROW), c.mIndex);
        if (c.mTrace)
            EXPECT_EQ(traces.Count(c.mTrace), 1);
        else
            EXPECT_EQ(traces.Count("Mix Send Source"), 0);
        const auto echoes = mView->Received(cSendSourceSelect::P_SOURCE);
        ASSERT_EQ(echoes.size(), 1u);
        EXPECT_EQ(echoes[0].GetDataBufferUBYTE(0), c.mPoint);
    }
    EXPECT_EQ(cSendSourceSelectDriver::SendSourceIndex(200), IMSSI_POST_DELAY);
}

TEST_F(SendSourceSelectTest, APlaceholderStoresButNeverDrivesTheMixer)
{
    Build();
    mDriver->SetSendSourcePoint(ROW, IMSSI_POST_INSERT_A_RETURN);
    BuildSelect(true);
    Send(cSendSourceSelect::P_SOURCE, {0});
    Send(cSendSourceSelect::P_AMM_PAFL_SOURCE, {4});
    Send(M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(mObject->GetSource(), ICSP_POST_DELAY);
    EXPECT_EQ(mDriver->GetSendSourcePoint(ROW), IMSSI_POST_INSERT_A_RETURN);
    const auto status = Send(M_ALL_GET_CURRENT_STORE, {});
    ASSERT_EQ(status.size(), 1u);
    EXPECT_EQ(Bytes(status[0]), std::vector<UBYTE>({1, 7, 0}));
}

TEST_F(SendSourceSelectTest, StatusBlocksOfVersionZeroAndOneApplyAndLaterVersionsAreRefused)
{
    Build();
    BuildSelect();
    Watch(cSendSourceSelect::P_SOURCE);
    Send(M_ALL_SET_CURRENT_STORE, {0, 4, 3});
    EXPECT_EQ(mObject->GetSource(), ICSP_POST_PEQ);
    EXPECT_EQ(mObject->GetAMMPAFLSource(), ICSP_POST_INSERT_A_RETURN);
    EXPECT_EQ(mDriver->GetSendSourcePoint(ROW), IMSSI_POST_PEQ);
    EXPECT_EQ(mView->Received(cSendSourceSelect::P_SOURCE).size(), 1u);
    {
        cTraceCapture traces;
        Send(M_ALL_SET_CURRENT_STORE, {2, 0, 0});
        EXPECT_EQ(traces.Count("Mismatched version numbers: 2"), 1);
    }
    EXPECT_EQ(mObject->GetSource(), ICSP_POST_PEQ);
    Send(M_ALL_SET_CURRENT_STORE, {1, 4});
    EXPECT_EQ(mObject->GetAMMPAFLSource(), ICSP_POST_INSERT_A_RETURN);
}

TEST_F(SendSourceSelectTest, AnEqualStatusBlockInformsNothingButCountsAsAChange)
{
    Build();
    BuildSelect();
    Watch(cSendSourceSelect::P_SOURCE);
    Send(M_CURRENT_STORE_TRACKING_CHANGES, {1});
    Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {});
    EXPECT_EQ(mSender->Received(M_REPLY_FAIL).size(), 1u);
    Send(M_ALL_SET_CURRENT_STORE, {1, 7, 0});
    EXPECT_TRUE(mView->Received(cSendSourceSelect::P_SOURCE).empty());
    EXPECT_EQ(Send(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, {}).size(), 1u);
}

TEST_F(SendSourceSelectTest, AKeptBlockHandsTheStoredPointsOnWhenMadeAgain)
{
    Build();
    UBYTE* const mark = mStore->GetNextFreeAddress();
    BuildSelect();
    Send(cSendSourceSelect::P_SOURCE, {3});
    mSelect.reset();
    mDriver->SetSendSourcePoint(ROW, IMSSI_POST_DELAY);
    mStore->SetNextFreeAddress(mark);
    BuildSelect();
    EXPECT_EQ(mObject->GetSource(), ICSP_POST_INSERT_A_RETURN);
    EXPECT_EQ(mDriver->GetSendSourcePoint(ROW), IMSSI_POST_INSERT_A_RETURN);
}

TEST_F(SendSourceSelectTest, ARowBeyondTheMixesIsLoggedAndStillMade)
{
    Build();
    cTraceCapture traces;
    BuildSelect(false, 60);
    EXPECT_EQ(traces.Count("MixNumber out of range: 60"), 1);
    ASSERT_NE(mObject, nullptr);
    EXPECT_EQ(mObject->GetSource(), ICSP_POST_DELAY);
}
