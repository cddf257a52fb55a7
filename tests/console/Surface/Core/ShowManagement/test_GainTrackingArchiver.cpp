// Gain tracking as a show area, against the links alone: values are delivered as the
// linked attenuators would send them, and a recording object stands where the attenuators
// hear the restore.
#include "ShowAreaTestSupport.h"
#include "RackDefaultsTestSupport.h"
#include "cGainTrackingArchiverRestorer.h"
#include "cRoravAzuDiscoveryObject.h"

#include <memory>

namespace
{
const UWORD FIRST_INPUT = cGainTrackingArchiverRestorer::FIRST_INPUT_METHOD;
const UWORD FIRST_MIX = cGainTrackingArchiverRestorer::FIRST_MIX_METHOD;
const char* FILE_NAME = "GainTracking/GainTracking.dat";
} // namespace

class GainTrackingAreaTest : public ShowAreaTest
{
protected:
    void SetUp() override
    {
        ShowAreaTest::SetUp();
        UseSystemBuilder();
        mRack = std::make_unique<cRoravAzuDiscoveryObject>(ELO_NO_LOCAL_OBJECTS, FLC_FORCE_LOCAL_CONNECTION,
                                                           "RoravAzu Discovery Object", "", &mApplication, false, 12,
                                                           false);
        mListener = std::make_unique<cRecordingObject>("Attenuators", 0);
    }
    void TearDown() override
    {
        mArchiver.reset();
        mListener.reset();
        mRack.reset();
        ShowAreaTest::TearDown();
    }
    void SetMixerConfiguration(sMixerConfigurationSettings mixes)
    {
        mixes.UpdateCache();
        cVQNetMessage message(sMixerConfigurationSettings::MESSAGE_LENGTH);
        mixes.PackVQNetMessage(message, 0);
        mRack->StoreMixerConfiguration(message);
    }
    cGainTrackingArchiverRestorer& Build()
    {
        mArchiver = std::make_unique<cGainTrackingArchiverRestorer>("", mRack.get());
        return *mArchiver;
    }
    void Deliver(UWORD method, bool value)
    {
        cVQNetMessage message = Message(mArchiver->GetHandle(), INVALID_HANDLE, method, 1);
        message.SetDataBufferUBYTE(value ? 1 : 0, 0);
        Post(message);
        Pump();
    }
    void DeliverInputs()
    {
        for (UWORD input = 0; input < 96; ++input)
            Deliver(FIRST_INPUT + input, false);
    }
    void DeliverLinkedMixes()
    {
        for (UWORD mix = 0; mix < 56; ++mix)
            if (mArchiver->IsMixLinked(mix))
                Deliver(FIRST_MIX + mix, false);
    }
    // The recording object hears these parameters as an attenuator would.
    void Listen(std::initializer_list<UWORD> methods)
    {
        for (UWORD method : methods)
            Post(Subscription(mArchiver->GetHandle(), mListener->GetHandle(), method, method));
        Pump();
    }
    // A gain tracking file: every line "false" but the given ones (1-based line numbers).
    void WriteFile(std::initializer_list<std::pair<int, const char*>> lines, const char* version = "1")
    {
        QStringList text;
        text << version;
        for (int line = 2; line <= 153; ++line)
            text << "false";
        for (const auto& line : lines)
            text[line.first - 1] = line.second;
        Write(mShow.path() + "/" + FILE_NAME, (text.join('\n') + '\n').toUtf8());
    }
    std::vector<UBYTE> Heard(UWORD method) const
    {
        std::vector<UBYTE> values;
        for (const cVQNetMessage& message : mListener->Received(method))
            values.push_back(message.GetDataBufferUBYTE(0));
        return values;
    }

    cQuietRackApplication mApplication;
    std::unique_ptr<cRoravAzuDiscoveryObject> mRack;
    std::unique_ptr<cRecordingObject> mListener;
    std::unique_ptr<cGainTrackingArchiverRestorer> mArchiver;
};

