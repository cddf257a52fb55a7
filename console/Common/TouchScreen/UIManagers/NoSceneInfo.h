#pragma once
// The entry of a scene selection list that stands for no scene: named "No Scene", every
// flag clear, no number (shown by its name alone) and scene number 65535.
//
// Thread rules: GUI thread only.
#include "cSceneInfoBase.h"

class NoSceneInfo : public cSceneInfoBase
{
public:
    explicit NoSceneInfo(QObject* parent = nullptr);
};
