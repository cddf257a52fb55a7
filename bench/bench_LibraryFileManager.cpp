// The library file manager with 1,000 input libraries in the user file: loading that file
// at start, and an add, a rename and a delete, each of which rewrites the whole file.
#include "Syscall.h"
#include "cFileLocations.h"
#include "cLibraryFileManager.h"
#include "cTestDataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace
{
const int ITEMS = 1000;

cLibraryData InputItem(const QString& name)
{
    cLibraryData item(name, nLibrary::LOCAL_LIBRARIES, nLibrary::TYPE_INPUT);
    QList<QList<UBYTE>> lists;
    for (int object = 0; object < item.GetDataSize(); ++object)
    {
        QList<UBYTE> bytes;
        for (int b = 0; b < 24; ++b)
            bytes.append(static_cast<UBYTE>(object * 24 + b));
        lists.append(bytes);
    }
    item.AddAllLibraryData(lists);
    return item;
}

// A private data and factory folder with a user file of 1,000 input libraries.
class cLibraryBenchFolders
{
public:
    cLibraryBenchFolders()
    {
        setenv(cFileLocations::RESOURCES_DIR_VARIABLE, mResources.path().toLocal8Bit().constData(), 1);
        mData = std::make_unique<cTestDataFolder>();
        const QString path = cFileLocations::UserLibraryFilePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        QTextStream out(&file);
        out.setCodec("UTF-8");
        out << "2\n";
        for (int i = 0; i < ITEMS; ++i)
            out << "[Library]\n" << InputItem(QString("Input %1").arg(i)) << '\n';
    }
    ~cLibraryBenchFolders()
    {
        mData.reset();
        unsetenv(cFileLocations::RESOURCES_DIR_VARIABLE);
        cFileLocations::ReloadBasePaths();
    }

private:
    QTemporaryDir mResources;
    std::unique_ptr<cTestDataFolder> mData;
};

cVQNetMessage Request(UWORD method, UWORD length)
{
    cVQNetMessage message(length);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mSource = INVALID_HANDLE;
    message.mMethod = method;
    return message;
}

void PutKey(cVQNetMessage& message, const QString& name)
{
    sLibraryKey::PutNameField(message, 0, name);
    message.SetDataBufferUBYTE(nLibrary::LOCAL_LIBRARIES, 19);
    message.SetDataBufferUBYTE(nLibrary::TYPE_INPUT, 20);
}

void BM_LibraryFileLoad(benchmark::State& state)
{
    cLibraryBenchFolders folders;
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
    for (auto _ : state)
    {
        cLibraryFileManager manager(nullptr);
        benchmark::DoNotOptimize(manager.GetLibrariesList(nLibrary::LOCAL_LIBRARIES)->size());
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_LibraryFileLoad)->Unit(benchmark::kMillisecond);

void BM_LibraryAddRenameDelete(benchmark::State& state)
{
    cLibraryBenchFolders folders;
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
    {
        cLibraryFileManager manager(nullptr);
        cVQNetMessage add = Request(cLibraryFileManager::P_USER_LIBRARY, 0);
        InputItem("Added").PutLibraryInMessage(add, cLibraryFileManager::P_USER_LIBRARY);
        add.mSource = INVALID_HANDLE;
        cVQNetMessage rename = Request(cLibraryFileManager::P_USER_RENAMED, cLibraryFileManager::RENAME_FORM_LENGTH);
        PutKey(rename, "Added");
        sLibraryKey::PutNameField(rename, 21, "Renamed");
        rename.SetDataBufferUBYTE(nLibrary::LOCAL_LIBRARIES, 40);
        cVQNetMessage remove = Request(cLibraryFileManager::P_USER_DELETED, cLibraryFileManager::KEY_FORM_LENGTH);
        PutKey(remove, "Renamed");
        for (auto _ : state)
        {
            cVQNetMessage message = add;
            manager.EntrypointMessage(message);
            message = rename;
            manager.EntrypointMessage(message);
            message = remove;
            manager.EntrypointMessage(message);
        }
        state.counters["items"] = manager.GetLibrariesList(nLibrary::LOCAL_LIBRARIES)->size();
    }
    UninitialiseSyscall();
}
BENCHMARK(BM_LibraryAddRenameDelete)->Unit(benchmark::kMillisecond);
} // namespace
