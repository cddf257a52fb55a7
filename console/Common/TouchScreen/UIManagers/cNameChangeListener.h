#pragma once
// Told of every change of a strip's name by the name and colour manager.
#include "ChannelStripTypes.h"

#include <QString>

class cNameChangeListener
{
public:
    virtual ~cNameChangeListener() = default;
    virtual void UpdateName(sChannelStripKey key, QString name) = 0;
};
