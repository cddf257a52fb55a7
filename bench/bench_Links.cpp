// Find round-trips and one-way messages over a loopback TCP link: the client side and
// the server side of one connection run in this process, on a free port.
#include "Syscall.h"
#include "cNetObject.h"
#include "cNetworkConnection.h"
#include "cNetworkSettings.h"
#include "cRegistryRouter.h"
#include "cVQNetTCPServer.h"
#include "BenchLoopbackLink.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

namespace
{
using nBenchLoopback::PumpUntil;
using nBenchLoopback::sLoopbackLink;
const int ONE_WAY_MESSAGES = 2000;

class cLinkCounter : public cNetObject
{
public:
    explicit cLinkCounter(const char* name)
        : cNetObject(name, 1)
    {
    }
    ~cLinkCounter() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage&) override { ++mCount; }
    long mCount = 0;
};

void BM_LinkFindRoundTrip(benchmark::State& state)
{
    sLoopbackLink link;
    cLinkCounter target("Bench Link Target");
    cLinkCounter requester("Bench Link Requester");
    const char* name = "Bench Link Target";
    cVQNetMessage find(static_cast<UWORD>(strlen(name) + 1));
    find.mConnectionId = link.mClientId;
    find.mDestination = REGISTRY_HANDLE;
    find.mSource = requester.GetHandle();
    find.mMethod = M_REG_FIND_OBJECT;
    find.SetDataBufferString(name, 0);
    for (auto _ : state)
    {
        const long before = requester.mCount;
        SyscallSendMessage(find);
        if (!PumpUntil([&] { return requester.mCount > before; }))
        {
            state.SkipWithError("no reply");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LinkFindRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_LinkOneWayMessages(benchmark::State& state)
{
    sLoopbackLink link;
    cLinkCounter target("Bench Link Sink");
    cVQNetMessage message(4);
    message.mConnectionId = link.mClientId;
    message.mDestination = target.GetHandle();
    message.mSource = target.GetHandle();
    message.mMethod = PARAMETER_BASE;
    message.SetDataBufferULONG(0x01020304, 0);
    for (auto _ : state)
    {
        const long goal = target.mCount + ONE_WAY_MESSAGES;
        for (int i = 0; i < ONE_WAY_MESSAGES; ++i)
            SyscallSendMessage(message);
        if (!PumpUntil([&] { return target.mCount >= goal; }))
        {
            state.SkipWithError("messages lost");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * ONE_WAY_MESSAGES);
}
BENCHMARK(BM_LinkOneWayMessages)->Unit(benchmark::kMillisecond);
} // namespace
