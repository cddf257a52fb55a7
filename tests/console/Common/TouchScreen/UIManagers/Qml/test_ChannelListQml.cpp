// The channel lists in QML on the program's engine, against the offline editor's own rack
// after the login wave: a list of the visible inputs shows the rack's names, follows a name
// that a network client gives the rack, and follows a stereo pair.
#include "../../../../Editor/RawNetClientTestSupport.h"
#include "OfflineRackQmlTestSupport.h"
#include "cChannelManager.h"

#include <QQuickItem>

namespace
{
const UWORD INPUT_2_NAME = 4097;

using ChannelListQmlTest = OfflineRackQmlTest;

QString DelegateText(QObject* list, int index, const char* property)
{
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
    return item ? item->property(property).toString() : QString("<no delegate %1>").arg(index);
}
} // namespace

TEST_F(ChannelListQmlTest, TheVisibleInputsFollowTheRackAfterTheLoginWave)
{
    cUIManagerHolder* holder = StartOfflineAndLogin();
    ASSERT_NE(holder, nullptr);
    cChannelManager* manager = holder->GetChannelManager();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return manager->GetChannel(INPUT_CHANNEL, 63)->GetName() == "64"; }, 20000));

    std::unique_ptr<QObject> list = Create("import QtQuick 2.0\n"
                                           "import UIManager 1.0\n"
                                           "ListView {\n"
                                           "  width: 100; height: 640; cacheBuffer: 640\n"
                                           "  model: UI.channelManager.visibleInputChannels\n"
                                           "  delegate: Item {\n"
                                           "    width: 100; height: 8\n"
                                           "    property string channelName: model.name\n"
                                           "    property string number: model.channelNumberString\n"
                                           "  }\n"
                                           "}");
    ASSERT_NE(list, nullptr);
    QCoreApplication::processEvents();
    ASSERT_EQ(list->property("count").toInt(), 64);
    for (int index = 0; index < 64; ++index)
        EXPECT_EQ(DelegateText(list.get(), index, "channelName"), QString::number(index + 1));

    QUdpSocket udp;
    ASSERT_TRUE(udp.bind(QHostAddress(QHostAddress::LocalHost), 0));
    {
        cRawClient client;
        ASSERT_TRUE(client.Connect(cNetworkSettings::GetTCPPort()));
        ASSERT_TRUE(client.SayHello(udp.localPort()));
        const UWORD rack = client.Find("Input Channel Name Colour Manager");
        ASSERT_NE(rack, 0xFFFF);
        client.Write(Frame(rack, INPUT_2_NAME, QByteArray("Snare\0\0\0\0", 9)));
        EXPECT_TRUE(WaitUntil([&] { return DelegateText(list.get(), 1, "channelName") == "Snare"; }, 20000));
    }

    mConfiguration.mInputs.mInputPairIsStereo[0] = 1;
    holder->NewInputConfiguration();
    QCoreApplication::processEvents();
    EXPECT_EQ(list->property("count").toInt(), 63);
    EXPECT_EQ(DelegateText(list.get(), 0, "number"), "1/2");

    QStringList errors;
    EXPECT_EQ(Create("import Zorvel 1.0\nChannel {}", &errors), nullptr);
    EXPECT_TRUE(errors.join('\n').contains("Cannot instantiate channels")) << qPrintable(errors.join('\n'));

    list.reset();
}
