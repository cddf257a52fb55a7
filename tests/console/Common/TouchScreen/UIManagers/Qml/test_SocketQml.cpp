// The sockets in QML on the program's engine, against the offline editor's own rack after
// the login wave: the local inputs list with their names and the rack's default patch, the
// virtual sound-check range as the rack's channel mapper holds it, and the socket type's
// registration.
#include "OfflineRackQmlTestSupport.h"
#include "cAudioReceivePoint.h"
#include "cAudioSendPoint.h"
#include "cAudioSendReceivePointManager.h"
#include "cSocket.h"
#include "cSocketManager.h"
#include "cVirtualSoundCheckRangeNetObject.h"

#include <QQuickItem>

namespace
{
using SocketQmlTest = OfflineRackQmlTest;

QString DelegateText(QObject* list, int index, const char* property)
{
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
    return item ? item->property(property).toString() : QString("<no delegate %1>").arg(index);
}
} // namespace

TEST_F(SocketQmlTest, TheLocalInputsShowTheRacksPatch)
{
    cUIManagerHolder* holder = StartOfflineAndLogin();
    ASSERT_NE(holder, nullptr);
    cSocketManager* sockets = holder->GetSocketManager();
    ASSERT_NE(sockets, nullptr);
    // The channels own the targets that the descriptions name, as on the screens.
    ASSERT_NE(holder->GetChannelManager(), nullptr);
    cAudioSendReceivePointManager* points = holder->GetAudioSendReceivePointManager();
    ASSERT_TRUE(WaitUntilRackPatchApplied(points));
    // A configuration change rebuilds every description, whatever arrived first.
    holder->NewMixerConfiguration(false);
    cSocket* first = sockets->SocketAt(cSocketManager::F_LOCAL_INPUTS, 0);
    // The rack's default patch feeds input channels 1, 15, 29, 43 and 57 of the pool from
    // the first local input.
    ASSERT_TRUE(WaitUntil([&] { return first->GetAssignmentsDescription().count('\n') == 5; }, 20000))
        << qPrintable(first->GetAssignmentsDescription());

    std::unique_ptr<QObject> list = Create("import QtQuick 2.0\n"
                                           "import UIManager 1.0\n"
                                           "ListView {\n"
                                           "  width: 100; height: 200; cacheBuffer: 200\n"
                                           "  model: UI.socketManager.localInputSockets\n"
                                           "  property int start: UI.virtualSoundCheckManager.start\n"
                                           "  property int end: UI.virtualSoundCheckManager.end\n"
                                           "  delegate: Item {\n"
                                           "    width: 100; height: 8\n"
                                           "    property string socketName: model.Name\n"
                                           "    property string assignments: model.AssignmentsDescription\n"
                                           "    property bool assigned: model.Assigned\n"
                                           "  }\n"
                                           "}");
    ASSERT_NE(list, nullptr);
    QCoreApplication::processEvents();
    ASSERT_EQ(list->property("count").toInt(), 14);
    EXPECT_EQ(DelegateText(list.get(), 0, "socketName"), "Local Input 1");
    EXPECT_EQ(DelegateText(list.get(), 13, "socketName"), "Local Input 14");
    EXPECT_EQ(DelegateText(list.get(), 0, "assignments"), first->GetAssignmentsDescription());
    EXPECT_EQ(DelegateText(list.get(), 0, "assigned"), "true");
    EXPECT_EQ(list->property("start").toInt(), 1);
    EXPECT_EQ(list->property("end").toInt(), 128);

    QStringList errors;
    EXPECT_EQ(Create("import Zorvel 1.0\nSocket {}", &errors), nullptr);
    EXPECT_TRUE(errors.join('\n').contains("Cannot instantiate sockets")) << qPrintable(errors.join('\n'));
    list.reset();
}
