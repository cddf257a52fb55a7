#pragma once
// Keys of the program's settings (see ApplicationSettings.h for where they are kept).
#include <QString>

namespace nSettingsKeys
{
// A QUrl: the USB folder the user picked. Absent: the default USB location.
inline const QString USB_DRIVE = QStringLiteral("Setup/USBDrive");
// Lists of hexadecimal card ids, one per option-card slot in slot order; absent: no cards.
inline const QString TARNELL_OPTION_CARDS = QStringLiteral("Setup/TarnellOptionCards");
inline const QString SURFACE_OPTION_CARDS = QStringLiteral("Setup/SurfaceOptionCards");

// Part of the shared set, but nothing in the editor reads or writes them.
inline const QString TARNELL_ID = QStringLiteral("Setup/TarnellID");
inline const QString CONSOLE_ID = QStringLiteral("Setup/ConsoleID");
inline const QString MAIN_WINDOW_GEOMETRY = QStringLiteral("MainWindowGeometry");
inline const QString PANEL_Z_ORDER = QStringLiteral("PanelZOrder");
inline const QString SELECTED_BANK_INDEX = QStringLiteral("SelectedBankIndex");
inline const QString SELECTED_BANK_VISIBLE = QStringLiteral("SelectedBankVisible");
inline const QString PANEL = QStringLiteral("%1 Panel");
inline const QString SHOW_INITIAL_SETUP = QStringLiteral("Setup/ShowInitialSetup");
inline const QString LAST_CONNECTED_UNIT = QStringLiteral("Last Connected Unit");
inline const QString WINDOWED_TOUCHSCREEN = QStringLiteral("Windowed Touchscreen");
inline const QString WINDOWED_TOUCHSCREEN_GEOMETRY = QStringLiteral("Windowed Touchscreen Geometry");
inline const QString WINDOWED_TOUCHSCREEN_SIZE = QStringLiteral("Windowed Touchscreen Size");
inline const QString DA32_CONNECTED = QStringLiteral("DA32 %1 Connected");
inline const QString DA32_SLOT_CARD_ID = QStringLiteral("DA32 %1/Slot %2 CardId");
} // namespace nSettingsKeys
