#pragma once
// What the mixers use of the rack's follow-pan settings: the list, and registration as a
// listener that is told (SyncFollowPans) whenever the list changes.
//
// Thread rules: message thread only.
#include "sFollowPanSetting.h"

#include <list>

class cFollowPanSettingsListener;

class cFollowPanSettingsSource
{
public:
    virtual ~cFollowPanSettingsSource() = default;
    virtual const std::list<sFollowPanSetting>& GetFollowPanSettings() const = 0;
    virtual void RegisterListener(cFollowPanSettingsListener* listener) = 0;
};
