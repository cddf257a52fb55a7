#pragma once
// The program's own theme: the base theme's defaults with the program's palette laid over
// them. Created once at start-up (InitGraphicsGlobals) before any screen exists and never
// changed afterwards, so it emits nothing.
//
// Thread rules: GUI thread (created and released there); read-only once published.
#include "cThemeColours.h"

class cProjectThemeColours : public cThemeColours
{
    Q_OBJECT
public:
    cProjectThemeColours();
};
