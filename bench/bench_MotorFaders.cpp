// A motor-fader move through the offline surface engine and rack engine: the board reports
// fader 01 at a new position, and the registry ticks until "Input Mixer" holds input 1's
// new level and until the right bank's first fader, which shows input 1 as well, has been
// sent to the same position. Reports both tick counts of the last move. Also one tick of
// the motor faders' controllers alone, idle and with every fader moving.
#include "BenchRegistryTick.h"
#include "BenchSurfaceRack.h"
#include "Syscall.h"
#include "cFaderLookup.h"
#include "cMotorFaderUSBDriver.h"
#include "cNetObject.h"
#include "cNonVolatileStorageManager.h"
#include "cRegistryRouter.h"
#include "cSurface.h"
#include "cSurfaceHardwareDiscoveryBase.h"
#include "cTestDataFolder.h"
#include "cUSBManager.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
const UWORD INPUT_1_GAIN = 9472;
const int MAX_TICKS = 200;

// Keeps the last value "Input Mixer" informs on input 1's gain.
class cGainListener : public cNetObject
{
public:
    cGainListener() : cNetObject("Bench Input 1 Gain Listener", 1, false, false) {}
    ~cGainListener() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod == PARAMETER_BASE && message.GetLength() >= 2)
            mGain = message.GetDataBufferUWORD(0);
        else
            cNetObject::EntrypointMessage(message);
    }
    UWORD mGain = 0;
};

// The right bank's first strip shows input 1 on every layer's first slot it is given.
void ShowInputOneOnTheRightBank()
{
    cNetObject* right = gRegistryRouter->FindObjectByName("Channel Right Bank Switcher");
    if (!right)
        return;
    const UBYTE layers = 6;
    cVQNetMessage layout(static_cast<UWORD>(2 + 2 * layers));
    layout.mConnectionId = LOCAL_CONNECTION_ID;
    layout.mDestination = right->GetHandle();
    layout.mSource = INVALID_HANDLE;
    layout.mMethod = M_ALL_SET_CURRENT_STORE;
    layout.SetDataBufferUBYTE(1, 0);
    layout.SetDataBufferUBYTE(1, 1);
    layout.SetDataBufferUBYTE(INPUT_CHANNEL, 2);
    layout.SetDataBufferUBYTE(0, 3);
    SyscallSendMessage(layout);
    gRegistryRouter->SyscallPoll();
}

void BM_MotorFaderToInputMixerAndSecondSlot(benchmark::State& state)
{
    cSurfaceBenchRig rig;
    std::unique_ptr<cSurface> surface = rig.MakeSurface();
    std::unique_ptr<cGainListener> listener;
    {
        cSyscallPollLocker lock;
        listener = std::make_unique<cGainListener>();
    }
    surface->InitialEnquiryComplete(rig.GetDiscovery());
    RunBuilderUntilIdle();
    ShowInputOneOnTheRightBank();
    if (cNetObject* mixer = gRegistryRouter->FindObjectByName("Input Mixer"))
        SubscribeLocally(mixer->GetHandle(), listener->GetHandle(), PARAMETER_BASE, INPUT_1_GAIN);
    PostRegistryTick();
    const std::vector<cMotorFaderUSBDriver*> boards = surface->GetMotorFaderUSBDrivers();
    double toMixer = 0;
    double toSecondSlot = 0;
    UBYTE position = 100;
    for (auto _ : state)
    {
        if (boards.size() != 2)
        {
            state.SkipWithError("no fader boards");
            break;
        }
        position = position == 100 ? 200 : 100;
        const UWORD level = cFaderLookup::GetFaderLaw()[position];
        boards[0]->ReportPosition(0, position);
        int ticks = 0;
        int mixerTicks = 0;
        while (ticks < MAX_TICKS && (listener->mGain != level || boards[1]->GetMotorFaderScaleValue(0) != position))
        {
            PostRegistryTick();
            ++ticks;
            if (!mixerTicks && listener->mGain == level)
                mixerTicks = ticks;
        }
        toMixer = mixerTicks;
        toSecondSlot = ticks;
    }
    state.counters["ticks_to_mixer"] = toMixer;
    state.counters["ticks_to_second_slot"] = toSecondSlot;
    {
        cSyscallPollLocker lock;
        listener.reset();
    }
    cSurfaceBenchRig::DeleteSurface(surface);
}

// One registry tick over the 24 motor faders' controllers alone: idle (arg 0), or with
// every fader reported at a new position before each tick (arg 1).
void BM_MotorFaderControllersTick(benchmark::State& state)
{
    cTestDataFolder data;
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
    QTemporaryDir dir;
    cSurfaceHardwareDiscoveryBase layout;
    layout.SetUnitType(static_cast<eUnitType>(1));
    std::unique_ptr<cNonVolatileStorageManager> image;
    std::vector<std::unique_ptr<cUSBManager>> managers;
    std::vector<std::unique_ptr<cMotorFaderUSBDriver>> boards;
    {
        cSyscallPollLocker lock;
        image = std::make_unique<cNonVolatileStorageManager>(dir.filePath("Surface SRAM"),
                                                             cNonVolatileStorageManager::SURFACE_SRAM_SIZE, false, true);
        for (UBYTE bank = 0; bank < 2; ++bank)
        {
            managers.push_back(std::make_unique<cUSBManager>(bank ? cSurface::MOTOR_RIGHT_DEVICE
                                                                  : cSurface::MOTOR_LEFT_DEVICE,
                                                             cSurface::MOTOR_VERSION));
            boards.push_back(std::make_unique<cMotorFaderUSBDriver>(layout, managers.back().get(), *image, bank));
        }
    }
    PostRegistryTick();
    const bool moving = state.range(0) != 0;
    UBYTE position = 0;
    for (auto _ : state)
    {
        if (moving)
        {
            ++position;
            for (auto& board : boards)
                for (UBYTE fader = 0; fader < board->GetFaderCount(); ++fader)
                    board->ReportPosition(fader, position);
        }
        PostRegistryTick();
    }
    {
        cSyscallPollLocker lock;
        boards.clear();
        managers.clear();
        image.reset();
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_MotorFaderControllersTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_MotorFaderToInputMixerAndSecondSlot)->Unit(benchmark::kMicrosecond)->Iterations(50);
} // namespace
