#pragma once
// What the surface identification asks of the application that owns it: the shutdown
// and cancel requests that arrive from the network, and the surface engine for the lock
// (none while the process runs no surface engine).
//
// Thread rules: called on the message thread.
class cSurfaceEngineInterface;

class cSurfaceIdentificationOwner
{
public:
    virtual ~cSurfaceIdentificationOwner() = default;

    virtual void SurfaceShutDownRequested(bool quit) = 0;
    virtual void SurfaceRoravazuConnectionCancelRequested() = 0;
    virtual cSurfaceEngineInterface* GetSurfaceEngineInterface() const = 0;
};
