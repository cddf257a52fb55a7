// The surface discovery's enquiry answered by the surface's real identification object.
#include "FakeSurfaceObjects.h"
#include "cSurfaceDiscovery.h"
#include "cSurfaceIdentification.h"

#include <memory>

namespace
{
class DiscoveryWithIdentificationTest : public DiscoveryTest
{
protected:
    void TearDown() override
    {
        mDiscovery.reset();
        mIdentification.reset();
        mBankSwitcher.reset();
        DiscoveryTest::TearDown();
    }

    cSurfaceRecorder mRecorder;
    std::unique_ptr<cSurfaceIdentification> mIdentification;
    std::unique_ptr<cFakeBankSwitcher> mBankSwitcher;
    std::unique_ptr<cSurfaceDiscoveryObject> mDiscovery;
};
} // namespace

TEST_F(DiscoveryWithIdentificationTest, EnquiryCompletesAgainstTheIdentification)
{
    mIdentification = std::make_unique<cSurfaceIdentification>(nullptr, UNIT_TYPE_ZORVEL);
    mIdentification->SetBootStatus(HF_HARDWARE_OK);
    mIdentification->SetProcessingBoardVersion("PB 2.3");
    mBankSwitcher = std::make_unique<cFakeBankSwitcher>();
    mDiscovery = std::make_unique<cSurfaceDiscoveryObject>("Surface Discovery Object", "", ELO_NO_LOCAL_OBJECTS,
                                                           &mRecorder, 150);
    Settle();
    EXPECT_EQ(mRecorder.mComplete, 1);
    EXPECT_EQ(mDiscovery->GetEnquiryState(), cDiscoveryObjectBase::ES_ENDED);
    EXPECT_TRUE(mDiscovery->IsVersionAccepted());
    EXPECT_STREQ(mDiscovery->GetIPAddress(), "192.168.1.80");
    EXPECT_STREQ(mDiscovery->GetProcessingBoardVersion(), "PB 2.3");
    EXPECT_EQ(mDiscovery->GetBootStatus(), 0);
    EXPECT_TRUE(mDiscovery->IsRackHostNameReceived());
}
