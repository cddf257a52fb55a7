#pragma once
// The folder and file names that the file locations are built from. Only cFileLocations
// joins them into paths; other code asks cFileLocations.
#include <QString>

namespace nFileLocationNames
{
inline const QString VERSION_STRING = QStringLiteral("V1.12");
inline const QString CONSOLE_FAMILY = QStringLiteral("Kelvara");
inline const QString MAKER_FOLDER = QStringLiteral("VarloAndDruve");
inline const QString MAKER_SUB_FOLDER = QStringLiteral("VarloDruve");
inline const QString DATA_FOLDER = QStringLiteral("Data");
inline const QString PERSISTENT_DATA_FOLDER = QStringLiteral("PersistentData");
inline const QString AUDIO_FILES_FOLDER = QStringLiteral("AudioFiles");
inline const QString APPLICATION_FOLDER = QStringLiteral("Tavrenor");
inline const QString SURFACE_FOLDER = QStringLiteral("Surface");
inline const QString SRAM_FOLDER = QStringLiteral("SRAM");
inline const QString AUDIO_CORE_SRAM = QStringLiteral("Audio Core SRAM");
inline const QString TAVRENOR_SRAM = QStringLiteral("Tavrenor SRAM");
inline const QString SURFACE_SRAM = QStringLiteral("Surface SRAM");
inline const QString USB_SAVE_FOLDER = QStringLiteral("VarloDruve-Kelvara");
inline const QString USB_FOLDER = QStringLiteral("USB");
inline const QString SQUISH_FOLDER = QStringLiteral("Squish");
inline const QString TMP_FOLDER = QStringLiteral("Tmp");
inline const QString TEMP_SHOW_FOLDER = QStringLiteral("TempShow");
inline const QString SCENE_IMPORT_FOLDER = QStringLiteral("SceneImport");
inline const QString UPDATE_REQUESTED = QStringLiteral("update_requested");
inline const QString SHUTDOWN_SUCCESSFUL = QStringLiteral("shutdown_successful");
inline const QString ETH_UP = QStringLiteral("eth_up");
inline const QString INTERFACES = QStringLiteral("interfaces");
inline const QString TMP_INTERFACES = QStringLiteral("tmpinterfaces");
inline const QString USB_PRESENT = QStringLiteral("usbpresent");
// "Tavrenor" goes in front of it to form the log's name.
inline const QString EVENT_LOG_NAME_PART = QStringLiteral("EventLog.log");
} // namespace nFileLocationNames
