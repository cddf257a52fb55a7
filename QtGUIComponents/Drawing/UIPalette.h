#pragma once
// Colours and character lists shared by the widget library, the theme and the font
// tables; defined once so that every user reads the same values.
#include <QColor>
#include <QString>
#include <QStringList>

namespace nUIPalette
{
inline const QColor BLACK(0, 0, 0);
inline const QColor WHITE(255, 255, 255);
inline const QColor LIGHT_GREY_225(225, 225, 225);
inline const QColor BLUE(0, 0, 255);
inline const QColor CYAN_BLUE(0, 174, 239);
inline const QColor GREEN(0, 255, 0);
inline const QColor CYAN(0, 255, 255);
inline const QColor ROUTING_PRE_GREEN(30, 240, 30);
inline const QColor GREY_130(130, 130, 130);
inline const QColor GREY_127(127, 127, 127);
inline const QColor GREY_63(63, 63, 63);
inline const QColor GREY_31(31, 31, 31);
inline const QColor ROUTING_POST_PURPLE(180, 17, 204);
inline const QColor TFT_ACTIVE_ORANGE(247, 173, 52);
inline const QColor RED(255, 0, 0);
inline const QColor MAGENTA(255, 0, 255);
inline const QColor SOUND_CHECK_ORANGE(255, 90, 0);
inline const QColor ORANGE(255, 165, 0);
inline const QColor YELLOW(255, 255, 0);
inline const QColor LIST_DEFAULT_BORDER(185, 223, 249);
inline const QColor LIST_SELECTED_BORDER(57, 181, 74);
inline const QColor LIST_SELECTED_SPECIAL(241, 148, 41);
inline const QColor LIST_SELECTED_NEXT(249, 237, 50);
inline const QColor LIST_HOLD(10, 90, 120);
inline const QColor LIST_INACTIVE(60, 60, 60);
inline const QColor LIST_INACTIVE_BORDER(88, 89, 91);
inline const QColor TRANSPARENT_BLACK(0, 0, 0, 0);
inline const QColor HALF_BLACK(0, 0, 0, 128);
inline const QColor CONTROL_BACKGROUND(77, 77, 79);

inline const QString DEFAULT_FONT_FAMILY = QStringLiteral("Arial");

// Characters an object name may not hold: the GUI-automation tool's object map cannot
// address a name containing them. Removed in this order.
inline const QStringList OBJECT_NAME_ILLEGAL_CHARS = {QStringLiteral("\n"), QStringLiteral("'"), QStringLiteral("\\")};
} // namespace nUIPalette
