#pragma once
// The scene screens' short notices: a timed popup of 2000 ms on both touch screens through
// the UI singleton's notification proxy (nothing is shown before the proxy exists).
//
// Thread rules: GUI thread only (the proxy's signal reaches QML there).
#include <QString>

void ShowSceneNotification(const QString& text);
