// Writes the fuzz targets' seed inputs with the program's own writers: frames from the
// link's framing, profiles, configurations and events from their file and message
// writers, archives from the archive writer, and messages the rack engine's objects
// themselves sent. Run: kt_fuzz_seeds <corpus folder>; one sub-folder per target.
#include "FuzzSupport.h"
#include "MemoryImagePatches.h"
#include "RackEngine.h"
#include "RackMessages.h"

#include "InputConfigurationSettings.h"
#include "MixerConfigurationSettings.h"
#include "SceneStream.h"
#include "Syscall.h"
#include "TraceEventText.h"
#include "VQNetMethods.h"
#include "cArchiveManager.h"
#include "cConnectionBaseQt.h"
#include "cKZBox.h"
#include "cNetObject.h"
#include "cRegistryRouter.h"
#include "cSurfaceScene.h"
#include "cTCPConnection.h"
#include "cUserProfile.h"
#include "cUserProfileFile.h"
#include "sTraceEvent.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <cstdio>

namespace
{
using tBytes = std::vector<uint8_t>;

QString gCorpus;

void WriteSeed(const char* target, const tBytes& bytes)
{
    const QString folder = gCorpus + "/" + target;
    QDir().mkpath(folder);
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
    // Named by contents, as the fuzzer names what it keeps.
    const QString name = QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha1).toHex());
    QFile file(folder + "/" + name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
        FuzzFail("cannot write a seed");
}

tBytes Prefixed(uint8_t first, const QByteArray& rest)
{
    tBytes bytes{first};
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    return bytes;
}

QByteArray Payload(const cVQNetMessage& message)
{
    return QByteArray(reinterpret_cast<const char*>(message.GetDataBuffer()), message.GetLength());
}

cVQNetMessage Message(UWORD destination, UWORD source, UWORD method, UWORD length)
{
    cVQNetMessage message(length);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = destination;
    message.mSource = source;
    message.mMethod = method;
    return message;
}

cVQNetMessage Subscription(UWORD target, UWORD subscriber, UWORD destinationMethod, UWORD sourceMethod)
{
    cVQNetMessage message = Message(target, subscriber, M_OBJECT_ADD_TO_INFORM_LIST, cNetObject::SUBSCRIPTION_LENGTH);
    message.SetDataBufferUWORD(LOCAL_CONNECTION_ID, 0);
    message.SetDataBufferUWORD(subscriber, 2);
    message.SetDataBufferUWORD(destinationMethod, 4);
    message.SetDataBufferUWORD(sourceMethod, 6);
    message.SetDataBufferUBYTE(0, 8);
    message.SetDataBufferUBYTE(1, 9);
    return message;
}

sMixerConfigurationSettings SmallMixerConfiguration()
{
    sMixerConfigurationSettings settings;
    settings.mMonoGroups = 2;
    settings.mStereoGroups = 2;
    settings.mMonoAuxes = 4;
    settings.mStereoAuxes = 2;
    settings.mMonoFXSends = 2;
    settings.mStereoFXSends = 2;
    settings.mMonoMatrices = 2;
    settings.mStereoMatrices = 1;
    settings.UpdateCache();
    return settings;
}

void WriteFrameSeeds()
{
    std::vector<cVQNetMessage> messages;
    cVQNetMessage find = Message(REGISTRY_HANDLE, 5, M_REG_FIND_OBJECT, 0);
    find.SetLength(static_cast<UWORD>(strlen("KZ Box Identification") + 1));
    find.SetDataBufferString("KZ Box Identification", 0);
    messages.push_back(find);
    messages.push_back(Subscription(3, 5, PARAMETER_BASE, PARAMETER_BASE));
    cVQNetMessage parameter = Message(3, 5, PARAMETER_BASE + 1, 2);
    parameter.SetDataBufferUWORD(1000, 0);
    messages.push_back(parameter);
    messages.push_back(Message(REGISTRY_HANDLE, 5, M_REG_TICK, 0));

    QByteArray stream;
    for (cVQNetMessage& message : messages)
    {
        message.mConnectionId = 1;
        QByteArray frame(message.GetLength() + FRAME_MESSAGE_OVERHEAD, '\0');
        cConnectionBase::WriteMessageFrame(message, reinterpret_cast<UBYTE*>(frame.data()));
        WriteSeed("fuzz_frame_parser", Prefixed(255, frame));
        stream += frame;
    }
    const UBYTE hello[4] = {cTCPConnection::UTIL_HELLO, cTCPConnection::PROTOCOL_VERSION, 0x12, 0x34};
    const cConnectionBaseQt::tFrame utility = cConnectionBaseQt::PackageUtilityFrame(hello, sizeof(hello));
    stream += QByteArray(reinterpret_cast<const char*>(utility.first), static_cast<int>(utility.second));
    delete[] utility.first;
    WriteSeed("fuzz_frame_parser", Prefixed(7, stream));
    WriteSeed("fuzz_frame_parser", Prefixed(0, stream + cConnectionBaseQt::GetByeMessage()));
}

