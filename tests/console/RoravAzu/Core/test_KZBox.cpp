// The rack engine root built and taken down as the application's offline start and stop
// do it: under the poll lock, on a temporary data folder.
#include "NameColourManagerTable.h"
#include "RackTestSupport.h"
#include "cKZBox.h"
#include "cKZIdentification.h"
#include "cNameColourManager.h"
#include "cNameColourManagerSet.h"
#include "cRegistryRouter.h"
#include "FinderTestSupport.h"
#include "TestWait.h"
#include "cEncryption.h"
#include "cFindMe.h"
#include "cMultiUnitFinder.h"
#include "cUnitFinder.h"
#include "cUserProfileManager.h"

#include <QFileInfo>
#include <QUdpSocket>

#include <memory>

namespace
{
int RegisteredObjects()
{
    int count = 0;
    for (UWORD handle = 1; handle < NUMBER_OF_HANDLES; ++handle)
        if (gRegistryRouter->GetObject(handle))
            ++count;
    return count;
}

class KZBoxTest : public RackTest
{
protected:
    std::unique_ptr<cKZBox> Start()
    {
        cSyscallPollLocker lock;
        return std::make_unique<cKZBox>(nullptr);
    }
    void Stop(std::unique_ptr<cKZBox>& box)
    {
        box->DestroyTCPMIDIServerThread();
        cSyscallPollLocker lock;
        box.reset();
    }
};

TEST_F(KZBoxTest, OfflineStartBuildsTheEngineAndStopLeavesTheRegistryAsItWas)
{
    cRecordingObject before("Object From Before", 1);
    const int objectsBefore = RegisteredObjects();
    std::unique_ptr<cKZBox> box = Start();
    EXPECT_GT(RegisteredObjects(), objectsBefore + 13);
    ASSERT_NE(gKZIdentification, nullptr);
    const char* names[] = {"KZ Box Identification", "Date Time Manager", "User Profile Manager",
                           "Input Channel Name Colour Manager", "Monitor Channel Name Colour Manager"};
    for (const char* name : names)
        EXPECT_NE(gRegistryRouter->FindObjectByName(name), nullptr) << name;
    EXPECT_TRUE(QFileInfo::exists(cFileLocations::AudioCoreSRAMFilePath()));

    Stop(box);
    EXPECT_EQ(RegisteredObjects(), objectsBefore);
    EXPECT_EQ(gKZIdentification, nullptr);
    EXPECT_NE(gRegistryRouter->FindObjectByName("Object From Before"), nullptr);
}

TEST_F(KZBoxTest, OfflineEngineState)
{
    std::unique_ptr<cKZBox> box = Start();
    EXPECT_EQ(box->GetBootStatus(), 0);
    EXPECT_EQ(box->GetFXBoardType(), 2);
    EXPECT_STREQ(gKZIdentification->GetDSPVersionText(), "No Device");
    EXPECT_TRUE(gKZIdentification->HasAudioCore());
    // The audio core answers; the local input driver that knows the board is still to come.
    EXPECT_EQ(box->GetInputAudioBoardID(), 255);
    EXPECT_EQ(mTrace.Count("GetInputAudioBoardID, mAudioCoreDM is NULL"), 0);
    box->SetScenePreviewMode(true);
    EXPECT_EQ(gKZIdentification->GetMixerConfiguration().GetNumberOfMixes(), 24);
    Stop(box);
}

TEST_F(KZBoxTest, ANewRootSetsTheIdentityAgainAndKeepsTheImage)
{
    std::unique_ptr<cKZBox> box = Start();
    box->GetNameColourManagers()->SetChannelName(INPUT_CHANNEL, 4, "Kick");
    cRecordingObject asker("Asker", 1);
    cVQNetMessage command = Message(gKZIdentification->GetHandle(), asker.GetHandle(),
                                    cKZIdentification::R_SET_MIXER_CONFIGURATION, 12);
    const UBYTE worked[12] = {2, 1, 2, 1, 4, 1, 2, 1, 1, 1, 1, 0};
    for (int i = 0; i < 12; ++i)
        command.SetDataBufferUBYTE(worked[i], i);
    Post(command);
    Pump();
    Stop(box);

    box = Start();
    ASSERT_NE(gKZIdentification, nullptr);
    EXPECT_EQ(gKZIdentification->GetMixerConfiguration().GetNumberOfMixes(), 22);
    EXPECT_STREQ(box->GetNameColourManagers()->GetChannelName(INPUT_CHANNEL, 4, nullptr), "Kick");
    Stop(box);
}

TEST_F(KZBoxTest, EveryStartGivesTheAdministratorBackItsDefaultProfile)
{
    std::unique_ptr<cKZBox> box = Start();
    cUserProfileManager* profiles = box->GetUserProfileManager();
    ASSERT_NE(profiles, nullptr);
    cUserProfile admin = profiles->GetUserProfile(cUserProfile::ADMIN_USER_ID);
    ULONG password = 0;
    ASSERT_TRUE(cEncryption::EncryptPasswordText(QStringLiteral("letmein"), password));
    admin.SetPassword(password);
    admin.SetComment("engineer");
    admin.SetSceneRecallNumber(3);
    // As a touch screen would change it: a profile message on the administrator's parameter.
    cRecordingObject screen("Profile Screen", 1);
    cVQNetMessage message = Message(profiles->GetHandle(), screen.GetHandle(), PARAMETER_BASE);
    cUserProfile::PackVQNetMessage(admin, message);
    Post(message);
    Pump();
    ASSERT_TRUE(profiles->GetUserProfile(cUserProfile::ADMIN_USER_ID).HasPassword());
    Stop(box);
    mTrace.Clear();

    box = Start();
    const cUserProfile restarted = box->GetUserProfileManager()->GetUserProfile(cUserProfile::ADMIN_USER_ID);
    EXPECT_FALSE(restarted.HasPassword());
    EXPECT_STREQ(restarted.GetComment(), "");
    EXPECT_EQ(restarted.GetSceneRecallNumber(), cUserProfile::NO_SCENE);
    EXPECT_EQ(mTrace.Count("Admin User Profile reset"), 1);
    Stop(box);
}

TEST_F(KZBoxTest, TheRackAnswersDiscoveryOnlyOnceAskedTo)
{
    // The program's finder and the rack's responder meet on free loopback ports.
    std::unique_ptr<cMultiUnitFinder> finder = MakeLoopbackFinder({"Zorvel Find"});
    sMultiUnitFinderSettings processSettings;
    processSettings.mResponderListenAddress = QHostAddress(QHostAddress::LocalHost);
    processSettings.mLegacyFindPort = 0;
    processSettings.mAnnounceTargets = {QHostAddress(QHostAddress::LocalHost)};
    processSettings.mDiscoveryPort = finder->GetDiscoveryPort();
    sMultiUnitFinderSettings::SetProcessSettings(processSettings);
    struct sRestore
    {
        ~sRestore() { sMultiUnitFinderSettings::ResetProcessSettings(); }
    } restore;

    std::unique_ptr<cKZBox> box = Start();
    EXPECT_EQ(box->GetFindMe(), nullptr) << "an offline editor is no console on the network";
    box->CreateFindMe();
    cFindMe* findMe = box->GetFindMe();
    ASSERT_NE(findMe, nullptr);
    findMe->GetAnnounceTimer()->stop();
    const QString name = QString::fromUtf8(gKZIdentification->GetUnitName());
    const QString details = QStringLiteral("{\"V\":[\"1\",\"1\",\"2\"], \"N\":\"Zorvel\"}");
    EXPECT_EQ(findMe->GetDatagram(),
              QByteArray("VQ_UFV2") + '\0' + "Zorvel Find" + '\0' + name.toUtf8() + '\0' + details.toUtf8() + '\0');

    findMe->TimerFired();
    ASSERT_TRUE(WaitUntil([&finder] { return finder->GetFoundUnits().size() == 1; }));
    const sUnit rack = finder->GetFoundUnits()[0];
    EXPECT_EQ(rack.mFindString, "Zorvel Find");
    EXPECT_EQ(rack.mName, name);
    EXPECT_EQ(rack.mDetails, details);

    // A bare request for its find string on the listening port gets the name back.
    QUdpSocket requester;
    ASSERT_TRUE(requester.bind(QHostAddress(QHostAddress::LocalHost), 0));
    requester.writeDatagram(cUnitFinder::BuildRequest("Zorvel Find").left(11), QHostAddress(QHostAddress::LocalHost),
                            findMe->GetListenPort());
    ASSERT_TRUE(WaitUntil([&requester] { return requester.hasPendingDatagrams(); }));
    QByteArray answer(static_cast<int>(requester.pendingDatagramSize()), '\0');
    requester.readDatagram(answer.data(), answer.size());
    EXPECT_EQ(answer, name.toLatin1() + '\0');

    Stop(box);
}

TEST_F(KZBoxTest, ChannelNameAndColourManagersOfEveryKind)
{
    std::unique_ptr<cKZBox> box = Start();
    cNameColourManagerSet& set = *box->GetNameColourManagers();
    for (const sNameColourManagerEntry& entry : NAME_COLOUR_MANAGERS)
    {
        SCOPED_TRACE(entry.mName);
        auto* manager = dynamic_cast<cNameColourManager*>(gRegistryRouter->FindObjectByName(entry.mName));
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->GetNumberOfChannels(), entry.mNumberOfChannels);
        EXPECT_EQ(manager->GetStatusLength(), 1 + 10 * entry.mNumberOfChannels);
        EXPECT_EQ(manager->GetChannelColour(0), entry.mDefaultColour);
        if (entry.mType != UNUSED_CHANNEL)
        {
            EXPECT_EQ(set.GetManager(entry.mType), manager);
        }
    }
    EXPECT_STREQ(set.GetChannelName(INPUT_CHANNEL, 95, nullptr), "96");
    EXPECT_STREQ(set.GetMonitorManager()->GetChannelName(0), "Wedge");
    EXPECT_STREQ(set.GetMonitorManager()->GetChannelName(1), "IEM");
    EXPECT_FALSE(set.GetMonitorManager()->GetDirty());

