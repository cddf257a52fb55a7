// The areas written from values this process holds: the PAFL source point heard from a
// stand-in mic mixer, the custom meter views, and the input configuration of the rack's
// discovery object.
#include "ShowAreaTestSupport.h"
#include "RackDefaultsTestSupport.h"
#include "cAMMPAFLSourcePointArchiverRestorer.h"
#include "cCustomMeteringArchiverRestorer.h"
#include "cCustomMeteringShowLoader.h"
#include "cFileLocations.h"
#include "cInputConfigurationArchiverRestorer.h"
#include "cRoravAzuDiscoveryObject.h"
#include "cTestDataFolder.h"

#include <memory>

namespace
{
const QString AMM_FILE = "AMMPAFLSOURCE/AMMPAFLSourcePoint.dat";

class cRecordingLoader : public cCustomMeteringShowLoader
{
public:
    void LoadFromShowFile(QDir folder) override { mFolders << folder.absolutePath(); }
    QStringList mFolders;
};
} // namespace

TEST_F(ShowAreaTest, ThePAFLSourcePointIsTheLastValueHeardAsAnUnsignedNumber)
{
    UseSystemBuilder();
    cRecordingObject mixer("AutoMicMixer", 886);
    cAMMPAFLSourcePointArchiverRestorer archiver("");
    const std::vector<sParameterLinkingCommand> links = LinksTo(cAMMPAFLSourcePointArchiverRestorer::OBJECT_NAME);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_STREQ(links[0].mSourcePath, "AutoMicMixer");
    EXPECT_EQ(links[0].mSourceParam, 4981);
    EXPECT_EQ(links[0].mDestParam, 4981);
    EXPECT_EQ(links[0].mSync, 1);
    EXPECT_EQ(links[0].mBidirect, 1);
    for (int i = 0; i < 200 && gSystemBuilder->IsBusy(); ++i)
        Pump();
    ASSERT_FALSE(gSystemBuilder->IsBusy());

    // Nothing heard yet: 0.
    archiver.Archive(Show());
    EXPECT_EQ(Contents(AreaPath("AMMPAFLSOURCE", "AMMPAFLSourcePoint.dat")), QByteArray("1\n0\n"));

    // The mixer informs its subscribers of a signed byte -1.
    cVQNetMessage change = Message(mixer.GetHandle(), INVALID_HANDLE, 4981, 1);
    change.SetDataBufferSBYTE(-1, 0);
    Post(change);
    Pump();
    EXPECT_EQ(archiver.GetSourcePoint(), 0xFF);
    archiver.Archive(Show());
    EXPECT_EQ(Contents(mShow.path() + "/" + AMM_FILE), QByteArray("1\n255\n"));

    mixer.mReceived.clear();
    archiver.Restore(Show(), 1);
    Pump();
    ASSERT_EQ(mixer.Received(4981).size(), 1u);
    EXPECT_EQ(mixer.Received(4981)[0].GetDataBufferUBYTE(0), 0xFF);

    Write(mShow.path() + "/" + AMM_FILE, "2\n7\n");
    archiver.Restore(Show(), 1);
    Pump();
    EXPECT_EQ(mTrace.Count("Unhandled Version 2"), 1);
    EXPECT_EQ(archiver.GetSourcePoint(), 0xFF);

    // A short message from outside is refused.
    Post(Message(archiver.GetHandle(), INVALID_HANDLE, 4981, 0));
    Pump();
    EXPECT_EQ(archiver.GetSourcePoint(), 0xFF);

    QDir(mShow.path() + "/AMMPAFLSOURCE").removeRecursively();
    BlockSubFolder("AMMPAFLSOURCE");
    archiver.Archive(Show());
    EXPECT_TRUE(archiver.GetArchiveFailed());
    EXPECT_EQ(mTrace.Count("Could Not create path"), 1);
}

TEST_F(ShowAreaTest, CustomMeterViewsAreCopiedByteForByteAndHandedBackAsAFolder)
{
    cTestDataFolder data;
    const QString meters = cFileLocations::CustomMetersDirectory();
    Write(meters + "Custom1.dat", QByteArray("view one\n\x01\xff", 11));
    Write(meters + "Custom3.dat", "view three\n");
    // A file left from an earlier store is replaced.
    Write(AreaPath("CustomMetering", "Custom3.dat"), "old");
    cRecordingLoader loader;
    cCustomMeteringArchiverRestorer archiver(&loader);
    archiver.Archive(Show());
    EXPECT_FALSE(archiver.GetArchiveFailed());
    EXPECT_EQ(QDir(mShow.path() + "/CustomMetering").entryList(QDir::Files),
              (QStringList{"Custom1.dat", "Custom3.dat"}));
    EXPECT_EQ(Contents(AreaPath("CustomMetering", "Custom1.dat")), Contents(meters + "Custom1.dat"));
    EXPECT_EQ(Contents(AreaPath("CustomMetering", "Custom3.dat")), QByteArray("view three\n"));

    archiver.Restore(Show(), 1);
    EXPECT_EQ(loader.mFolders, QStringList{QDir(mShow.path() + "/CustomMetering").absolutePath()});

    cCustomMeteringArchiverRestorer alone;
    alone.Restore(Show(), 1);
    EXPECT_EQ(mTrace.Count("No custom metering manager"), 1);

    QDir(mShow.path() + "/CustomMetering").removeRecursively();
    BlockSubFolder("CustomMetering");
    archiver.Archive(Show());
    EXPECT_TRUE(archiver.GetArchiveFailed());
}

