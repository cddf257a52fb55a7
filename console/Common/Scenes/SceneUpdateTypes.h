#pragma once
// Scope and mode of a scene update, as they travel in scene messages.
#include "VQTypes.h"

namespace nSceneUpdate
{
enum eScope : UBYTE
{
    MANUAL = 0,
    AUTO = 1,
    NO_SCOPE = 2,
};
enum eMode : UBYTE
{
    RELATIVE_MODE = 0,
    ABSOLUTE_MODE = 1,
    NO_MODE = 2,
};
} // namespace nSceneUpdate
