// The rack's status-block areas against the offline rack engine: every target that the
// engine builds answers (the word-clock drivers are not built offline yet), its area is stored whole and taken back without a failure.
#include "../../../RoravAzu/Core/AudioCoreTestSupport.h"
#include "RackDiscoveryTestObject.h"
#include "cMeteringSourcesGlobalArchiverRestorer.h"
#include "cPEQAttributesArchiverRestorer.h"
#include "cRoravAzuSceneSafesArchiverRestorer.h"
#include "cSIPSettingsArchiverRestorer.h"
#include "cSceneSafeManager.h"
#include "cSignalGeneratorArchiverRestorer.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class RackStatusAreaTest : public AudioCoreTest
{
protected:
    void SetUp() override
    {
        AudioCoreTest::SetUp();
        ASSERT_TRUE(mShow.isValid());
        cProcessingObjectCatalog::Clear();
        mBox = Start();
        Settle();
        mRack = std::make_unique<cRackDiscoveryTestObject>();
    }
    void TearDown() override
    {
        mAreas.clear();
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
    bool AllArchived() const
    {
        for (const auto& area : mAreas)
            if (!area->GetArchiveComplete())
                return false;
        return true;
    }

    QTemporaryDir mShow;
    std::unique_ptr<cKZBox> mBox;
    std::unique_ptr<cRackDiscoveryTestObject> mRack;
    std::vector<std::unique_ptr<cArchiverRestorerBase>> mAreas;
};

TEST_F(RackStatusAreaTest, TheEnginesTargetsAreStoredAndRestoredWhole)
{
    mAreas.push_back(std::make_unique<cMeteringSourcesGlobalArchiverRestorer>(""));
    mAreas.push_back(std::make_unique<cPEQAttributesArchiverRestorer>(
        "", cPEQAttributesArchiverRestorer::INPUT_OBJECT_NAME, cPEQAttributesArchiverRestorer::INPUT_TARGET_NAME));
    mAreas.push_back(std::make_unique<cPEQAttributesArchiverRestorer>(
        "", cPEQAttributesArchiverRestorer::MIX_OBJECT_NAME, cPEQAttributesArchiverRestorer::MIX_TARGET_NAME));
    mAreas.push_back(std::make_unique<cSignalGeneratorArchiverRestorer>("", mRack->Get()));
    for (const auto target : {cSIPSettingsArchiverRestorer::INPUT_MIXER, cSIPSettingsArchiverRestorer::MIX_MIXER,
                              cSIPSettingsArchiverRestorer::FX_RETURN_MIXER})
        mAreas.push_back(std::make_unique<cSIPSettingsArchiverRestorer>(target, ""));
    mAreas.push_back(std::make_unique<cRoravAzuSceneSafesArchiverRestorer>(
        cRoravAzuSceneSafesArchiverRestorer::OBJECT_NAME, cSceneSafeManager::GLOBAL_NAME,
        cRoravAzuSceneSafesArchiverRestorer::FILE_NAME));
    mAreas.push_back(std::make_unique<cRoravAzuSceneSafesArchiverRestorer>(
        "RoravAzu Role Scene Safe Archiver Restorer 1", "Role Scene Safe Manager 1",
        QString(cRoravAzuSceneSafesArchiverRestorer::ROLE_FILE_NAME_FORMAT).arg(0)));
    Pump();
    Pump();
    for (const auto& area : mAreas)
        area->Archive(QDir(mShow.path()));
    for (int i = 0; i < 100 && !AllArchived(); ++i)
        Pump();
    ASSERT_TRUE(AllArchived());
    for (const auto& area : mAreas)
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
    for (const auto& area : mAreas)
        area->Restore(QDir(mShow.path()), 2);
    Pump();
    Pump();
    for (const auto& area : mAreas)
        EXPECT_FALSE(area->GetRestoreFailed());
    // The engine took every block: none refused a version or a length.
    EXPECT_EQ(mTrace.Count("ismatch"), 0);
    EXPECT_EQ(mTrace.Count("refused"), 0);
}
