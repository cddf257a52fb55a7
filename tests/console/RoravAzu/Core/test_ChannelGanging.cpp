// "Channel Ganging": the gangs, their memory image, messages, status block, queries and the
// processing links queued between a gang's leader and each later member.
#include "InputMixerTestSupport.h"

#include "cProcessingObjectCatalog.h"
#include "cSystemBuilder.h"

#include <set>
#include <string>

namespace
{
using sAttr = sChannelGang::sAttributes;

// Adds name prefixes to the processing-object catalog for one test.
class cCatalogEntries
{
public:
    explicit cCatalogEntries(std::vector<std::string> prefixes) : mPrefixes(std::move(prefixes))
    {
        for (const std::string& prefix : mPrefixes)
            cProcessingObjectCatalog::Add(prefix);
    }
    ~cCatalogEntries()
    {
        for (const std::string& prefix : mPrefixes)
            cProcessingObjectCatalog::Remove(prefix);
    }

private:
    std::vector<std::string> mPrefixes;
};

struct sLink
{
    std::string mSource;
    std::string mDestination;
    UWORD mParameter;
    bool mSync;
    bool mRemove;
};

std::vector<sLink> PendingLinks()
{
    std::vector<sLink> links;
    for (const sParameterLinkingCommand& command : gSystemBuilder->GetPendingLinks())
    {
        EXPECT_EQ(command.mSourceParam, command.mDestParam);
        EXPECT_EQ(command.mBidirect, 1);
        links.push_back({command.mSourcePath, command.mDestinationPath, command.mSourceParam, command.mSync != 0,
                         command.mRemove != 0});
    }
    return links;
}

std::set<std::pair<std::string, std::string>> Pairs(const std::vector<sLink>& links)
{
    std::set<std::pair<std::string, std::string>> pairs;
    for (const sLink& link : links)
        pairs.insert({link.mSource, link.mDestination});
    return pairs;
}

class ChannelGangingTest : public InputMixerTest
{
protected:
    void SetUp() override
    {
        InputMixerTest::SetUp();
        SetSystemBuilder(new cSystemBuilder("VQNet System Builder", 0, 40, CTB_REMOVE_UNIT_LINKS, nullptr));
    }
    void BuildGanging(const sMixerConfigurationSettings* configuration = nullptr, const std::vector<int>& pairs = {})
    {
        mWithGanging = true;
        Build(configuration, pairs);
    }
    UWORD GangId() const { return mGanging->GetHandle(); }
    void SendGang(int gang, const cVQNetMessage& form)
    {
        cVQNetMessage message = Message(GangId(), mSender->GetHandle(), static_cast<UWORD>(4096 + gang),
                                        form.GetLength());
        std::copy(form.GetDataBuffer(), form.GetDataBuffer() + form.GetLength(), message.GetDataBuffer());
        Post(message);
        Pump();
    }
    cVQNetMessage Status()
    {
        const auto replies = Ask(*mSender, GangId(), M_ALL_GET_CURRENT_STORE);
        return replies.empty() ? cVQNetMessage() : replies.back();
    }
    void SendBlock(UWORD method, const cVQNetMessage& block)
    {
        cVQNetMessage message = Message(GangId(), mSender->GetHandle(), method, block.GetLength());
        std::copy(block.GetDataBuffer(), block.GetDataBuffer() + block.GetLength(), message.GetDataBuffer());
        Post(message);
        Pump();
    }
    // A status block with gang g replaced by `form`.
    cVQNetMessage BlockWith(int gang, const cVQNetMessage& form)
    {
        cVQNetMessage block = Status();
        std::copy(form.GetDataBuffer(), form.GetDataBuffer() + form.GetLength(),
                  block.GetDataBuffer() + 1 + 30 * gang);
        return block;
    }
};
} // namespace

TEST_F(ChannelGangingTest, AFreshImageHoldsSixteenEmptyGangsTyingLevelAndMute)
{
    BuildGanging();
    const cVQNetMessage block = Status();
    ASSERT_EQ(block.GetLength(), 481);
    EXPECT_EQ(block.GetDataBufferUBYTE(0), 1);
    for (int gang = 0; gang < 16; ++gang)
    {
        const int at = 1 + 30 * gang;
        EXPECT_EQ(block.GetDataBufferUBYTE(at), UNUSED_CHANNEL);
        for (int slot = 0; slot < 16; ++slot)
            EXPECT_EQ(block.GetDataBufferUBYTE(at + 1 + slot), 255);
        for (int flag = 0; flag < 13; ++flag)
            EXPECT_EQ(block.GetDataBufferUBYTE(at + 17 + flag), flag == 9 || flag == 10 ? 1 : 0) << flag;
    }
    EXPECT_FALSE(mGanging->IsInputInGang(0));
}

