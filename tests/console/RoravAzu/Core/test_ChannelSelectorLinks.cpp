// The channel selector's links: what it queues for each channel, socket and configuration.
#include "ChannelSelectorTestSupport.h"

#include <algorithm>

using namespace nChannelSelectorMap;

namespace
{
const char* const SELECTOR = "Control Surface Channel Selector 01";

size_t Count(const std::vector<sParameterLinkingCommand>& links, const std::string& fragment)
{
    return static_cast<size_t>(std::count_if(links.begin(), links.end(), [&](const sParameterLinkingCommand& c) {
        return std::string(c.mSourcePath).find(fragment) != std::string::npos
               || std::string(c.mDestinationPath).find(fragment) != std::string::npos;
    }));
}
} // namespace

TEST_F(ChannelSelectorTest, EveryEndRegisteredGivesTheWholeWiringWithThePAFLClearFirst)
{
    const std::vector<sParameterLinkingCommand> links = Build();
    ASSERT_EQ(links.size(), 12705u);
    EXPECT_TRUE(Links(links[0], SELECTOR, PAFL_CLEAR_OUTPUT, "DCA Levels and Mutes", 4244));
    EXPECT_EQ(links[0].mSync, 0);
    EXPECT_EQ(links[0].mBidirect, 0);
    EXPECT_EQ(Count(links, "FX Return"), 16u * 23);
    EXPECT_EQ(Count(links, "Mix Channel") + Count(links, "Digital Attenuator, "), 21u * 100);
    // 84 inputs on the twelve analogue sockets (three links and a compensation each), 12
    // on the rack's digital input.
    EXPECT_EQ(Count(links, "RoravAzu Analogue Input"), 84u * 4);
    EXPECT_EQ(Count(links, "RoravAzu Digital Input"), 12u);
    EXPECT_EQ(Count(links, "Input Channel"), 96u * 103 + 84);
    EXPECT_EQ(mSelector->GetLinksQueued(), 12705u);
    EXPECT_EQ(mSelector->GetLinksSkipped(), 0u);
    // Processing links ask for the value and go both ways; the ranges come one way.
    const sParameterLinkingCommand& compressor =
        *std::find_if(links.begin(), links.end(), [](const sParameterLinkingCommand& c) {
            return std::string(c.mSourcePath) == "Compressor, Input Channel 05 - Intermediate" && c.mSourceParam == 4096;
        });
    EXPECT_EQ(compressor.mDestParam, 13583 + 4);
    EXPECT_NE(compressor.mSync, 0);
    EXPECT_NE(compressor.mBidirect, 0);
    const sParameterLinkingCommand& range =
        *std::find_if(links.begin(), links.end(), [](const sParameterLinkingCommand& c) {
            return std::string(c.mSourcePath) == "Compressor, Input Channel 05 - Intermediate" && c.mSourceParam == 4101;
        });
    EXPECT_EQ(range.mDestParam, 13871 + 4);
    EXPECT_EQ(range.mBidirect, 0);
}

TEST_F(ChannelSelectorTest, AnInputOnTheRacksDigitalInputLinksOnlyItsConverterBypass)
{
    const std::vector<sParameterLinkingCommand> links = Build();
    std::vector<sParameterLinkingCommand> digital = Mentioning(links, "RoravAzu Digital Input");
    auto input12 = std::find_if(digital.begin(), digital.end(), [](const sParameterLinkingCommand& c) {
        return c.mDestParam == 5495 + 12;
    });
    ASSERT_NE(input12, digital.end());
    EXPECT_TRUE(Links(*input12, "RoravAzu Digital Input", 4096, SELECTOR, 5507));
    EXPECT_NE(input12->mBidirect, 0);
    for (const sParameterLinkingCommand& command : links)
        EXPECT_FALSE(command.mDestParam == 5015 + 12 || command.mSourceParam == 5015 + 12) << command.mSourcePath;
}

