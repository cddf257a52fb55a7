// Storing and recalling a show of 500 scenes per unit through the show file manager: the
// request, every area, the compression on the calling (GUI) thread, the listing; then the
// recall with an immediate activation grant and configuration announcements. The two
// scene areas are stand-ins written here (501 files each, the size of a full scene file):
// the scene archivers are not part of this program yet. Counters: the time to the store's
// and the recall's end, the longest stall of the GUI thread (the compression or the event
// loop's share of a recall), the archive's size and the staging folder's size at its
// largest.
#include "BenchRegistryTick.h"
#include "Syscall.h"
#include "cArchiverRestorerBase.h"
#include "cFileLocations.h"
#include "cRegistryRouter.h"
#include "cShowFileManager.h"
#include "cTestDataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace
{
const int SCENE_FILES = 501;
const int SCENE_FILE_BYTES = 24 * 1024;
const int BOUND_TICKS = 20000;

// One unit's scenes: 500 scenes and the current settings, one file each.
class cBenchSceneArea : public cArchiverRestorerBase
{
public:
    explicit cBenchSceneArea(const char* unit)
        : mUnit(unit)
    {
        for (int index = 0; index < SCENE_FILE_BYTES; ++index)
            mScene.append(static_cast<char>((index * 7 + index / 13) & 0xFF));
    }
    UWORD GetProgressSteps() const override { return SCENE_FILES; }
    UWORD GetArchiveProgress() const override { return SCENE_FILES; }
    UWORD GetRestoreProgress() const override { return SCENE_FILES; }
    void Archive(QDir folder) override
    {
        QDir().mkpath(folder.filePath("Scenes"));
        for (int scene = 1; scene <= SCENE_FILES; ++scene)
        {
            QFile file(folder.filePath(QString("Scenes/%1Scene%2.dat").arg(mUnit).arg(scene, 3, 10, QChar('0'))));
            if (file.open(QIODevice::WriteOnly))
                file.write(mScene);
        }
    }
    void Restore(QDir folder, UBYTE) override
    {
        for (int scene = 1; scene <= SCENE_FILES; ++scene)
        {
            QFile file(folder.filePath(QString("Scenes/%1Scene%2.dat").arg(mUnit).arg(scene, 3, 10, QChar('0'))));
            if (file.open(QIODevice::ReadOnly))
                benchmark::DoNotOptimize(file.readAll());
        }
    }

private:
    QString mUnit;
    QByteArray mScene;
};

qint64 FolderBytes(const QString& path)
{
    qint64 bytes = 0;
    QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        it.next();
        bytes += it.fileInfo().size();
    }
    return bytes;
}

// Collects the manager's informs.
class cBenchShowClient : public cNetObject
{
public:
    cBenchShowClient()
        : cNetObject("Bench Show Client", 40)
    {
    }
    ~cBenchShowClient() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage& message) override
    {
        if (message.mMethod == cShowFileManager::P_ARCHIVE_COMPLETE)
            ++mStored;
        else if (message.mMethod == cShowFileManager::P_RECALL_DONE)
            ++mRecalled;
        else if (message.mMethod < PARAMETER_BASE)
            cNetObject::EntrypointMessage(message);
    }
    int mStored = 0;
    int mRecalled = 0;
};

void Send(cShowFileManager& manager, const cNetObject& client, cVQNetMessage& message)
{
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = manager.GetHandle();
    message.mSource = client.GetHandle();
    SyscallSendMessage(message);
    gRegistryRouter->SyscallPoll();
}

// One tick and the event loop, timed: the event loop's share is the GUI thread's stall.
void Tick(cShowFileManager& manager, qint64& longestStallNs)
{
    manager.ActionTick();
    gRegistryRouter->SyscallPoll();
    QElapsedTimer stall;
    stall.start();
    QCoreApplication::processEvents();
    longestStallNs = std::max(longestStallNs, stall.nsecsElapsed());
    gRegistryRouter->SyscallPoll();
}

void BM_StoreAndRecallShow(benchmark::State& state)
{
    cTestDataFolder data;
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, false);
    {
        cShowFileManager::sSetup setup;
        setup.mCreateArchivers = [](sShowArchivers& archivers)
        {
            archivers.mMain.push_back({std::make_unique<cBenchSceneArea>("Surface"), "SurfaceScenes"});
            archivers.mMain.push_back({std::make_unique<cBenchSceneArea>("RoravAzu"), "RoravAzuScenes"});
        };
        cShowFileManager manager(setup, nullptr);
        cBenchShowClient client;
        for (UWORD parameter : {cShowFileManager::P_ARCHIVE_COMPLETE, cShowFileManager::P_RECALL_DONE})
            SubscribeLocally(manager.GetHandle(), client.GetHandle(), parameter, parameter);
        gRegistryRouter->SyscallPoll();
        const QString staging = cFileLocations::TempShowDirectory() + "Show";
        double storeMs = 0, recallMs = 0, stallMs = 0, archiveBytes = 0, stagingBytes = 0, runs = 0;
        int name = 0;
        for (auto _ : state)
        {
            const sShowKey key(QString("Bench%1").arg(name++), INTERNAL_SHOWS, 0, "");
            qint64 longestStall = 0;
            qint64 largestStaging = 0;
            QElapsedTimer timer;
            timer.start();
            cVQNetMessage store;
            key.PutShowKeyInMessage(store, cShowFileManager::Q_ARCHIVE, false);
            const int storedBefore = client.mStored;
            Send(manager, client, store);
            largestStaging = FolderBytes(staging);
            for (int tick = 0; tick < BOUND_TICKS && client.mStored == storedBefore; ++tick)
                Tick(manager, longestStall);
            storeMs += timer.nsecsElapsed() / 1e6;
            archiveBytes += QFileInfo(cFileLocations::InternalShowDirectory() + key.mName + ".tar.gz").size();

            timer.restart();
            cVQNetMessage recall;
            key.PutShowKeyInMessage(recall, cShowFileManager::Q_RECALL, false);
            const int recalledBefore = client.mRecalled;
            Send(manager, client, recall);
            largestStaging = std::max(largestStaging, FolderBytes(staging));
            cVQNetMessage accepted(1);
            accepted.mMethod = cShowFileManager::P_ACTIVATION_REQUEST;
            accepted.SetDataBufferUBYTE(1, 0);
            Send(manager, client, accepted);
            cVQNetMessage granted(0);
            granted.mMethod = cShowFileManager::P_ACTIVATION_GRANTED;
            Send(manager, client, granted);
            manager.NewInputConfiguration();
            manager.NewMixerConfiguration(true);
            for (int tick = 0; tick < BOUND_TICKS && client.mRecalled == recalledBefore; ++tick)
                Tick(manager, longestStall);
            recallMs += timer.nsecsElapsed() / 1e6;
            stallMs += longestStall / 1e6;
            stagingBytes += static_cast<double>(largestStaging);
            ++runs;
            QFile::remove(cFileLocations::InternalShowDirectory() + key.mName + ".tar.gz");
        }
        if (runs > 0)
        {
            state.counters["store_ms"] = storeMs / runs;
            state.counters["recall_ms"] = recallMs / runs;
            state.counters["longest_gui_stall_ms"] = stallMs / runs;
            state.counters["archive_bytes"] = archiveBytes / runs;
            state.counters["peak_staging_bytes"] = stagingBytes / runs;
        }
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_StoreAndRecallShow)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
