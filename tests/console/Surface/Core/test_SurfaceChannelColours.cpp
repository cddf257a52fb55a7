// "Surface Channel Colours": its links from the rack's name and colour managers, and when
// it reports new colours.
#include "SurfaceStripTestSupport.h"
#include "cSurfaceChannelColours.h"

#include <memory>

namespace
{
class SurfaceChannelColoursTest : public StripTest
{
protected:
    void SetUp() override
    {
        StripTest::SetUp();
        cSyscallPollLocker lock;
        mColours = std::make_unique<cSurfaceChannelColours>(mRack.get(), [this] { ++mReports; });
    }
    void TearDown() override
    {
        mColours.reset();
        StripTest::TearDown();
    }
    void Deliver(UWORD method, std::vector<UBYTE> bytes)
    {
        cVQNetMessage message = Value(mColours->GetHandle(), method, bytes);
        mColours->EntrypointMessage(message);
    }

    std::unique_ptr<cSurfaceChannelColours> mColours;
    int mReports = 0;
};
} // namespace

TEST_F(SurfaceChannelColoursTest, LinksEveryChannelsColourOneWayWithSync)
{
    EXPECT_EQ(mColours->GetNumberOfParameters(), 402);
    EXPECT_EQ(Links().size(), 402u);
    struct sCase
    {
        const char* mManager;
        UWORD mSource;
        UWORD mDestination;
    };
    const sCase cases[] = {{"Input Channel Name Colour Manager", 4192, 4096},
                           {"Mono Group Channel Name Colour Manager", 4152, 4192},
                           {"Stereo Aux Channel Name Colour Manager", 4151, 4359},
                           {"Main Channel Name Colour Manager", 4107, 4397},
                           {"FX Return Channel Name Colour Manager", 4127, 4497}};
    for (const sCase& c : cases)
    {
        const auto links = LinksFrom(c.mManager, c.mSource);
        ASSERT_EQ(links.size(), 1u) << c.mManager;
        EXPECT_EQ(links[0].mDestParam, c.mDestination);
        EXPECT_EQ(links[0].mSync, 1);
        EXPECT_EQ(links[0].mBidirect, 0);
    }
}

TEST_F(SurfaceChannelColoursTest, ColoursBeforeTheLastAreStoredSilentlyThenEachChangeIsReported)
{
    Deliver(4096 + 5, {RGB_LED_BLUE});
    EXPECT_EQ(mReports, 0);
    EXPECT_EQ(mColours->GetChannelColour(INPUT_CHANNEL, 5), RGB_LED_BLUE);
    Deliver(4497, {RGB_LED_OFF});
    EXPECT_EQ(mReports, 1);
    Deliver(4392, {RGB_LED_YELLOW});
    EXPECT_EQ(mReports, 2);
    EXPECT_EQ(mColours->GetChannelColour(MAIN_CHANNEL, 0), RGB_LED_YELLOW);
    Deliver(4392, {RGB_LED_YELLOW});
    EXPECT_EQ(mReports, 2);
    // A colour beyond the palette and a short message are refused.
    Deliver(4392, {9});
    Deliver(4392, {});
    EXPECT_EQ(mColours->GetChannelColour(MAIN_CHANNEL, 0), RGB_LED_YELLOW);
    EXPECT_EQ(mReports, 2);
}

TEST_F(SurfaceChannelColoursTest, TypesWithoutColoursAreReported)
{
    EXPECT_EQ(mColours->GetChannelColour(DCA_CHANNEL, 0), RGB_LED_OFF);
    EXPECT_EQ(mTrace.Count("Object deosn't know the colour of this type of channel!"), 1);
    EXPECT_EQ(mColours->GetChannelColour(MAIN_CHANNEL, 6), RGB_LED_OFF);
    EXPECT_EQ(mColours->GetChannelColour(FX_RETURN_CHANNEL, 15), RGB_LED_OFF);
}
