// The surface soft keys: applying a set-status block of 48 PAFL-combination records (the
// block a scene recall sends), and rebuilding the 48 controls on a role change until the
// system builder has made every link again. Stand-ins registered under the real names
// answer the links' ends.
#include "BenchRegistryTick.h"
#include "Syscall.h"
#include "cChannelSoftSettings.h"
#include "cNetObject.h"
#include "cNonVolatileStorageManager.h"
#include "cProcessingObjectCatalog.h"
#include "cSurfaceSoftControlManager.h"
#include "cSystemBuilder.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
class cStandIn : public cNetObject
{
public:
    cStandIn(const char* name, UWORD parameters) : cNetObject(name, parameters) {}
    ~cStandIn() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
};

struct sSoftKeyRig
{
    sSoftKeyRig()
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
        const std::vector<std::pair<const char*, UWORD>> ends = {
            {"Input Mixer", 6600}, {"Control Surface Channel Selector 01", 200},
            {"Control Surface Channel Selector 02", 200}, {"Bank Switcher Manager", 40},
            {"Surface Scene Manager", 8}};
        for (const auto& end : ends)
        {
            mStandIns.emplace_back(new cStandIn(end.first, end.second));
            cProcessingObjectCatalog::Add(end.first);
        }
        mStorage.reset(new cNonVolatileStorageManager(mDir.filePath("Surface SRAM"), 0x80000, true, true));
        mManager.reset(new cSurfaceSoftControlManager("", *mStorage, nullptr, 24));
        RunBuilder();
    }
    ~sSoftKeyRig()
    {
        mManager.reset();
        mStorage.reset();
        mStandIns.clear();
        cProcessingObjectCatalog::Clear();
        UninitialiseSyscall();
    }
    static void RunBuilder()
    {
        for (int i = 0; i < 100000 && gSystemBuilder->IsBusy(); ++i)
            PostRegistryTick();
    }
    // 48 PAFL combinations on inputs first + k, with PAFL, both selectors, mix and a scene.
    cVQNetMessage Block(UBYTE first) const
    {
        std::vector<cSoftSetting*> settings;
        for (UBYTE k = 0; k < 48; ++k)
            settings.push_back(new cPAFLComboSoftSetting(sChannelStripKey(INPUT_CHANNEL, UBYTE(first + k)), k,
                                                         RGB_LED_YELLOW, 0, false, true, true, true));
        cVQNetMessage message;
        cSurfaceSoftControlManager::PackStatus(settings, message);
        for (cSoftSetting* setting : settings)
            delete setting;
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mManager->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = M_ALL_SET_CURRENT_STORE;
        return message;
    }

    QTemporaryDir mDir;
    std::vector<std::unique_ptr<cStandIn>> mStandIns;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSurfaceSoftControlManager> mManager;
};

// One set-status block applied (one tick): 48 records read, compared, stored and their
// controls rebuilt. The links they queue are made outside the timing.
void BM_SoftKeysSetStatusOf48PAFLCombos(benchmark::State& state)
{
    sSoftKeyRig rig;
    const cVQNetMessage blocks[2] = {rig.Block(0), rig.Block(48)};
    int turn = 0;
    for (auto _ : state)
    {
        cVQNetMessage block = blocks[turn++ & 1];
        SyscallSendMessage(block);
        PostRegistryTick();
        state.PauseTiming();
        sSoftKeyRig::RunBuilder();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SoftKeysSetStatusOf48PAFLCombos)->Unit(benchmark::kMicrosecond);

// A role change: the 48 controls destroyed and made again, and every one of their links
// removed and made again, until the builder is idle.
void BM_SoftKeysRoleChangeRebuild(benchmark::State& state)
{
    sSoftKeyRig rig;
    cVQNetMessage block = rig.Block(0);
    SyscallSendMessage(block);
    PostRegistryTick();
    sSoftKeyRig::RunBuilder();
    UBYTE role = 0;
    for (auto _ : state)
    {
        role = static_cast<UBYTE>((role + 1) % 5);
        rig.mManager->RoleChanged(role);
        sSoftKeyRig::RunBuilder();
    }
    state.counters["idle"] = gSystemBuilder->IsBusy() ? 0 : 1;
}
BENCHMARK(BM_SoftKeysRoleChangeRebuild)->Unit(benchmark::kMillisecond);
} // namespace
