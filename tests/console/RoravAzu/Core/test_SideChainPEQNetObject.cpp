// The gate's side-chain filter object: its parameter count and message sizes, band settings
// answered with band records, the band-pass switches, status blocks of all versions and the
// order the processor receives a section in.
#include "ProcessingTestSupport.h"

#include "VQConvert.h"
#include "cSideChainPEQDriver.h"
#include "cSideChainPEQNetObject.h"
#include "cSideChainPEQUnit.h"

namespace
{
const UWORD BASE = 35;
} // namespace

class SideChainPEQNetObjectTest : public ProcessingTest
{
protected:
    void SetUp() override
    {
        ProcessingTest::SetUp();
        cSideChainPEQDriver::sSetup setup;
        setup.mBaseAddress = BASE;
        setup.mFrontEnd = &mWriter.Input();
        mDriver = std::make_unique<cSideChainPEQDriver>("SCF Gate, Input Channel 01", *mStore, setup);
        mFilter = mDriver->GetFilter();
        for (UWORD p = 4096; p < 4096 + mFilter->GetNumberOfParameters(); ++p)
            Subscribe(*mFilter, *mB, p);
        ClearReceived();
    }
    void TearDown() override
    {
        mDriver.reset();
        ProcessingTest::TearDown();
    }
    std::vector<UBYTE> Status()
    {
        const auto replies = Ask(*mA, mFilter->GetHandle(), M_ALL_GET_CURRENT_STORE);
        return replies.empty() ? std::vector<UBYTE>() : Bytes(replies[0]);
    }

    std::unique_ptr<cSideChainPEQDriver> mDriver;
    cSideChainPEQNetObject* mFilter = nullptr;
};

TEST_F(SideChainPEQNetObjectTest, SizesOfATwoBandFilter)
{
    EXPECT_EQ(mFilter->GetNumberOfParameters(), 18);
    EXPECT_EQ(Status().size(), 63u);
    Subscribe(*mFilter, *mA, cSideChainPEQNetObject::P_SETTINGS, true);
    ASSERT_EQ(mA->Received(cSideChainPEQNetObject::P_SETTINGS).size(), 1u);
    EXPECT_EQ(mA->Received(cSideChainPEQNetObject::P_SETTINGS)[0].GetLength(), 62);
}

TEST_F(SideChainPEQNetObjectTest, ABandSettingWritesItsSectionAndAnswersWithItsRecord)
{
    Send(*mFilter, *mA, 4102, Word(GainToUWORD(-1536)));
    // Band 0 is a high-pass: the gain is stored but shapes nothing; the band is still sent.
    auto commands = mWriter.Commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].mAddress, BASE);
    ASSERT_EQ(mB->Received(4100).size(), 1u);
    const std::vector<UBYTE> record = Bytes(mB->Received(4100)[0]);
    ASSERT_EQ(record.size(), 29u);
    EXPECT_EQ((record[0] << 8) | record[1], 0x7A00);
    EXPECT_TRUE(mB->Received(4102).empty());

    // The section as the processor takes it: c2, c1, c0, c4, c3.
    const cSideChainPEQUnit::sBand band = mFilter->GetUnit().GetBand(0);
    const std::vector<ULONG> expected = {(band.mWords[2] & 0xFFFFFFF0) | 1, band.mWords[1] & 0xFFFFFFF0,
                                         band.mWords[0] & 0xFFFFFFF0, band.mWords[4] & 0xFFFFFFF0,
                                         band.mWords[3] & 0xFFFFFFF0};
    EXPECT_EQ(commands[0].mWords, expected);

    ClearReceived();
    Send(*mFilter, *mA, 4103, Word(GainToUWORD(-1536)));
    commands = mWriter.Commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].mAddress, BASE + 5);
    EXPECT_EQ(mB->Received(4101).size(), 1u);

    // The same value again: nothing.
    ClearReceived();
    Send(*mFilter, *mA, 4103, Word(GainToUWORD(-1536)));
    EXPECT_TRUE(mWriter.Commands().empty());
    EXPECT_TRUE(mB->mReceived.empty());
}

TEST_F(SideChainPEQNetObjectTest, BandPassFrequencyIsHeardOnlyWithTheBandPass)
{
    Send(*mFilter, *mA, cSideChainPEQNetObject::P_BAND_PASS_FREQUENCY, Word(41314));
    EXPECT_TRUE(mB->mReceived.empty());
    EXPECT_EQ(mFilter->GetUnit().GetBandPassFreq(), 41314);
    Send(*mFilter, *mA, cSideChainPEQNetObject::P_BAND_PASS, {1});
    ASSERT_EQ(mB->Received(cSideChainPEQNetObject::P_SETTINGS).size(), 1u);
    const std::vector<UBYTE> settings = Bytes(mB->Received(cSideChainPEQNetObject::P_SETTINGS)[0]);
    EXPECT_EQ(settings[1], 1);
    EXPECT_EQ((settings[2] << 8) | settings[3], 41314);
}

TEST_F(SideChainPEQNetObjectTest, StatusBlocksOfEveryVersion)
{
    Send(*mFilter, *mA, 4103, Word(GainToUWORD(-1536)));
    Send(*mFilter, *mA, cSideChainPEQNetObject::P_BAND_PASS, {1});
    std::vector<UBYTE> status = Status();
    // The status block carries the gain as stored, not as a gain code.
    EXPECT_EQ((status[1 + 29 + 20] << 8) | status[1 + 29 + 21], 0xFA00);

    // Identical: nothing sent, nothing told.
    ClearReceived();
    Send(*mFilter, *mA, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_TRUE(mWriter.Commands().empty());
    EXPECT_TRUE(mB->mReceived.empty());

    // Version 2 (60 bytes): band pass off, back at 200 Hz.
    std::vector<UBYTE> v2(status.begin(), status.begin() + 60);
    v2[0] = 2;
    Send(*mFilter, *mA, M_ALL_SET_CURRENT_STORE, v2);
    EXPECT_FALSE(mFilter->GetUnit().GetBandPass());
    EXPECT_EQ(mFilter->GetUnit().GetBandPassFreq(), 26007);
    EXPECT_EQ(mB->Received(cSideChainPEQNetObject::P_SETTINGS).size(), 1u);

    // Unknown versions and short blocks change nothing.
    v2[0] = 4;
    Send(*mFilter, *mA, M_ALL_SET_CURRENT_STORE, v2);
    EXPECT_EQ(mTrace.Count("SideChainPEQ - Mismatch version numbers: 4"), 1);
    status[0] = 3;
    status[61] = 1;
    status.resize(62);
    Send(*mFilter, *mA, M_ALL_SET_CURRENT_STORE, status);
    EXPECT_FALSE(mFilter->GetUnit().GetBandPass());
}

TEST_F(SideChainPEQNetObjectTest, ChangeTrackingFollowsTheUnit)
{
    Send(*mFilter, *mA, M_CURRENT_STORE_TRACKING_CHANGES, {1});
    EXPECT_TRUE(Ask(*mA, mFilter->GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).empty());
    EXPECT_EQ(mA->Received(M_REPLY_FAIL).size(), 1u);
    Send(*mFilter, *mA, cSideChainPEQNetObject::P_BYPASS, {0});
    EXPECT_EQ(Ask(*mA, mFilter->GetHandle(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).size(), 1u);
}
