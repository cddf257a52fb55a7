// The point manager against the offline editor's own rack after the login wave: the links
// bring the rack's patch, tables from a network client are applied on the GUI thread and
// not sent back, patch tasks reach the rack's router map, random patches end equal to the
// rack's status block, and a list view follows a send point's order.
#include "../../../../Editor/RawNetClientTestSupport.h"
#include "OfflineRackQmlTestSupport.h"
#include "cAudioReceivePoint.h"
#include "cAudioSendPoint.h"
#include "cAudioSendReceivePointManager.h"
#include "cChannel.h"
#include "cChannelManager.h"
#include "cChannelMapper.h"
#include "cSystemBuilder.h"
#include "cProjectConfigurationSource.h"
#include "cProjectUIUtility.h"
#include "cRegistryRouter.h"
#include "cUIManagerHolder.h"

#include <QQmlContext>
#include <QSignalSpy>
#include <QQuickItem>
#include <QThread>

#include <map>
#include <random>

namespace
{
const UWORD GET_STATUS = 11;

QByteArray Bytes(std::initializer_list<int> bytes)
{
    QByteArray result;
    for (int b : bytes)
        result.append(static_cast<char>(b));
    return result;
}

QByteArray TableOf(cAudioSendReceivePointManager* points, eAudioTargetType type)
{
    QByteArray bytes;
    for (UWORD i = 0; i < points->GetNumberOfReceivePoints(type); ++i)
    {
        const sAudioSource source = points->GetReceivePoint(type, i)->GetSendPoint()->GetSource();
        bytes.append(Bytes({static_cast<int>(source.mSourceType), source.mSourceNumber >> 8, source.mSourceNumber & 0xFF}));
    }
    return bytes;
}

class AudioPointRackTest : public OfflineRackQmlTest
{
protected:
    // Starts the offline rack, runs the login wave and waits for the rack's patch.
    cAudioSendReceivePointManager* StartAndLogin()
    {
        cUIManagerHolder* holder = StartOfflineAndLogin();
        cAudioSendReceivePointManager* points = holder ? holder->GetAudioSendReceivePointManager() : nullptr;
        if (!WaitUntilRackPatchApplied(points))
            return nullptr;
        return points;
    }

    static cChannelMapper* Mapper()
    {
        cSyscallPollLocker lock;
        return dynamic_cast<cChannelMapper*>(gRegistryRouter->FindObjectByName(cChannelMapper::OBJECT_NAME));
    }
};
} // namespace

