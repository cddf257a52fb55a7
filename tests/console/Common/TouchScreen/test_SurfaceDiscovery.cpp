// The surface's initial enquiry and reports against stand-in objects in this process.
#include "FakeSurfaceObjects.h"
#include "cProcessingObjectCatalog.h"
#include "cSurfaceDiscovery.h"

#include <algorithm>
#include <memory>

namespace
{
const char UNIT_TYPE[] = "ZorvelV1.12 - Rev. 7";
const UWORD P_STATE = cSurfaceDiscoveryObjectBase::P_APPLICATION_STATE;
const UWORD P_RACK = cSurfaceDiscoveryObjectBase::P_RACK_HOST_NAME;
const UWORD P_PAFL = cSurfaceDiscoveryObjectBase::P_PAFL_NUMBER;
const UWORD P_LOCK = cSurfaceDiscoveryObjectBase::P_SURFACE_LOCK;


class SurfaceDiscoveryTest : public DiscoveryTest
{
protected:
    void MakeSurface(const char* unitType = UNIT_TYPE)
    {
        mIdentification = std::make_unique<cFakeIdentification>("Surface Identification", 7);
        FillSurfaceAnswers(*mIdentification, unitType, SAS_CONNECTING_TO_RORAVAZU, "StageRack");
        mBankSwitcher = std::make_unique<cFakeBankSwitcher>();
        // The surface has an empty host prefix here, as offline: its objects are linked
        // only while they are built.
        cProcessingObjectCatalog::Add("Surface Identification");
        cProcessingObjectCatalog::Add("Bank Switcher Manager");
    }
    void Connect(ULONG attempts = 150)
    {
        mDiscovery = std::make_unique<cSurfaceDiscoveryObject>("Surface Discovery Object", "", ELO_NO_LOCAL_OBJECTS,
                                                               &mRecorder, attempts);
    }
    void Deliver(UWORD method, const std::vector<UBYTE>& data)
    {
        cVQNetMessage message = Message(mDiscovery->GetHandle(), 0, method, static_cast<UWORD>(data.size()));
        for (size_t i = 0; i < data.size(); ++i)
            message.SetDataBufferUBYTE(data[i], static_cast<int>(i));
        Post(message);
        Pump();
    }
    long Count(UWORD question) const
    {
        return std::count(mIdentification->mQuestions.begin(), mIdentification->mQuestions.end(), question);
    }
    void TearDown() override
    {
        mDiscovery.reset();
        mIdentification.reset();
        mBankSwitcher.reset();
        cProcessingObjectCatalog::Clear();
        DiscoveryTest::TearDown();
    }

    cSurfaceRecorder mRecorder;
    std::unique_ptr<cFakeIdentification> mIdentification;
    std::unique_ptr<cFakeBankSwitcher> mBankSwitcher;
    std::unique_ptr<cSurfaceDiscoveryObject> mDiscovery;
};
} // namespace

TEST_F(SurfaceDiscoveryTest, AsksInOrderCompletesAndLinksTheIdentification)
{
    MakeSurface();
    Connect();
    Settle();
    const std::vector<UWORD> expected = {256, 258, 259, 261, 263, 264, 265, 257};
    EXPECT_EQ(mIdentification->mQuestions, expected);
    EXPECT_EQ(mRecorder.mComplete, 1);
    EXPECT_EQ(mDiscovery->GetEnquiryState(), cDiscoveryObjectBase::ES_ENDED);
    EXPECT_TRUE(mDiscovery->IsVersionAccepted());
    EXPECT_STREQ(mDiscovery->GetUnitName(), "Front Surface");
    EXPECT_STREQ(mDiscovery->GetIPAddress(), "192.168.1.81");
    EXPECT_STREQ(mDiscovery->GetProcessingBoardVersion(), "PB 2.3");
    EXPECT_STREQ(mDiscovery->GetMotorFaderLeftVersion(), "MFL 1.1");
    EXPECT_STREQ(mDiscovery->GetMotorFaderRightVersion(), "MFR 1.2");
    EXPECT_EQ(mDiscovery->GetBootStatus(), 0);
    // The synchronised links brought the surface's state and rack.
    ASSERT_EQ(mRecorder.mStates.size(), 1u);
    EXPECT_EQ(mRecorder.mStates[0].first, SAS_CONNECTING_TO_RORAVAZU);
    EXPECT_TRUE(mDiscovery->IsRackHostNameReceived());
    EXPECT_STREQ(mDiscovery->GetRoravAzuHostName(), "StageRack");
    EXPECT_STREQ(mDiscovery->GetTargetRoravAzuHostName(), "StageRack");
    EXPECT_STREQ(mDiscovery->GetReportedSurfaceApplicationStateDescription(), "SAS_CONNECTING_TO_RORAVAZU");
    const std::vector<eBank> banks = {BANK_LEFT, BANK_RIGHT};
    EXPECT_EQ(mDiscovery->GetHardwareDiscovery()->GetBanks(), banks);
    EXPECT_EQ(mDiscovery->GetHardwareDiscovery()->GetUnitType(), UNIT_TYPE_ZORVEL);
    EXPECT_EQ(mDiscovery->GetNumberOfAnalogueInputSockets(), 0);
}

