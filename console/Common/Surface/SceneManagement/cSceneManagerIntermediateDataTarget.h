#pragma once
// The unit a scene-data cache serves.
namespace nSceneDataTarget
{
enum eSceneDataTarget
{
    SDT_RORAVAZU = 0,
    SDT_SURFACE = 1,
};
} // namespace nSceneDataTarget