TEST_F(GainTrackingAreaTest, TheRacksDefaultLayoutLinksEveryInputAndTwentyOneMixes)
{
    SetMixerConfiguration(RackDefaults());
    Build();
    const std::vector<sParameterLinkingCommand> links = LinksTo(cGainTrackingArchiverRestorer::OBJECT_NAME);
    ASSERT_EQ(links.size(), 96u + 21u);
    EXPECT_STREQ(links[0].mSourcePath, "Digital Attenuator Input Channel 01");
    EXPECT_EQ(links[0].mDestParam, 4096);
    EXPECT_STREQ(links[95].mSourcePath, "Digital Attenuator Input Channel 96");
    EXPECT_EQ(links[95].mDestParam, 4191);
    EXPECT_STREQ(links[96].mSourcePath, "Digital Attenuator, Mono Group Channel 01 ");
    EXPECT_EQ(links[96].mDestParam, 4192);
    EXPECT_STREQ(links[106].mSourcePath, "Digital Attenuator, Mono Aux Channel 01 ");
    EXPECT_STREQ(links.back().mSourcePath, "Digital Attenuator, Main Channel 01 Left");
    EXPECT_EQ(links.back().mDestParam, 4212);
    for (const sParameterLinkingCommand& link : links)
    {
        EXPECT_EQ(link.mSourceParam, 4099);
        EXPECT_EQ(link.mSync, 1);
        EXPECT_EQ(link.mBidirect, 1);
        EXPECT_EQ(link.mRemove, 0);
    }
    EXPECT_EQ(mArchiver->GetCurrentState(), cGainTrackingArchiverRestorer::WAITING_FOR_LINKS);
    EXPECT_FALSE(mArchiver->GetRestoreComplete());
    EXPECT_TRUE(mArchiver->GetArchiveComplete());
}

TEST_F(GainTrackingAreaTest, WithOnlyFXSendsTheInputsAloneMakeItReady)
{
    sMixerConfigurationSettings mixes;
    mixes.mMonoFXSends = 4;
    mixes.mStereoFXSends = 2;
    mixes.mMainMixMode = nMixerConfig::NONE;
    SetMixerConfiguration(mixes);
    Build();
    EXPECT_EQ(LinksTo(cGainTrackingArchiverRestorer::OBJECT_NAME).size(), 96u);
    for (UWORD input = 0; input < 95; ++input)
        Deliver(FIRST_INPUT + input, false);
    EXPECT_EQ(mArchiver->GetCurrentState(), cGainTrackingArchiverRestorer::WAITING_FOR_LINKS);
    // A repeated value of one input does not stand in for the last one.
    Deliver(FIRST_INPUT, true);
    EXPECT_EQ(mArchiver->GetCurrentState(), cGainTrackingArchiverRestorer::WAITING_FOR_LINKS);
    Deliver(FIRST_INPUT + 95, false);
    EXPECT_EQ(mArchiver->GetCurrentState(), cGainTrackingArchiverRestorer::READY);
}

TEST_F(GainTrackingAreaTest, AStereoAuxHasOneLinkAndItsSecondLineIsReadButNotSent)
{
    sMixerConfigurationSettings mixes;
    mixes.mMonoGroups = 4;
    mixes.mStereoAuxes = 1;
    mixes.mMainMixMode = nMixerConfig::NONE;
    SetMixerConfiguration(mixes);
    Build();
    EXPECT_TRUE(mArchiver->IsMixLinked(4));
    EXPECT_FALSE(mArchiver->IsMixLinked(5));
    const std::vector<sParameterLinkingCommand> links = LinksTo(cGainTrackingArchiverRestorer::OBJECT_NAME);
    ASSERT_EQ(links.size(), 96u + 5u);
    EXPECT_STREQ(links.back().mSourcePath, "Digital Attenuator, Stereo Aux Channel 01 Left");
    EXPECT_EQ(links.back().mDestParam, FIRST_MIX + 4);
    DeliverInputs();
    DeliverLinkedMixes();
    ASSERT_EQ(mArchiver->GetCurrentState(), cGainTrackingArchiverRestorer::READY);

    Listen({FIRST_MIX + 4, FIRST_MIX + 5});
    WriteFile({{102, "true"}, {103, "true"}});
    mArchiver->Restore(Show(), 1);
    Pump();
    EXPECT_TRUE(mArchiver->GetMixTracking(4));
    EXPECT_TRUE(mArchiver->GetMixTracking(5));
    EXPECT_EQ(Heard(FIRST_MIX + 4), std::vector<UBYTE>{1});
    EXPECT_TRUE(Heard(FIRST_MIX + 5).empty());
}

TEST_F(GainTrackingAreaTest, ARestoreWhileWaitingRunsWhenTheInputsCompleteLast)
{
    SetMixerConfiguration(RackDefaults());
    Build();
    Listen({FIRST_INPUT, FIRST_INPUT + 1, FIRST_MIX});
    DeliverLinkedMixes();
    EXPECT_EQ(mTrace.Count("MixChannelComplete was received before InputChannelComplete"), 1);
    WriteFile({{2, "true"}, {3, "TRUE"}, {98, "true"}});
    mArchiver->Restore(Show(), 1);
    Pump();
    EXPECT_TRUE(mArchiver->IsRestorePending());
    EXPECT_TRUE(Heard(FIRST_INPUT).empty());

    DeliverInputs();
    EXPECT_FALSE(mArchiver->IsRestorePending());
    EXPECT_EQ(mArchiver->GetCurrentState(), cGainTrackingArchiverRestorer::READY);
    EXPECT_EQ(Heard(FIRST_INPUT), std::vector<UBYTE>{1});
    EXPECT_EQ(Heard(FIRST_INPUT + 1), std::vector<UBYTE>{0}); // only "true" is on
    EXPECT_EQ(Heard(FIRST_MIX), std::vector<UBYTE>{1});
}

