#include "VQNetwork.h"

#include "VQNetMethods.h"

#include <atomic>

namespace
{
std::atomic<cNetworkLayer*> gNetworkLayer{nullptr};
std::atomic<void (*)()> gNetworkInitialiser{nullptr};
} // namespace

void SetNetworkLayer(cNetworkLayer* layer)
{
    gNetworkLayer = layer;
}

cNetworkLayer* GetNetworkLayer()
{
    return gNetworkLayer;
}

void SetNetworkInitialiser(void (*initialiser)())
{
    gNetworkInitialiser = initialiser;
}

void NetworkInitialise()
{
    if (auto initialiser = gNetworkInitialiser.load())
        initialiser();
}

void SendNetworkMessage(const cVQNetMessage& message)
{
    if (cNetworkLayer* layer = gNetworkLayer)
        layer->SendNetworkMessage(message);
}

void SendNetworkDatagramMessage(const cVQNetMessage& message)
{
    if (cNetworkLayer* layer = gNetworkLayer)
        layer->SendNetworkDatagramMessage(message);
}

UWORD NetworkFindConnection(const char* hostName)
{
    cNetworkLayer* layer = gNetworkLayer;
    return layer ? layer->NetworkFindConnection(hostName) : INVALID_CONNECTION_ID;
}

QString NetworkGetHostNameFromConnId(UWORD connectionId)
{
    cNetworkLayer* layer = gNetworkLayer;
    return layer ? layer->NetworkGetHostNameFromConnId(connectionId) : QString();
}

int NetworkGetNumberOfConnections()
{
    cNetworkLayer* layer = gNetworkLayer;
    return layer ? layer->NetworkGetNumberOfConnections() : 0;
}
