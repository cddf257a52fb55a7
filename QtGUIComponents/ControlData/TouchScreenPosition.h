#pragma once
// Which console screen a form, backend or driver serves (known to QML as "TouchScreen").
#include <QObject>

namespace nTouchScreen
{
Q_NAMESPACE
enum ePosition : int
{
    Left = 0,
    Right = 1,
    Other = 2, // the editor's own context
};
Q_ENUM_NS(ePosition)
} // namespace nTouchScreen