TEST_F(SurfaceDiscoveryTest, NonZeroBootStatusCompletesWithoutLinks)
{
    MakeSurface();
    mIdentification->mAnswers[257] = {2};
    Connect();
    Settle();
    EXPECT_EQ(mRecorder.mComplete, 1);
    EXPECT_EQ(mDiscovery->GetBootStatus(), 2);
    EXPECT_TRUE(mRecorder.mStates.empty());
    EXPECT_FALSE(mDiscovery->IsRackHostNameReceived());
    EXPECT_STREQ(mDiscovery->GetRoravAzuHostName(), "NameNotFound");
}

TEST_F(SurfaceDiscoveryTest, RefusedFindRetriesEveryFiveTicksUpTo150ThenTimesOut)
{
    Connect(); // no identification object: every find is refused
    Pump();
    int finds = 1;
    int ticksSinceFind = 0;
    int ticks = 0;
    std::vector<int> gaps;
    while (ticks < 150 * 5 + 20 && mRecorder.mTimeout == 0)
    {
        const ULONG before = mDiscovery->GetSeekAttempts();
        Tick(1);
        ++ticks;
        ++ticksSinceFind;
        if (mDiscovery->GetSeekAttempts() != before)
        {
            ++finds;
            gaps.push_back(ticksSinceFind);
            ticksSinceFind = 0;
        }
    }
    EXPECT_EQ(finds, 150);
    EXPECT_EQ(mRecorder.mTimeout, 1);
    EXPECT_EQ(ticks, 149 * 5 + 1); // reported on the first tick after the 150th refusal
    for (int gap : gaps)
        EXPECT_EQ(gap, 5);
    EXPECT_EQ(mDiscovery->GetEnquiryState(), cDiscoveryObjectBase::ES_ENDED);
    Tick(20);
    EXPECT_EQ(mRecorder.mTimeout, 1);
}

TEST_F(SurfaceDiscoveryTest, RefusedBoardQuestionWaitsForTheRetryPeriod)
{
    MakeSurface();
    mIdentification->mRefusals[264] = 1;
    Connect();
    Settle();
    EXPECT_EQ(Count(264), 1);
    EXPECT_EQ(Count(265), 0);
    Tick(4);
    EXPECT_EQ(Count(264), 1);
    Tick(1);
    Settle();
    EXPECT_EQ(Count(264), 2);
    EXPECT_EQ(Count(265), 1);
    EXPECT_EQ(mRecorder.mComplete, 1);
}

TEST_F(SurfaceDiscoveryTest, ShortBootStatusIsTreatedAsRefusedAndLogged)
{
    MakeSurface();
    mIdentification->mAnswers[257] = {};
    Connect();
    Settle();
    EXPECT_EQ(mRecorder.mComplete, 0);
    EXPECT_EQ(mDiscovery->GetEnquiryState(), cDiscoveryObjectBase::ES_OWN_QUESTION_4);
    EXPECT_GE(mTrace.Count("malformed answer"), 1);
}

TEST_F(SurfaceDiscoveryTest, BoardVersionIsBoundedByFieldAndPayload)
{
    MakeSurface();
    mIdentification->SetText(263, "ABCDEFGHIJKLMNOPQRST", 20); // unterminated, longer than the field
    mIdentification->SetText(264, "XY", 2);                    // unterminated, short payload
    Connect();
    Settle();
    EXPECT_STREQ(mDiscovery->GetProcessingBoardVersion(), "ABCDEFGHIJKL");
    EXPECT_STREQ(mDiscovery->GetMotorFaderLeftVersion(), "XY");
}

TEST_F(SurfaceDiscoveryTest, UnitTypeAndVersionChecks)
{
    MakeSurface("ZorvelUnknownV1.12");
    Connect();
    Settle();
    EXPECT_EQ(mRecorder.mInvalid, 1);
    EXPECT_FALSE(mDiscovery->IsVersionAccepted());
    EXPECT_TRUE(mDiscovery->GetHardwareDiscovery()->GetBanks().empty());
    mDiscovery.reset();
    mIdentification.reset();
    mBankSwitcher.reset();

    MakeSurface("ZorvelV1.13 - Rev. 1");
    Connect();
    Settle();
    EXPECT_EQ(mRecorder.mMismatch, 1);
    EXPECT_EQ(mRecorder.mInvalid, 1);
    EXPECT_EQ(mRecorder.mComplete, 0);
}