class InputConfigurationAreaTest : public ShowAreaTest
{
protected:
    void SetUp() override
    {
        ShowAreaTest::SetUp();
        mIdentification = std::make_unique<cRecordingObject>("Rack Identification", 4);
        mRack = std::make_unique<cRoravAzuDiscoveryObject>(ELO_NO_LOCAL_OBJECTS, FLC_FORCE_LOCAL_CONNECTION,
                                                           "RoravAzu Discovery Object", "", &mApplication, false, 12,
                                                           false);
        cVQNetMessage found(2);
        found.mConnectionId = LOCAL_CONNECTION_ID;
        found.SetDataBufferUWORD(mIdentification->GetHandle(), 0);
        mRack->StoreKZBoxId(found);
    }
    void TearDown() override
    {
        mRack.reset();
        mIdentification.reset();
        ShowAreaTest::TearDown();
    }
    void SetPairs(const sIPStereoConfigurationData& pairs)
    {
        cVQNetMessage message(sInputConfigurationSettings::MESSAGE_LENGTH);
        sInputConfigurationSettings(pairs).PackVQNetMessage(message, 0);
        mRack->StoreInputStereoConfiguration(message);
    }
    std::vector<cVQNetMessage> Sent() const
    {
        return mIdentification->Received(cRoravAzuDiscoveryObjectBase::R_SET_INPUT_CONFIGURATION);
    }

    cQuietRackApplication mApplication;
    std::unique_ptr<cRecordingObject> mIdentification;
    std::unique_ptr<cRoravAzuDiscoveryObject> mRack;
};

TEST_F(InputConfigurationAreaTest, ThePairsAreStoredAsLinesAndSentBackAsAShowRecall)
{
    sIPStereoConfigurationData pairs;
    pairs.mInputPairIsStereo[0] = 1;
    SetPairs(pairs);
    cInputConfigurationArchiverRestorer archiver(mRack.get());
    archiver.Archive(Show());
    EXPECT_FALSE(archiver.GetArchiveFailed());
    const QByteArray contents = Contents(AreaPath("InputConfig", "InputConfig.dat"));
    EXPECT_EQ(contents.size(), 98);
    EXPECT_TRUE(contents.startsWith("1\n1\n0\n"));

    archiver.Restore(Show(), 1);
    Pump();
    ASSERT_EQ(Sent().size(), 1u);
    const std::vector<UBYTE> sent = Bytes(Sent()[0]);
    ASSERT_EQ(sent.size(), 49u);
    EXPECT_EQ(sent[0], 1);
    EXPECT_EQ(sent[1], 0);
    EXPECT_EQ(sent[48], 1); // the show-recall flag
}

TEST_F(InputConfigurationAreaTest, AnotherVersionStillSendsAllPairsMono)
{
    QByteArray contents = "2\n";
    for (int i = 0; i < 48; ++i)
        contents += "1\n";
    Write(AreaPath("InputConfig", "InputConfig.dat"), contents);
    cInputConfigurationArchiverRestorer archiver(mRack.get());
    archiver.Restore(Show(), 1);
    Pump();
    EXPECT_EQ(mTrace.Count("Invalid Version Number"), 1);
    ASSERT_EQ(Sent().size(), 1u);
    const std::vector<UBYTE> sent = Bytes(Sent()[0]);
    EXPECT_EQ(std::vector<UBYTE>(sent.begin(), sent.begin() + 48), std::vector<UBYTE>(48, 0));

    QFile::remove(AreaPath("InputConfig", "InputConfig.dat"));
    archiver.Restore(Show(), 1);
    Pump();
    EXPECT_EQ(Sent().size(), 1u);

    QDir(mShow.path() + "/InputConfig").removeRecursively();
    BlockSubFolder("InputConfig");
    archiver.Archive(Show());
    EXPECT_TRUE(archiver.GetArchiveFailed());
    EXPECT_EQ(mTrace.Count("Unable to create path"), 1);
}