TEST_F(GainTrackingAreaTest, AMissingFileOrAnotherVersionSwitchesTrackingOff)
{
    SetMixerConfiguration(RackDefaults());
    Build();
    DeliverInputs();
    DeliverLinkedMixes();
    Deliver(FIRST_INPUT + 4, true);
    Listen({FIRST_INPUT + 4});
    struct sCase
    {
        const char* mName;
        const char* mVersion; // null: no file
    };
    const sCase cases[] = {{"missing", nullptr}, {"version 2", "2"}};
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.mName);
        mListener->mReceived.clear();
        QFile::remove(mShow.path() + "/" + FILE_NAME);
        if (test.mVersion)
            WriteFile({{6, "true"}}, test.mVersion);
        mArchiver->Restore(Show(), 1);
        Pump();
        EXPECT_FALSE(mArchiver->GetInputTracking(4));
        EXPECT_EQ(Heard(FIRST_INPUT + 4), std::vector<UBYTE>{0});
    }
}

TEST_F(GainTrackingAreaTest, TheFileHoldsEveryInputThenEveryMix)
{
    SetMixerConfiguration(RackDefaults());
    Build();
    DeliverInputs();
    DeliverLinkedMixes();
    Deliver(FIRST_INPUT + 95, true);
    Deliver(FIRST_MIX + 20, true);
    mArchiver->Archive(Show());
    EXPECT_FALSE(mArchiver->GetArchiveFailed());
    EXPECT_EQ(mArchiver->GetCurrentState(), cGainTrackingArchiverRestorer::READY);
    const QStringList lines = Lines(mShow.path() + "/" + FILE_NAME);
    ASSERT_EQ(lines.size(), 154);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[96], "true");  // input 96
    EXPECT_EQ(lines[117], "true"); // mix 20
    EXPECT_EQ(lines.count("true"), 2);

    QDir(mShow.path() + "/GainTracking").removeRecursively();
    BlockSubFolder("GainTracking");
    mArchiver->Archive(Show());
    EXPECT_TRUE(mArchiver->GetArchiveFailed());
    EXPECT_EQ(mArchiver->GetCurrentState(), cGainTrackingArchiverRestorer::READY);
}

TEST_F(GainTrackingAreaTest, ANewLayoutRemovesTheOldMixLinksBeforeMakingItsOwn)
{
    SetMixerConfiguration(RackDefaults());
    Build();
    DeliverInputs();
    DeliverLinkedMixes();
    ASSERT_EQ(mArchiver->GetCurrentState(), cGainTrackingArchiverRestorer::READY);
    const size_t before = LinksTo(cGainTrackingArchiverRestorer::OBJECT_NAME).size();

    // The same layout changes nothing.
    mArchiver->NewMixerConfiguration();
    EXPECT_EQ(LinksTo(cGainTrackingArchiverRestorer::OBJECT_NAME).size(), before);

    sMixerConfigurationSettings mixes = RackDefaults();
    mixes.mMonoGroups = 12;
    SetMixerConfiguration(mixes);
    mArchiver->NewMixerConfiguration();
    EXPECT_EQ(mArchiver->GetCurrentState(), cGainTrackingArchiverRestorer::WAITING_FOR_LINKS);
    const std::vector<sParameterLinkingCommand> links = LinksTo(cGainTrackingArchiverRestorer::OBJECT_NAME);
    ASSERT_EQ(links.size(), before + 21 + 23);
    // The 21 removals of the old layout come first.
    for (size_t i = before; i < before + 21; ++i)
        EXPECT_EQ(links[i].mRemove, 1) << i;
    EXPECT_STREQ(links[before + 10].mSourcePath, "Digital Attenuator, Mono Aux Channel 01 ");
    EXPECT_EQ(links[before + 10].mDestParam, FIRST_MIX + 10);
    EXPECT_EQ(links[before + 21 + 12].mRemove, 0);
    EXPECT_STREQ(links[before + 21 + 12].mSourcePath, "Digital Attenuator, Mono Aux Channel 01 ");
    EXPECT_EQ(links[before + 21 + 12].mDestParam, FIRST_MIX + 12);

    // A restore now waits for the new links' first values.
    WriteFile({});
    mArchiver->Restore(Show(), 1);
    EXPECT_TRUE(mArchiver->IsRestorePending());
    DeliverLinkedMixes();
    EXPECT_FALSE(mArchiver->IsRestorePending());
}