void WriteProfileSeeds()
{
    cUserProfile profile;
    cUserProfile named;
    named.SetUserName("Front of House");
    named.SetComment("Main engineer");
    named.SetPassword(123456);
    named.SetSceneRecallNumber(12);
    named.SetPermission(false, static_cast<nPermissions::eUserPermissions>(3));
    for (const cUserProfile* each : {&profile, &named})
    {
        WriteSeed("fuzz_user_profile", Prefixed(0, cUserProfileFile::Format(*each)));
        cVQNetMessage message;
        cUserProfile::PackVQNetMessage(*each, message);
        WriteSeed("fuzz_user_profile", Prefixed(1, Payload(message)));
    }
}

void WriteConfigurationSeeds()
{
    for (const sMixerConfigurationSettings& settings : {sMixerConfigurationSettings(), SmallMixerConfiguration()})
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        buffer << settings;
        WriteSeed("fuzz_mixer_configuration", Prefixed(0, bytes));
        cVQNetMessage message(sMixerConfigurationSettings::MESSAGE_LENGTH);
        settings.PackVQNetMessage(message, 0);
        WriteSeed("fuzz_mixer_configuration", Prefixed(1, Payload(message)));
    }
    sInputConfigurationSettings input;
    sInputConfigurationSettings paired;
    for (int pair = 0; pair < 8; ++pair)
        paired.mInputPairIsStereo[pair * 3] = 1;
    for (const sInputConfigurationSettings& settings : {input, paired})
    {
        QByteArray bytes;
        {
            QTextStream stream(&bytes, QIODevice::WriteOnly);
            stream << settings;
        }
        WriteSeed("fuzz_input_configuration", Prefixed(0, bytes));
        cVQNetMessage message(sInputConfigurationSettings::MESSAGE_LENGTH);
        settings.PackVQNetMessage(message, 0);
        WriteSeed("fuzz_input_configuration", Prefixed(1, Payload(message)));
    }
}

void WriteEventSeeds()
{
    sTraceEvent events[3];
    events[0].mDateTime = QDateTime(QDate(2026, 3, 14), QTime(9, 26, 53, 589), Qt::UTC);
    events[0].SetText("Application Started");
    events[0].mLevel = 3;
    events[0].mValue = 7;
    events[0].mEventNumber = 41;
    events[1].SetText("Fader :: bank & layer\nsecond line ::");
    events[1].mLevel = 2;
    events[1].mValue = -1;
    events[1].mEventNumber = -3;
    events[2].mDateTime = QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59), Qt::UTC);
    events[2].SetText("\xc3\xa9t\xc3\xa9");

    QByteArray lines;
    {
        QTextStream stream(&lines, QIODevice::WriteOnly);
        stream.setCodec("UTF-8");
        for (const sTraceEvent& event : events)
            stream << event;
    }
    WriteSeed("fuzz_event_log_line", tBytes(lines.begin(), lines.end()));

    UWORD length = 0;
    for (const sTraceEvent& event : events)
        length = static_cast<UWORD>(length + event.PackVQNetMessageLength());
    cVQNetMessage list(length);
    UWORD offset = 0;
    for (const sTraceEvent& event : events)
    {
        cVQNetMessage one(event.PackVQNetMessageLength());
        event.PackVQNetMessage(one, 0);
        WriteSeed("fuzz_event_records", tBytes(one.GetDataBuffer(), one.GetDataBuffer() + one.GetLength()));
        offset = event.PackVQNetMessage(list, offset);
    }
    WriteSeed("fuzz_event_records", tBytes(list.GetDataBuffer(), list.GetDataBuffer() + list.GetLength()));
}

