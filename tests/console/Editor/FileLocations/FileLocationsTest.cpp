#include "TraceCapture.h"
#include "cFileLocations.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Points both base folders at a temporary folder whose path holds spaces, and restores
// the environment afterwards.
class FileLocations : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mTemp.isValid());
        mSupport = mTemp.path() + "/App Support";
        mResources = mTemp.path() + "/Bundle Resources";
        qputenv(cFileLocations::APP_SUPPORT_DIR_VARIABLE, mSupport.toUtf8());
        qputenv(cFileLocations::RESOURCES_DIR_VARIABLE, mResources.toUtf8());
        cFileLocations::ReloadBasePaths();
    }
    void TearDown() override
    {
        qunsetenv(cFileLocations::APP_SUPPORT_DIR_VARIABLE);
        qunsetenv(cFileLocations::RESOURCES_DIR_VARIABLE);
        cFileLocations::ReloadBasePaths();
    }

    QTemporaryDir mTemp;
    QString mSupport;
    QString mResources;
};

const QString MAKER = "/VarloAndDruve/VarloDruve/";
const QString DATA = MAKER + "KelvaraV1.12/Data/Tavrenor/";
const QString PERSISTENT = MAKER + "KelvaraV1.12/PersistentData/Tavrenor/";
const QString USER_DATA = MAKER + "Kelvara/Data/Tavrenor/";

enum eBase
{
    SUPPORT,
    RESOURCES,
    RELATIVE,
};

struct sPathCase
{
    const char* mName;
    std::function<QString()> mGetter;
    eBase mBase;
    QString mExpected;
};
} // namespace

