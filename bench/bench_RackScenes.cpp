// Storing and recalling a rack scene in the offline rack engine, default configuration,
// crossfade 0: "RoravAzu Scene Manager" asks every object of a rack scene for its status
// (about 4,250 names, of which the absent expander and option-card objects are sought
// and logged), writes the scene file, and on a recall by message first stores the undo
// scene and then sends every stored status back.
//
// Besides the time, each case reports the messages dispatched per operation and the peak
// length of the registry's queue. Both are read by a probe message that goes round the
// queue: each time it is dispatched it notes the queue length and posts itself again
// behind everything queued, so the messages between two of its turns are exactly those it
// saw queued; the peak is sampled once per turn.
//
// The console and Qt log lines of the absent objects go to /dev/null while a case runs.
#include "BenchRackEngine.h"
#include "BenchRegistryTick.h"
#include "Syscall.h"
#include "cFileLocations.h"
#include "cKWVRoravAzuSceneManager.h"
#include "cKZBox.h"
#include "cNetObject.h"
#include "cRegistryRouter.h"
#include "cSystemBuilder.h"
#include "cTestDataFolder.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
const UWORD PROBE_METHOD = PARAMETER_BASE;
const int TICK_LIMIT = 2000;

// Goes round the queue until nothing but itself is left.
class cQueueProbe : public cNetObject
{
public:
    cQueueProbe()
        : cNetObject("Bench Rack Scene Queue Probe", 1)
    {
    }
    ~cQueueProbe() override { Unregister(); }
    void Start()
    {
        mRunning = true;
        Post();
    }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod != PROBE_METHOD)
        {
            cNetObject::EntrypointMessage(message);
            return;
        }
        // The queue still counts this message while it is dispatched.
        const ULONG others = gRegistryRouter->GetNumberOfMessagesInBuffer() - 1;
        mMessages += others;
        mPeak = std::max(mPeak, others);
        if (others == 0)
        {
            mRunning = false;
            return;
        }
        Post();
    }
    bool mRunning = false;
    ULONG mMessages = 0;
    ULONG mPeak = 0;

private:
    void Post()
    {
        cVQNetMessage message(0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = GetHandle();
        message.mSource = GetHandle();
        message.mMethod = PROBE_METHOD;
        SyscallSendMessage(message);
    }
};

// Counts the replies to its stores and the recall-complete informs.
class cBenchRackSceneClient : public cNetObject
{
public:
    cBenchRackSceneClient()
        : cNetObject("Bench Rack Scene Client", 1)
    {
    }
    ~cBenchRackSceneClient() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK)
            ++mReplies;
        else if (message.mMethod == cSceneManager::RECALL_COMPLETE)
            ++mRecallsComplete;
        else
            cNetObject::EntrypointMessage(message);
    }
    long mReplies = 0;
    long mRecallsComplete = 0;
};

// Standard output and error to /dev/null for the life of the object.
class cQuietConsole
{
public:
    cQuietConsole()
    {
        fflush(stdout);
        fflush(stderr);
        for (int stream : {STDOUT_FILENO, STDERR_FILENO})
        {
            mSaved[stream == STDOUT_FILENO ? 0 : 1] = dup(stream);
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0)
            {
                dup2(null, stream);
                close(null);
            }
        }
    }
    ~cQuietConsole()
    {
        fflush(stdout);
        fflush(stderr);
        const int streams[2] = {STDOUT_FILENO, STDERR_FILENO};
        for (int i = 0; i < 2; ++i)
            if (mSaved[i] >= 0)
            {
                dup2(mSaved[i], streams[i]);
                close(mSaved[i]);
            }
    }

private:
    int mSaved[2];
};

class cRackSceneBench
{
    cTestDataFolder mFolder; // first: outlives everything below

public:
    cRackSceneBench()
    {
        InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
        mBox = BuildRackEngine();
        mClient = std::make_unique<cBenchRackSceneClient>();
        mProbe = std::make_unique<cQueueProbe>();
        mManager = mBox->GetSceneManager();
        // The recall-complete inform, as a scene client links to it.
        SubscribeLocally(mManager->GetHandle(), mClient->GetHandle(), cSceneManager::RECALL_COMPLETE,
                         cSceneManager::RECALL_COMPLETE);
        // The engine's own links are made before anything is measured.
        gRegistryRouter->SyscallPoll();
        TicksUntilBuilderIdle();
        ResetCounts();
    }
    ~cRackSceneBench()
    {
        mProbe.reset();
        mClient.reset();
        DeleteRackEngine(mBox);
        UninitialiseSyscall();
    }
    bool IsValid() const { return mFolder.IsValid() && mManager; }

