// The areas that are one object's status block, each against a stand-in of its target
// (the SIP areas' mixers answer object commands), the metering repeater against the real
// one, the signal generator with the rack's discovery object, and the role managers.
#include "RackDiscoveryTestObject.h"
#include "ShowAreaTestSupport.h"
#include "cMeteringRepeater.h"
#include "cMeteringRepeaterArchiverRestorer.h"
#include "cMeteringSourcesGlobalArchiverRestorer.h"
#include "cPEQAttributesArchiverRestorer.h"
#include "cRoleManagerArchiverRestorer.h"
#include "cRoravAzuDiscoveryObjectBase.h"
#include "cSIPSettingsArchiverRestorer.h"
#include "cSignalGeneratorArchiverRestorer.h"
#include "cWordClockBNCControllerArchiverRestorer.h"
#include "cWordClockOutArchiverRestorer.h"

#include <functional>
#include <memory>

namespace
{
const UWORD GET_SIP = 256;
const UWORD SET_SIP = 257;

// A status object that also takes the mixers' solo-in-place commands: 256 is answered as a
// get status, 257 is kept as a set status.
class cCommandStatusObject : public cStatusObject
{
public:
    using cStatusObject::cStatusObject;
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod == GET_SIP)
            message.mMethod = M_ALL_GET_CURRENT_STORE;
        else if (message.mMethod == SET_SIP)
            message.mMethod = M_ALL_SET_CURRENT_STORE;
        else if (message.mMethod == M_ALL_GET_CURRENT_STORE || message.mMethod == M_ALL_SET_CURRENT_STORE)
            ++mStatusMethods;
        cStatusObject::EntrypointMessage(message);
    }
    int mStatusMethods = 0;
};

struct sMember
{
    const char* mName;
    std::function<std::unique_ptr<cStatusArchiverRestorer>()> mMake;
    const char* mTarget;
    const char* mFile;
    bool mObjectCommands;
};

const sMember MEMBERS[] = {
    {"metering sources", [] { return std::make_unique<cMeteringSourcesGlobalArchiverRestorer>(""); },
     "Global Metering Sources", "MeteringSourcesGlobal/MeteringSourcesGlobal.dat", false},
    {"input PEQ attributes",
     [] {
         return std::make_unique<cPEQAttributesArchiverRestorer>(
             "", cPEQAttributesArchiverRestorer::INPUT_OBJECT_NAME, cPEQAttributesArchiverRestorer::INPUT_TARGET_NAME);
     },
     "Input Type PEQ Attributes", "PEQAttributes/Input Type PEQ Attributes.dat", false},
    {"mix PEQ attributes",
     [] {
         return std::make_unique<cPEQAttributesArchiverRestorer>("", cPEQAttributesArchiverRestorer::MIX_OBJECT_NAME,
                                                                 cPEQAttributesArchiverRestorer::MIX_TARGET_NAME);
     },
     "Mix Type PEQ Attributes", "PEQAttributes/Mix Type PEQ Attributes.dat", false},
    {"word clock out", [] { return std::make_unique<cWordClockOutArchiverRestorer>(""); }, "Word Clock Out",
     "WordClockOut/WordClockOut.dat", false},
    {"BNC word clock", [] { return std::make_unique<cWordClockBNCControllerArchiverRestorer>(""); },
     "RoravAzu Word Clock BNC controller", "WordClockBNCController/RoravAzuWordClockBNCController.dat", false},
    {"input SIP",
     [] { return std::make_unique<cSIPSettingsArchiverRestorer>(cSIPSettingsArchiverRestorer::INPUT_MIXER, ""); },
     "Input Mixer", "SIPSettings/InputSIPSettings.dat", true},
    {"mix SIP",
     [] { return std::make_unique<cSIPSettingsArchiverRestorer>(cSIPSettingsArchiverRestorer::MIX_MIXER, ""); },
     "Mix Mixer", "SIPSettings/MixSIPSettings.dat", true},
    {"FX return SIP",
     [] {
         return std::make_unique<cSIPSettingsArchiverRestorer>(cSIPSettingsArchiverRestorer::FX_RETURN_MIXER, "");
     },
     "FX Return Mixer", "SIPSettings/FXSIPSettings.dat", true},
};
} // namespace

