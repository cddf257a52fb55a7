#include "cFileLocations.h"

#include "DebugTrace.h"
#include "FileLocationNames.h"
#include "SharedFileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

using namespace nFileLocationNames;

namespace
{
const QChar SEP = QDir::separator();

// Joins folder names with the separator and ends the result with one.
QString Folder(const QString& base, std::initializer_list<QString> names)
{
    QString path = base;
    for (const QString& name : names)
        path += name + SEP;
    return path;
}

QString AbsoluteWithSeparator(const QString& path)
{
    QString absolute = QDir(path).absolutePath();
    if (!absolute.endsWith(SEP))
        absolute += SEP;
    return absolute;
}

// The platform's application-support folder, which holds the maker folder.
QString ApplicationSupportFolder()
{
    const QString overridden = qEnvironmentVariable(cFileLocations::APP_SUPPORT_DIR_VARIABLE);
    if (!overridden.isEmpty())
        return AbsoluteWithSeparator(overridden);
    QString location = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (location.isEmpty())
        location = QDir::homePath() + SEP + ".local" + SEP + "share";
    return AbsoluteWithSeparator(location);
}

struct sBasePaths
{
    QStringList mMemoryImageNames;
    QString mVersionFolderName;
    QString mMakerFolder;
    QString mDataDirectory;
    QString mUserDataDirectory;
    QString mPersistentDataDirectory;
    QString mAudioFilesDirectory;
    QString mSurfacePersistentDataDirectory;
    QString mTempDirectory;
    QString mUSBFolder;
    QString mResourcesOverride; // empty: beside the program
};

// Each base is built from earlier ones, hence the fixed order.
sBasePaths BuildBasePaths()
{
    sBasePaths paths;
    paths.mMemoryImageNames = QStringList{SRAM_FOLDER + SEP + AUDIO_CORE_SRAM, SRAM_FOLDER + SEP + TAVRENOR_SRAM,
                                          SRAM_FOLDER + SEP + SURFACE_SRAM};
    paths.mVersionFolderName = CONSOLE_FAMILY + VERSION_STRING;
    paths.mMakerFolder = Folder(ApplicationSupportFolder(), {MAKER_FOLDER});
    const QString makerSub = Folder(paths.mMakerFolder, {MAKER_SUB_FOLDER});
    paths.mDataDirectory = Folder(makerSub, {paths.mVersionFolderName, DATA_FOLDER, APPLICATION_FOLDER});
    paths.mUserDataDirectory = Folder(makerSub, {CONSOLE_FAMILY, DATA_FOLDER, APPLICATION_FOLDER});
    paths.mPersistentDataDirectory =
        Folder(makerSub, {paths.mVersionFolderName, PERSISTENT_DATA_FOLDER, APPLICATION_FOLDER});
    paths.mAudioFilesDirectory = Folder(makerSub, {AUDIO_FILES_FOLDER});
    paths.mSurfacePersistentDataDirectory =
        Folder(makerSub, {paths.mVersionFolderName, PERSISTENT_DATA_FOLDER, SURFACE_FOLDER});
    paths.mTempDirectory = Folder(paths.mDataDirectory, {TMP_FOLDER});
    paths.mUSBFolder = USB_SAVE_FOLDER + SEP;
    const QString resources = qEnvironmentVariable(cFileLocations::RESOURCES_DIR_VARIABLE);
    if (!resources.isEmpty())
        paths.mResourcesOverride = AbsoluteWithSeparator(resources);
    return paths;
}

sBasePaths& Bases()
{
    static sBasePaths paths = BuildBasePaths();
    return paths;
}

QString Data(const QString& name) { return Bases().mDataDirectory + name; }
QString Persistent(const QString& name) { return Bases().mPersistentDataDirectory + name; }
QString Factory(const QString& name) { return cFileLocations::FactoryDataDirectory() + name; }
} // namespace

void cFileLocations::ReloadBasePaths()
{
    Bases() = BuildBasePaths();
}

// Base directories.
QString cFileLocations::DataDirectory() { return Bases().mDataDirectory; }
QString cFileLocations::PersistentDataDirectory() { return Bases().mPersistentDataDirectory; }
QString cFileLocations::BootedDirectory() { return Bases().mMakerFolder; }