TEST_F(ChannelSelectorTest, AStereoPairLinksTheLeftSocketBothWaysAndFeedsTheRightOne)
{
    mPairs.mInputPairIsStereo[1] = 1;
    mMapper->mInputSources[2] = sAudioSource(SOURCE_LOCAL_INPUT, 4);
    mMapper->mInputSources[3] = sAudioSource(SOURCE_LOCAL_INPUT, 5);
    const std::vector<sParameterLinkingCommand> links = Build();
    const std::vector<sParameterLinkingCommand> left = Mentioning(links, "RoravAzu Analogue Input, Number 05");
    // Inputs 5 and 19 ... are on socket 5 too; take the pair's links.
    std::vector<sParameterLinkingCommand> pair;
    for (const sParameterLinkingCommand& c : left)
        if (c.mDestParam == 5017 || c.mDestParam == 5113 || c.mDestParam == 5401 ||
            std::string(c.mDestinationPath) == "Digital Attenuator Input Channel 03")
            pair.push_back(c);
    ASSERT_EQ(pair.size(), 4u);
    EXPECT_TRUE(Links(pair[0], "RoravAzu Analogue Input, Number 05", 4097, SELECTOR, 5017));
    EXPECT_TRUE(Links(pair[1], "RoravAzu Analogue Input, Number 05", 4099, SELECTOR, 5113));
    EXPECT_TRUE(Links(pair[2], "RoravAzu Analogue Input, Number 05", 4100, SELECTOR, 5401));
    for (int i = 0; i < 3; ++i)
        EXPECT_NE(pair[i].mBidirect, 0);
    EXPECT_TRUE(Links(pair[3], "RoravAzu Analogue Input, Number 05", 4101, "Digital Attenuator Input Channel 03", 256));
    std::vector<sParameterLinkingCommand> right;
    for (const sParameterLinkingCommand& c : Mentioning(links, "RoravAzu Analogue Input, Number 06"))
        if (c.mSourceParam == 5017 || c.mSourceParam == 5113 || c.mSourceParam == 5401 ||
            std::string(c.mDestinationPath).rfind("Digital Attenuator", 0) == 0 && c.mDestParam == 256 &&
                std::string(c.mDestinationPath) == "Digital Attenuator Input Channel 04")
            right.push_back(c);
    ASSERT_EQ(right.size(), 3u);
    EXPECT_TRUE(Links(right[0], SELECTOR, 5017, "RoravAzu Analogue Input, Number 06", 4097));
    EXPECT_TRUE(Links(right[1], SELECTOR, 5113, "RoravAzu Analogue Input, Number 06", 4099));
    EXPECT_TRUE(Links(right[2], SELECTOR, 5401, "RoravAzu Analogue Input, Number 06", 4100));
    for (const sParameterLinkingCommand& c : right)
    {
        EXPECT_EQ(c.mBidirect, 0);
        EXPECT_EQ(c.mSync, 0);
    }
    // The pair's processing and stereo image are the left channel's.
    EXPECT_EQ(Count(links, "Stereo Image Input Channel 03 - Intermediate"), 2u);
    EXPECT_EQ(Count(links, "Compressor, Input Channel 04 - Intermediate"), 0u);
    EXPECT_EQ(Count(links, "Digital Attenuator Input Channel 04"), 0u);
}

TEST_F(ChannelSelectorTest, PortBInputsByCard)
{
    struct sCase
    {
        UBYTE mCard;
        UWORD mNumber;
        std::vector<std::string> mObjects;
        UWORD mObjectParameter;
    };
    const sCase cases[] = {
        {30, 3, {"Port B Plus AES Option Card, 01"}, 4098},
        {30, 4, {}, 0},
        {29, 1, {"Port B Plus AES Option Card, 01"}, 4097},
        {29, 2, {}, 0},
        {31, 5, {"Port B Plus AES Option Card, 01"}, 4099},
        {0, 4, {"RoravAzu Port B Analogue Input, Slot 1, Number 05", "RoravAzu Port B Digital Input, Slot 1, Number 03"},
         0},
    };
    for (const sCase& c : cases)
    {
        mCards.mCards[0] = c.mCard;
        mMapper->mInputSources[40] = sAudioSource(SOURCE_IO_PORT_1_INPUT, c.mNumber);
        mSelector.reset();
        const std::vector<sParameterLinkingCommand> links = Build();
        std::vector<sParameterLinkingCommand> port;
        for (const sParameterLinkingCommand& command : links)
            if (std::string(command.mSourcePath).find("Port B") != std::string::npos
                || std::string(command.mDestinationPath).find("Port B") != std::string::npos)
                port.push_back(command);
        if (c.mObjects.empty())
        {
            EXPECT_TRUE(port.empty()) << int(c.mCard) << " " << c.mNumber;
            continue;
        }
        if (c.mObjectParameter)
        {
            ASSERT_EQ(port.size(), 1u) << int(c.mCard);
            EXPECT_TRUE(Links(port[0], c.mObjects[0], c.mObjectParameter, SELECTOR, 5495 + 40));
            continue;
        }
        // No AES card: the analogue socket (three links and the compensation) and the
        // digital input of the socket pair.
        ASSERT_EQ(port.size(), 5u);
        EXPECT_EQ(Mentioning(port, c.mObjects[0]).size(), 4u);
        ASSERT_EQ(Mentioning(port, c.mObjects[1]).size(), 1u);
        EXPECT_TRUE(Links(Mentioning(port, c.mObjects[1])[0], c.mObjects[1], 4096, SELECTOR, 5495 + 40));
    }
}

