// The scene safe manager on a temporary memory image, with the rack identification's
// layouts as the current ones.
#include "NetTestSupport.h"
#include "FilterSectionTestSupport.h"
#include "cKZIdentification.h"
#include "cNonVolatileStorageManager.h"
#include "cRoleManager.h"
#include "cSceneSafeManager.h"

#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace
{
using tSet = cRoravAzuSceneSafesOrRecallFilter;
using tManager = cSceneSafeManager;

class SceneSafeManagerTest : public NetTest
{
protected:
    void SetUp() override
    {
        NetTest::SetUp();
        ASSERT_TRUE(mDir.isValid());
        Start();
        mClient = std::make_unique<cRecordingObject>("Safes Client", 4);
        mOther = std::make_unique<cRecordingObject>("Other Safes Client", 4);
    }
    void TearDown() override
    {
        mClient.reset();
        mOther.reset();
        Stop();
        NetTest::TearDown();
    }
    void Start()
    {
        mStorage = std::make_unique<cNonVolatileStorageManager>(mDir.filePath("Audio Core SRAM"),
                                                                cNonVolatileStorageManager::AUDIO_CORE_SRAM_SIZE, false,
                                                                true);
        mIdentification = std::make_unique<cKZIdentification>(nullptr, *mStorage);
        gKZIdentification = mIdentification.get();
        mManager = std::make_unique<tManager>(tManager::GLOBAL_NAME, *mStorage);
    }
    void Stop()
    {
        mManager.reset();
        mIdentification.reset();
        mStorage.reset();
    }
    void Restart()
    {
        Stop();
        Start();
    }
    UWORD Handle() const { return mManager->GetHandle(); }
    // `client` subscribes to `parameter` of the manager under the same method.
    void Subscribe(cRecordingObject& client, UWORD parameter, bool sync = false)
    {
        Post(Subscription(Handle(), client.GetHandle(), parameter, parameter, sync));
        Pump();
    }
    void Send(cRecordingObject& from, UWORD method, const std::vector<UBYTE>& payload)
    {
        cVQNetMessage message = Message(Handle(), from.GetHandle(), method, static_cast<UWORD>(payload.size()));
        for (size_t i = 0; i < payload.size(); ++i)
            message.SetDataBufferUBYTE(payload[i], static_cast<int>(i));
        Post(message);
        Pump();
    }
    void SendMessage(cRecordingObject& from, cVQNetMessage message)
    {
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = Handle();
        message.mSource = from.GetHandle();
        Post(message);
        Pump();
    }
    // The nine status parts of `set`, the version first.
    static std::vector<cVQNetMessage> StatusParts(const tSet& set)
    {
        std::vector<cVQNetMessage> parts(1);
        parts[0].SetLength(1);
        parts[0].SetDataBufferUBYTE(1, 0);
        for (const cVQNetMessage& section : FilterParts(set))
            parts.push_back(section);
        for (cVQNetMessage& part : parts)
            part.mMethod = M_ALL_SET_CURRENT_STORE;
        return parts;
    }
    // A set made for the rack's layout.
    static tSet SetForCurrentLayout()
    {
        tSet set;
        set.FitFilterToMixerConfig(gKZIdentification->GetMixerConfiguration());
        return set;
    }
    void PairInputs(UBYTE left)
    {
        cVQNetMessage message(sInputConfigurationSettings::MESSAGE_LENGTH + 1);
        sInputConfigurationSettings pairs;
        pairs.mInputPairIsStereo[left / 2] = 1;
        message.SetDataBufferUBYTE(0, pairs.PackVQNetMessage(message, 0));
        mIdentification->SetInputStereoConfiguration(message, false);
    }
    static std::vector<UBYTE> Values(const std::vector<cVQNetMessage>& messages)
    {
        std::vector<UBYTE> values;
        for (const cVQNetMessage& message : messages)
            values.push_back(message.GetLength() == 1 ? message.GetDataBufferUBYTE(0) : 0xEE);
        return values;
    }

    QTemporaryDir mDir;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cKZIdentification> mIdentification;
    std::unique_ptr<tManager> mManager;
    std::unique_ptr<cRecordingObject> mClient;
    std::unique_ptr<cRecordingObject> mOther;
};

TEST_F(SceneSafeManagerTest, AFreshImageProtectsOnlyTheVirtualSoundCheckUnderTheRacksLayout)
{
    EXPECT_STREQ(mManager->GetName(), "Scene safe manager");
    EXPECT_EQ(mManager->GetNumberOfParameters(), 628);
    tSet expected = SetForCurrentLayout();
    expected.GetOtherFilter().mVirtualSoundCheck = true;
    EXPECT_TRUE(mManager->GetSet() == expected);
    EXPECT_TRUE(mManager->GetSet().GetMixerConfiguration() == gKZIdentification->GetMixerConfiguration());
    for (UBYTE i = 0; i < tSet::NUMBER_OF_INPUTS; ++i)
        EXPECT_FALSE(mManager->IsInputAllSafe(i));
    for (UBYTE n = 0; n < tSet::NUMBER_OF_MIXES; ++n)
        EXPECT_FALSE(mManager->IsMixAllSafe(n));
    for (UBYTE d = 0; d < tSet::NUMBER_OF_DCAS; ++d)
        EXPECT_FALSE(mManager->IsDCAAllSafe(d));
}

TEST_F(SceneSafeManagerTest, GetStatusAnswersNineMessagesOfTheSectionLengths)
{
    Send(*mClient, M_ALL_GET_CURRENT_STORE, {});
    const std::vector<cVQNetMessage> replies = mClient->Received(M_REPLY_OK);
    ASSERT_EQ(replies.size(), 9u);
    const std::vector<UWORD> lengths = {1, 41472, 20888, 32, 464, 13504, 72, 590, 11};
    for (size_t i = 0; i < replies.size(); ++i)
        EXPECT_EQ(replies[i].GetLength(), lengths[i]) << i;
    EXPECT_EQ(replies[0].GetDataBufferUBYTE(0), 1);
    // The answer reads back as the set it came from.
    tSet copy;
    ASSERT_TRUE(copy.GetOtherSceneSafesOrRecallFilterFromVQNetMessage(replies[7], 0));
    EXPECT_TRUE(copy.GetOtherFilter().mVirtualSoundCheck);
}

TEST_F(SceneSafeManagerTest, ProtectingOneLegOfAStereoInputProtectsBothAndInformsTheAllSafeValues)
{
    PairInputs(4);
    for (UWORD parameter : {4108, 4109, 4110})
        Subscribe(*mClient, parameter);
    Subscribe(*mClient, tManager::P_INPUT_SECTION);
    Subscribe(*mOther, 4108);

    Send(*mOther, 4108, {1});

    for (UBYTE input : {4, 5})
    {
        const sInputSceneSafeRecallFilter& record = mManager->GetSet().GetInputChannelFilter(input);
        EXPECT_TRUE(record.mTrim && record.mStereoImage && record.mDelay && record.mDirectOutput);
        EXPECT_TRUE(record.mBase.mLevel && record.mBase.mNameColour && record.mBase.mGroupOn[55]);
        EXPECT_TRUE(mManager->IsInputAllSafe(input)) << int(input);
    }
    EXPECT_FALSE(mManager->GetSet().GetInputChannelFilter(6).mBase.mLevel);
    EXPECT_EQ(Values(mClient->Received(4109)), std::vector<UBYTE>({1}));
    EXPECT_TRUE(mClient->Received(4110).empty());
    EXPECT_EQ(mClient->Received(tManager::P_INPUT_SECTION).size(), 1u);
    // The all-safe value and the echo of the request both reach the other subscriber of 4108.
    EXPECT_EQ(Values(mClient->Received(4108)), std::vector<UBYTE>({1, 1}));
    EXPECT_EQ(Values(mOther->Received(4108)), std::vector<UBYTE>({1}));

    // An odd input has no partner.
    Send(*mOther, 4104 + 9, {1});
    EXPECT_TRUE(mManager->GetSet().GetInputChannelFilter(9).mBase.mLevel);
    EXPECT_FALSE(mManager->GetSet().GetInputChannelFilter(8).mBase.mLevel);
}

TEST_F(SceneSafeManagerTest, ProtectingAGroupProtectsWhatEveryChannelSendsIt)
{
    const sMixerConfigurationSettings& mixer = gKZIdentification->GetMixerConfiguration();
    const UBYTE group = mixer.GetNumberOfMixChannel(MONO_GROUP_CHANNEL, 0);
    ASSERT_LT(group, tSet::NUMBER_OF_MIXES);
    Send(*mClient, static_cast<UWORD>(tManager::P_MIX_ALL_SAFE + group), {1});
    for (UBYTE i = 0; i < tSet::NUMBER_OF_INPUTS; ++i)
        EXPECT_TRUE(mManager->GetSet().GetInputFilter(i).mGroupOn[group]) << int(i);
    for (UBYTE r = 0; r < tSet::NUMBER_OF_FX_RETURNS; ++r)
        EXPECT_TRUE(mManager->GetSet().GetFXReturnFilter(r).mGroupOn[group]) << int(r);
    EXPECT_TRUE(mManager->IsMixAllSafe(group));
    EXPECT_FALSE(mManager->IsMixAllSafe(static_cast<UBYTE>(group + 1)));
}

TEST_F(SceneSafeManagerTest, EachWholeChannelRequestSendsItsSectionsInOrder)
{
    for (UWORD section = tManager::P_INPUT_SECTION; section <= tManager::P_OTHER_SECTION; ++section)
        Subscribe(*mClient, section);
    const UBYTE group = gKZIdentification->GetMixerConfiguration().GetNumberOfMixChannel(MONO_GROUP_CHANNEL, 1);
    const struct
    {
        UWORD mMethod;
        std::vector<UWORD> mSections;
    } cases[] = {
        {4104 + 11, {4097}},
        {static_cast<UWORD>(4200 + group), {4097, 4101, 4098}},
        {4256 + 2, {4097, 4100, 4101, 4098}},
        {4272 + 6, {4101}},
        {4304 + 17, {4097, 4098, 4100, 4101, 4102}},
    };
    for (const auto& c : cases)
    {
        mClient->mReceived.clear();
        Send(*mOther, c.mMethod, {1});
        std::vector<UWORD> sections;
        for (const cVQNetMessage& message : mClient->mReceived)
            if (message.mMethod >= tManager::P_INPUT_SECTION && message.mMethod <= tManager::P_OTHER_SECTION)
                sections.push_back(message.mMethod);
        EXPECT_EQ(sections, c.mSections) << c.mMethod;
    }
    // The odd FX return took its even partner's flags; the mute group's flag reached every
    // channel that can be a member.
    EXPECT_TRUE(mManager->GetSet().GetFXReturnFilter(7).mLevel);
    EXPECT_TRUE(mManager->GetSet().GetInputFilter(90).mMuteGroup[1]);
    EXPECT_TRUE(mManager->GetSet().GetMixFilter(40).IsSet(sMixSceneSafeRecallFilter::DCA + 17));
}

TEST_F(SceneSafeManagerTest, AWholeMixRequestOnABusWithoutAMixSetsOnlyItsOwnFlags)
{
    Send(*mClient, 4200 + 50, {1});
    EXPECT_EQ(mTrace.Count("Unhandled Channel Type for Mix Channel 50"), 1);
    EXPECT_TRUE(mManager->GetSet().GetMixFilter(50).IsSet(sMixSceneSafeRecallFilter::LEVEL));
    EXPECT_FALSE(mManager->GetSet().GetInputFilter(0).mSendOn[50]);
}

TEST_F(SceneSafeManagerTest, ASocketFlagSendsTheOtherSectionAndLeavesTheAllSafeValues)
{
    Subscribe(*mClient, tManager::P_OTHER_SECTION);
    Subscribe(*mClient, 4340 + 7);
    Subscribe(*mOther, 4340 + 7);
    for (UWORD parameter = tManager::P_INPUT_ALL_SAFE; parameter < tManager::P_LOCAL_SOCKET; ++parameter)
        Subscribe(*mClient, parameter);
    mClient->mReceived.clear();

    Send(*mOther, 4340 + 7, {1});

    tSet set = mManager->GetSet();
    EXPECT_TRUE(set.GetNPathSocketFilters()[7]);
    EXPECT_EQ(mClient->Received(tManager::P_OTHER_SECTION).size(), 1u);
    EXPECT_EQ(Values(mClient->Received(4340 + 7)), std::vector<UBYTE>({1}));
    EXPECT_TRUE(mOther->Received(4340 + 7).empty());
    EXPECT_EQ(mClient->mReceived.size(), 2u);
}

TEST_F(SceneSafeManagerTest, NewSubscribersAreAnsweredFromTheSetAndTheCache)
{
    Send(*mClient, 4104 + 3, {1});
    Subscribe(*mOther, 4104 + 3, true);
    Subscribe(*mOther, 4273, true);
    Subscribe(*mOther, tManager::P_FX_SECTION, true);
    Subscribe(*mOther, 4328, true);
    EXPECT_EQ(Values(mOther->Received(4104 + 3)), std::vector<UBYTE>({1}));
    EXPECT_EQ(Values(mOther->Received(4273)), std::vector<UBYTE>({0}));
    EXPECT_EQ(Values(mOther->Received(4328)), std::vector<UBYTE>({0}));
    ASSERT_EQ(mOther->Received(tManager::P_FX_SECTION).size(), 1u);
    EXPECT_EQ(mOther->Received(tManager::P_FX_SECTION)[0].GetLength(), 32);
}

TEST_F(SceneSafeManagerTest, ARestartKeepsTheSetAndRebuildsTheAllSafeValues)
{
    Send(*mClient, 4104 + 10, {1});
    Send(*mClient, 4304 + 2, {1});
    const tSet before = mManager->GetSet();
    Restart();
    EXPECT_TRUE(mManager->GetSet() == before);
    EXPECT_TRUE(mManager->IsInputAllSafe(10));
    EXPECT_TRUE(mManager->IsDCAAllSafe(2));
    EXPECT_FALSE(mManager->IsDCAAllSafe(3));
}

// A kept block is read through a second image of its own, whose first blocks are the
// manager's: start sentinel, set, end sentinel.
TEST_F(SceneSafeManagerTest, AKeptBlockIsCleanedAndOneWithAnInvalidLayoutIsReset)
{
    const QString path = mDir.filePath("Kept SRAM");
    const size_t configuration = tSet::NUMBER_OF_INPUTS * sizeof(sInputSceneSafeRecallFilter);
    const auto build = [&path]() {
        cNonVolatileStorageManager storage(path, 0x40000, false, true);
        tManager manager("Kept Scene Safes", storage);
        return manager.GetSet();
    };
    const auto poke = [&path](size_t offset, UBYTE value) {
        cNonVolatileStorageManager storage(path, 0x40000, false, true);
        storage.AllocateBBSRAM(sizeof(UWORD));
        storage.AllocateBBSRAM(sizeof(tSet))[offset] = value;
    };
    build();
    poke(0, 7); // input 0's level flag, neither 0 nor 1
    tSet kept = build();
    EXPECT_TRUE(kept.GetInputFilter(0).mLevel);
    cVQNetMessage section;
    kept.AddInputSceneSafesOrRecallFilterToVQNetMessage(section);
    EXPECT_EQ(section.GetDataBufferUBYTE(10), 1);

    poke(configuration, 60); // 60 mono groups
    const tSet reset = build();
    EXPECT_EQ(mTrace.Count("invalid mixer configuration"), 1);
    EXPECT_FALSE(reset.GetInputFilter(0).mLevel);
    EXPECT_TRUE(reset.GetOtherFilter().mVirtualSoundCheck);
    EXPECT_TRUE(reset.GetMixerConfiguration() == gKZIdentification->GetMixerConfiguration());
}

TEST_F(SceneSafeManagerTest, ASectionFromAClientBringsTheAllSafeValuesUpToDate)
{
    Subscribe(*mOther, 4104 + 30);
    tManager source("Source Scene Safes", *mStorage);
    source.SetInputChannelAllSceneSafe(30, true);
    cVQNetMessage section;
    source.GetSet().AddInputSceneSafesOrRecallFilterToVQNetMessage(section);
    section.mMethod = tManager::P_INPUT_SECTION;
    SendMessage(*mClient, section);
    EXPECT_TRUE(mManager->IsInputAllSafe(30));
    EXPECT_EQ(Values(mOther->Received(4104 + 30)), std::vector<UBYTE>({1}));
}

TEST_F(SceneSafeManagerTest, AnInterruptedSetStatusThenAFreshOneEndsWithTheFreshSetWhole)
{
    tSet stale = SetForCurrentLayout();
    stale.GetInputChannelFilterForChange(1)->mBase.mLevel = true;
    stale.GetMixFilterForChange(2)->mFlags[sMixSceneSafeRecallFilter::MUTE] = 1;
    tSet fresh = SetForCurrentLayout();
    fresh.GetInputChannelFilterForChange(7)->mGate = true;
    fresh.GetFXFilterForChange(3)->mUnit = true;
    fresh.GetOtherFilter().mGanging = true;
    fresh.GetDynamicsFilters()[5] = true;
    Subscribe(*mClient, tManager::P_INPUT_SECTION);

    const std::vector<cVQNetMessage> staleParts = StatusParts(stale);
    for (size_t i = 0; i < 3; ++i)
        SendMessage(*mClient, staleParts[i]);
    EXPECT_EQ(mManager->GetSetStatusPosition(), 3);
    EXPECT_FALSE(mManager->GetSet().GetInputChannelFilter(1).mBase.mLevel);
    EXPECT_TRUE(mClient->Received(tManager::P_INPUT_SECTION).empty());

    for (const cVQNetMessage& part : StatusParts(fresh))
        SendMessage(*mClient, part);
    EXPECT_TRUE(mManager->GetSet() == fresh);
    EXPECT_EQ(mManager->GetSetStatusPosition(), 0);
    EXPECT_EQ(mClient->Received(tManager::P_INPUT_SECTION).size(), 1u);
}

TEST_F(SceneSafeManagerTest, ASetStatusPartOfTheWrongLengthDropsTheSequence)
{
    tSet wanted = SetForCurrentLayout();
    wanted.GetInputChannelFilterForChange(0)->mTrim = true;
    const tSet before = mManager->GetSet();
    std::vector<cVQNetMessage> parts = StatusParts(wanted);
    parts[4].SetLength(static_cast<UWORD>(parts[4].GetLength() - 1));
    for (size_t i = 0; i < 5; ++i)
        SendMessage(*mClient, parts[i]);
    EXPECT_EQ(mManager->GetSetStatusPosition(), 0);
    EXPECT_GT(mTrace.Count("wrong length"), 0);
    // The rest of the broken sequence finds no version message and changes nothing.
    for (size_t i = 5; i < parts.size(); ++i)
        SendMessage(*mClient, parts[i]);
    EXPECT_TRUE(mManager->GetSet() == before);
}

TEST_F(SceneSafeManagerTest, ASetStatusWhoseConfigurationIsNotALayoutIsRefused)
{
    tSet wanted = SetForCurrentLayout();
    wanted.GetInputChannelFilterForChange(0)->mTrim = true;
    const tSet before = mManager->GetSet();
    std::vector<cVQNetMessage> parts = StatusParts(wanted);
    parts[8].SetDataBufferUBYTE(60, 0); // 60 mono groups
    for (const cVQNetMessage& part : parts)
        SendMessage(*mClient, part);
    EXPECT_TRUE(mManager->GetSet() == before);
    EXPECT_EQ(mManager->GetSetStatusPosition(), 0);
}

TEST_F(SceneSafeManagerTest, ASetStatusMadeForAnotherLayoutIsFittedToTheRacks)
{
    sMixerConfigurationSettings other;
    other.mMonoGroups = 2;
    other.mMonoAuxes = 4;
    other.mMainMixMode = nMixerConfig::LR;
    other.UpdateCache();
    ASSERT_TRUE(other.IsValid());
    tSet wanted;
    wanted.FitFilterToMixerConfig(other);
    const UBYTE auxThere = other.GetNumberOfMixChannel(MONO_AUX_CHANNEL, 1);
    wanted.GetInputChannelFilterForChange(3)->mBase.mSendOn[auxThere] = true;

    for (const cVQNetMessage& part : StatusParts(wanted))
        SendMessage(*mClient, part);

    const sMixerConfigurationSettings& rack = gKZIdentification->GetMixerConfiguration();
    EXPECT_TRUE(mManager->GetSet().GetMixerConfiguration() == rack);
    const UBYTE auxHere = rack.GetNumberOfMixChannel(MONO_AUX_CHANNEL, 1);
    ASSERT_NE(auxHere, auxThere);
    EXPECT_TRUE(mManager->GetSet().GetInputFilter(3).mSendOn[auxHere]);
    EXPECT_FALSE(mManager->GetSet().GetInputFilter(3).mSendOn[auxThere]);
}

TEST_F(SceneSafeManagerTest, AVersionMessageOtherThanOneIsRefused)
{
    cVQNetMessage version(1);
    version.mMethod = M_ALL_SET_CURRENT_STORE;
    version.SetDataBufferUBYTE(2, 0);
    SendMessage(*mClient, version);
    EXPECT_EQ(mTrace.Count("Version mismatch"), 1);
    EXPECT_EQ(mManager->GetSetStatusPosition(), 0);
}

TEST_F(SceneSafeManagerTest, SectionMessagesAreLengthCheckedBeforeTheyAreReadOrPassedOn)
{
    Subscribe(*mOther, tManager::P_DCA_SECTION);
    tSet wanted = mManager->GetSet();
    wanted.GetDCAFilterForChange(4)->mMute = 1;
    cVQNetMessage section;
    wanted.AddDCASceneSafesOrRecallFilterToVQNetMessage(section);
    section.mMethod = tManager::P_DCA_SECTION;
    cVQNetMessage shortSection = section;
    shortSection.SetLength(10);
    SendMessage(*mClient, shortSection);
    EXPECT_EQ(mManager->GetSet().GetDCAFilter(4).mMute, 0);
    EXPECT_TRUE(mOther->Received(tManager::P_DCA_SECTION).empty());
    SendMessage(*mClient, section);
    EXPECT_EQ(mManager->GetSet().GetDCAFilter(4).mMute, 1);
    EXPECT_EQ(mOther->Received(tManager::P_DCA_SECTION).size(), 1u);
    // An all-safe request without its byte is refused.
    Send(*mClient, 4104, {});
    EXPECT_FALSE(mManager->GetSet().GetInputFilter(0).mLevel);
}

TEST_F(SceneSafeManagerTest, ANewMixerConfigurationMovesTheFlagsAndSendsNothing)
{
    const sMixerConfigurationSettings before = gKZIdentification->GetMixerConfiguration();
    const UBYTE aux = before.GetNumberOfMixChannel(MONO_AUX_CHANNEL, 0);
    Send(*mClient, 4104 + 20, {1});
    Subscribe(*mOther, tManager::P_INPUT_SECTION);
    Subscribe(*mOther, 4104 + 20);
    mOther->mReceived.clear();
    sMixerConfigurationSettings more = before;
    more.mMonoGroups = static_cast<UBYTE>(more.mMonoGroups + 2);
    more.UpdateCache();
    ASSERT_TRUE(mIdentification->SetMixerConfiguration(more));
    mManager->NewMixerConfiguration();
    Pump();
    const UBYTE moved = more.GetNumberOfMixChannel(MONO_AUX_CHANNEL, 0);
    ASSERT_NE(moved, aux);
    EXPECT_TRUE(mManager->GetSet().GetInputFilter(20).mSendOn[moved]);
    EXPECT_TRUE(mManager->GetSet().GetMixerConfiguration() == more);
    for (const cVQNetMessage& message : mOther->mReceived)
        ADD_FAILURE() << "sent " << message.mMethod;
}

TEST_F(SceneSafeManagerTest, TheRoleManagerOwnsOneSetPerRoleIndexedByRoleId)
{
    cRoleManager roles(*mStorage);
    for (UBYTE role = 0; role < cRoleManager::NUMBER_OF_ROLES; ++role)
    {
        ASSERT_NE(roles.GetRoleSceneSafeManager(role), nullptr);
        EXPECT_EQ(std::string(roles.GetRoleSceneSafeManager(role)->GetName()),
                  "Role Scene Safe Manager " + std::to_string(role + 1));
    }
    EXPECT_EQ(roles.GetRoleSceneSafeManager(5), nullptr);
    EXPECT_NE(gRegistryRouter->FindObjectByName("Role Scene Safe Manager 5"), nullptr);
}
} // namespace
