#pragma once
// The overlays that can cover the touch screens, for QML ("Overlays.Listen").
#include <QObject>

namespace nOverlays
{
Q_NAMESPACE
enum eType : int
{
    None = 0,
    Pre = 1,
    Safes = 2,
    Freeze = 3,
    CopyPasteReset = 4,
    Listen = 5,
};
Q_ENUM_NS(eType)
} // namespace nOverlays