QString cFileLocations::FactoryDataDirectory()
{
    const QString& overridden = Bases().mResourcesOverride;
    if (!overridden.isEmpty())
        return overridden;
    QDir programFolder(QCoreApplication::applicationDirPath());
    programFolder.cdUp();
    return programFolder.absolutePath() + SEP + "Resources" + SEP;
}

QString cFileLocations::DefaultDataLocation() { return Folder(FactoryDataDirectory(), {"Default Data", APPLICATION_FOLDER}); }
QString cFileLocations::TempShowDirectory() { return Folder(Bases().mTempDirectory, {TEMP_SHOW_FOLDER}); }
QString cFileLocations::TempSceneImportDirectory() { return Folder(Bases().mTempDirectory, {SCENE_IMPORT_FOLDER}); }
QString cFileLocations::USBSaveDirectory() { return Bases().mUSBFolder; }
QString cFileLocations::USBDriveDirectory() { return Folder(Bases().mDataDirectory, {USB_FOLDER}); }

// Memory images.
QString cFileLocations::AudioCoreSRAMFilePath() { return Data(SRAM_FOLDER + SEP + AUDIO_CORE_SRAM); }
QString cFileLocations::SurfaceSRAMFilePath() { return Data(SRAM_FOLDER + SEP + SURFACE_SRAM); }
QString cFileLocations::TavrenorSRAMFilePath() { return Data(SRAM_FOLDER + SEP + TAVRENOR_SRAM); }
QStringList cFileLocations::MemoryImageNames() { return Bases().mMemoryImageNames; }

// Scenes, cue lists and shows.
QString cFileLocations::ScenesDirectory() { return Data(QStringLiteral("Scenes") + SEP); }
QString cFileLocations::SurfaceScenesDirectory() { return Folder(ScenesDirectory(), {SURFACE_FOLDER}); }
QString cFileLocations::RoravAzuScenesDirectory() { return Folder(ScenesDirectory(), {"RoravAzu"}); }
QString cFileLocations::LastLoadedCuelistFilePath() { return ScenesDirectory() + nSharedFileNames::LAST_LOADED_CUE_LIST_FILE_NAME; }
QString cFileLocations::SceneUpdateFiltersFilePath() { return ScenesDirectory() + nSharedFileNames::SCENE_UPDATE_FILTERS_FILE_NAME; }
QString cFileLocations::RoravAzuLastRecalledShowFilePath() { return Data("RoravAzuLastShowRecalled.dat"); }
QString cFileLocations::SurfaceLastRecalledShowFilePath() { return UserShowDirectory() + "LastShowRecalled.dat"; }
QString cFileLocations::FactoryShowDirectory() { return Factory(QStringLiteral("Factory Shows") + SEP); }
QString cFileLocations::FactoryShowsVersionFile() { return FactoryShowDirectory() + nSharedFileNames::VERSION_FILE_NAME; }
QString cFileLocations::UserShowDirectory() { return Folder(Bases().mUserDataDirectory, {"Shows", "User"}); }
QString cFileLocations::InternalShowDirectory() { return Folder(Bases().mDataDirectory, {"Shows", "Internal"}); }
QString cFileLocations::USBShowDirectory() { return Folder(Bases().mUSBFolder, {"Shows"}); }
QString cFileLocations::SceneImportShowDirectory() { return Folder(Bases().mTempDirectory, {SCENE_IMPORT_FOLDER, "Show"}); }
QString cFileLocations::SceneImportScenesDirectory() { return Folder(SceneImportShowDirectory(), {"Scenes"}); }

// Libraries.
QString cFileLocations::FactoryLibraryFilePath() { return Factory(QStringLiteral("Factory Libraries") + SEP + nSharedFileNames::LIBRARY_FILE_NAME); }
QString cFileLocations::FactoryLibrariesVersionFile() { return Factory(QStringLiteral("Factory Libraries") + SEP + nSharedFileNames::VERSION_FILE_NAME); }
QString cFileLocations::UserLibraryFilePath() { return Folder(Bases().mUserDataDirectory, {"Libraries", "User"}) + nSharedFileNames::LIBRARY_FILE_NAME; }
QString cFileLocations::USBLibraryFilePath() { return Folder(Bases().mUSBFolder, {"Libraries"}) + nSharedFileNames::LIBRARY_FILE_NAME; }

