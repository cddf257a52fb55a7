#pragma once
// The surface's copy of the rack's follow-pan list ("Surface Follow Pan Settings"), fed
// one way by a link from the rack's "Follow Pan Settings" parameter 4096.
//
// Thread rules: a net object; message thread only.
#include "cFollowPanSettingsBase.h"
#include "cNetObject.h"

class cSurfaceFollowPanSettings : public cNetObject, public cFollowPanSettingsBase
{
public:
    static constexpr const char* OBJECT_NAME = "Surface Follow Pan Settings";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;

    cSurfaceFollowPanSettings();
    ~cSurfaceFollowPanSettings() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    const containerType& GetSettings() const { return mSettings; }

private:
    containerType mSettings;
};
