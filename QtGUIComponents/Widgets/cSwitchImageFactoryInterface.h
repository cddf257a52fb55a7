#pragma once
// What a switch image factory offers: the number of states of a style, and a set of
// images of a style at a size. The caching front (cSwitchImageFactory) stands before the
// drawing factory that the program installs in gProjectSwitchImageFactory at start.
#include "VQTypes.h"

#include <QSize>
#include <QString>

class cSwitchImages;

class cSwitchImageFactoryInterface
{
public:
    virtual ~cSwitchImageFactoryInterface() = default;
    virtual UBYTE GetDefaultNumberOfSwitchStates(QString style) const = 0;
    virtual cSwitchImages* GetSwitchImages(QSize size, QString style) = 0;
};

// The drawing factory: created at start before any switch exists, deleted at shutdown
// after the caching front.
extern cSwitchImageFactoryInterface* gProjectSwitchImageFactory;
