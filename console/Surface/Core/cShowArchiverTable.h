#pragma once
// The archiver of every settings area of a show, in the one order in which a show is
// stored and recalled. Rows whose class this program does not have yet keep their place
// as a comment and join there with their weight.
//
// Thread rules: called by the show file manager's construction, on the main thread under
// the registry's poll lock.
struct sShowArchivers;
class cRoravAzuDiscoveryObjectBase;
class cSceneArchiveHub;

namespace nShowArchiverTable
{
// `rack`: the rack's discovery object (its prefix and configurations); none: the rack is
// in this process. `sceneHub`: the surface's scene hub; without it the show holds no scenes.
void CreateArchiverRestorers(sShowArchivers& archivers, cRoravAzuDiscoveryObjectBase* rack,
                             cSceneArchiveHub* sceneHub);
} // namespace nShowArchiverTable