TEST_F(ChannelSelectorTest, MainModeFiveWithAStereoMainGivesProcessingToMainsZeroTwoThreeAndFour)
{
    mMixes = sMixerConfigurationSettings();
    mMixes.mMonoGroups = 2;
    mMixes.mMainMixMode = 5;
    mMixes.mMainStereo = true;
    mMixes.UpdateCache();
    const std::vector<sParameterLinkingCommand> links = Build();
    // Mixes 0 and 1 are the groups; the mains start at 2.
    for (UBYTE main = 0; main < 6; ++main)
    {
        char name[80];
        std::snprintf(name, sizeof(name), "Compressor, Mix Channel %02d - Intermediate", 2 + main + 1);
        const bool expected = main == 0 || main == 2 || main == 3 || main == 4;
        EXPECT_EQ(Count(links, name), expected ? 39u : 0u) << int(main); // with its side-chain source
    }
    EXPECT_EQ(Count(links, "Compressor, Mix Channel 01 - Intermediate"), 39u);
    EXPECT_EQ(Count(links, "Compressor, Mix Channel 02 - Intermediate"), 39u);
}

TEST_F(ChannelSelectorTest, OnlyBuiltEndsAreLinkedInThisProcessAndAPrefixLinksTheConsoles)
{
    cProcessingObjectCatalog::Clear();
    cProcessingObjectCatalog::Add("DCA Levels and Mutes");
    std::vector<sParameterLinkingCommand> links = Build();
    // The intermediates are built with the engine; sockets and attenuators are not here.
    EXPECT_EQ(Count(links, "RoravAzu"), 0u);
    EXPECT_EQ(Count(links, "Digital Attenuator"), 0u);
    EXPECT_EQ(mSelector->GetLinksQueued() + mSelector->GetLinksSkipped(), 12705u);
    EXPECT_EQ(mSelector->GetLinksSkipped(), 96u * 3 + 348 + 21 * 3);
    EXPECT_TRUE(Links(links[0], SELECTOR, PAFL_CLEAR_OUTPUT, "DCA Levels and Mutes", 4244));

    cProcessingObjectCatalog::Clear();
    mSelector.reset();
    links = Build("Desk/");
    // Every end is the console's; the socket's compensation stays the rack's own.
    EXPECT_TRUE(Links(links[0], SELECTOR, PAFL_CLEAR_OUTPUT, "Desk/DCA Levels and Mutes", 4244));
    EXPECT_EQ(links.size(), 12705u - 84);
    EXPECT_EQ(Count(links, "Desk/RoravAzu Analogue Input, Number 05"), 7u * 3);
    for (const sParameterLinkingCommand& command : links)
    {
        const bool prefixed = std::string(command.mSourcePath).rfind("Desk/", 0) == 0
                              || std::string(command.mDestinationPath).rfind("Desk/", 0) == 0;
        EXPECT_TRUE(prefixed) << command.mSourcePath << " -> " << command.mDestinationPath;
    }
}

TEST_F(ChannelSelectorTest, ANewInputStereoConfigurationRemovesTheOldSocketAndAttenuatorLinksFirst)
{
    Build();
    const size_t before = Pending();
    sIPStereoConfigurationData pairs;
    pairs.mInputPairIsStereo[0] = 1;
    mSelector->NewInputStereoConfiguration(pairs);
    const std::vector<sParameterLinkingCommand> links = NewLinks(before);
    // Removal: 84 analogue inputs x 4, 12 digital, 96 x 3 attenuator links.
    const size_t removals = 84 * 4 + 12 + 96 * 3;
    ASSERT_GT(links.size(), removals);
    for (size_t i = 0; i < removals; ++i)
        EXPECT_NE(links[i].mRemove, 0) << i;
    EXPECT_EQ(links[removals].mRemove, 0);
    EXPECT_EQ(mSelector->GetInputConfiguration().mInputPairIsStereo[0], 1);
    // Then the whole input wiring again, the pair linked through its left channel.
    EXPECT_EQ(Count(std::vector<sParameterLinkingCommand>(links.begin() + static_cast<long>(removals), links.end()),
                    "Stereo Image Input Channel 01 - Intermediate"),
              2u);
}

