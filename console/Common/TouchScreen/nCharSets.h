#pragma once
// The on-screen keyboard's character sets; known to QML and to properties by name.
#include <QObject>

namespace nCharSets
{
Q_NAMESPACE
enum eCharSet : int
{
    ALL_CHARS = 0,
    PARTIAL_RESTRICTED_CHARS = 1,
    RESTRICTED_CHARS = 2,
    NO_BKWD_SLASH = 3,
    NUMERIC_DEC = 4,
    NUMERIC_HEX = 5,
};
Q_ENUM_NS(eCharSet)
const int NUMBER_OF_CHAR_SETS = 6;
} // namespace nCharSets