TEST_F(AudioPointRackTest, TablesFromTheRackAreAppliedOnTheGuiThreadAndNotSentBack)
{
    cAudioSendReceivePointManager* points = StartAndLogin();
    ASSERT_NE(points, nullptr);
    for (UWORD input : {6, 7})
        EXPECT_EQ(points->GetReceivePoint(FX_UNIT_INPUT_TARGET, input)->GetSendPoint()->GetSource(),
                  sAudioSource(SOURCE_FX_SEND, 3));
    EXPECT_FALSE(points->AreNetworkChangesPending());

    cChannel* channel = cUIManagerHolder::Instance()->GetChannelManager()->GetChannel(INPUT_CHANNEL, 0);
    ASSERT_NE(channel, nullptr);
    int hooks = 0;
    bool onGuiThread = true;
    QObject::connect(channel, &cChannel::ReceivePointUpdated, [&](cChannel*) {
        ++hooks;
        onGuiThread = onGuiThread && QThread::currentThread() == QCoreApplication::instance()->thread();
    });

    // A table equal to the current state changes, signals and sends nothing.
    cRawClient client;
    ASSERT_TRUE(client.Open(cNetworkSettings::GetTCPPort()));
    const UWORD mapper = client.Find("Channel Mapper");
    ASSERT_NE(mapper, 0xFFFF);
    QByteArray table = TableOf(points, INPUT_CHANNEL_SOURCE_TARGET);
    cAudioReceivePoint* start = points->GetReceivePoint(INPUT_CHANNEL_SOURCE_TARGET, 0);
    QSignalSpy changed(start, &cAudioReceivePoint::SendPointChanged);
    points->ActionTick();
    client.Write(Frame(mapper, 4096, table));
    table.replace(0, 3, Bytes({0, 0, 9}));
    client.Write(Frame(mapper, 4096, table));
    ASSERT_TRUE(WaitUntil([&] { return start->GetSendPoint()->GetSource() == sAudioSource(SOURCE_LOCAL_INPUT, 9); }, 20000));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(hooks, 1);
    EXPECT_TRUE(onGuiThread);
    EXPECT_FALSE(points->IsTargetTypePendingForNetwork(INPUT_CHANNEL_SOURCE_TARGET));
    EXPECT_FALSE(points->AreNetworkChangesPending());

    // A short table is refused whole, with one line.
    mTrace.Clear();
    {
        cSyscallPollLocker lock;
        cVQNetMessage message(287);
        for (int i = 0; i < 287; ++i)
            message.SetDataBufferUBYTE(0, i);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = points->GetHandle();
        message.mSource = points->GetHandle();
        message.mMethod = 4096;
        points->EntrypointMessage(message);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(mTrace.Count("too short"), 1);
    EXPECT_EQ(start->GetSendPoint()->GetSource(), sAudioSource(SOURCE_LOCAL_INPUT, 9));
    EXPECT_EQ(changed.size(), 1);
}

TEST_F(AudioPointRackTest, TasksReachTheRouterMapAndRandomPatchesEndEqualToTheRack)
{
    cAudioSendReceivePointManager* points = StartAndLogin();
    ASSERT_NE(points, nullptr);
    cChannelMapper* mapper = Mapper();
    ASSERT_NE(mapper, nullptr);

    points->PerformTaskSetTargetToHaveSource(LOCAL_OUTPUT_TARGET, 3, SOURCE_LOCAL_INPUT, 1);
    const cHardwareChannelMap& map = mapper->GetHardwareMap();
    ASSERT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        const int index = map.GetDestinationIndex(cHardwareChannelMap::LOCAL_IO_PORT, 3);
        return index >= 0 && map.GetEntry(static_cast<UWORD>(index)).mPortNumber == cHardwareChannelMap::LOCAL_INPUT_PORT;
    }, 20000));
    const RouterStructures::sChannelMap entry =
        map.GetEntry(static_cast<UWORD>(map.GetDestinationIndex(cHardwareChannelMap::LOCAL_IO_PORT, 3)));
    EXPECT_EQ(entry.mElement, 1);
    EXPECT_EQ(entry.mCoefficientIndex, 4);

    // Seeded random patches of every exchanged table from sockets, then two ticks.
    std::mt19937 random(53);
    const eAudioSourceType sources[] = {SOURCE_LOCAL_INPUT, SOURCE_IO_PORT_1_INPUT, SOURCE_NPATH_INPUT, SOURCE_MUTED_CHANNEL};
    for (int round = 0; round < 4; ++round)
    {
        QList<sASRPMTask> tasks;
        for (const auto& row : cAudioSendReceivePointManager::PATCH_PARAMETERS)
        {
            const UWORD count = points->GetNumberOfReceivePoints(row.mTargetType);
            const UWORD target = static_cast<UWORD>(random() % count);
            const eAudioSourceType type = sources[random() % 4];
            const UWORD number = static_cast<UWORD>(random() % points->GetNumberOfSendPoints(type));
            tasks << points->CreateTaskSetTargetToHaveSource(row.mTargetType, target, type, number);
        }
        points->PerformTasks(tasks);
    }
    // The ticks send the tables; the mapper applies them on the message thread.
    ASSERT_TRUE(WaitUntil([&] { return !points->AreNetworkChangesPending(); }, 20000));
    ASSERT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        const sAudioSource* local = mapper->GetTable(cChannelMapper::T_LOCAL);
        const QByteArray ours = TableOf(points, LOCAL_OUTPUT_TARGET);
        for (UWORD i = 0; i < 16; ++i)
            if (ours.mid(3 * i, 3) != Bytes({static_cast<int>(local[i].mSourceType), local[i].mSourceNumber >> 8,
                                             local[i].mSourceNumber & 0xFF}))
                return false;
        return true;
    }, 20000));

    cRawClient client;
    ASSERT_TRUE(client.Open(cNetworkSettings::GetTCPPort()));
    const UWORD handle = client.Find("Channel Mapper");
    client.Write(Frame(handle, GET_STATUS, QByteArray()));
    const sFrame* status = client.WaitFor(REPLY_OK, handle);
    ASSERT_NE(status, nullptr);
    ASSERT_EQ(status->mPayload.size(), cChannelMapper::STATUS_LENGTH);

    // The block's sections in order: each table of the mapper, with the virtual sound-check
    // section's feeds, flags and range after the virtual sources.
    using T = cChannelMapper;
    std::map<int, int> offsetOfTable;
    int offset = 1;
    const T::eTable order[] = {T::T_INPUT, T::T_VIRTUAL, T::T_INSERT_A, T::T_INSERT_B,
                               static_cast<T::eTable>(T::T_EXTERNAL_INPUT_FIRST + 0), static_cast<T::eTable>(T::T_EXTERNAL_INPUT_FIRST + 1),
                               static_cast<T::eTable>(T::T_EXTERNAL_INPUT_FIRST + 2), static_cast<T::eTable>(T::T_EXTERNAL_INPUT_FIRST + 3),
                               static_cast<T::eTable>(T::T_EXTERNAL_INPUT_FIRST + 4), static_cast<T::eTable>(T::T_EXTERNAL_INPUT_FIRST + 5),
                               static_cast<T::eTable>(T::T_EXTERNAL_INPUT_FIRST + 6), static_cast<T::eTable>(T::T_MIX_INSERT_FIRST + 0),
                               static_cast<T::eTable>(T::T_MIX_INSERT_FIRST + 1), static_cast<T::eTable>(T::T_MIX_INSERT_FIRST + 2),
                               static_cast<T::eTable>(T::T_MIX_INSERT_FIRST + 3), static_cast<T::eTable>(T::T_MIX_INSERT_FIRST + 4),
                               static_cast<T::eTable>(T::T_MIX_INSERT_FIRST + 5), static_cast<T::eTable>(T::T_MIX_INSERT_FIRST + 6),
                               T::T_LOCAL, T::T_NPATH, T::T_TALKBACK, T::T_FX_INPUTS, T::T_EXTERNAL_TALK, T::T_IO_PORT_1,
                               T::T_IO_PORT_2, T::T_ZU, T::T_VYM8, T::T_USB, T::T_MOD_MINI};
    for (T::eTable table : order)
    {
        offsetOfTable[table] = offset;
        offset += 3 * T::TableEntries(table);
        if (table == T::T_VIRTUAL)
            offset += 3 * T::TableEntries(T::T_VIRTUAL_FEEDS) + 96 + 3;
    }
    ASSERT_EQ(offset, cChannelMapper::STATUS_LENGTH);
    const std::map<int, T::eTable> tableOfType = {
        {INPUT_CHANNEL_SOURCE_TARGET, T::T_INPUT}, {INPUT_CHANNEL_VIRTUAL_SOURCE_TARGET, T::T_VIRTUAL},
        {LOCAL_OUTPUT_TARGET, T::T_LOCAL}, {INPUT_INSERT_RETURN_A_TARGET, T::T_INSERT_A},
        {INPUT_INSERT_RETURN_B_TARGET, T::T_INSERT_B}, {IO_PORT_1_OUTPUT_TARGET, T::T_IO_PORT_1},
        {IO_PORT_2_OUTPUT_TARGET, T::T_IO_PORT_2}, {NPATH_OUTPUT_TARGET, T::T_NPATH}, {ZU_OUTPUT_TARGET, T::T_ZU},
        {MONO_GROUP_INSERT_RETURN_TARGET, static_cast<T::eTable>(T::T_MIX_INSERT_FIRST + 0)},
        {STEREO_GROUP_INSERT_RETURN_LEFT_TARGET, static_cast<T::eTable>(T::T_MIX_INSERT_FIRST + 1)},
        {MONO_AUX_INSERT_RETURN_TARGET, static_cast<T::eTable>(T::T_MIX_INSERT_FIRST + 2)},
        {STEREO_AUX_INSERT_RETURN_LEFT_TARGET, static_cast<T::eTable>(T::T_MIX_INSERT_FIRST + 3)},
        {MAIN_INSERT_RETURN_TARGET, static_cast<T::eTable>(T::T_MIX_INSERT_FIRST + 4)},
        {MONO_MATRIX_INSERT_RETURN_TARGET, static_cast<T::eTable>(T::T_MIX_INSERT_FIRST + 5)},
        {STEREO_MATRIX_INSERT_RETURN_LEFT_TARGET, static_cast<T::eTable>(T::T_MIX_INSERT_FIRST + 6)},
        {MONO_GROUP_EXTERNAL_INPUT_TARGET, static_cast<T::eTable>(T::T_EXTERNAL_INPUT_FIRST + 0)},
        {STEREO_GROUP_EXTERNAL_INPUT_LEFT_TARGET, static_cast<T::eTable>(T::T_EXTERNAL_INPUT_FIRST + 1)},
        {MONO_AUX_EXTERNAL_INPUT_TARGET, static_cast<T::eTable>(T::T_EXTERNAL_INPUT_FIRST + 2)},
        {STEREO_AUX_EXTERNAL_INPUT_LEFT_TARGET, static_cast<T::eTable>(T::T_EXTERNAL_INPUT_FIRST + 3)},
        {MAIN_EXTERNAL_INPUT_TARGET, static_cast<T::eTable>(T::T_EXTERNAL_INPUT_FIRST + 4)},
        {MONO_MATRIX_EXTERNAL_INPUT_TARGET, static_cast<T::eTable>(T::T_EXTERNAL_INPUT_FIRST + 5)},
        {STEREO_MATRIX_EXTERNAL_INPUT_LEFT_TARGET, static_cast<T::eTable>(T::T_EXTERNAL_INPUT_FIRST + 6)},
        {TALKBACK_TARGET, T::T_TALKBACK}, {FX_UNIT_INPUT_TARGET, T::T_FX_INPUTS}, {PAFL_TARGET, T::T_EXTERNAL_TALK},
        {VYM8_INPUT_TARGET, T::T_VYM8}, {USB_RECORD_TARGET, T::T_USB},
    };
    ASSERT_EQ(tableOfType.size(), 28u);
    for (const auto& row : cAudioSendReceivePointManager::PATCH_PARAMETERS)
    {
        const QByteArray ours = TableOf(points, row.mTargetType);
        const QByteArray section = status->mPayload.mid(offsetOfTable[tableOfType.at(row.mTargetType)], ours.size());
        EXPECT_EQ(ours.toHex().toStdString(), section.toHex().toStdString()) << "target type " << row.mTargetType;
    }
}