TEST_F(SurfaceDiscoveryTest, ConnectedOkReportsMakeThePAFLAndLockLinksEachTime)
{
    MakeSurface();
    Connect();
    Settle();
    mRecorder.mStates.clear();
    EXPECT_EQ(mBankSwitcher->Subscriptions(), 0u);
    Deliver(P_STATE, {SAS_CONNECTED_OK, 4});
    Settle();
    const size_t once = mBankSwitcher->Subscriptions();
    EXPECT_GE(once, 1u);
    EXPECT_EQ(mDiscovery->GetPAFLNumber(), 3); // synchronised from the bank switcher
    Deliver(P_STATE, {SAS_CONNECTED_OK, 0});
    Settle();
    EXPECT_EQ(mBankSwitcher->Subscriptions(), 2 * once);
    ASSERT_EQ(mRecorder.mStates.size(), 2u);
    EXPECT_EQ(mRecorder.mStates[0], std::make_pair(static_cast<int>(SAS_CONNECTED_OK), 4));
    // A PAFL number from the bank switcher reaches the application through the link.
    cVQNetMessage pafl = Message(mBankSwitcher->GetHandle(), 0, PARAMETER_BASE + 18, 1);
    pafl.SetDataBufferUBYTE(9, 0);
    Post(pafl);
    Settle();
    EXPECT_EQ(mDiscovery->GetPAFLNumber(), 9);
    ASSERT_FALSE(mRecorder.mPAFL.empty());
    EXPECT_EQ(mRecorder.mPAFL.back(), 9);
}

TEST_F(SurfaceDiscoveryTest, ShortParametersAreIgnoredAndLogged)
{
    Connect();
    Pump();
    Deliver(P_STATE, {SAS_CONNECTED_OK});
    Deliver(P_RACK, {1});
    Deliver(P_PAFL, {});
    Deliver(P_LOCK, {});
    EXPECT_TRUE(mRecorder.mStates.empty());
    EXPECT_FALSE(mDiscovery->IsRackHostNameReceived());
    EXPECT_TRUE(mRecorder.mPAFL.empty());
    EXPECT_EQ(mTrace.Count("too short"), 4);
}

TEST_F(SurfaceDiscoveryTest, RackHostNameRecords)
{
    Connect();
    Pump();
    Deliver(P_RACK, RackHostNameRecord("OfflineName", true));
    EXPECT_STREQ(mDiscovery->GetRoravAzuHostName(), "127.0.0.1");
    EXPECT_TRUE(mDiscovery->IsTargetRackOffline());
    Deliver(P_RACK, RackHostNameRecord("ABCDEFGHIJKLMNOPQRST", false));
    EXPECT_STREQ(mDiscovery->GetRoravAzuHostName(), "ABCDEFGHIJKLMNOP");
    EXPECT_STREQ(mDiscovery->GetTargetRoravAzuHostName(), "ABCDEFGHIJKLMNOP");
    Deliver(P_RACK, RackHostNameRecord("Rack", false, 5)); // name cut by the payload
    EXPECT_STREQ(mDiscovery->GetRoravAzuHostName(), "Rac");
    Deliver(P_LOCK, {1});
    EXPECT_TRUE(mDiscovery->IsSurfaceLocked());
}

TEST_F(SurfaceDiscoveryTest, SettersInformSubscribers)
{
    Connect();
    Pump();
    cRecordingObject subscriber("Subscriber", 10);
    Post(Subscription(mDiscovery->GetHandle(), subscriber.GetHandle(), PARAMETER_BASE + 1, P_PAFL));
    Post(Subscription(mDiscovery->GetHandle(), subscriber.GetHandle(), PARAMETER_BASE + 2, P_LOCK));
    Post(Subscription(mDiscovery->GetHandle(), subscriber.GetHandle(), PARAMETER_BASE + 3, P_RACK));
    Pump();
    mDiscovery->SetPAFLNumber(4);
    mDiscovery->SetSurfaceLock(true);
    mDiscovery->SetTargetRoravAzuHostName("ABCDEFGHIJKLMNOPQRSTUVWX", true, true);
    Pump();
    ASSERT_EQ(subscriber.Received(PARAMETER_BASE + 1).size(), 1u);
    EXPECT_EQ(subscriber.Received(PARAMETER_BASE + 1)[0].GetDataBufferUBYTE(0), 4);
    ASSERT_EQ(subscriber.Received(PARAMETER_BASE + 2).size(), 1u);
    EXPECT_EQ(subscriber.Received(PARAMETER_BASE + 2)[0].GetDataBufferUBYTE(0), 1);
    ASSERT_EQ(subscriber.Received(PARAMETER_BASE + 3).size(), 1u);
    const cVQNetMessage record = subscriber.Received(PARAMETER_BASE + 3)[0];
    ASSERT_EQ(record.GetLength(), 36);
    EXPECT_EQ(record.GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(record.GetDataBufferUBYTE(1), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.GetDataBuffer() + 2)), "ABCDEFGHIJKLMNOP");
    EXPECT_STREQ(mDiscovery->GetTargetRoravAzuHostName(), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(mRecorder.mPAFL, std::vector<int>{4});
}

