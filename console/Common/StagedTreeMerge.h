#pragma once
// Moves a finished staging tree into its destination: files and links replace what is
// there (by rename, so each appears complete or not at all), folders merge with existing
// folders. A staged folder never replaces a file or a link and a staged file never
// replaces a folder; CanMergeStagedTree finds such clashes before anything is moved, so
// that a refused merge leaves the destination untouched.
#include <QString>

namespace nStagedTreeMerge
{
bool CanMergeStagedTree(const QString& stagingFolder, const QString& destinationFolder);
bool MergeStagedTree(const QString& stagingFolder, const QString& destinationFolder);
} // namespace nStagedTreeMerge
