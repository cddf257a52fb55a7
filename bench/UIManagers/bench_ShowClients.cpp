// The touch screen's show and scene import clients against stand-ins of their servers,
// with the registry on this thread: a list sync of 1,000 user shows arriving in shuffled
// name order (each added at its sorted place) with the recall-done inform that ends it;
// and the scene import client's 502 links, from its construction until the system builder
// has made them all. Counters: shows in the list after a sync, links made per client.
#include "BenchProcess.h"
#include "Syscall.h"
#include "cNetObject.h"
#include "cRegistryRouter.h"
#include "cSceneImportManagerClient.h"
#include "cShowManagerClient.h"
#include "cSystemBuilder.h"
#include "sShowKey.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace
{
const int NUMBER_OF_SHOWS = 1000;
const int MOST_POLLS = 20000;

// A server that takes whatever it is sent.
class cQuietServer : public cNetObject
{
public:
    cQuietServer(const char* name, UWORD parameters)
        : cNetObject(name, parameters)
    {
    }
    ~cQuietServer() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod < NON_PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}
};

std::vector<cVQNetMessage> ShowListInforms()
{
    std::vector<cVQNetMessage> informs;
    for (int index = 0; index < NUMBER_OF_SHOWS; ++index)
    {
        const sShowKey key(QStringLiteral("Show %1").arg(index, 4, 10, QLatin1Char('0')), USER_SHOWS,
                           static_cast<UWORD>(index), QStringLiteral("01.02.27  09:05:07PM"));
        cVQNetMessage message;
        key.PutShowKeyInMessage(message, cShowManagerClient::P_SHOW_ADDED, false);
        informs.push_back(message);
    }
    std::mt19937 random(60);
    std::shuffle(informs.begin(), informs.end(), random);
    cVQNetMessage done(18);
    done.mMethod = cShowManagerClient::P_SHOW_RECALLED;
    done.SetDataBufferUBYTE(0, 0);
    done.SetDataBufferString("Show 0500", 1);
    informs.push_back(done);
    return informs;
}

void BM_ShowListSyncOfAThousandShows(benchmark::State& state)
{
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
    const std::vector<cVQNetMessage> informs = ShowListInforms();
    double shows = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto client = std::make_unique<cShowManagerClient>("Bench Show Manager Client", true, nullptr);
        gRegistryRouter->SyscallPoll();
        state.ResumeTiming();
        for (const cVQNetMessage& inform : informs)
        {
            cVQNetMessage message(inform);
            client->EntrypointMessage(message);
        }
        state.PauseTiming();
        shows = client->GetShowsList(USER_SHOWS).size();
        client.reset();
        state.ResumeTiming();
    }
    state.counters["shows"] = shows;
    UninitialiseSyscall();
}

void BM_SceneImportClientLinks(benchmark::State& state)
{
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
    cQuietServer server(cSceneImportManagerClient::MANAGER_NAME, cSceneImportManagerClient::NUMBER_OF_PARAMETERS);
    PollUntilBuilderSettles(MOST_POLLS);
    double made = 0.0;
    for (auto _ : state)
    {
        const ULONG before = gSystemBuilder->GetMade();
        auto client = std::make_unique<cSceneImportManagerClient>(nullptr);
        PollUntilBuilderSettles(MOST_POLLS);
        state.PauseTiming();
        made = static_cast<double>(gSystemBuilder->GetMade() - before);
        client.reset();
        // The server's subscriber lists forget the client when it goes.
        PollUntilBuilderSettles(MOST_POLLS);
        state.ResumeTiming();
    }
    state.counters["links"] = made;
    UninitialiseSyscall();
}
} // namespace

BENCHMARK(BM_ShowListSyncOfAThousandShows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneImportClientLinks)->Unit(benchmark::kMillisecond);