void WriteArchiveSeeds()
{
    const QString tree = FuzzFolder() + "/seed-tree/Show";
    QDir().mkpath(tree + "/Scenes");
    QFile first(tree + "/Show.txt");
    first.open(QIODevice::WriteOnly);
    first.write("show\n");
    first.close();
    QFile second(tree + "/Scenes/Scene 1.txt");
    second.open(QIODevice::WriteOnly);
    second.write("scene\n");
    second.close();
    const cArchiveManager::eCompressionType types[] = {cArchiveManager::COMPRESSION_NONE,
                                                        cArchiveManager::COMPRESSION_GZIP,
                                                        cArchiveManager::COMPRESSION_BZIP2};
    for (cArchiveManager::eCompressionType type : types)
    {
        const QString path = cArchiveManager::GetArchivePath(FuzzFolder() + "/seed", type);
        if (!cArchiveManager::ArchiveDirectory(tree, path, type, nullptr))
            FuzzFail("cannot write a seed archive");
        QFile archive(path);
        archive.open(QIODevice::ReadOnly);
        const QByteArray bytes = archive.readAll();
        WriteSeed("fuzz_archive_extract", tBytes(bytes.begin(), bytes.end()));
    }
}

// Asks every object of the engine for its status block and subscribes to its first
// parameters; what the objects answer becomes the messages of the seeds.
class cSeedRecorder : public cNetObject
{
public:
    cSeedRecorder() : cNetObject("Fuzz Seed Recorder", 1) {}
    ~cSeedRecorder() override { Unregister(); }
    void EntrypointMessage(cVQNetMessage& message) override { mReceived.push_back(message); }
    std::vector<cVQNetMessage> mReceived;
};

const UWORD SWEEP_LENGTH = 6;
const UWORD SWEEP_COMMANDS = 48;
const UWORD SWEEP_PARAMETERS = 32;

void WriteRackSeeds()
{
    using namespace nRackMessages;
    std::unique_ptr<cKZBox> box = StartRackEngine();
    Pump();
    const std::vector<UWORD> handles = RegisteredHandles();
    cSeedRecorder recorder;
    // One seed per kind of object: the engine holds the same kinds for many channels.
    QSet<QString> kinds;
    for (size_t index = 1; index < handles.size(); ++index)
    {
        const UWORD handle = handles[index];
        const UWORD object = static_cast<UWORD>(index);
        tBytes seed;
        const cNetObject* target = gRegistryRouter->GetObject(handle);
        const QString kind = QString::fromLatin1(target->GetName()).remove(QRegularExpression("[0-9]+"));
        if (kinds.contains(kind))
            continue;
        kinds.insert(kind);
        const UWORD parameters = target->GetNumberOfParameters();

        recorder.mReceived.clear();
        cVQNetMessage ask = Message(handle, recorder.GetHandle(), M_ALL_GET_CURRENT_STORE, 0);
        SyscallSendMessage(ask);
        Pump();
        for (const cVQNetMessage& reply : recorder.mReceived)
            if (reply.mMethod == M_REPLY_OK && reply.GetLength())
            {
                const QByteArray status = Payload(reply);
                Append(seed, GENERIC, object, object, M_ALL_SET_CURRENT_STORE, tBytes(status.begin(), status.end()));
                Append(seed, GENERIC | FROM_LINK, object, object, M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE,
                       tBytes(status.begin(), status.end()));
            }

        for (UWORD parameter = 0; parameter < parameters && parameter < 4; ++parameter)
        {
            recorder.mReceived.clear();
            cVQNetMessage subscribe = Subscription(handle, recorder.GetHandle(), PARAMETER_BASE, PARAMETER_BASE + parameter);
            SyscallSendMessage(subscribe);
            Pump();
            const QByteArray payload = Payload(subscribe);
            Append(seed, GENERIC | FROM_LINK, object, object, M_OBJECT_ADD_TO_INFORM_LIST,
                   tBytes(payload.begin(), payload.end()));
            for (const cVQNetMessage& inform : recorder.mReceived)
                if (inform.mMethod == PARAMETER_BASE)
                {
                    const QByteArray value = Payload(inform);
                    Append(seed, PARAMETER, object, object, parameter, tBytes(value.begin(), value.end()));
                }
        }
        seed.push_back(TICK);
        WriteSeed("fuzz_rack_messages", seed);

        // Every command and the first parameters with every short payload, from this
        // process and over a link: where a length check is missing or off by a little.
        tBytes sweep;
        for (UWORD length = 0; length <= SWEEP_LENGTH; ++length)
        {
            const tBytes payload(length, static_cast<uint8_t>(length));
            for (UWORD command = 0; command < SWEEP_COMMANDS; ++command)
                Append(sweep, COMMAND, object, object, command, payload);
            for (UWORD parameter = 0; parameter < parameters && parameter < SWEEP_PARAMETERS; ++parameter)
                Append(sweep, PARAMETER | FROM_LINK, object, object, parameter, payload);
        }
        WriteSeed("fuzz_rack_messages", sweep);
    }

    // The identity object's configuration commands, packed by the records' own writers.
    for (size_t index = 1; index < handles.size(); ++index)
    {
        if (handles[index] != gRegistryRouter->FindObjectByName("KZ Box Identification")->GetHandle())
            continue;
        tBytes seed;
        cVQNetMessage mixer(sMixerConfigurationSettings::MESSAGE_LENGTH + 1);
        mixer.SetDataBufferUBYTE(0, SmallMixerConfiguration().PackVQNetMessage(mixer, 0));
        const QByteArray mixerBytes = Payload(mixer);
        Append(seed, COMMAND, static_cast<UWORD>(index), 0, 264 - NON_PARAMETER_BASE,
               tBytes(mixerBytes.begin(), mixerBytes.end()));
        sInputConfigurationSettings paired;
        paired.mInputPairIsStereo[0] = 1;
        cVQNetMessage input(sInputConfigurationSettings::MESSAGE_LENGTH + 1);
        input.SetDataBufferUBYTE(0, paired.PackVQNetMessage(input, 0));
        const QByteArray inputBytes = Payload(input);
        Append(seed, COMMAND, static_cast<UWORD>(index), 0, 265 - NON_PARAMETER_BASE,
               tBytes(inputBytes.begin(), inputBytes.end()));
        WriteSeed("fuzz_rack_messages", seed);
    }
    StopRackEngine(box);
}