// Help.
QString cFileLocations::HelpDirectory() { return Factory(QStringLiteral("Help") + SEP); }
QString cFileLocations::EditorHelpManual() { return HelpDirectory() + "kelvaraTavrenorHelp.pdf"; }
QString cFileLocations::HelpEnableEditFileUSBPath() { return Bases().mUSBFolder + "EnableHelpEdit.dat"; }

// Event logs.
QString cFileLocations::EventLogDirectory() { return Persistent(QStringLiteral("EventLogs") + SEP); }
QString cFileLocations::EventLogFileName() { return APPLICATION_FOLDER + EVENT_LOG_NAME_PART; }
QString cFileLocations::EventExportParentDirectory() { return Data("ExportedEventLogs"); }
QString cFileLocations::EventExportDirectory() { return EventExportParentDirectory() + SEP + APPLICATION_FOLDER + SEP; }
QString cFileLocations::RoravAzuEventExportDirectory() { return EventExportParentDirectory() + SEP + "RoravAzu" + SEP; }
QString cFileLocations::EventExportBaseDirectory() { return Bases().mDataDirectory; }
QString cFileLocations::EventLogsTarTempFilePath() { return Data("EventLogs.tar.gz"); }
QString cFileLocations::USBEventLogArchive() { return Folder(Bases().mUSBFolder, {"EventLogs"}) + "All Logs %1.tar.gz"; }
QString cFileLocations::SurfaceEventLogDirectory() { return Folder(Bases().mSurfacePersistentDataDirectory, {"EventLogs"}); }
QString cFileLocations::ClearHistoryTimeStamp() { return Data("ClearHistoryTimeStamp.dat"); }

// Users, unit identity and one-line files.
QString cFileLocations::UserProfilesDirectory() { return Persistent(QStringLiteral("UserProfiles") + SEP); }
QString cFileLocations::UnitNameFilePath() { return Persistent("TavrenorUnitName.dat"); }
QString cFileLocations::RoravAzuHostNameFilePath() { return Persistent("TavrenorRoravAzuHostName.dat"); }
QString cFileLocations::RoravAzuOfflineModeFilePath() { return Persistent("TavrenorRoravAzuOfflineMode.dat"); }

QString cFileLocations::SurfaceHostNameFilePath(eAppType appType)
{
    switch (appType)
    {
    case APP_TYPE_DUAL_SCREEN: return Persistent("DualScreenSurfaceHostName.dat");
    case APP_TYPE_TAVRENOR: return Persistent("TavrenorSurfaceHostName.dat");
    }
    DEBUG_ERR("%s called with unknown eTouchScreenAppType: %d", "SurfaceHostNameFilePath", static_cast<int>(appType));
    return Persistent("SurfaceHostName.dat");
}

QString cFileLocations::FirmwareHistoryFilePath(eAppType appType)
{
    switch (appType)
    {
    case APP_TYPE_DUAL_SCREEN: return Persistent("DualScreenFirmwareHistory.dat");
    case APP_TYPE_TAVRENOR: return Persistent("TavrenorFirmwareHistory.dat");
    }
    DEBUG_ERR("FirmwareHistoryFilePath called with unknown eTouchScreenAppType: %d", static_cast<int>(appType));
    return Persistent("FirmwareHistory.dat");
}

// Surface settings.
QString cFileLocations::PreferencesDirectory() { return Data(QStringLiteral("Preferences") + SEP); }
QString cFileLocations::PreferencesFilePath() { return PreferencesDirectory() + nSharedFileNames::PREFERENCES_FILE_NAME; }
QString cFileLocations::QuickNameDirectory() { return Data(QStringLiteral("QuickName") + SEP); }
QString cFileLocations::CustomMetersDirectory() { return Data(QStringLiteral("CustomMetering") + SEP); }
QString cFileLocations::FaderPWMSettingsFilePath() { return Persistent("FaderPWMSettings%1.dat"); }

