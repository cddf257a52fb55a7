#include "cExternalDeviceClient.h"

#include <mutex>

namespace
{
std::mutex gFactoryMutex;
cExternalDeviceClient::tFactory gFactory;
} // namespace

void cExternalDeviceClient::InstallFactory(tFactory factory)
{
    std::lock_guard<std::mutex> lock(gFactoryMutex);
    gFactory = std::move(factory);
}

std::unique_ptr<cExternalDeviceClient> cExternalDeviceClient::Create(cExternalDeviceManager& manager)
{
    tFactory factory;
    {
        std::lock_guard<std::mutex> lock(gFactoryMutex);
        factory = gFactory;
    }
    return factory ? factory(manager) : nullptr;
}
