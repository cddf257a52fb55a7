#pragma once
// The start-up and shut-down of the graphics globals: the theme colours, the fonts, the
// drawing utility, the named text styles, the channel-type singleton and the value text
// singleton, made once with the screen scale before any screen is built and released in
// reverse at exit.
//
// Thread rules: GUI thread, at start (after the Qt application exists) and at exit.
void InitGraphicsGlobals(float scale);
void UnInitGraphicsGlobals();