void WriteMemoryImageSeeds()
{
    using namespace nMemoryImagePatches;
    WriteSeed("fuzz_memory_image", tBytes());
    tBytes sentinels;
    Append(sentinels, 0, tBytes{0xFF, 0xFF});
    WriteSeed("fuzz_memory_image", sentinels);
    // The identity object's mixer configuration record, written where its block starts.
    cVQNetMessage mixer(sMixerConfigurationSettings::MESSAGE_LENGTH);
    SmallMixerConfiguration().PackVQNetMessage(mixer, 0);
    for (uint32_t offset : {2u, 8u, 16u, 64u})
    {
        tBytes patch;
        Append(patch, offset, tBytes(mixer.GetDataBuffer(), mixer.GetDataBuffer() + mixer.GetLength()));
        WriteSeed("fuzz_memory_image", patch);
    }
}
// Scene files as the scene store writes them, and a header and data as a scene upload
// sends them (the data as a four-byte length, then each chunk as a byte count and bytes).
void WriteSceneSeeds()
{
    cSurfaceScene empty;
    cSurfaceScene full;
    full.mHeader.SetName("Opening");
    full.mHeader.SetDescription("Band on stage, two vocals");
    full.mHeader.mCrossFadeTime = 512;
    full.mHeader.mExistsWithData = true;
    full.mRecallFilter.mSoftRotaries.Left(0) = true;
    const UBYTE status[] = {1, 2, 3, 4};
    full.mData.AppendEntry("Status 01", status, sizeof(status));
    full.mData.AppendEntry("Input Mixer", status, 2);
    full.mData.AppendEntry(cScene::EMBEDDED_SCENE_RECALL_NAME, status, 3);
    for (cSurfaceScene* scene : {&empty, &full})
    {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        if (!nSceneStream::WriteScene(file, *scene))
            FuzzFail("cannot write a scene");
        WriteSeed("fuzz_scene_file", Prefixed(0, file.data()));

        cVQNetMessage header;
        scene->mHeader.CreateVQNetMessage(header);
        WriteSeed("fuzz_scene_file", Prefixed(1, Payload(header)));

        const ULONG length = scene->mData.GetLength();
        tBytes upload{2, static_cast<uint8_t>(length >> 24), static_cast<uint8_t>(length >> 16),
                      static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)};
        for (ULONG position = 0; position < length;)
        {
            cVQNetMessage chunk;
            scene->mData.CreateVQNetMessage(chunk, position);
            upload.push_back(static_cast<uint8_t>(chunk.GetLength() >> 8));
            upload.push_back(static_cast<uint8_t>(chunk.GetLength()));
            upload.insert(upload.end(), chunk.GetDataBuffer(), chunk.GetDataBuffer() + chunk.GetLength());
        }
        WriteSeed("fuzz_scene_file", upload);
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    gCorpus = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    StartFuzzEnvironment(&argc, &argv);
    StartObjectNetwork();
    WriteFrameSeeds();
    WriteProfileSeeds();
    WriteConfigurationSeeds();
    WriteEventSeeds();
    WriteArchiveSeeds();
    WriteRackSeeds();
    WriteMemoryImageSeeds();
    WriteSceneSeeds();
    printf("Seeds written to %s\n", qPrintable(gCorpus));
    return 0;
}
