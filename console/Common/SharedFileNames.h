#pragma once
// Names of files that several parts of the program read and write. Every part that forms
// one of these names takes it from here, so a show written by one part is found by another.
#include <QString>

namespace nSharedFileNames
{
inline const QString LIBRARY_FILE_NAME = QStringLiteral("Library.dat");
inline const QString VERSION_FILE_NAME = QStringLiteral("Version.txt");
// %1: the view's number in decimal, no leading zeros or spaces.
inline const QString CUSTOM_METER_FILE_NAME = QStringLiteral("Custom%1.dat");
inline const QString CUE_LIST_FILE_NAME = QStringLiteral("Cuelist.dat");
inline const QString CUE_LIST_EXTENSION = QStringLiteral(".cue");
inline const QString LAST_LOADED_CUE_LIST_FILE_NAME = QStringLiteral("LastLoadedCuelist.dat");
inline const QString CHANNEL_QUICK_NAME_FILE_NAME = QStringLiteral("ChannelQuickName.dat");
inline const QString PREFERENCES_FILE_NAME = QStringLiteral("Preferences.dat");
inline const QString SCENE_UPDATE_FILTERS_FILE_NAME = QStringLiteral("SceneUpdateFilters.dat");
// %1: the user's number.
inline const QString USER_PROFILE_FILE_NAME = QStringLiteral("User %1");
// Joined to the profile name with ".".
inline const QString USER_PROFILE_EXTENSION = QStringLiteral("prof");
inline const QString TAGS_FILE_NAME = QStringLiteral("tags.xml");
inline const QString MAP_FILE_NAME = QStringLiteral("map.xml");
inline const QString EXTERNAL_SCREEN_APP_TYPE_FILE_NAME = QStringLiteral("ExternalScreenAppType.dat");
inline const QString EXTERNAL_SCREEN_VGA_OFFSET_FILE_NAME = QStringLiteral("ExternalScreenVGAOffset.dat");
} // namespace nSharedFileNames