TEST_F(ChannelSelectorTest, AnExpanderChangeRelinksTheChannelsOnItsLocation)
{
    mMapper->mInputSources[10] = sAudioSource(SOURCE_NPATH_INPUT, 2);
    mMapper->mInputSources[11] = sAudioSource(SOURCE_NPATH_INPUT, 9);
    mMapper->mInputSources[12] = sAudioSource(SOURCE_IO_PORT_1_INPUT, 2);
    mCards.mAnalogue = 8;
    mCards.mDigital = 16;
    Build();
    size_t before = Pending();
    mSelector->VorlixDeviceStatusChanging(VORLIX_LOCATION_EXPANSION_PORT);
    std::vector<sParameterLinkingCommand> links = NewLinks(before);
    // Input 11 on an analogue card (three links and the compensation), input 12 on a digital one.
    ASSERT_EQ(links.size(), 5u);
    for (const sParameterLinkingCommand& command : links)
        EXPECT_NE(command.mRemove, 0);
    EXPECT_EQ(Mentioning(links, "RoravAzu WJ Analogue Input, Number 03").size(), 4u);
    EXPECT_EQ(Mentioning(links, "RoravAzu WJ Digital Input, Number 05").size(), 1u);
    before = Pending();
    mSelector->VorlixDeviceStatusChanged(VORLIX_LOCATION_IO_PORT_1);
    links = NewLinks(before);
    ASSERT_EQ(links.size(), 5u);
    EXPECT_EQ(links[0].mRemove, 0);
    EXPECT_EQ(Mentioning(links, "RoravAzu Port B Analogue Input, Slot 1, Number 03").size(), 4u);
    before = Pending();
    mSelector->VorlixDeviceStatusChanged(VORLIX_LOCATION_IO_PORT_2);
    EXPECT_EQ(Pending(), before);
}

TEST_F(ChannelSelectorTest, ExpanderLocationsByTable)
{
    struct sCase
    {
        eVorlixLocation mLocation;
        eAudioSourceType mType;
        bool mSourced;
    };
    const sCase cases[] = {
        {VORLIX_LOCATION_EXPANSION_PORT, SOURCE_NPATH_INPUT, true},
        {VORLIX_LOCATION_EXPANSION_PORT, SOURCE_IO_PORT_1_INPUT, false},
        {VORLIX_LOCATION_IO_PORT_1, SOURCE_IO_PORT_1_INPUT, true},
        {VORLIX_LOCATION_IO_PORT_1, SOURCE_IO_PORT_2_INPUT, false},
        {VORLIX_LOCATION_IO_PORT_2, SOURCE_IO_PORT_2_INPUT, true},
        {VORLIX_LOCATION_IO_PORT_2, SOURCE_LOCAL_INPUT, false},
        {static_cast<eVorlixLocation>(3), SOURCE_NPATH_INPUT, false},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(nExpanderQueries::IsAudioSourcedFromVorlixLocation(c.mLocation, sAudioSource(c.mType, 0)),
                  c.mSourced)
            << int(c.mLocation) << " " << int(c.mType);
    EXPECT_FALSE(nExpanderQueries::IsAnalogueInputCard(nullptr, sAudioSource(SOURCE_NPATH_INPUT, 0)));
    EXPECT_EQ(nExpanderQueries::GetCardID(nullptr, 0), cPortBCardIDs::NO_CARD);
}

TEST_F(ChannelSelectorTest, AMixerConfigurationMovesTheExternalInputLinks)
{
    mMapper->mExternalInputs[cChannelMapperBase::MK_MONO_GROUP][1] = sAudioSource(SOURCE_LOCAL_INPUT, 3);
    std::vector<sParameterLinkingCommand> links = Build();
    EXPECT_EQ(Count(links, "RoravAzu Analogue Input, Number 04"), 7u * 4 + 4);
    size_t before = Pending();
    sMixerConfigurationSettings next = mMixes;
    next.mMonoGroups = 12;
    mSelector->NewMixerConfigurationPart1(next);
    links = NewLinks(before);
    ASSERT_EQ(links.size(), 4u);
    EXPECT_TRUE(Links(links[0], "RoravAzu Analogue Input, Number 04", 4097, SELECTOR, 20647 + 1));
    EXPECT_NE(links[0].mRemove, 0);
    before = Pending();
    mSelector->NewMixerConfigurationPart2();
    links = NewLinks(before);
    EXPECT_EQ(links[0].mRemove, 0);
    EXPECT_EQ(Count(links, "Compressor, Mix Channel 12 - Intermediate"), 39u);
}
