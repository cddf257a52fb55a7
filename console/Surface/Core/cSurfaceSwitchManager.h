#pragma once
// Gathers the surface's five mode keys (copy, paste, reset, safes, freeze in layers) into
// one object: keeps which of them are pressed, decides which may be pressed together, and
// publishes every accepted change on its own parameters, to which the on-screen copies of
// the keys and the safes and freeze overlays link.
//
// Thread rules: message thread only (construction and destruction under the poll lock).
#include "cNetObject.h"

#include <vector>

class cSurfaceSwitchManager : public cNetObject
{
public:
    enum eSurfaceSwitchType
    {
        SST_COPY = 1,
        SST_PASTE = 2,
        SST_RESET = 3,
        SST_SAFES = 4,
        SST_FREEZE_IN_LAYERS = 5,
    };
    static const UWORD NUMBER_OF_SWITCH_TYPES = 5;

    explicit cSurfaceSwitchManager(const char* name);
    ~cSurfaceSwitchManager() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    static UWORD ParameterOf(eSurfaceSwitchType type) { return static_cast<UWORD>(PARAMETER_BASE - 1 + type); }
    static const char* KeyObjectName(eSurfaceSwitchType type);

    // Every held key is let go, each kind's subscribers told 0.
    void ReleaseCurrentSwitches();
    void HandleEntrypointMessage(cVQNetMessage& message, eSurfaceSwitchType type);
    bool SwitchIsAllowedWithCurrenlyPressedSwitches(eSurfaceSwitchType type) const;
    bool CurrentlyPressedSwitchesContains(eSurfaceSwitchType type) const;
    const std::vector<eSurfaceSwitchType>& GetPressedSwitches() const { return mPressed; }

private:
    void CreateAssignments();
    void InformState(eSurfaceSwitchType type, UBYTE state);

    std::vector<eSurfaceSwitchType> mPressed;
};