// Remote controllers, custom controllers, playback and object-name maps.
QString cFileLocations::IPControllerSurfaceUpperKeyFunctionFilePath() { return Data("IPControllerSurfaceUpperKeyFunction.dat"); }
QString cFileLocations::IPControllerSurfaceLowerKeyFunctionFilePath() { return Data("IPControllerSurfaceLowerKeyFunction.dat"); }
QString cFileLocations::IPControllerDefaultCCShiftFunctionFilePath() { return Data("IPControllerDefaultCCShiftFunction.dat"); }
QString cFileLocations::IPControllerRoravAzuUpperKeyFunctionFilePath() { return Data("IPControllerRoravAzuUpperKeyFunction.dat"); }
QString cFileLocations::IPControllerRoravAzuLowerKeyFunctionFilePath() { return Data("IPControllerRoravAzuLowerKeyFunction.dat"); }
QString cFileLocations::DeviceFirmwareDirectory() { return Factory(QStringLiteral("Device Firmware") + SEP); }
QString cFileLocations::KP6FirmwarePath() { return DeviceFirmwareDirectory() + "KP6Firmware.bin"; }
QString cFileLocations::KP8FirmwarePath() { return DeviceFirmwareDirectory() + "KP8Firmware.bin"; }
QString cFileLocations::KP1FirmwarePath() { return DeviceFirmwareDirectory() + "KP1Firmware.bin"; }
QString cFileLocations::KPG8FirmwarePath() { return DeviceFirmwareDirectory() + "KPG8Firmware.bin"; }
QString cFileLocations::KP6FirmwareVersionPath() { return DeviceFirmwareDirectory() + "KP6FirmwareVersion.txt"; }
QString cFileLocations::KP8FirmwareVersionPath() { return DeviceFirmwareDirectory() + "KP8FirmwareVersion.txt"; }
QString cFileLocations::KP1FirmwareVersionPath() { return DeviceFirmwareDirectory() + "KP1FirmwareVersion.txt"; }
QString cFileLocations::KPG8FirmwareVersionPath() { return DeviceFirmwareDirectory() + "KPG8FirmwareVersion.txt"; }
QString cFileLocations::CustomControllerConfigPath() { return Data("CustomControllerConfig.xml"); }
QString cFileLocations::AudioFilePlayDirectory() { return Folder(Bases().mAudioFilesDirectory, {"Tracks"}); }
QString cFileLocations::AudioFileRecordDirectory() { return Folder(Bases().mAudioFilesDirectory, {"Recordings"}); }
QString cFileLocations::USBPlayDirectory() { return Folder(Bases().mUSBFolder, {"USBPlayback"}); }
QString cFileLocations::PlaybackModeFilePath() { return Data("USBAudioPlaybackMode.dat"); }
QString cFileLocations::SquishDirectory() { return Data(SQUISH_FOLDER + SEP); }
QString cFileLocations::SquishObjectMapFilePath() { return SquishDirectory() + "objects.map"; }
QString cFileLocations::SquishObjectListFilePath() { return SquishDirectory() + "objects.js"; }

// Further fixed paths.
QString cFileLocations::FirmwareUpdateRequestFilePath() { return Data(UPDATE_REQUESTED); }
QString cFileLocations::SuccessfulShutdownFilePath() { return Data(SHUTDOWN_SUCCESSFUL); }
QString cFileLocations::FirmwareLanguageFilePath() { return Data("FirmwareLanguage.dat"); }
QString cFileLocations::EthernetLinkedFilePath() { return Persistent(ETH_UP); }
QString cFileLocations::NetworkInterfacesDirectory() { return Bases().mDataDirectory; }
QString cFileLocations::NetworkInterfacesFilePath() { return Data(INTERFACES); }
QString cFileLocations::TempNetworkInterfacesFilePath() { return Data(TMP_INTERFACES); }
QString cFileLocations::USBHotplugFilePath() { return Data(USB_PRESENT); }
QString cFileLocations::SouthConfigDirectory() { return Bases().mDataDirectory; }
QString cFileLocations::ExternalAppTypePath() { return Data("ExternalAppSetting.dat"); }
QString cFileLocations::VGAViewportPositionPath() { return Data("VGAPosition"); }
QString cFileLocations::PartialRecallFilePath() { return Data("PartialRecallEnabled.dat"); }
QString cFileLocations::TouchScreenBinaryPath() { return QDir::homePath() + SEP + "bin"; }
