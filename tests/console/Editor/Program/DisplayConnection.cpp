#include "DisplayConnection.h"

#include <X11/Xlib.h>

cDisplayConnection::cDisplayConnection()
    : mDisplay(XOpenDisplay(nullptr))
{
}

cDisplayConnection::~cDisplayConnection()
{
    if (mDisplay)
        XCloseDisplay(static_cast<Display*>(mDisplay));
}