TEST_F(SurfaceDiscoveryTest, ShutdownAndCancelRequests)
{
    MakeSurface();
    Connect();
    Settle();
    mIdentification->mQuestions.clear();
    mDiscovery->StartSurfaceSafeShutdown(true);
    Pump();
    EXPECT_EQ(Count(266), 1);
    EXPECT_GE(mTrace.Count("Start Surface Shutdown"), 1);
}

TEST_F(SurfaceDiscoveryTest, StateDescriptions)
{
    EXPECT_STREQ(cSurfaceDiscoveryObjectBase::GetSurfaceApplicationStateDescription(SAS_SAFE_SHUTDOWN),
                 "SAS_SAFE_SHUTDOWN");
    EXPECT_STREQ(cSurfaceDiscoveryObjectBase::GetSurfaceApplicationStateDescription(SAS_INITIALISING),
                 "SAS_INITIALISING");
    EXPECT_STREQ(cSurfaceDiscoveryObjectBase::GetSurfaceApplicationStateDescription(
                     static_cast<eSurfaceApplicationState>(8)),
                 "Unknown or Invalid State");
}

TEST_F(SurfaceDiscoveryTest, BankSwitcherNames)
{
    cSurfaceHardwareDiscoveryBase layout;
    EXPECT_STREQ(layout.GetBankSwitcherName(BANK_LEFT), "Channel Left Bank Switcher");
    EXPECT_STREQ(layout.GetBankSwitcherName(BANK_RIGHT), "Channel Right Bank Switcher");
    EXPECT_STREQ(layout.GetBankSwitcherName(static_cast<eBank>(2)), "");
    EXPECT_EQ(mTrace.Count("Unknown Bank 2"), 1);
    layout.SetUnitType(UNIT_TYPE_ZORVEL);
    ASSERT_EQ(layout.GetNumberOfBanks(), 2);
    EXPECT_EQ(layout.GetNumberOfChannelStrips(), 24);
    EXPECT_EQ(layout.GetLayout()[1].mFirstStrip, 12);
    EXPECT_EQ(layout.GetLayout()[1].mNumberOfFaders, 12);
}

TEST_F(SurfaceDiscoveryTest, SingletonConnectsTheNamedObject)
{
    cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance();
    EXPECT_EQ(discovery, cSurfaceDiscovery::Instance());
    EXPECT_EQ(discovery->GetSurfaceDiscoveryObject(), nullptr);
    discovery->Connect("", &mRecorder, ELO_NO_LOCAL_OBJECTS);
    ASSERT_NE(discovery->GetSurfaceDiscoveryObject(), nullptr);
    EXPECT_STREQ(discovery->GetSurfaceDiscoveryObject()->GetName(), "Surface Discovery Object");
    discovery->Connect("", &mRecorder, ELO_NO_LOCAL_OBJECTS);
    EXPECT_STREQ(discovery->GetSurfaceDiscoveryObject()->GetName(), "Surface Discovery Object");
    cSurfaceDiscovery::DeleteInstance();
    Pump();
    EXPECT_NE(cSurfaceDiscovery::Instance(), nullptr);
    cSurfaceDiscovery::DeleteInstance();
}

TEST_F(SurfaceDiscoveryTest, ConnectedOkLinksNoObjectThatThisProcessDoesNotBuild)
{
    MakeSurface();
    Connect();
    Settle();
    cProcessingObjectCatalog::Remove("Bank Switcher Manager");
    const UWORD lockSubscribersBefore = mIdentification->GetNumberOfInformListItems(PARAMETER_BASE + 5);
    Deliver(P_STATE, {SAS_CONNECTED_OK, 0});
    Settle();
    EXPECT_EQ(mBankSwitcher->Subscriptions(), 0u);
    EXPECT_EQ(mTrace.Count("Bank Switcher Manager is not built here; not linked"), 1);
    // The identification is built: the lock link is made both ways.
    EXPECT_EQ(mIdentification->GetNumberOfInformListItems(PARAMETER_BASE + 5), lockSubscribersBefore + 1);
    EXPECT_FALSE(gSystemBuilder->HasPendingLinks());
}
