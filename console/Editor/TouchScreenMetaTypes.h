#pragma once
// Registers the touch-screen interface's QML types and meta-type names from its table:
// every row whose class exists is bound; the others are skipped. Called once, as the last
// step of RegisterMetaTypes.
#include <QStringList>

void RegisterTouchScreenMetaTypes();

// The rows that have a class to bind ("uri/name" for QML rows, the name for meta types).
QStringList BoundTouchScreenRows();
