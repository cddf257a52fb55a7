// The cost of one tick over many QObject continuous-controller drivers, and one driver's
// trip from a value set on the user-interface side to its subscriber.
#include "BenchRegistryTick.h"
#include "Syscall.h"
#include "VQNetMethods.h"
#include "cContinuousController.h"
#include "cNetObject.h"
#include "cQtSignalSlotContinuousControllerDriver.h"
#include "cRegistryRouter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
class cCountingSubscriber : public cNetObject
{
public:
    cCountingSubscriber()
        : cNetObject("Bench Subscriber", 1)
    {
    }
    ~cCountingSubscriber() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod == M_CONTINUOUS_CONTROLLER_VALUE)
            ++mCount;
        else
            cNetObject::EntrypointMessage(message);
    }
    long mCount = 0;
};

} // namespace

// Every driver is read once per tick; none has changed.
static void BM_DriverTick(benchmark::State& state)
{
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
    {
        std::vector<std::unique_ptr<cQtSignalSlotContinuousControllerDriver>> drivers;
        for (int i = 0; i < state.range(0); ++i)
        {
            const std::string name = "Ed Bench " + std::to_string(i);
            drivers.emplace_back(new cQtSignalSlotContinuousControllerDriver(name.c_str(), 0, 1000, false, 50));
        }
        PostRegistryTick();
        for (auto _ : state)
            PostRegistryTick();
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_DriverTick)->Arg(1000)->Arg(5000);

// A value set on the user-interface side, sent at the next tick, received by a subscriber.
static void BM_DriverRoundTrip(benchmark::State& state)
{
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
    {
        cQtSignalSlotContinuousControllerDriver driver("Ed Bench Driver", 0, 1000, false, 50);
        cCountingSubscriber subscriber;
        cVQNetMessage subscription(cNetObject::SUBSCRIPTION_LENGTH);
        subscription.mConnectionId = LOCAL_CONNECTION_ID;
        subscription.mDestination = driver.GetAudioObject()->GetHandle();
        subscription.mSource = subscriber.GetHandle();
        subscription.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
        subscription.SetDataBufferUWORD(LOCAL_CONNECTION_ID, 0);
        subscription.SetDataBufferUWORD(subscriber.GetHandle(), 2);
        subscription.SetDataBufferUWORD(M_CONTINUOUS_CONTROLLER_VALUE, 4);
        subscription.SetDataBufferUWORD(M_CONTINUOUS_CONTROLLER_VALUE, 6);
        subscription.SetDataBufferUBYTE(0, 8);
        subscription.SetDataBufferUBYTE(0, 9);
        SyscallSendMessage(subscription);
        gRegistryRouter->SyscallPoll();
        PostRegistryTick();
        int value = 0;
        for (auto _ : state)
        {
            value = value == 1000 ? 0 : value + 1;
            driver.SetNetworkValue(value);
            PostRegistryTick();
            gRegistryRouter->SyscallPoll();
        }
        state.counters["received"] = static_cast<double>(subscriber.mCount);
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_DriverRoundTrip);
