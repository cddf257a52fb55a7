#pragma once
// The program's meta types and QML types ("Zorvel.Editor" 1.0 and the touch-screen
// interface's modules), registered once at start.
void RegisterMetaTypes();
void RegisterApplicationLauncherType();