TEST_F(ShowAreaTest, EveryStatusMemberStoresItsBlockAndSendsItBack)
{
    for (const sMember& member : MEMBERS)
    {
        SCOPED_TRACE(member.mName);
        cCommandStatusObject target(member.mTarget, {1, 5, 200});
        std::unique_ptr<cStatusArchiverRestorer> archiver = member.mMake();
        Pump();
        ASSERT_TRUE(archiver->IsFound());
        archiver->Archive(Show());
        EXPECT_FALSE(archiver->GetArchiveComplete());
        Pump();
        EXPECT_TRUE(archiver->GetArchiveComplete());
        EXPECT_FALSE(archiver->GetArchiveFailed());
        const QString file = mShow.path() + "/" + member.mFile;
        EXPECT_EQ(Contents(file), QByteArray("1\n1,5,200,\n"));

        archiver->Restore(Show(), 2);
        Pump();
        ASSERT_EQ(target.mApplied.size(), 1u);
        EXPECT_EQ(target.mApplied.back(), (std::vector<UBYTE>{1, 5, 200}));
        // The SIP areas use the mixers' own commands only.
        EXPECT_EQ(target.mStatusMethods, member.mObjectCommands ? 0 : 2);
        QFile::remove(file);
    }
}

TEST_F(ShowAreaTest, TheWordClockOutputTakesOnlyDecimalStatusLines)
{
    cStatusObject clock("Word Clock Out", {1, 0});
    cWordClockOutArchiverRestorer archiver("");
    Pump();
    const QString file = AreaPath("WordClockOut", "WordClockOut.dat");
    Write(file, "1\n1,0,\n");
    archiver.Restore(Show(), 2);
    Pump();
    ASSERT_EQ(clock.Count(M_ALL_SET_CURRENT_STORE), 1);
    EXPECT_EQ(Bytes(clock.Received(M_ALL_SET_CURRENT_STORE).back()), (std::vector<UBYTE>{1, 0}));
    EXPECT_FALSE(archiver.GetRestoreFailed());

    Write(file, "1\n1,x,\n");
    archiver.Restore(Show(), 2);
    Pump();
    EXPECT_EQ(clock.Count(M_ALL_SET_CURRENT_STORE), 1);
    EXPECT_TRUE(archiver.GetRestoreFailed());
}

TEST_F(ShowAreaTest, AMemberWithoutItsTargetNamesItsClass)
{
    cWordClockOutArchiverRestorer archiver("");
    Pump();
    archiver.Archive(Show());
    EXPECT_TRUE(archiver.GetArchiveComplete());
    EXPECT_FALSE(archiver.GetArchiveFailed());
    EXPECT_EQ(mTrace.Count("cWordClockOutArchiverRestorer::Seek Failed / Incomplete."), 1);
}

TEST_F(ShowAreaTest, APEQShowWithoutItsFileIsLogged)
{
    cStatusObject attributes("Input Type PEQ Attributes", {1});
    cPEQAttributesArchiverRestorer archiver("", cPEQAttributesArchiverRestorer::INPUT_OBJECT_NAME,
                                            cPEQAttributesArchiverRestorer::INPUT_TARGET_NAME);
    Pump();
    archiver.Restore(Show(), 2);
    Pump();
    EXPECT_EQ(mTrace.Count("Could not read from file"), 1);
    EXPECT_TRUE(attributes.mApplied.empty());
}

TEST(SIPSettingsNames, AnUnknownTargetIsInvalid)
{
    const auto unknown = static_cast<cSIPSettingsArchiverRestorer::eSIPArchiverRestorerTarget>(3);
    EXPECT_STREQ(cSIPSettingsArchiverRestorer::GetOurNetObjectName(unknown), "Invalid");
    EXPECT_STREQ(cSIPSettingsArchiverRestorer::GetTargetNetObjectName(unknown), "Invalid");
    EXPECT_EQ(cSIPSettingsArchiverRestorer::GetFileName(unknown), QString("Invalid"));
    EXPECT_EQ(cSIPSettingsArchiverRestorer::GetStatusParam(unknown), 0);
    EXPECT_EQ(cSIPSettingsArchiverRestorer::SetStatusParam(unknown), 0);
    EXPECT_EQ(cSIPSettingsArchiverRestorer::GetStatusParam(cSIPSettingsArchiverRestorer::MIX_MIXER), 256);
    EXPECT_EQ(cSIPSettingsArchiverRestorer::SetStatusParam(cSIPSettingsArchiverRestorer::MIX_MIXER), 257);
    EXPECT_STREQ(cSIPSettingsArchiverRestorer::GetOurNetObjectName(cSIPSettingsArchiverRestorer::FX_RETURN_MIXER),
                 "FX Return SIP Archiver Restorer");
}