TEST_F(ChannelGangingTest, TheRightLegOfAStereoPairIsDroppedAndTheCorrectedGangAnnounced)
{
    BuildGanging(nullptr, {2}); // inputs 4 and 5 form a pair
    cRecordingObject screen("Ganging Page");
    Post(Subscription(GangId(), screen.GetHandle(), 4096 + 1, 4096 + 1));
    Pump();
    screen.mReceived.clear();
    SendGang(1, GangForm(INPUT_CHANNEL, {3, 4, 5}, {}));
    const sChannelGang* gang = mGanging->GetGang(1);
    ASSERT_NE(gang, nullptr);
    EXPECT_EQ(gang->mMembers[0], 3);
    EXPECT_EQ(gang->mMembers[1], 4);
    EXPECT_EQ(gang->mMembers[2], 255);
    // The corrected gang to every subscriber, and no echo of the request after it.
    const auto announced = screen.Received(4096 + 1);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].GetDataBufferUBYTE(3), 255);
    // A gang that needs no correction is echoed to the other views as it came.
    screen.mReceived.clear();
    SendGang(1, GangForm(INPUT_CHANNEL, {3, 4}, {}));
    EXPECT_EQ(screen.Received(4096 + 1).size(), 1u);
    EXPECT_TRUE(mGanging->IsInputInGang(4));
    EXPECT_FALSE(mGanging->IsInputInGang(5));
    EXPECT_EQ(mGanging->GetInputGangNumber(3), 1);
}

TEST_F(ChannelGangingTest, AnInputGangLinksTheLeaderWithEachMemberAndNeverMembersWithEachOther)
{
    cCatalogEntries built({"Digital Attenuator Input Channel", "Compressor, Input Channel"});
    BuildGanging();
    SendGang(0, GangForm(INPUT_CHANNEL, {0, 2, 6}, {&sAttr::gangedGainTrim, &sAttr::gangedPolarity}));
    const std::vector<sLink> links = PendingLinks();
    const std::set<std::pair<std::string, std::string>> expected = {
        {"Digital Attenuator Input Channel 01", "Digital Attenuator Input Channel 03"},
        {"Digital Attenuator Input Channel 01", "Digital Attenuator Input Channel 07"}};
    EXPECT_EQ(Pairs(links), expected);
    ASSERT_EQ(links.size(), 4u);
    EXPECT_EQ(links[0].mParameter, 4096) << "trim first";
    EXPECT_EQ(links[1].mParameter, 4097) << "then polarity";
    for (const sLink& link : links)
    {
        EXPECT_TRUE(link.mSync);
        EXPECT_FALSE(link.mRemove);
    }
}

// Gangs that name their leader again, or a channel another gang already holds, would
// close rings of links: a channel is tied by the first gang that names it only.
TEST_F(ChannelGangingTest, AChannelIsTiedByTheFirstGangThatNamesItAndNeverToItself)
{
    cCatalogEntries built({"Digital Attenuator Input Channel"});
    BuildGanging();
    SendGang(0, GangForm(INPUT_CHANNEL, {0, 0, 2, 96}, {&sAttr::gangedGainTrim}));
    SendGang(1, GangForm(INPUT_CHANNEL, {2, 4, 6}, {&sAttr::gangedGainTrim}));
    SendGang(2, GangForm(INPUT_CHANNEL, {8, 2}, {&sAttr::gangedGainTrim}));
    const std::set<std::pair<std::string, std::string>> expected = {
        {"Digital Attenuator Input Channel 01", "Digital Attenuator Input Channel 03"},
        {"Digital Attenuator Input Channel 05", "Digital Attenuator Input Channel 07"}};
    EXPECT_EQ(Pairs(PendingLinks()), expected);
}

