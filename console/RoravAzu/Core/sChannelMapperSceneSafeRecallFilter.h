#pragma once
// The channel mapper's four safe (or update-scope) flags, each guarding one group of its
// status block. A set flag keeps that group as it is when a scene is recalled unforced.
struct sChannelMapperSceneSafeRecallFilter
{
    bool mInputPatchbay = false;
    bool mInsertPatchbay = false;
    bool mOutputPatchbay = false;
    bool mVirtualSoundCheck = false;

    bool AllSet() const { return mInputPatchbay && mInsertPatchbay && mOutputPatchbay && mVirtualSoundCheck; }
};
