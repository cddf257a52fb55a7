// The scene hub offline: a GO from the touch screen (260) until the hub reports the
// recalled scene (4096), with both real scene managers linked as the surface root links
// them; and loading one cue-list file (268) from a scenes folder of 200 cue files.
#include "BenchRegistryTick.h"
#include "LinkedSceneManagers.h"
#include "Syscall.h"
#include "cFileLocations.h"
#include "cNonVolatileStorageManager.h"
#include "cRegistryRouter.h"
#include "cSceneManagerIntermediate.h"
#include "cSystemBuilder.h"
#include "cTestDataFolder.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace
{
using Hub = cSceneManagerIntermediate;

// Answers a status request with a small block and takes any status it is given.
class cBenchStatusObject : public cNetObject
{
public:
    explicit cBenchStatusObject(const char* name)
        : cNetObject(name, 2)
    {
    }
    ~cBenchStatusObject() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod == M_ALL_GET_CURRENT_STORE)
        {
            cVQNetMessage reply(3);
            for (UBYTE i = 0; i < 3; ++i)
                reply.SetDataBufferUBYTE(static_cast<UBYTE>(i + 1), i);
            AnswerNewSubscriber(reply, message.mConnectionId, message.mSource, M_REPLY_OK);
            return;
        }
        if (message.mMethod < PARAMETER_BASE && message.mMethod != M_ALL_SET_CURRENT_STORE
            && message.mMethod != M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED)
            cNetObject::EntrypointMessage(message);
    }
};

// Counts the hub's informs of one parameter.
class cBenchClient : public cNetObject
{
public:
    cBenchClient()
        : cNetObject("Bench Scene Client", 60)
    {
    }
    ~cBenchClient() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE)
            ++mCounts[message.mMethod - PARAMETER_BASE];
        else
            cNetObject::EntrypointMessage(message);
    }
    int mCounts[60] = {};
};

void Pump() { gRegistryRouter->SyscallPoll(); }

bool TickUntil(const std::function<bool()>& done, int limit = 3000)
{
    for (int i = 0; i < limit && !done(); ++i)
        PostRegistryTick();
    Pump();
    return done();
}

void SendToHub(const Hub& hub, const cNetObject& from, UWORD method, const std::vector<UBYTE>& payload)
{
    cVQNetMessage message(static_cast<UWORD>(payload.size()));
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = hub.GetHandle();
    message.mSource = from.GetHandle();
    message.mMethod = method;
    if (!payload.empty())
        std::memcpy(message.GetDataBuffer(), payload.data(), payload.size());
    SyscallSendMessage(message);
    Pump();
}

void Subscribe(const Hub& hub, const cNetObject& client, UWORD parameter)
{
    SubscribeLocally(hub.GetHandle(), client.GetHandle(), parameter, parameter);
    Pump();
}

void BM_SceneHubGoUntilRecalled(benchmark::State& state)
{
    cTestDataFolder folder;
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
    SetSystemBuilder(new cSystemBuilder("VQNet System Builder", 0, 40, CTB_REMOVE_UNIT_LINKS, nullptr));
    {
        cBenchStatusObject inputs("Input Mixer");
        cBenchStatusObject brightness("LED Brightness");
        cLinkedSceneManagers managers;
        cNonVolatileStorageManager image(folder.FilePath("Hub SRAM"), 0x10000, true, true);
        Hub hub(image, nullptr);
        cBenchClient client;
        Subscribe(hub, client, Hub::P_SCENE_RECALLED);
        Subscribe(hub, client, Hub::P_SCENE_STORED);
        TicksUntilBuilderIdle();
        SendToHub(hub, client, Hub::STORE_ALL, {0, 3});
        SendToHub(hub, client, Hub::SET_GO_INDEX, {0, 3});
        if (!TickUntil([&] { return client.mCounts[Hub::P_SCENE_STORED - PARAMETER_BASE] > 0; }))
            state.SkipWithError("scene 4 was not stored");
        int& recalled = client.mCounts[Hub::P_SCENE_RECALLED - PARAMETER_BASE];
        for (auto _ : state)
        {
            const int before = recalled;
            SendToHub(hub, client, Hub::GO, {});
            if (!TickUntil([&] { return recalled > before; }))
            {
                state.SkipWithError("the GO was not reported");
                break;
            }
        }
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_SceneHubGoUntilRecalled)->Unit(benchmark::kMicrosecond);

void BM_SceneHubLoadAmongTwoHundredCueFiles(benchmark::State& state)
{
    cTestDataFolder folder;
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
    {
        QDir().mkpath(cFileLocations::ScenesDirectory());
        QByteArray bytes(1, 1);
        for (UWORD i = 0; i < 500; ++i)
            bytes.append(static_cast<char>(i & 0xFF)).append(static_cast<char>(i >> 8));
        for (int n = 0; n < 200; ++n)
        {
            QFile file(Hub::CuelistFilePath(QStringLiteral("Cues %1").arg(n, 3, 10, QChar('0'))));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
        }
        cNonVolatileStorageManager image(folder.FilePath("Hub SRAM"), 0x10000, true, true);
        Hub hub(image, nullptr);
        cBenchClient client;
        Subscribe(hub, client, Hub::P_CUE_FILE_STATUS);
        std::vector<UBYTE> name(21, 0);
        std::memcpy(name.data(), "Cues 117", 8);
        if (hub.GetCueFileNames().size() != 200)
            state.SkipWithError("the scenes folder does not list 200 cue files");
        for (auto _ : state)
        {
            SendToHub(hub, client, Hub::LOAD_CUE_FILE, name);
            if (hub.GetCuelist()[499] != 499)
            {
                state.SkipWithError("the file was not loaded");
                break;
            }
        }
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_SceneHubLoadAmongTwoHundredCueFiles)->Unit(benchmark::kMicrosecond);
} // namespace
