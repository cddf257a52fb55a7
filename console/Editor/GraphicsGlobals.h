#pragma once
// The start-up and shut-down of the graphics globals: the theme colours, the fonts, the
// drawing utility and the named text styles, made once with the screen scale before any
// screen is built and released in reverse at exit.
//
// Thread rules: GUI thread, at start (after the Qt application exists) and at exit.
class QQmlEngine;

void InitGraphicsGlobals(float scale);
void UnInitGraphicsGlobals();

// Offers the graphics factory to QML as the image provider "graphicsfactory".
void RegisterGraphicsFactoryImageProvider(QQmlEngine* engine);
