#pragma once
// The radio group of the encoder-function keys: a key press from a user without the rotary
// function permission is refused (the key goes dark, the selection stays, the user gets the
// notice).
//
// Thread rules: message thread only (construction and destruction under the poll lock).
#include "cRadioSwitchManager.h"

class cSurfacePermissionSource;

class cRotaryFnRadioSwitchMgr : public cRadioSwitchManager
{
public:
    cRotaryFnRadioSwitchMgr(const char* name, const char* keyNameFormat, UBYTE numberOfKeys);

    void EntrypointMessage(cVQNetMessage& message) override;

    // Not owned; none lets every press through.
    void SetPermissionSource(cSurfacePermissionSource* permissions) { mPermissions = permissions; }

private:
    cSurfacePermissionSource* mPermissions;
};