    // Sends the command and runs the queue (with ticks, should the manager wait for one)
    // until the manager is idle again.
    void Run(UWORD method, UWORD argument, bool byteArgument = false)
    {
        cVQNetMessage message(byteArgument ? 1 : 2);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mManager->GetHandle();
        message.mSource = mClient->GetHandle();
        message.mMethod = method;
        if (byteArgument)
            message.SetDataBufferUBYTE(static_cast<UBYTE>(argument), 0);
        else
            message.SetDataBufferUWORD(argument, 0);
        // The probe goes first, so that its first turn counts the command.
        mProbe->Start();
        SyscallSendMessage(message);
        gRegistryRouter->SyscallPoll();
        for (int i = 0; i < TICK_LIMIT && !mManager->IsIdle(); ++i)
            Tick();
        mMessages += mProbe->mMessages;
        mPeak = std::max(mPeak, mProbe->mPeak);
        mProbe->mMessages = 0;
        mProbe->mPeak = 0;
    }
    void Tick()
    {
        // The probe goes first, so that its first turn counts the tick.
        mProbe->Start();
        PostRegistryTick();
    }
    void Report(benchmark::State& state)
    {
        const double operations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        state.counters["messages"] = benchmark::Counter(static_cast<double>(mMessages) / operations);
        state.counters["peak_queue"] = benchmark::Counter(static_cast<double>(mPeak));
    }
    void ResetCounts()
    {
        mMessages = 0;
        mPeak = 0;
        mProbe->mMessages = 0;
        mProbe->mPeak = 0;
    }

    std::unique_ptr<cKZBox> mBox;
    std::unique_ptr<cBenchRackSceneClient> mClient;
    std::unique_ptr<cQueueProbe> mProbe;
    cKWVRoravAzuSceneManager* mManager = nullptr;
    unsigned long mMessages = 0;
    ULONG mPeak = 0;
};

// One operation, repeated: the steps of `prepare` run first, outside the counts.
struct sOperation
{
    UWORD mMethod;
    UWORD mArgument;
    bool mByteArgument;
};

void RunOperation(benchmark::State& state, const std::vector<sOperation>& prepare, const sOperation& operation)
{
    cQuietConsole quiet;
    cRackSceneBench bench;
    if (!bench.IsValid())
    {
        state.SkipWithError("no rack engine or temporary folder");
        return;
    }
    for (const sOperation& step : prepare)
        bench.Run(step.mMethod, step.mArgument, step.mByteArgument);
    bench.ResetCounts();
    const long replies = bench.mClient->mReplies;
    const long recalls = bench.mClient->mRecallsComplete;
    for (auto _ : state)
        bench.Run(operation.mMethod, operation.mArgument, operation.mByteArgument);
    const long iterations = static_cast<long>(state.iterations());
    if (operation.mMethod == cSceneManager::STORE_SCENE && bench.mClient->mReplies - replies != iterations)
        state.SkipWithError("a store was not answered");
    if (operation.mMethod == cSceneManager::RECALL_SCENE && bench.mClient->mRecallsComplete - recalls != iterations)
        state.SkipWithError("a recall did not complete");
    bench.Report(state);
}

const sOperation STORE = {cSceneManager::STORE_SCENE, 0, false};
const sOperation RECALL = {cSceneManager::RECALL_SCENE, 0, false};
const sOperation UNDO = {cSceneManager::UNDO_RECALL, 0, true};

void BM_RackSceneStore(benchmark::State& state) { RunOperation(state, {}, STORE); }
BENCHMARK(BM_RackSceneStore)->Unit(benchmark::kMillisecond);

// A recall by message (4096): the undo store of the current settings, then the scene's
// statuses sent back, "Channel Ganging" first.
void BM_RackSceneRecall(benchmark::State& state) { RunOperation(state, {STORE}, RECALL); }
BENCHMARK(BM_RackSceneRecall)->Unit(benchmark::kMillisecond);

// The recall alone: undo (273) sends the undo scene back without storing first.
void BM_RackSceneUndoRecall(benchmark::State& state) { RunOperation(state, {STORE, RECALL}, UNDO); }
BENCHMARK(BM_RackSceneUndoRecall)->Unit(benchmark::kMillisecond);
} // namespace
