#pragma once
// The program's meta types and QML types ("Zorvel.Editor" 1.0), registered once at start.
void RegisterMetaTypes();
void RegisterApplicationLauncherType();
