#pragma once
// The object network's way out of the process. The registry and the net objects send
// messages for other units through these free functions; the network connection table
// (the links layer) implements cNetworkLayer and installs itself with SetNetworkLayer.
// Without a layer, remote sends are dropped and remote finds answer "no connection".
//
// Thread rules: the functions may be called from any thread; the layer pointer is set on
// the main thread while no message thread runs.
#include "cVQNetMessage.h"

#include <QString>

class cNetworkLayer
{
public:
    virtual ~cNetworkLayer() = default;
    virtual void SendNetworkMessage(const cVQNetMessage& message) = 0;
    virtual void SendNetworkDatagramMessage(const cVQNetMessage& message) = 0;
    // The connection id of the unit with that host name, connecting first when there is
    // none; 0xFFFF when no connection can be had.
    virtual UWORD NetworkFindConnection(const char* hostName) = 0;
    virtual QString NetworkGetHostNameFromConnId(UWORD connectionId) = 0;
    virtual int NetworkGetNumberOfConnections() = 0;
};

void SetNetworkLayer(cNetworkLayer* layer);
cNetworkLayer* GetNetworkLayer();
// Called by InitialiseSyscall right after the registry exists; runs the initialiser the
// links layer installed (it creates the connection table), nothing when none is.
void SetNetworkInitialiser(void (*initialiser)());
void NetworkInitialise();

void SendNetworkMessage(const cVQNetMessage& message);
void SendNetworkDatagramMessage(const cVQNetMessage& message);
UWORD NetworkFindConnection(const char* hostName);
QString NetworkGetHostNameFromConnId(UWORD connectionId);
int NetworkGetNumberOfConnections();