TEST_F(FileLocations, EveryPathHasItsExactForm)
{
    const sPathCase cases[] = {
        {"DataDirectory", cFileLocations::DataDirectory, SUPPORT, DATA},
        {"PersistentDataDirectory", cFileLocations::PersistentDataDirectory, SUPPORT, PERSISTENT},
        {"BootedDirectory", cFileLocations::BootedDirectory, SUPPORT, "/VarloAndDruve/"},
        {"FactoryDataDirectory", cFileLocations::FactoryDataDirectory, RESOURCES, "/"},
        {"DefaultDataLocation", cFileLocations::DefaultDataLocation, RESOURCES, "/Default Data/Tavrenor/"},
        {"TempShowDirectory", cFileLocations::TempShowDirectory, SUPPORT, DATA + "Tmp/TempShow/"},
        {"TempSceneImportDirectory", cFileLocations::TempSceneImportDirectory, SUPPORT, DATA + "Tmp/SceneImport/"},
        {"USBDriveDirectory", cFileLocations::USBDriveDirectory, SUPPORT, DATA + "USB/"},
        {"AudioCoreSRAMFilePath", cFileLocations::AudioCoreSRAMFilePath, SUPPORT, DATA + "SRAM/Audio Core SRAM"},
        {"SurfaceSRAMFilePath", cFileLocations::SurfaceSRAMFilePath, SUPPORT, DATA + "SRAM/Surface SRAM"},
        {"TavrenorSRAMFilePath", cFileLocations::TavrenorSRAMFilePath, SUPPORT, DATA + "SRAM/Tavrenor SRAM"},
        {"ScenesDirectory", cFileLocations::ScenesDirectory, SUPPORT, DATA + "Scenes/"},
        {"SurfaceScenesDirectory", cFileLocations::SurfaceScenesDirectory, SUPPORT, DATA + "Scenes/Surface/"},
        {"RoravAzuScenesDirectory", cFileLocations::RoravAzuScenesDirectory, SUPPORT, DATA + "Scenes/RoravAzu/"},
        {"LastLoadedCuelistFilePath", cFileLocations::LastLoadedCuelistFilePath, SUPPORT,
         DATA + "Scenes/LastLoadedCuelist.dat"},
        {"RoravAzuLastRecalledShowFilePath", cFileLocations::RoravAzuLastRecalledShowFilePath, SUPPORT,
         DATA + "RoravAzuLastShowRecalled.dat"},
        {"FactoryShowDirectory", cFileLocations::FactoryShowDirectory, RESOURCES, "/Factory Shows/"},
        {"FactoryShowsVersionFile", cFileLocations::FactoryShowsVersionFile, RESOURCES, "/Factory Shows/Version.txt"},
        {"UserShowDirectory", cFileLocations::UserShowDirectory, SUPPORT, USER_DATA + "Shows/User/"},
        {"InternalShowDirectory", cFileLocations::InternalShowDirectory, SUPPORT, DATA + "Shows/Internal/"},
        {"USBShowDirectory", cFileLocations::USBShowDirectory, RELATIVE, "VarloDruve-Kelvara/Shows/"},
        {"SceneImportScenesDirectory", cFileLocations::SceneImportScenesDirectory, SUPPORT,
         DATA + "Tmp/SceneImport/Show/Scenes/"},
        {"FactoryLibraryFilePath", cFileLocations::FactoryLibraryFilePath, RESOURCES, "/Factory Libraries/Library.dat"},
        {"FactoryLibrariesVersionFile", cFileLocations::FactoryLibrariesVersionFile, RESOURCES,
         "/Factory Libraries/Version.txt"},
        {"UserLibraryFilePath", cFileLocations::UserLibraryFilePath, SUPPORT, USER_DATA + "Libraries/User/Library.dat"},
        {"USBLibraryFilePath", cFileLocations::USBLibraryFilePath, RELATIVE, "VarloDruve-Kelvara/Libraries/Library.dat"},
        {"HelpDirectory", cFileLocations::HelpDirectory, RESOURCES, "/Help/"},
        {"EditorHelpManual", cFileLocations::EditorHelpManual, RESOURCES, "/Help/kelvaraTavrenorHelp.pdf"},
        {"HelpEnableEditFileUSBPath", cFileLocations::HelpEnableEditFileUSBPath, RELATIVE,
         "VarloDruve-Kelvara/EnableHelpEdit.dat"},
        {"EventLogDirectory", cFileLocations::EventLogDirectory, SUPPORT, PERSISTENT + "EventLogs/"},
        {"EventLogFileName", cFileLocations::EventLogFileName, RELATIVE, "TavrenorEventLog.log"},
        {"EventExportParentDirectory", cFileLocations::EventExportParentDirectory, SUPPORT,
         DATA + "ExportedEventLogs"},
        {"EventExportDirectory", cFileLocations::EventExportDirectory, SUPPORT, DATA + "ExportedEventLogs/Tavrenor/"},
        {"RoravAzuEventExportDirectory", cFileLocations::RoravAzuEventExportDirectory, SUPPORT,
         DATA + "ExportedEventLogs/RoravAzu/"},
        {"EventExportBaseDirectory", cFileLocations::EventExportBaseDirectory, SUPPORT, DATA},
        {"EventLogsTarTempFilePath", cFileLocations::EventLogsTarTempFilePath, SUPPORT, DATA + "EventLogs.tar.gz"},
        {"USBEventLogArchive", cFileLocations::USBEventLogArchive, RELATIVE,
         "VarloDruve-Kelvara/EventLogs/All Logs %1.tar.gz"},
        {"SurfaceEventLogDirectory", cFileLocations::SurfaceEventLogDirectory, SUPPORT,
         MAKER + "KelvaraV1.12/PersistentData/Surface/EventLogs/"},
        {"ClearHistoryTimeStamp", cFileLocations::ClearHistoryTimeStamp, SUPPORT, DATA + "ClearHistoryTimeStamp.dat"},
        {"UserProfilesDirectory", cFileLocations::UserProfilesDirectory, SUPPORT, PERSISTENT + "UserProfiles/"},
        {"UnitNameFilePath", cFileLocations::UnitNameFilePath, SUPPORT, PERSISTENT + "TavrenorUnitName.dat"},
        {"RoravAzuHostNameFilePath", cFileLocations::RoravAzuHostNameFilePath, SUPPORT,
         PERSISTENT + "TavrenorRoravAzuHostName.dat"},
        {"RoravAzuOfflineModeFilePath", cFileLocations::RoravAzuOfflineModeFilePath, SUPPORT,
         PERSISTENT + "TavrenorRoravAzuOfflineMode.dat"},
        {"SurfaceHostNameFilePath", [] { return cFileLocations::SurfaceHostNameFilePath(APP_TYPE_TAVRENOR); }, SUPPORT,
         PERSISTENT + "TavrenorSurfaceHostName.dat"},
        {"FirmwareHistoryFilePath", [] { return cFileLocations::FirmwareHistoryFilePath(APP_TYPE_TAVRENOR); }, SUPPORT,
         PERSISTENT + "TavrenorFirmwareHistory.dat"},
        {"DualScreenSurfaceHostName", [] { return cFileLocations::SurfaceHostNameFilePath(APP_TYPE_DUAL_SCREEN); },
         SUPPORT, PERSISTENT + "DualScreenSurfaceHostName.dat"},
        {"PreferencesDirectory", cFileLocations::PreferencesDirectory, SUPPORT, DATA + "Preferences/"},
        {"PreferencesFilePath", cFileLocations::PreferencesFilePath, SUPPORT, DATA + "Preferences/Preferences.dat"},
        {"QuickNameDirectory", cFileLocations::QuickNameDirectory, SUPPORT, DATA + "QuickName/"},
        {"CustomMetersDirectory", cFileLocations::CustomMetersDirectory, SUPPORT, DATA + "CustomMetering/"},
        {"FaderPWMSettingsFilePath", cFileLocations::FaderPWMSettingsFilePath, SUPPORT,
         PERSISTENT + "FaderPWMSettings%1.dat"},
        {"IPControllerSurfaceUpperKeyFunctionFilePath", cFileLocations::IPControllerSurfaceUpperKeyFunctionFilePath,
         SUPPORT, DATA + "IPControllerSurfaceUpperKeyFunction.dat"},
        {"IPControllerSurfaceLowerKeyFunctionFilePath", cFileLocations::IPControllerSurfaceLowerKeyFunctionFilePath,
         SUPPORT, DATA + "IPControllerSurfaceLowerKeyFunction.dat"},
        {"IPControllerDefaultCCShiftFunctionFilePath", cFileLocations::IPControllerDefaultCCShiftFunctionFilePath,
         SUPPORT, DATA + "IPControllerDefaultCCShiftFunction.dat"},
        {"KP6FirmwarePath", cFileLocations::KP6FirmwarePath, RESOURCES, "/Device Firmware/KP6Firmware.bin"},
        {"KP8FirmwarePath", cFileLocations::KP8FirmwarePath, RESOURCES, "/Device Firmware/KP8Firmware.bin"},
        {"KP1FirmwarePath", cFileLocations::KP1FirmwarePath, RESOURCES, "/Device Firmware/KP1Firmware.bin"},
        {"KPG8FirmwarePath", cFileLocations::KPG8FirmwarePath, RESOURCES, "/Device Firmware/KPG8Firmware.bin"},
        {"KP6FirmwareVersionPath", cFileLocations::KP6FirmwareVersionPath, RESOURCES,
         "/Device Firmware/KP6FirmwareVersion.txt"},
        {"KP8FirmwareVersionPath", cFileLocations::KP8FirmwareVersionPath, RESOURCES,
         "/Device Firmware/KP8FirmwareVersion.txt"},
        {"KP1FirmwareVersionPath", cFileLocations::KP1FirmwareVersionPath, RESOURCES,
         "/Device Firmware/KP1FirmwareVersion.txt"},
        {"KPG8FirmwareVersionPath", cFileLocations::KPG8FirmwareVersionPath, RESOURCES,
         "/Device Firmware/KPG8FirmwareVersion.txt"},
        {"CustomControllerConfigPath", cFileLocations::CustomControllerConfigPath, SUPPORT,
         DATA + "CustomControllerConfig.xml"},
        {"AudioFilePlayDirectory", cFileLocations::AudioFilePlayDirectory, SUPPORT, MAKER + "AudioFiles/Tracks/"},
        {"AudioFileRecordDirectory", cFileLocations::AudioFileRecordDirectory, SUPPORT,
         MAKER + "AudioFiles/Recordings/"},
        {"USBPlayDirectory", cFileLocations::USBPlayDirectory, RELATIVE, "VarloDruve-Kelvara/USBPlayback/"},
        {"SquishDirectory", cFileLocations::SquishDirectory, SUPPORT, DATA + "Squish/"},
        {"SquishObjectMapFilePath", cFileLocations::SquishObjectMapFilePath, SUPPORT, DATA + "Squish/objects.map"},
        {"SquishObjectListFilePath", cFileLocations::SquishObjectListFilePath, SUPPORT, DATA + "Squish/objects.js"},
        {"FirmwareUpdateRequestFilePath", cFileLocations::FirmwareUpdateRequestFilePath, SUPPORT,
         DATA + "update_requested"},
    };
    for (const sPathCase& testCase : cases)
    {
        const QString base = testCase.mBase == SUPPORT ? mSupport : testCase.mBase == RESOURCES ? mResources : "";
        EXPECT_EQ(testCase.mGetter(), base + testCase.mExpected) << testCase.mName;
    }
    EXPECT_EQ(cFileLocations::MemoryImageNames(),
              (QStringList{"SRAM/Audio Core SRAM", "SRAM/Tavrenor SRAM", "SRAM/Surface SRAM"}));
}

