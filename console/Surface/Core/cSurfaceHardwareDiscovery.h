#pragma once
// The surface engine's own hardware layout: finds the surface hardware through the
// processing board's hardware manager, then selects this console family's layout. All the
// work happens in the constructor; afterwards the object only answers layout questions.
//
// Thread rules: constructed on the message thread; the one transfer pass runs under the
// manager's mutex (the manager takes it), and USBSetup/USBReturn run only inside it.
#include "cSurfaceHardwareDiscoveryBase.h"
#include "cUSBDriverBase.h"

class cUSBManager;

class cSurfaceHardwareDiscovery : public cSurfaceHardwareDiscoveryBase, public cUSBDriverBase
{
public:
    static const UBYTE DRIVER_PRIORITY = 32;

    // `manager` may be null or have no device: the layout is then selected without a pass.
    explicit cSurfaceHardwareDiscovery(cUSBManager* manager);
    ~cSurfaceHardwareDiscovery() override = default;

    // Asks for one transfer until the manager has returned one.
    bool USBSetup() override;
    void USBReturn() override;

    bool HasReply() const { return mReplied; }

private:
    bool mReplied;
};
