// A scene as a scene file holds it (header, the surface's recall filter, data), and the
// header and data in their message forms (a scene sent over a link in chunks). A scene
// that reads cleanly writes out and reads back the same; any data that reads is walked
// entry by entry.
#include "FuzzSupport.h"

#include "SceneStream.h"
#include "cKWVSceneStorageManager.h"
#include "cSurfaceScene.h"

#include <QBuffer>

KT_FUZZ_START_ENVIRONMENT_ONLY()

namespace
{
// Scene data holds a fixed 450,000-byte buffer: one set of objects serves every input
// (each read starts by resetting what it reads into), so the fuzzer does not spend its time
// allocating them.
cSurfaceScene gScene;
cSurfaceScene gAgain;
cSceneData gData;
cSceneData gCopy;

void WalkEntries(const cSceneData& data)
{
    if (!data.AreEntriesValid())
        return;
    cSceneData::sEntry entry;
    ULONG offset = 0;
    ULONG walked = 0;
    int searched = 0;
    while (data.GetEntry(offset, entry))
    {
        if (entry.mNextOffset <= offset || entry.mNextOffset > data.GetLength())
            FuzzFail("a scene entry does not move forward inside the data");
        // A search walks from the first entry: the first few are enough.
        if (++searched <= 32 && data.FindEntry(entry.mName, offset) != offset)
            FuzzFail("an entry is not found at its own offset");
        walked = entry.mNextOffset;
        offset = entry.mNextOffset;
    }
    if (walked != data.GetLength())
        FuzzFail("valid entries do not fill the data");
}

void ReadFile(const QByteArray& bytes)
{
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    cSurfaceScene& scene = gScene;
    scene.Reset();
    const bool read = cKWVSceneStorageManager::LoadScene(device, scene);
    WalkEntries(scene.mData);
    if (!read)
        return;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    if (!nSceneStream::WriteScene(out, scene))
        FuzzFail("a scene that was read cannot be written");
    out.close();
    QBuffer back;
    back.setData(out.data());
    back.open(QIODevice::ReadOnly);
    cSurfaceScene& again = gAgain;
    again.Reset();
    if (!cKWVSceneStorageManager::LoadScene(back, again) || !(again.mHeader == scene.mHeader) ||
        !(again.mData == scene.mData) || !(again.mRecallFilter == scene.mRecallFilter))
        FuzzFail("a scene does not read back from its own file");
}

void ReadHeaderMessage(const std::vector<uint8_t>& bytes)
{
    cSceneHeader header;
    if (!header.UnpackVQNetMessage(PayloadMessage(bytes)))
        return;
    cVQNetMessage message;
    header.CreateVQNetMessage(message);
    cSceneHeader again;
    if (!again.UnpackVQNetMessage(message) || !(again == header))
        FuzzFail("a scene header does not read back from its own message");
}

// A length announced in four bytes, then chunks of the data, each a byte count and its bytes.
void ReadDataMessages(cFuzzInput& input)
{
    const ULONG announced = (static_cast<ULONG>(input.Word()) << 16) | input.Word();
    cSceneData& data = gData;
    data.Reset();
    if (!data.SetLength(announced))
        return;
    ULONG position = 0;
    while (!input.Empty())
    {
        const std::vector<uint8_t> chunk = input.Bytes(input.Word());
        const ULONG before = position;
        if (!data.UnpackVQNetMessage(PayloadMessage(chunk), position))
        {
            if (position != before)
                FuzzFail("a refused chunk moved the position");
            break;
        }
    }
    if (position != announced)
        return;
    WalkEntries(data);
    // The message form a sender makes reads back the same.
    cSceneData& copy = gCopy;
    copy.Reset();
    copy.SetLength(data.GetLength());
    ULONG out = 0;
    ULONG in = 0;
    while (out < data.GetLength())
    {
        cVQNetMessage message;
        data.CreateVQNetMessage(message, out);
        if (!copy.UnpackVQNetMessage(message, in))
            FuzzFail("a data chunk of our own is refused");
    }
    if (!(copy == data))
        FuzzFail("scene data does not read back from its own messages");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cFuzzInput input(data, size);
    switch (input.Byte() % 3)
    {
    case 0:
    {
        const std::vector<uint8_t> rest = input.Rest();
        ReadFile(QByteArray(reinterpret_cast<const char*>(rest.data()), static_cast<int>(rest.size())));
        break;
    }
    case 1:
        ReadHeaderMessage(input.Rest());
        break;
    default:
        ReadDataMessages(input);
        break;
    }
    return 0;
}
