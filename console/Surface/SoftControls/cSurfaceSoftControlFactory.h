#pragma once
// The soft-control factory of the surface's own keys: the surface-only functions (mix,
// PAFL combination, scene go and control, spill, meter peak-hold reset), then the common
// factory. A setting whose class is not the one its function implies gets the unused
// control. Scene recall, surface PAFL number and SEL keys have no control here yet and get
// the unused control too, keeping the setting.
//
// Thread rules: as the controls it builds.
#include "cSoftControlFactoryBase.h"

class cSurfaceSoftControlFactory : public cSoftControlFactoryBase
{
public:
    cSoftControl* FromSoftSetting(const cSoftSetting* setting, UWORD id, bool ledOnly, cSoftLEDCallback* callback,
                                  const char* prefix, cSoftControlAssignmentHelpers* helpers) override;

    // The user role whose scene-manager parameter the PAFL combination keys recall through.
    void SetCurrentRoleID(UBYTE roleId) { mRoleId = roleId; }
    UBYTE GetCurrentRoleID() const { return mRoleId; }

private:
    UBYTE mRoleId = 0;
};