TEST_F(FileLocations, AnUnknownApplicationTypeGivesTheGenericNameAndAnError)
{
    cTraceCapture capture;
    const eAppType unknown = static_cast<eAppType>(2);
    EXPECT_EQ(cFileLocations::SurfaceHostNameFilePath(unknown), mSupport + PERSISTENT + "SurfaceHostName.dat");
    EXPECT_EQ(cFileLocations::FirmwareHistoryFilePath(unknown), mSupport + PERSISTENT + "FirmwareHistory.dat");
    EXPECT_EQ(capture.Count("SurfaceHostNameFilePath called with unknown eTouchScreenAppType: 2"), 1);
    EXPECT_EQ(capture.Count("FirmwareHistoryFilePath called with unknown eTouchScreenAppType: 2"), 1);
}

TEST_F(FileLocations, WithoutOverridesTheTreesLieInThePlatformFolders)
{
    qunsetenv(cFileLocations::APP_SUPPORT_DIR_VARIABLE);
    qunsetenv(cFileLocations::RESOURCES_DIR_VARIABLE);
    cFileLocations::ReloadBasePaths();
    const QString support = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    EXPECT_EQ(cFileLocations::DataDirectory(), support + DATA);

    QDir programFolder(QCoreApplication::applicationDirPath());
    programFolder.cdUp();
    const QString resources = programFolder.absolutePath() + "/Resources/";
    const QString before = QDir::currentPath();
    EXPECT_EQ(cFileLocations::FactoryDataDirectory(), resources);
    QDir::setCurrent(mTemp.path());
    EXPECT_EQ(cFileLocations::FactoryDataDirectory(), resources);
    QDir::setCurrent(before);
}