class MeteringRepeaterAreaTest : public ShowAreaTest
{
protected:
    void SetUp() override
    {
        ShowAreaTest::SetUp();
        mRepeater = std::make_unique<cMeteringRepeater>("Metering Repeater", nullptr,
                                                        cMeteringRepeater::NUMBER_OF_PARAMETERS);
        mArchiver = std::make_unique<cMeteringRepeaterArchiverRestorer>();
        Pump();
        ASSERT_TRUE(mArchiver->IsFound());
    }
    void TearDown() override
    {
        mArchiver.reset();
        mRepeater.reset();
        ShowAreaTest::TearDown();
    }
    QString File() const { return AreaPath("MeteringRepeater", "MeteringRepeater.dat"); }

    std::unique_ptr<cMeteringRepeater> mRepeater;
    std::unique_ptr<cMeteringRepeaterArchiverRestorer> mArchiver;
};

TEST_F(MeteringRepeaterAreaTest, TheDefaultBallisticsAreStoredAsWords)
{
    mArchiver->Archive(Show());
    Pump();
    ASSERT_TRUE(mArchiver->GetArchiveComplete());
    EXPECT_EQ(Contents(File()), QByteArray("1\n1,43008,32384,25,\n"));
}

TEST_F(MeteringRepeaterAreaTest, ARestoredFileSetsTheRepeaterAndNoFileResetsIt)
{
    const sMeterBallistics defaults = mRepeater->GetBallistics();
    Write(File(), "1\n1,43008,32384,40,\n");
    mArchiver->Restore(Show(), 2);
    Pump();
    EXPECT_EQ(mRepeater->GetBallistics().mPeakHold, 40);
    EXPECT_FALSE(mArchiver->GetRestoreFailed());

    // Too few values, or one that is not a number: nothing is sent.
    const struct
    {
        const char* mLine;
        const char* mLog;
    } refused[] = {{"1,43008,32384", "Datalist is missing Data - number of items = 3"},
                   {"1,43008,32384,x,", "is not a decimal number"}};
    for (const auto& test : refused)
    {
        SCOPED_TRACE(test.mLine);
        Write(File(), QByteArray("1\n") + test.mLine + "\n");
        mArchiver->Restore(Show(), 2);
        Pump();
        EXPECT_EQ(mTrace.Count(test.mLog), 1);
        EXPECT_TRUE(mArchiver->GetRestoreFailed());
        EXPECT_EQ(mRepeater->GetBallistics().mPeakHold, 40);
    }

    QFile::remove(File());
    mArchiver->Restore(Show(), 2);
    Pump();
    EXPECT_EQ(mRepeater->GetBallistics().mPeakHold, defaults.mPeakHold);
    EXPECT_FALSE(mArchiver->GetRestoreFailed());
}

TEST_F(ShowAreaTest, AShortRepeaterStatusFailsTheArea)
{
    cStatusObject repeater("Metering Repeater", {1, 2, 3});
    cMeteringRepeaterArchiverRestorer archiver;
    Pump();
    archiver.Archive(Show());
    Pump();
    EXPECT_TRUE(archiver.GetArchiveComplete());
    EXPECT_TRUE(archiver.GetArchiveFailed());
    EXPECT_FALSE(QFile::exists(AreaPath("MeteringRepeater", "MeteringRepeater.dat")));
}

