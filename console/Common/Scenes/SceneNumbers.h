#pragma once
// Scene numbers. Stored scenes are 0 to 499 (users see number + 1); a few numbers above
// that name the working scenes a scene manager keeps for itself, and they travel wherever
// a scene number does.
#include "VQTypes.h"

#include <QMetaType>

struct sSceneNumber
{
    sSceneNumber()
        : mNumber(0xFFFF)
    {
    }
    explicit sSceneNumber(UWORD number)
        : mNumber(number)
    {
    }
    bool operator==(const sSceneNumber& other) const { return mNumber == other.mNumber; }
    bool operator!=(const sSceneNumber& other) const { return mNumber != other.mNumber; }

    UWORD mNumber;
};
Q_DECLARE_METATYPE(sSceneNumber)

namespace nSceneNumbers
{
const UWORD NUMBER_OF_SCENES = 500;
const UWORD LOOPBACK_TEST_SCENE_NUMBER = 501;
const UWORD PREVIEW_SCENE_NUMBER = 0xFFFA;
const UWORD UPDATE_BASE_SCENE_NUMBER = 0xFFFB;
const UWORD CLIPBOARD_SCENE_NUMBER = 0xFFFC;
const UWORD UNDO_SCENE_NUMBER = 0xFFFD;
const UWORD CURRENT_SETTINGS_SCENE_NUMBER = 0xFFFE;
const UWORD NO_SCENE_NUMBER = 0xFFFF;

inline bool IsUserScene(UWORD scene) { return scene < NUMBER_OF_SCENES; }
// The numbers that have a scene file of their own.
inline bool IsStoredScene(UWORD scene)
{
    return scene < NUMBER_OF_SCENES || scene == LOOPBACK_TEST_SCENE_NUMBER || scene == CLIPBOARD_SCENE_NUMBER;
}
// The numbers held only in memory by a scene manager.
inline bool IsWorkingScene(UWORD scene)
{
    return scene == PREVIEW_SCENE_NUMBER || scene == UPDATE_BASE_SCENE_NUMBER || scene == UNDO_SCENE_NUMBER
           || scene == CURRENT_SETTINGS_SCENE_NUMBER;
}
} // namespace nSceneNumbers
