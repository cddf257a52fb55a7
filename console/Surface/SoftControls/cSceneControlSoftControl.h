#pragma once
// A soft key for the surface's scene select object: scene go (with or without auto
// increment), store, new, update (on a screen), next or previous scene. Every press and
// release is sent on 4096, linked to the chosen parameter of "Surface Scene Select".
//
// Thread rules: message thread.
#include "cSoftControl.h"

class cSoftControlAssignmentHelpers;

class cSceneControlSoftControl : public cSoftControl
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;
    static constexpr UWORD P_SWITCH = PARAMETER_BASE;
    static constexpr UWORD GO_AUTO_INCREMENT = 4097;
    static constexpr UWORD GO = 4098;

    cSceneControlSoftControl(const char* name, const cSoftSetting* setting, UWORD id, bool ledOnly,
                             cSoftLEDCallback* callback, cSoftControlAssignmentHelpers* helpers);
    ~cSceneControlSoftControl() override;

    void EntrypointMessage(cVQNetMessage& message) override;
    void SwitchStateChangedAction(bool pressed) override;

    // The scene select parameter of a scene-control setting; 0 (logged) for an invalid mode
    // or screen.
    static UWORD GetSceneControlParameter(const cSoftSetting& setting);
    // The parameter this control links to (0: no link).
    UWORD GetTargetParameter() const { return mTarget; }

private:
    UWORD mTarget;
};
