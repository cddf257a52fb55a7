#pragma once
// Told when the follow-pan settings change, so that follow-pan sends take the main pans.
//
// Thread rules: message thread only.
#include "VQTypes.h"

class cFollowPanSettingsListener
{
public:
    virtual ~cFollowPanSettingsListener() = default;
    virtual void SyncFollowPans(UWORD frames) = 0;
};
