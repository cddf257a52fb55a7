#pragma once
// The steps of a scene update that every mixer takes alike, whatever its records: the
// early answer when change tracking has nothing to offer, and the reading of a relative
// update's two blocks into its three record sets.
namespace nMixerSceneUpdate
{
// With change tracking on and nothing changed since it began, an update has nothing to
// take: the mixer answers method 3 instead of a block.
inline bool HasNothingToTake(bool trackingChanges, bool dirty)
{
    return trackingChanges && !dirty;
}

// Reads a relative update's reference block (at offset 0) into `reference` and the block
// after it into `target` (both with every field) and into `result` (under the update's
// filter records). `apply(records, force, offset)` is the mixer's status set: the offset
// after the block, or 0 when it refused the block. False when any block was refused; the
// record sets are then partly applied and must not be reported.
template <typename tRecords, typename tApply>
bool ReadRelativeBlocks(tRecords reference, tRecords target, tRecords result, tApply apply)
{
    const int second = apply(reference, true, 0);
    if (second <= 0)
        return false;
    return apply(target, true, second) > 0 && apply(result, false, second) > 0;
}
} // namespace nMixerSceneUpdate
