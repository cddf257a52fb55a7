// The PAFL source point and gain tracking areas against the offline rack engine: their
// links are really made, the rack's own objects answer and take the restores.
#include "../../../RoravAzu/Core/AudioCoreTestSupport.h"
#include "RackDiscoveryTestObject.h"
#include "cAMMPAFLSourcePointArchiverRestorer.h"
#include "cAudioCoreDM.h"
#include "cAutoMicMixer.h"
#include "cDigitalAttenuator.h"
#include "cGainTrackingArchiverRestorer.h"
#include "cMeteringSourcesGlobalArchiverRestorer.h"
#include "cPEQAttributesArchiverRestorer.h"
#include "cRoravAzuSceneSafesArchiverRestorer.h"
#include "cSIPSettingsArchiverRestorer.h"
#include "cSceneSafeManager.h"
#include "cSignalGeneratorArchiverRestorer.h"

#include <QFile>
#include <QTemporaryDir>

class RackShowAreaTest : public AudioCoreTest
{
protected:
    void SetUp() override
    {
        AudioCoreTest::SetUp();
        ASSERT_TRUE(mShow.isValid());
        // Only what the engine builds, so every queued link can be made.
        cProcessingObjectCatalog::Clear();
        mBox = Start();
        Settle();
        mRack = std::make_unique<cRackDiscoveryTestObject>();
        mRack->StoreMixerConfiguration(cRackDiscoveryTestObject::Defaults());
    }
    void TearDown() override
    {
        mGainTracking.reset();
        mMicMixerArea.reset();
        mRack.reset();
        if (mBox)
            Stop(mBox);
        AudioCoreTest::TearDown();
    }
    void Settle()
    {
        for (int i = 0; i < 4000 && gSystemBuilder->IsBusy(); ++i)
            Tick();
        ASSERT_FALSE(gSystemBuilder->IsBusy());
    }
    cDigitalAttenuator* Attenuator(const char* name)
    {
        return dynamic_cast<cDigitalAttenuator*>(gRegistryRouter->FindObjectByName(name));
    }
    void SetTracking(const char* attenuator, bool on)
    {
        cNetObject* object = gRegistryRouter->FindObjectByName(attenuator);
        ASSERT_NE(object, nullptr) << attenuator;
        cVQNetMessage message = Message(object->GetHandle(), INVALID_HANDLE, cDigitalAttenuator::P_GAIN_TRACKING, 1);
        message.SetDataBufferUBYTE(on ? 1 : 0, 0);
        Post(message);
        Pump();
    }
    QStringList GainTrackingLines() const
    {
        QFile file(mShow.path() + "/GainTracking/GainTracking.dat");
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n');
    }

    QTemporaryDir mShow;
    std::unique_ptr<cKZBox> mBox;
    std::unique_ptr<cRackDiscoveryTestObject> mRack;
    std::unique_ptr<cAMMPAFLSourcePointArchiverRestorer> mMicMixerArea;
    std::unique_ptr<cGainTrackingArchiverRestorer> mGainTracking;
};

TEST_F(RackShowAreaTest, ThePAFLSourcePointFollowsTheMicMixerBothWays)
{
    cAutoMicMixer* mixer = mBox->GetAudioCore()->GetAutoMicMixer();
    ASSERT_NE(mixer, nullptr);
    mMicMixerArea = std::make_unique<cAMMPAFLSourcePointArchiverRestorer>("");
    Settle();
    cVQNetMessage change = Message(mixer->GetHandle(), INVALID_HANDLE, cAutoMicMixer::P_PAFL_SOURCE_POINT, 1);
    change.SetDataBufferUBYTE(4, 0);
    Post(change);
    Pump();
    ASSERT_EQ(mixer->GetPAFLSourcePoint(), 4);
    mMicMixerArea->Archive(QDir(mShow.path()));
    QFile file(mShow.path() + "/AMMPAFLSOURCE/AMMPAFLSourcePoint.dat");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("1\n4\n"));
    file.close();

    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("1\n7\n");
    file.close();
    mMicMixerArea->Restore(QDir(mShow.path()), 1);
    Pump();
    EXPECT_EQ(mixer->GetPAFLSourcePoint(), 7);
}

TEST_F(RackShowAreaTest, GainTrackingMirrorsTheRacksAttenuatorsAndSetsThemBack)
{
    mGainTracking = std::make_unique<cGainTrackingArchiverRestorer>("", mRack->Get());
    Settle();
    EXPECT_EQ(mGainTracking->GetCurrentState(), cGainTrackingArchiverRestorer::READY);
    SetTracking("Digital Attenuator Input Channel 01", true);
    SetTracking("Digital Attenuator, Main Channel 01 Left", true);
    mGainTracking->Archive(QDir(mShow.path()));
    QStringList lines = GainTrackingLines();
    ASSERT_EQ(lines.size(), 154); // 153 lines and the text after the last line feed
    EXPECT_EQ(lines[1], "true");
    EXPECT_EQ(lines[2], "false");
    EXPECT_EQ(lines[117], "true"); // mix 20, the main's left side
    EXPECT_EQ(lines.count("true"), 2);

    // Only the exact word switches tracking on.
    lines[1] = "TRUE";
    lines[2] = "true";
    QFile file(mShow.path() + "/GainTracking/GainTracking.dat");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join('\n').toUtf8());
    file.close();
    mGainTracking->Restore(QDir(mShow.path()), 1);
    Pump();
    EXPECT_TRUE(mGainTracking->GetRestoreComplete());
    ASSERT_NE(Attenuator("Digital Attenuator Input Channel 01"), nullptr);
    EXPECT_FALSE(Attenuator("Digital Attenuator Input Channel 01")->GetGainTracking());
    EXPECT_TRUE(Attenuator("Digital Attenuator Input Channel 02")->GetGainTracking());
    EXPECT_TRUE(Attenuator("Digital Attenuator, Main Channel 01 Left")->GetGainTracking());
}

