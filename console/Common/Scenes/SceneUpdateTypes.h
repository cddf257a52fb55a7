#pragma once
// Scope and mode of a scene update, as they travel in scene messages. A Qt namespace enum
// so that QML can name the values ("SceneUpdate").
#include "VQTypes.h"

#include <QObject>

namespace nSceneUpdate
{
Q_NAMESPACE

enum eScope : UBYTE
{
    MANUAL = 0,
    AUTO = 1,
    NO_SCOPE = 2,
};
Q_ENUM_NS(eScope)
enum eMode : UBYTE
{
    RELATIVE_MODE = 0,
    ABSOLUTE_MODE = 1,
    NO_MODE = 2,
};
Q_ENUM_NS(eMode)
} // namespace nSceneUpdate
