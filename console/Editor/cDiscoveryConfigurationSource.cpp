#include "cDiscoveryConfigurationSource.h"

#include "Syscall.h"
#include "cDiscovery.h"

sMixerConfigurationSettings cDiscoveryConfigurationSource::GetMixerConfiguration() const
{
    cSyscallPollLocker lock;
    const cRoravAzuDiscoveryObject* discovery = cDiscovery::Instance()->GetRoravAzuDiscoveryObject();
    return discovery ? discovery->GetMixerConfiguration() : sMixerConfigurationSettings();
}

sInputConfigurationSettings cDiscoveryConfigurationSource::GetInputConfiguration() const
{
    cSyscallPollLocker lock;
    const cRoravAzuDiscoveryObject* discovery = cDiscovery::Instance()->GetRoravAzuDiscoveryObject();
    return discovery ? discovery->GetInputConfiguration() : sInputConfigurationSettings();
}