TEST_F(ChannelGangingTest, LinkSetsKeepTheirOrderAndSyncFlags)
{
    cCatalogEntries built(
        {"Highpass Filter Input Channel", "Lowpass Filter Input Channel", "Compressor, Input Channel"});
    BuildGanging();
    SendGang(0, GangForm(INPUT_CHANNEL, {0, 1}, {&sAttr::gangedFilter, &sAttr::gangedCompressor}));
    const std::vector<sLink> links = PendingLinks();
    std::vector<std::pair<UWORD, bool>> highPass;
    std::vector<std::pair<UWORD, bool>> lowPass;
    std::vector<UWORD> compressor;
    for (const sLink& link : links)
    {
        if (link.mSource.rfind("Highpass", 0) == 0)
            highPass.push_back({link.mParameter, link.mSync});
        else if (link.mSource.rfind("Lowpass", 0) == 0)
            lowPass.push_back({link.mParameter, link.mSync});
        else
            compressor.push_back(link.mParameter);
    }
    const std::vector<std::pair<UWORD, bool>> highPassExpected = {{4096, false}, {4099, true}};
    const std::vector<std::pair<UWORD, bool>> lowPassExpected = {{4099, false}, {4097, true}};
    EXPECT_EQ(highPass, highPassExpected);
    EXPECT_EQ(lowPass, lowPassExpected);
    ASSERT_EQ(compressor.size(), 1u + 8 + 3 + 19 + 2 + 1);
    EXPECT_EQ(compressor.front(), 4111);
    EXPECT_EQ(compressor[1], 4096);
    EXPECT_EQ(compressor[9], 4131);
    EXPECT_EQ(compressor[12], 4112);
    EXPECT_EQ(compressor.back(), 4137);
}

TEST_F(ChannelGangingTest, AStereoGroupGangTiesOnlyTheLeftSideObjects)
{
    cCatalogEntries built({"Compressor, Stereo Group"});
    sMixerConfigurationSettings configuration;
    configuration.mStereoGroups = 4;
    configuration.mMainMixMode = nMixerConfig::LR;
    configuration.mStereoPAFLs = 1;
    configuration.UpdateCache();
    BuildGanging(&configuration);
    SendGang(2, GangForm(STEREO_GROUP_CHANNEL, {0, 2}, {&sAttr::gangedCompressor}));
    const std::set<std::pair<std::string, std::string>> expected = {
        {"Compressor, Stereo Group Channel 01 Left", "Compressor, Stereo Group Channel 03 Left"}};
    EXPECT_EQ(Pairs(PendingLinks()), expected);
    EXPECT_TRUE(mGanging->IsMixInGang(0));
    EXPECT_TRUE(mGanging->IsMixInGang(5)) << "the right leg of stereo group 3";
    EXPECT_FALSE(mGanging->IsMixInGang(2));
    EXPECT_EQ(mGanging->GetMixGangNumber(4), 2);
}

TEST_F(ChannelGangingTest, ACombinedStereoMainTiesNothingThroughItsRightHandPositions)
{
    cCatalogEntries built({"Digital Attenuator, Main"});
    sMixerConfigurationSettings configuration;
    configuration.mMainMixMode = nMixerConfig::SURR_5P1;
    configuration.mMainStereo = true;
    configuration.mStereoPAFLs = 1;
    configuration.UpdateCache();
    BuildGanging(&configuration);
    SendGang(0, GangForm(MAIN_CHANNEL, {0, 1}, {&sAttr::gangedGainTrim}));
    EXPECT_TRUE(PendingLinks().empty());
    SendGang(0, GangForm(MAIN_CHANNEL, {0, 4}, {&sAttr::gangedGainTrim}));
    const std::set<std::pair<std::string, std::string>> expected = {
        {"Digital Attenuator, Main Channel 01 Left", "Digital Attenuator, Main Channel 05 Left"}};
    EXPECT_EQ(Pairs(PendingLinks()), expected);
}

TEST_F(ChannelGangingTest, KindsWithoutProcessingLinksTieNothing)
{
    cCatalogEntries built({"Digital Attenuator"});
    sMixerConfigurationSettings configuration;
    configuration.mStereoFXSends = 2;
    configuration.mMainMixMode = nMixerConfig::LR;
    configuration.UpdateCache();
    BuildGanging(&configuration);
    SendGang(0, GangForm(STEREO_FX_SEND_CHANNEL, {0, 1}, {&sAttr::gangedGainTrim}));
    EXPECT_EQ(mTrace.Count("Unknown mChannelStripType = 7"), 1);
    // DCAs are no mixes of the configuration: their members are skipped before any link.
    SendGang(1, GangForm(DCA_CHANNEL, {0, 1}, {&sAttr::gangedGainTrim}));
    EXPECT_TRUE(PendingLinks().empty());
}

TEST_F(ChannelGangingTest, ChangingAGangRemovesItsOldLinksBeforeMakingTheNewOnes)
{
    cCatalogEntries built({"Delay, Input Channel"});
    BuildGanging();
    SendGang(0, GangForm(INPUT_CHANNEL, {0, 1}, {&sAttr::gangedDelay}));
    SendGang(0, GangForm(INPUT_CHANNEL, {0, 2}, {&sAttr::gangedDelay}));
    const std::vector<sLink> links = PendingLinks();
    ASSERT_EQ(links.size(), 6u);
    EXPECT_FALSE(links[0].mRemove);
    EXPECT_TRUE(links[2].mRemove);
    EXPECT_EQ(links[2].mDestination, "Delay, Input Channel 02");
    EXPECT_FALSE(links[4].mRemove);
    EXPECT_EQ(links[4].mDestination, "Delay, Input Channel 03");
}