TEST_F(ShowAreaTest, TheSignalGeneratorKeepsItsMixAssignments)
{
    cRackDiscoveryTestObject rack;
    cStatusObject generator("Signal Generator Manager", {1, 2, 3, 4, 5, 6, 7});
    cSignalGeneratorArchiverRestorer archiver("", rack.Get());
    Pump();
    rack.Get()->SetSigGenAssign(0, true);
    rack.Get()->SetSigGenAssign(55, true);
    archiver.Archive(Show());
    Pump();
    ASSERT_TRUE(archiver.GetArchiveComplete());
    const QStringList lines = Lines(AreaPath("SignalGenerator", "SignalGenerator.dat"));
    ASSERT_EQ(lines.size(), 2 + 56 + 1);
    EXPECT_EQ(lines[1], "1,2,3,4,5,6,7,");
    EXPECT_EQ(lines[2], "true");
    EXPECT_EQ(lines[3], "false");
    EXPECT_EQ(lines[57], "true");

    // A file whose assignment lines end early clears the rest.
    rack.Get()->SetSigGenAssign(1, true);
    Write(AreaPath("SignalGenerator", "SignalGenerator.dat"), "1\n1,2,\nfalse\ntrue\n");
    archiver.Restore(Show(), 2);
    Pump();
    EXPECT_EQ(generator.mApplied.back(), (std::vector<UBYTE>{1, 2}));
    EXPECT_FALSE(rack.Get()->GetSigGenAssign(0));
    EXPECT_TRUE(rack.Get()->GetSigGenAssign(1));
    EXPECT_FALSE(rack.Get()->GetSigGenAssign(55));

    // A refused file sends neither the status nor the assignments.
    Write(AreaPath("SignalGenerator", "SignalGenerator.dat"), "1\n1,z,\ntrue\ntrue\n");
    archiver.Restore(Show(), 2);
    Pump();
    EXPECT_EQ(generator.mApplied.size(), 1u);
    EXPECT_FALSE(rack.Get()->GetSigGenAssign(0));
    EXPECT_TRUE(archiver.GetRestoreFailed());
}

TEST_F(ShowAreaTest, TheRoleManagersAreStoredRackFirstAndRestoredSurfaceFirst)
{
    cStatusObject rackRoles("Role Manager", {1, 3});
    cStatusObject surfaceRoles("Surface Role Manager", {1, 4});
    cRoleManagerArchiverRestorer archiver("");
    Pump();
    Pump();
    ASSERT_TRUE(archiver.IsSurfaceFound());
    archiver.Archive(Show());
    EXPECT_FALSE(archiver.GetArchiveComplete());
    Pump();
    Pump();
    ASSERT_TRUE(archiver.GetArchiveComplete());
    EXPECT_FALSE(archiver.GetArchiveFailed());
    EXPECT_EQ(Contents(AreaPath("RoleManager", "RoravAzuRoleManagerData.dat")), QByteArray("1\n1,3,\n"));
    EXPECT_EQ(Contents(AreaPath("RoleManager", "SurfaceRoleManagerData.dat")), QByteArray("1\n1,4,\n"));

    archiver.Restore(Show(), 2);
    Pump();
    EXPECT_EQ(rackRoles.mApplied.back(), (std::vector<UBYTE>{1, 3}));
    EXPECT_EQ(surfaceRoles.mApplied.back(), (std::vector<UBYTE>{1, 4}));

    // A refusal of the second status fails the area.
    surfaceRoles.mRefuse = true;
    archiver.Archive(Show());
    Pump();
    Pump();
    EXPECT_TRUE(archiver.GetArchiveComplete());
    EXPECT_TRUE(archiver.GetArchiveFailed());
    EXPECT_EQ(mTrace.Count("M_REPLY_FAIL, in State 2"), 1);
}

TEST_F(ShowAreaTest, WithoutTheSurfaceRoleManagerNoRoleFileIsWritten)
{
    cStatusObject rackRoles("Role Manager", {1, 3});
    cRoleManagerArchiverRestorer archiver("");
    Pump();
    Pump();
    archiver.Archive(Show());
    Pump();
    EXPECT_TRUE(archiver.GetArchiveComplete());
    EXPECT_FALSE(archiver.GetArchiveFailed());
    EXPECT_EQ(mTrace.Count("Seek Failed / Incomplete."), 1);
    EXPECT_FALSE(QFileInfo::exists(mShow.path() + "/RoleManager"));
}
