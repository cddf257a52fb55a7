#include "RealTimeScheduling.h"

#include <pthread.h>
#include <sched.h>

#include <cstring>

bool SetCallingThreadRealTimeRoundRobin(int priority)
{
    sched_param parameters;
    memset(&parameters, 0, sizeof(parameters));
    parameters.sched_priority = priority;
    return pthread_setschedparam(pthread_self(), SCHED_RR, &parameters) == 0;
}
