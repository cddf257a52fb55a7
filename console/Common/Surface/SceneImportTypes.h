#pragma once
// The answers of the surface's "Scene Import Manager", one byte each on the wire: to a
// request to open a stored show for import (parameter 4096) and to a request to copy one of
// its scenes into the console's scene list (parameter 4097). Receivers pass values they do
// not know on unchanged; the screens decide what to show for them.
#include <QMetaType>

enum eLoadShowResult
{
    LSR_SUCCESS = 0,
    LSR_DISK_ERROR = 1,
    LSR_INVALID_VERSION = 2,
};

enum eImportSceneResult
{
    ISR_SUCCESS = 0,
    ISR_DISK_ERROR = 1,
    ISR_SCENE_LOCKED = 2,
};

Q_DECLARE_METATYPE(eLoadShowResult)
Q_DECLARE_METATYPE(eImportSceneResult)
