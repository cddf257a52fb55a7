// The tick of the surface's rotary controllers: the rotary board's 24 channel rotaries (six
// functions each), two screen rotaries and six soft rotaries, each with one subscriber.
// Idle, and with 48 moving every tick: every encoder turns (32) and 16 channel-rotary
// functions get a value from the network.
#include "BenchRegistryTick.h"
#include "DiscoveryTypes.h"
#include "Syscall.h"
#include "cContinuousController.h"
#include "cKWVMultiContinuousControllerDriver.h"
#include "cMultiCCDriverChild.h"
#include "cNetObject.h"
#include "cRotaryUSBDriver.h"
#include "cRotaryWithDeltaAndInformWatchDriver.h"
#include "cRotaryWithDeltaDriver.h"
#include "cSurfaceHardwareDiscoveryBase.h"
#include "cSwitchLEDUSBDriver.h"
#include "cUSBManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
class cBenchLayout : public cSurfaceHardwareDiscoveryBase
{
public:
    cBenchLayout() { SetUnitType(UNIT_TYPE_ZORVEL); }
};

class cBenchListener : public cNetObject
{
public:
    explicit cBenchListener(const char* name) : cNetObject(name, 8, false, false) {}
    ~cBenchListener() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
        else
            ++mReceived;
    }
    long mReceived = 0;
};

const int ENCODERS = cRotaryUSBDriver::NUMBER_OF_DELTA_SLOTS;
const int WRITTEN_VALUES = 16;

void BM_RotaryControllerTick(benchmark::State& state)
{
    const bool moving = state.range(0) != 0;
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
    cBenchLayout layout;
    cUSBManager manager(nullptr, "Version 1.0");
    std::unique_ptr<cSwitchLEDUSBDriver> board;
    std::unique_ptr<cRotaryUSBDriver> rotaries;
    std::unique_ptr<cBenchListener> listener;
    std::vector<cNetObject*> controllers;
    {
        cSyscallPollLocker lock;
        board = std::make_unique<cSwitchLEDUSBDriver>(layout, &manager);
        rotaries = std::make_unique<cRotaryUSBDriver>(layout, &manager, board.get());
        listener = std::make_unique<cBenchListener>("Bench Rotary Listener");
        for (UBYTE i = 0; i < rotaries->GetNumberOfChannelRotaries(); ++i)
            for (UBYTE function = 0; function < 6; ++function)
                controllers.push_back(rotaries->GetChannelRotary(i)->GetChild(function)->GetAudioObject());
        controllers.push_back(rotaries->GetScreenRotary(false)->GetAudioObject());
        controllers.push_back(rotaries->GetScreenRotary(true)->GetAudioObject());
        for (UBYTE soft = 0; soft < cRotaryUSBDriver::NUMBER_OF_SOFT_ROTARIES; ++soft)
            controllers.push_back(rotaries->GetSoftRotary(soft)->GetAudioObject());
    }
    for (cNetObject* controller : controllers)
        SubscribeLocally(controller->GetHandle(), listener->GetHandle(), PARAMETER_BASE, M_CONTINUOUS_CONTROLLER_VALUE);
    // The first tick only reads.
    PostRegistryTick();
    SBYTE step = 1;
    UWORD value = 0x7000;
    for (auto _ : state)
    {
        if (moving)
        {
            // Back and forth, so no value sticks at the end of its range.
            step = static_cast<SBYTE>(-step);
            for (int encoder = 0; encoder < ENCODERS; ++encoder)
                rotaries->ReportRotaryDelta(static_cast<UBYTE>(encoder), step);
            value = static_cast<UWORD>(value ^ 0x0100);
            for (int i = 0; i < WRITTEN_VALUES; ++i)
            {
                cVQNetMessage write(2);
                write.mConnectionId = LOCAL_CONNECTION_ID;
                write.mDestination = controllers[static_cast<size_t>(i) * 6 + 2]->GetHandle();
                write.mSource = INVALID_HANDLE;
                write.mMethod = M_CONTINUOUS_CONTROLLER_VALUE;
                write.SetDataBufferUWORD(value, 0);
                SyscallSendMessage(write);
            }
        }
        PostRegistryTick();
    }
    state.counters["controllers"] = static_cast<double>(controllers.size());
    state.counters["informs_per_tick"] =
        benchmark::Counter(static_cast<double>(listener->mReceived), benchmark::Counter::kAvgIterations);
    {
        cSyscallPollLocker lock;
        listener.reset();
        rotaries.reset();
        board.reset();
    }
    UninitialiseSyscall();
}
} // namespace

BENCHMARK(BM_RotaryControllerTick)->Arg(0)->Arg(48)->ArgName("moving");
