// The external device manager at its limit: fifty devices registered and given every
// value a full status carries, until the last posted value has reached a subscriber of the
// last slot; and the status block of fifty assigned devices written and read.
#include "Syscall.h"
#include "cExternalDevice.h"
#include "cExternalDeviceManager.h"
#include "cNonVolatileStorageManager.h"
#include "cRegistryRouter.h"
#include "cTestDataFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace
{
class cCountingObject : public cNetObject
{
public:
    cCountingObject() : cNetObject("External Device Bench Subscriber", 1) {}
    ~cCountingObject() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod >= 4096)
            ++mReceived;
        else
            cNetObject::EntrypointMessage(message);
    }
    long mReceived = 0;
};

class cExternalDeviceBench
{
    cTestDataFolder mFolder;

public:
    cExternalDeviceBench()
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
        mStore = std::make_unique<cNonVolatileStorageManager>(
            mFolder.FilePath("SRAM"), cNonVolatileStorageManager::AUDIO_CORE_SRAM_SIZE, false, true);
        mManager = std::make_unique<cExternalDeviceManager>(*mStore);
        mSubscriber = std::make_unique<cCountingObject>();
        // Every slot's last channel mute, the last value a full status posts.
        for (int number = 1; number <= 50; ++number)
        {
            cVQNetMessage message(cNetObject::SUBSCRIPTION_LENGTH);
            message.mConnectionId = LOCAL_CONNECTION_ID;
            message.mDestination = mManager->GetSlot(number)->GetHandle();
            message.mSource = mSubscriber->GetHandle();
            message.mMethod = M_OBJECT_ADD_TO_INFORM_LIST;
            message.SetDataBufferUWORD(LOCAL_CONNECTION_ID, 0);
            message.SetDataBufferUWORD(mSubscriber->GetHandle(), 2);
            message.SetDataBufferUWORD(cExternalDevice::P_MUTE + 3, 4);
            message.SetDataBufferUWORD(cExternalDevice::P_MUTE + 3, 6);
            message.SetDataBufferUBYTE(0, 8);
            message.SetDataBufferUBYTE(0, 9);
            SyscallSendMessage(message);
        }
        gRegistryRouter->SyscallPoll();
        for (int n = 0; n < 50; ++n)
            snprintf(mNames[n], sizeof(mNames[n]), "%08X", 0x1A2B3C00 + n);
    }
    ~cExternalDeviceBench()
    {
        mSubscriber.reset();
        mManager.reset();
        mStore.reset();
        UninitialiseSyscall();
    }

    void RegisterWithFullStatus()
    {
        const long before = mSubscriber->mReceived;
        for (const char* name : mNames)
        {
            mManager->DeviceDiscovered(name, DEV_CATEGORY_AD, true, true);
            mManager->ChannelCountUpdated(name, DEV_CATEGORY_AD, 4);
            mManager->DeviceModelNameUpdated(name, DEV_CATEGORY_AD, "AD4Q");
            mManager->DeviceNameUpdated(name, DEV_CATEGORY_AD, "Stage Rack");
            for (UBYTE c = 0; c < 4; ++c)
            {
                mManager->DeviceChannelNameUpdated(name, DEV_CATEGORY_AD, "Vocal", c);
                mManager->DeviceBatteryBarsUpdated(name, DEV_CATEGORY_AD, 4, c);
                mManager->DeviceBatteryTypeUpdated(name, DEV_CATEGORY_AD, 1, c);
                mManager->DeviceBatteryMinsUpdated(name, DEV_CATEGORY_AD, 300, c);
                mManager->DevicePowerSourceUpdated(name, DEV_CATEGORY_AD, 0, c);
                mManager->DeviceRFLevelUpdated(name, DEV_CATEGORY_AD, -60, c);
                mManager->DeviceFreqUpdated(name, DEV_CATEGORY_AD, 470000, c);
                mManager->DeviceRMSAudioLevelUpdated(name, DEV_CATEGORY_AD, -30, c);
                mManager->DevicePeakAudioLevelUpdated(name, DEV_CATEGORY_AD, -20, c);
                mManager->DeviceGainUpdated(name, DEV_CATEGORY_AD, 0, c);
                mManager->DeviceMuteUpdated(name, DEV_CATEGORY_AD, 0, c);
            }
        }
        while (mSubscriber->mReceived < before + 50)
            gRegistryRouter->SyscallPoll();
    }
    void FreeAll()
    {
        for (const char* name : mNames)
            mManager->DeviceConnectionUpdated(name, false, DEV_CATEGORY_AD);
        mManager->ClearingAllUnconnectedAndMutedDevices();
        gRegistryRouter->SyscallPoll();
    }
    void AssignAll()
    {
        mManager->UpdateShureSystemActive(true);
        for (const char* name : mNames)
            mManager->DeviceAudioSourceSet(name, sAudioSource(SOURCE_LOCAL_INPUT, 1), 0);
        gRegistryRouter->SyscallPoll();
    }
    cExternalDeviceManager& Manager() { return *mManager; }

private:
    std::unique_ptr<cNonVolatileStorageManager> mStore;
    std::unique_ptr<cExternalDeviceManager> mManager;
    std::unique_ptr<cCountingObject> mSubscriber;
    char mNames[50][16];
};

void BM_ExternalDevicesRegisterFiftyWithFullStatus(benchmark::State& state)
{
    cExternalDeviceBench bench;
    for (auto _ : state)
    {
        bench.RegisterWithFullStatus();
        state.PauseTiming();
        bench.FreeAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ExternalDevicesRegisterFiftyWithFullStatus)->Unit(benchmark::kMicrosecond);

void BM_ExternalDevicesStatusBlockOfFifty(benchmark::State& state)
{
    cExternalDeviceBench bench;
    bench.RegisterWithFullStatus();
    bench.AssignAll();
    cVQNetMessage block;
    for (auto _ : state)
    {
        bench.Manager().FillMessageWithGetStatus(block);
        benchmark::DoNotOptimize(bench.Manager().SetStatus(block));
    }
    state.counters["bytes"] = block.GetLength();
}
BENCHMARK(BM_ExternalDevicesStatusBlockOfFifty)->Unit(benchmark::kMicrosecond);
} // namespace
