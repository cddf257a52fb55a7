#pragma once
// What the surface-engine benchmarks stand on: the rack's discovery object of an offline
// start, holding the rack's default mixer configuration, and a system builder run until it
// is idle.
#include "BenchRegistryTick.h"
#include "RackDefaultsTestSupport.h"
#include "Syscall.h"
#include "cRoravAzuDiscoveryObject.h"
#include "cSystemBuilder.h"

#include <memory>

inline void RunBuilderUntilIdle()
{
    for (int i = 0; i < 1000000 && gSystemBuilder->IsBusy(); ++i)
        PostRegistryTick();
}

// Built under the poll lock; `application` must outlive it.
inline std::unique_ptr<cRoravAzuDiscoveryObject> MakeRackDiscovery(cQuietRackApplication& application)
{
    cSyscallPollLocker lock;
    auto discovery = std::make_unique<cRoravAzuDiscoveryObject>(ELO_NO_LOCAL_OBJECTS, FLC_FORCE_LOCAL_CONNECTION,
                                                                "RoravAzu Discovery Object", "", &application, false,
                                                                12, false);
    const sMixerConfigurationSettings defaults = RackDefaults();
    cVQNetMessage mixes(sMixerConfigurationSettings::MESSAGE_LENGTH);
    defaults.PackVQNetMessage(mixes, 0);
    discovery->StoreMixerConfiguration(mixes);
    return discovery;
}
