#pragma once
// Where each persistent object of the surface engine keeps its blocks in the memory image
// "Surface SRAM" (524,288 bytes). The image has no table of contents: a block is found
// again only by its position. Each object therefore has a fixed area, listed here in the
// order the surface root creates the objects; the root moves the allocation position to
// an object's area before creating it. An object that is added later, or one that this
// program does not build yet, keeps its area reserved, so every other object finds its
// blocks where a kept image has them.
//
// Changing an offset or a size moves kept data: never do it for an area in use; add new
// areas behind the last one.
//
// | Area                            | Offset   | Size    |
// |---------------------------------|----------|---------|
// | left motor-fader driver         | 0x00000  | 0x01000 |
// | right motor-fader driver        | 0x01000  | 0x01000 |
// | "Talkback Settings"             | 0x02000  | 0x00100 |
// | LED brightness                  | 0x02100  | 0x00100 |
// | "Surface Scene Manager"         | 0x02200  | 0x01E00 |
// | "Surface Scene Safe Manager"    | 0x04000  | 0x00400 |
// | "MIDI Strip Name Colour Manager"| 0x04400  | 0x00800 |
// | soft rotary control manager     | 0x04C00  | 0x00400 |
// | role manager and its safes      | 0x05000  | 0x02000 |
// | "Chromatic Meter Settings"      | 0x07000  | 0x00100 |
// | user identification             | 0x07100  | 0x00F00 |
// | bank switcher manager and strips| 0x08000  | 0x08000 |
// | surface soft controls           | 0x10000  | 0x02000 |
// | scene manager intermediate      | 0x12000  | 0x02000 |
// | remote-controller holder        | 0x14000  | 0x40000 |
//
// Thread rules: as the storage manager (the thread that builds the engine).
#include "VQTypes.h"

#include <cstddef>

class cNonVolatileStorageManager;

namespace nSurfaceImageLayout
{
enum eArea
{
    MOTOR_FADERS_LEFT,
    MOTOR_FADERS_RIGHT,
    TALKBACK_SETTINGS,
    LED_BRIGHTNESS,
    SURFACE_SCENE_MANAGER,
    SURFACE_SCENE_SAFES,
    MIDI_STRIP_NAME_COLOURS,
    SOFT_ROTARIES,
    ROLE_MANAGER,
    CHROMATIC_METER,
    USER_IDENTIFICATION,
    BANK_SWITCHER_MANAGER,
    SOFT_CONTROLS,
    SCENE_MANAGER_INTERMEDIATE,
    IP_CONTROLLER_HOLDER,
    NUMBER_OF_AREAS,
};

size_t Offset(eArea area);
size_t Size(eArea area);
const char* Name(eArea area);
// Moves the allocation position to the area's start. False (logged) when the image is
// not mapped or too small: the object then takes whatever the manager gives.
bool Enter(cNonVolatileStorageManager& storage, eArea area);
// After the area's object was built: true when its blocks stayed inside the area (an
// overrun is logged: the next area's data would be overwritten).
bool Leave(cNonVolatileStorageManager& storage, eArea area);
} // namespace nSurfaceImageLayout
