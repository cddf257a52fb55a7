#pragma once
// What the soft-control manager asks of the surface scene manager: its manual update
// scope, the surface filter record whose soft-key flags mark the keys whose live settings
// go into a scene being updated. The surface engine's scene manager implements it; the
// editor's own soft-control manager has none.
//
// Thread rules: called on the message thread.
class cSurfaceSceneSafesOrRecallFilter;

class cSurfaceManualUpdateScope
{
public:
    virtual ~cSurfaceManualUpdateScope() = default;
    virtual const cSurfaceSceneSafesOrRecallFilter& GetManualUpdateScope() const = 0;
};
