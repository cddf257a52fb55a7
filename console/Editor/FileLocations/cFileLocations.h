#pragma once
// The one source of the program's folder and file paths. Folder paths end with the
// separator (EventExportParentDirectory excepted); file paths do not. Getters create
// nothing and do not look at the disk. Paths marked "relative" lie below the current USB
// directory, which the caller puts in front.
//
// Two environment variables move the program's trees, so that tests and several
// instances never touch the user's real data:
//   KT_APP_SUPPORT_DIR  the folder that holds the maker folder (the platform's application
//                       support folder: ~/Library/Application Support on macOS, the
//                       generic data folder, normally ~/.local/share, elsewhere);
//   KT_RESOURCES_DIR    the factory-data folder (by default the parent of the program's
//                       folder / "Resources": the bundle's Resources folder on macOS).
// Both are read when the base paths are first needed and then kept for the whole run.
//
// Thread rules: every getter may be called from any thread once the QCoreApplication
// exists. ReloadBasePaths is for tests only and must not race with any getter.
#include <QString>
#include <QStringList>

// Fixed width: a number read from outside may name no type; it is then reported, not undefined.
enum eAppType : int
{
    APP_TYPE_DUAL_SCREEN = 0,
    APP_TYPE_TAVRENOR = 1,
};

class cFileLocations
{
public:
    cFileLocations() = delete;

    static constexpr const char* APP_SUPPORT_DIR_VARIABLE = "KT_APP_SUPPORT_DIR";
    static constexpr const char* RESOURCES_DIR_VARIABLE = "KT_RESOURCES_DIR";

    // Reads the environment variables again and rebuilds the base paths.
    static void ReloadBasePaths();

    // Base directories.
    static QString DataDirectory();
    static QString PersistentDataDirectory();
    static QString BootedDirectory();
    static QString FactoryDataDirectory();
    static QString DefaultDataLocation();
    static QString TempShowDirectory();
    static QString TempSceneImportDirectory();
    static QString USBSaveDirectory(); // relative
    static QString USBDriveDirectory();

    // Memory images, and their names relative to a data directory in list order.
    static QString AudioCoreSRAMFilePath();
    static QString SurfaceSRAMFilePath();
    static QString TavrenorSRAMFilePath();
    static QStringList MemoryImageNames();

    // Scenes, cue lists and shows.
    static QString ScenesDirectory();
    static QString SurfaceScenesDirectory();
    static QString RoravAzuScenesDirectory();
    static QString LastLoadedCuelistFilePath();
    static QString SceneUpdateFiltersFilePath();
    static QString RoravAzuLastRecalledShowFilePath();
    static QString SurfaceLastRecalledShowFilePath();
    static QString FactoryShowDirectory();
    static QString FactoryShowsVersionFile();
    static QString UserShowDirectory();
    static QString InternalShowDirectory();
    static QString USBShowDirectory(); // relative
    static QString SceneImportShowDirectory();
    static QString SceneImportScenesDirectory();

    // Libraries.
    static QString FactoryLibraryFilePath();
    static QString FactoryLibrariesVersionFile();
    static QString UserLibraryFilePath();
    static QString USBLibraryFilePath(); // relative

    // Help.
    static QString HelpDirectory();
    static QString EditorHelpManual();
    static QString HelpEnableEditFileUSBPath(); // relative

    // Event logs.
    static QString EventLogDirectory();
    static QString EventLogFileName();
    static QString EventExportParentDirectory(); // no trailing separator
    static QString EventExportDirectory();
    static QString RoravAzuEventExportDirectory();
    static QString EventExportBaseDirectory();
    static QString EventLogsTarTempFilePath();
    static QString USBEventLogArchive(); // relative; %1: "yyyy-MM-dd HH-mm-ss"
    static QString SurfaceEventLogDirectory();
    static QString ClearHistoryTimeStamp();

    // Users, unit identity and one-line files.
    static QString UserProfilesDirectory();
    static QString UnitNameFilePath();
    static QString RoravAzuHostNameFilePath();
    static QString RoravAzuOfflineModeFilePath();
    static QString SurfaceHostNameFilePath(eAppType appType);
    static QString FirmwareHistoryFilePath(eAppType appType);

    // Surface settings.
    static QString PreferencesDirectory();
    static QString PreferencesFilePath();
    static QString QuickNameDirectory();
    static QString CustomMetersDirectory();
    static QString FaderPWMSettingsFilePath(); // %1: the driver's number in decimal

    // Remote controllers, custom controllers, playback and object-name maps.
    static QString IPControllerSurfaceUpperKeyFunctionFilePath();
    static QString IPControllerSurfaceLowerKeyFunctionFilePath();
    static QString IPControllerDefaultCCShiftFunctionFilePath();
    static QString IPControllerRoravAzuUpperKeyFunctionFilePath();
    static QString IPControllerRoravAzuLowerKeyFunctionFilePath();
    static QString DeviceFirmwareDirectory();
    static QString KP6FirmwarePath();
    static QString KP8FirmwarePath();
    static QString KP1FirmwarePath();
    static QString KPG8FirmwarePath();
    static QString KP6FirmwareVersionPath();
    static QString KP8FirmwareVersionPath();
    static QString KP1FirmwareVersionPath();
    static QString KPG8FirmwareVersionPath();
    static QString CustomControllerConfigPath();
    static QString AudioFilePlayDirectory();
    static QString AudioFileRecordDirectory();
    static QString USBPlayDirectory(); // relative
    static QString PlaybackModeFilePath();
    static QString SquishDirectory();
    static QString SquishObjectMapFilePath();
    static QString SquishObjectListFilePath();

    // Further fixed paths.
    static QString FirmwareUpdateRequestFilePath();
    static QString SuccessfulShutdownFilePath();
    static QString FirmwareLanguageFilePath();
    static QString EthernetLinkedFilePath();
    static QString NetworkInterfacesDirectory();
    static QString NetworkInterfacesFilePath();
    static QString TempNetworkInterfacesFilePath();
    static QString USBHotplugFilePath();
    static QString SouthConfigDirectory();
    static QString ExternalAppTypePath();
    static QString VGAViewportPositionPath();
    static QString PartialRecallFilePath();
    static QString TouchScreenBinaryPath();
};