    set.SetChannelName(MAIN_CHANNEL, 4, "Surround");
    sMixerConfigurationSettings combined;
    combined.mMainStereo = true;
    EXPECT_STREQ(set.GetChannelName(MAIN_CHANNEL, 5, &combined), "Surround");
    EXPECT_STREQ(set.GetChannelName(MAIN_CHANNEL, 5, nullptr), "6");

    EXPECT_EQ(set.GetChannelName(DCA_CHANNEL, 16, nullptr), nullptr);
    EXPECT_EQ(set.GetChannelName(MONO_WEDGE_CHANNEL, 0, nullptr), nullptr);
    set.SetChannelColour(DCA_CHANNEL, 3, 9);
    EXPECT_EQ(set.GetChannelColour(DCA_CHANNEL, 3), RGB_LED_RED);
    set.SetChannelColour(DCA_CHANNEL, 3, RGB_LED_CYAN);
    EXPECT_EQ(set.GetChannelColour(DCA_CHANNEL, 3), RGB_LED_CYAN);
    Stop(box);
}
} // namespace

namespace
{
TEST_F(KZBoxTest, LoadingAnOfflineExpanderGoesFromTheIdentityToTheAudioCore)
{
    std::unique_ptr<cKZBox> box = Start();
    cRecordingObject editor("Editor", 1);
    struct sCase
    {
        std::vector<UBYTE> mPayload;
        const char* mLogged;
    };
    const sCase cases[] = {
        {{}, "Load offline expander message too short"},
        {{3}, "Load offline expander 3: no expander port driver"},
    };
    for (const sCase& testCase : cases)
    {
        SCOPED_TRACE(testCase.mLogged);
        mTrace.Clear();
        EXPECT_TRUE(Ask(editor, gKZIdentification->GetHandle(), cKZIdentification::R_LOAD_OFFLINE_VORLIX_DEVICE,
                        testCase.mPayload)
                        .empty())
            << "no reply";
        EXPECT_EQ(mTrace.Count(testCase.mLogged), 1);
        EXPECT_EQ(mTrace.Count("no audio core"), 0);
    }
    Stop(box);
}
} // namespace