TEST_F(AudioPointRackTest, AListViewFollowsASendPointsOrder)
{
    cAudioSendReceivePointManager points(cAudioSendReceivePointManager::OBJECT_NAME, nullptr);
    QCoreApplication::sendPostedEvents();
    cAudioSendPoint* source = points.GetSendPoint(SOURCE_LOCAL_INPUT, 2);
    mEngine->rootContext()->setContextProperty("testSendPoint", source);
    std::unique_ptr<QObject> list = Create("import QtQuick 2.0\n"
                                           "ListView {\n"
                                           "  width: 100; height: 100\n"
                                           "  model: testSendPoint.receivePoints\n"
                                           "  delegate: Item {\n"
                                           "    width: 100; height: 10\n"
                                           "    property string text: model.description\n"
                                           "  }\n"
                                           "}");
    ASSERT_NE(list, nullptr);
    auto text = [&](int index) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(list.get(), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
        return item ? item->property("text").toString() : QString();
    };
    QCoreApplication::processEvents();
    EXPECT_EQ(text(0), "Unassigned");
    points.PerformTaskSetTargetToHaveSource(INPUT_CHANNEL_SOURCE_TARGET, 3, SOURCE_LOCAL_INPUT, 2);
    points.PerformTaskSetTargetToHaveSource(FX_UNIT_INPUT_TARGET, 4, SOURCE_LOCAL_INPUT, 2);
    QCoreApplication::processEvents();
    ASSERT_EQ(list->property("count").toInt(), 2);
    EXPECT_EQ(text(0), points.GetReceivePoint(FX_UNIT_INPUT_TARGET, 4)->GetDescription());
    EXPECT_EQ(text(1), points.GetReceivePoint(INPUT_CHANNEL_SOURCE_TARGET, 3)->GetDescription());
    EXPECT_EQ(source->GetConcatenatedReceivePointDescriptions(), text(0) + ";  " + text(1));
    list.reset();
    mEngine->rootContext()->setContextProperty("testSendPoint", nullptr);
}