TEST_F(ChannelGangingTest, StatusBlocksRecallSafetyAndRefusals)
{
    BuildGanging();
    cRecordingObject screen("Ganging Page");
    Post(Subscription(GangId(), screen.GetHandle(), 4096 + 3, 4096 + 3));
    Pump();
    screen.mReceived.clear();

    // The same gangs again: nothing changes, nothing is announced.
    SendBlock(M_ALL_SET_CURRENT_STORE, Status());
    EXPECT_TRUE(screen.mReceived.empty());

    const cVQNetMessage changed = BlockWith(3, GangForm(INPUT_CHANNEL, {8, 9}, {}));
    mGanging->SetRecallSafe(true);
    SendBlock(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, changed);
    EXPECT_EQ(mGanging->GetGang(3)->mChannelStripType, UNUSED_CHANNEL) << "recall safe ignores method 14";
    SendBlock(M_ALL_SET_CURRENT_STORE, changed);
    EXPECT_EQ(mGanging->GetGang(3)->mChannelStripType, INPUT_CHANNEL) << "method 10 always applies";
    EXPECT_EQ(screen.Received(4096 + 3).size(), 1u);

    cVQNetMessage wrongVersion = BlockWith(3, GangForm(INPUT_CHANNEL, {10}, {}));
    wrongVersion.SetDataBufferUBYTE(2, 0);
    SendBlock(M_ALL_SET_CURRENT_STORE, wrongVersion);
    EXPECT_EQ(mTrace.Count("Mismatched version numbers, V: 2 != CHANNEL_GANGING_VERSION: 1"), 1);
    cVQNetMessage shortBlock = BlockWith(3, GangForm(INPUT_CHANNEL, {10}, {}));
    shortBlock.SetLength(480);
    SendBlock(M_ALL_SET_CURRENT_STORE, shortBlock);
    EXPECT_EQ(mGanging->GetGang(3)->mMembers[0], 8) << "a refused block changes nothing";

    EXPECT_EQ(mGanging->GetGang(16), nullptr);
    EXPECT_EQ(mTrace.Count("GangNumber - out-of-bounds"), 1);
    EXPECT_EQ(mGanging->GetInputGangNumber(40), 0);
    EXPECT_EQ(mTrace.Count("Channel is not in an input gang"), 1);
    SendGang(5, GangForm(INPUT_CHANNEL, {1}, {}));
    cVQNetMessage shortForm(29);
    SendGang(5, shortForm);
    EXPECT_EQ(mGanging->GetGang(5)->mMembers[0], 1) << "a short gang form is refused";
}

TEST_F(ChannelGangingTest, ChangeTrackingAnswersAnUpdateOnlyWhenSomethingChanged)
{
    BuildGanging();
    cVQNetMessage on(1);
    on.SetDataBufferUBYTE(1, 0);
    SendBlock(M_CURRENT_STORE_TRACKING_CHANGES, on);
    mSender->mReceived.clear();
    SendBlock(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, cVQNetMessage());
    EXPECT_EQ(mSender->Received(M_REPLY_FAIL).size(), 1u);
    SendGang(0, GangForm(INPUT_CHANNEL, {1, 2}, {}));
    mSender->mReceived.clear();
    SendBlock(M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE, cVQNetMessage());
    EXPECT_EQ(mSender->Received(M_REPLY_OK).size(), 1u);
}

TEST_F(ChannelGangingTest, PreventingLinkingHidesTheGangsFromTheMixers)
{
    cCatalogEntries built({"Delay, Input Channel"});
    BuildGanging();
    SendGang(0, GangForm(INPUT_CHANNEL, {0, 1}, {&sAttr::gangedDelay}));
    mGanging->SetPreventGangLinking(true);
    EXPECT_FALSE(mGanging->IsInputInGang(0));
    const std::vector<sLink> links = PendingLinks();
    ASSERT_EQ(links.size(), 4u);
    EXPECT_TRUE(links[3].mRemove);
    mGanging->SetPreventGangLinking(false);
    EXPECT_TRUE(mGanging->IsInputInGang(0));
    EXPECT_EQ(PendingLinks().size(), 6u);
}
