#pragma once
// What the benchmarks of the object network measure around a run: the process's resident
// memory, and running the message thread's work here until the system builder has made
// every link it can.
#include "cRegistryRouter.h"
#include "cSystemBuilder.h"

#include <cstdio>

#include <unistd.h>

inline double ResidentMegabytes()
{
    long pages = 0;
    long resident = 0;
    FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file)
        return 0.0;
    if (std::fscanf(file, "%ld %ld", &pages, &resident) != 2)
        resident = 0;
    std::fclose(file);
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Bounded: links to objects that never appear would keep the builder busy for ever.
inline void PollUntilBuilderSettles(int mostPolls)
{
    for (int poll = 0; poll < mostPolls; ++poll)
    {
        gRegistryRouter->SyscallPoll();
        if (!gSystemBuilder->HasPendingLinks() && !gSystemBuilder->IsBusy())
            return;
    }
}
