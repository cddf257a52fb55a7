// The rack engine started on a damaged memory image: a good image, written by the engine
// itself once at start, with the input's patches laid over the part its objects use
// (MemoryImagePatches.h). Each object checks its sentinels and reads its records as it
// is built, runs a tick, and the engine is taken down again, writing the image back.
#include "FuzzSupport.h"
#include "MemoryImagePatches.h"
#include "RackEngine.h"

#include "Syscall.h"
#include "VQNetMethods.h"
#include "cFileLocations.h"
#include "cKZBox.h"
#include "cNonVolatileStorageManager.h"

#include <QFile>

namespace
{
QByteArray gGoodImage;
size_t gUsedBytes = 1;

void WriteImage(const QByteArray& image)
{
    QFile file(cFileLocations::AudioCoreSRAMFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(image) != image.size())
        FuzzFail("cannot write the memory image");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzEnvironment(argc, argv);
    StartObjectNetwork();
    std::unique_ptr<cKZBox> box = StartRackEngine();
    Pump();
    cNonVolatileStorageManager* store = box->GetStore();
    if (!store->IsMapped())
        FuzzFail("the rack engine's memory image is not mapped");
    gUsedBytes = static_cast<size_t>(store->GetNextFreeAddress() - store->GetStartAddress());
    StopRackEngine(box);
    QFile file(cFileLocations::AudioCoreSRAMFilePath());
    if (!file.open(QIODevice::ReadOnly))
        FuzzFail("cannot read the memory image back");
    gGoodImage = file.readAll();
    if (gUsedBytes == 0 || static_cast<size_t>(gGoodImage.size()) < gUsedBytes)
        FuzzFail("the memory image is shorter than the part the engine uses");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cFuzzInput input(data, size);
    QByteArray image = gGoodImage;
    while (!input.Empty())
    {
        uint32_t offset = static_cast<uint32_t>(input.Byte()) << 16;
        offset |= input.Word();
        offset %= static_cast<uint32_t>(gUsedBytes);
        const std::vector<uint8_t> bytes = input.Bytes(input.Byte());
        for (size_t i = 0; i < bytes.size() && offset + i < gUsedBytes; ++i)
            image[static_cast<int>(offset + i)] = static_cast<char>(bytes[i]);
    }
    WriteImage(image);

    std::unique_ptr<cKZBox> box = StartRackEngine();
    Pump();
    cVQNetMessage tick(0);
    tick.mConnectionId = LOCAL_CONNECTION_ID;
    tick.mDestination = REGISTRY_HANDLE;
    tick.mSource = INVALID_HANDLE;
    tick.mMethod = M_REG_TICK;
    SyscallSendMessage(tick);
    Pump();
    StopRackEngine(box);
    return 0;
}