TEST_F(RackShowAreaTest, AfterMoreGroupsTheFirstAuxIsTrackedOnlyAtItsNewMixNumber)
{
    mGainTracking = std::make_unique<cGainTrackingArchiverRestorer>("", mRack->Get());
    Settle();
    sMixerConfigurationSettings mixes = cRackDiscoveryTestObject::Defaults();
    mixes.mMonoGroups = 12;
    mixes.UpdateCache();
    SendMixerConfiguration(mixes);
    Settle();
    mRack->StoreMixerConfiguration(mixes);
    mGainTracking->NewMixerConfiguration();
    Settle();
    EXPECT_EQ(mGainTracking->GetCurrentState(), cGainTrackingArchiverRestorer::READY);

    SetTracking("Digital Attenuator, Mono Aux Channel 01 ", true);
    mGainTracking->Archive(QDir(mShow.path()));
    const QStringList lines = GainTrackingLines();
    ASSERT_EQ(lines.size(), 154);
    EXPECT_EQ(lines[109], "true");  // line 110: mix 12, the first aux now
    EXPECT_EQ(lines[107], "false"); // line 108: mix 10, the eleventh group now
    EXPECT_EQ(lines.count("true"), 1);
}

// Every status-block target the engine builds answers (the word-clock drivers are not built
// offline yet); its area is stored whole and taken back without a failure.
TEST_F(RackShowAreaTest, TheEnginesStatusTargetsAreStoredAndRestoredWhole)
{
    std::vector<std::unique_ptr<cArchiverRestorerBase>> areas;
    areas.push_back(std::make_unique<cMeteringSourcesGlobalArchiverRestorer>(""));
    areas.push_back(std::make_unique<cPEQAttributesArchiverRestorer>(
        "", cPEQAttributesArchiverRestorer::INPUT_OBJECT_NAME, cPEQAttributesArchiverRestorer::INPUT_TARGET_NAME));
    areas.push_back(std::make_unique<cPEQAttributesArchiverRestorer>(
        "", cPEQAttributesArchiverRestorer::MIX_OBJECT_NAME, cPEQAttributesArchiverRestorer::MIX_TARGET_NAME));
    areas.push_back(std::make_unique<cSignalGeneratorArchiverRestorer>("", mRack->Get()));
    for (const auto target : {cSIPSettingsArchiverRestorer::INPUT_MIXER, cSIPSettingsArchiverRestorer::MIX_MIXER,
                              cSIPSettingsArchiverRestorer::FX_RETURN_MIXER})
        areas.push_back(std::make_unique<cSIPSettingsArchiverRestorer>(target, ""));
    areas.push_back(std::make_unique<cRoravAzuSceneSafesArchiverRestorer>(
        cRoravAzuSceneSafesArchiverRestorer::OBJECT_NAME, cSceneSafeManager::GLOBAL_NAME,
        cRoravAzuSceneSafesArchiverRestorer::FILE_NAME));
    areas.push_back(std::make_unique<cRoravAzuSceneSafesArchiverRestorer>(
        "RoravAzu Role Scene Safe Archiver Restorer 1", "Role Scene Safe Manager 1",
        QString(cRoravAzuSceneSafesArchiverRestorer::ROLE_FILE_NAME_FORMAT).arg(0)));
    Pump();
    Pump();
    for (const auto& area : areas)
        area->Archive(QDir(mShow.path()));
    const auto allArchived = [&areas] {
        for (const auto& area : areas)
            if (!area->GetArchiveComplete())
                return false;
        return true;
    };
    for (int i = 0; i < 100 && !allArchived(); ++i)
        Pump();
    ASSERT_TRUE(allArchived());
    for (const auto& area : areas)
        EXPECT_FALSE(area->GetArchiveFailed());
    EXPECT_EQ(mTrace.Count("Seek Failed"), 0);
    const char* files[] = {
        "MeteringSourcesGlobal/MeteringSourcesGlobal.dat",
        "PEQAttributes/Input Type PEQ Attributes.dat",
        "PEQAttributes/Mix Type PEQ Attributes.dat",
        "SignalGenerator/SignalGenerator.dat",
        "SIPSettings/InputSIPSettings.dat",
        "SIPSettings/MixSIPSettings.dat",
        "SIPSettings/FXSIPSettings.dat",
    };
    for (const char* file : files)
        EXPECT_TRUE(QFile::exists(mShow.path() + "/" + file)) << file;
    EXPECT_EQ(QFile(mShow.path() + "/SceneSafes/RoravAzuSceneSafes.dat").size(), 76911);
    EXPECT_EQ(QFile(mShow.path() + "/SceneSafes/RoravAzuRoleSceneSafes0.dat").size(), 76911);

    mTrace.Clear();
    for (const auto& area : areas)
        area->Restore(QDir(mShow.path()), 2);
    Pump();
    Pump();
    for (const auto& area : areas)
        EXPECT_FALSE(area->GetRestoreFailed());
    // The engine took every block: none refused a version or a length.
    EXPECT_EQ(mTrace.Count("ismatch"), 0);
    EXPECT_EQ(mTrace.Count("refused"), 0);
}
