#pragma once
// Builds the soft control that performs a setting. The common factory knows the functions
// every unit shares; device factories handle their own functions first and hand the rest
// here. Controls are named "<prefix> Soft <LED|Switch> Control <id> : Function ID <n>".
// A function without a control of its own gets an unused control that keeps the setting.
//
// Thread rules: as the controls it builds (message thread or poll lock).
#include "cSoftControl.h"

#include <string>

class cSoftControlAssignmentHelpers;

class cSoftControlFactoryBase
{
public:
    virtual ~cSoftControlFactoryBase();

    // Owned by the caller; null (logged) for a null setting or null helpers.
    virtual cSoftControl* FromSoftSetting(const cSoftSetting* setting, UWORD id, bool ledOnly,
                                          cSoftLEDCallback* callback, const char* prefix,
                                          cSoftControlAssignmentHelpers* helpers);

    static std::string ControlName(const char* prefix, bool ledOnly, UWORD id, const cSoftSetting& setting);
    // True (and logged) when a setting is null or helpers are missing.
    static bool RefuseArguments(const cSoftSetting* setting, const cSoftControlAssignmentHelpers* helpers);
};
