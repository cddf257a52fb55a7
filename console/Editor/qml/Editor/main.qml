import QtQuick 2.12
import QtQuick.Controls 2.12
import UIManager 1.0

// The editor's page: the start page while the editor interface may not be shown
// ("_inhibit"), the editor interface once every pending link has been made.
Rectangle {
    id: root
    color: "#202327"

    readonly property var launcher: _applicationLauncher
    readonly property var application: launcher ? launcher.application : null
    readonly property bool connected: application !== null && application.connected && !_inhibit

    onConnectedChanged: if (launcher) launcher.setConnected(connected)

    Connections {
        target: launcher
        function onActionQuitTriggered() { Qt.quit() }
        function onActionDisconnectTriggered() { launcher.connectionFormBackend.disconnectFromUnit() }
        function onLostComms() { lostPopup.open() }
    }

    StartPage {
        id: startPage
        anchors.fill: parent
        anchors.topMargin: _menuBarHeight
        visible: _inhibit
        launcher: root.launcher
    }

    Item {
        id: editorPage
        anchors.fill: parent
        anchors.topMargin: _menuBarHeight
        visible: !_inhibit

        Label {
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 28
            text: root.application ? (root.application.runningOffline ? qsTr("Offline") : qsTr("Connected"))
                                   : ""
        }
        Label {
            objectName: "runningConfiguration"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.verticalCenter
            anchors.topMargin: 40
            color: "#c8ccd2"
            font.pixelSize: 18
            // Read when the interface is released and again at each configuration change.
            text: root.application && editorPage.visible ? root.application.runningConfiguration(UI.initialEnquiryComplete) : ""
        }
    }

    Dialog {
        id: lostPopup
        anchors.centerIn: parent
        modal: true
        title: qsTr("Connection Lost")
        standardButtons: Dialog.Ok
        Label { text: qsTr("Connection to the unit was lost") }
        onAccepted: launcher.connectionFormBackend.disconnectFromUnit()
    }
}
