import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12

// The start page: the consoles found on the network, a typed address, offline work.
Item {
    id: page
    property var launcher
    readonly property var backend: launcher.connectionFormBackend
    readonly property var application: launcher.application
    property bool enteringAddress: false

    Rectangle {
        id: box
        anchors.centerIn: parent
        width: 640
        height: 520
        radius: 8
        color: "#2d3136"
        border.color: "#4a5058"

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 24
            spacing: 16

            Label {
                Layout.fillWidth: true
                color: "white"
                font.pixelSize: 26
                horizontalAlignment: Text.AlignHCenter
                text: page.application ? qsTr("Connecting...")
                                       : (page.enteringAddress ? qsTr("Enter IP Address") : qsTr("Units"))
            }

            ListView {
                id: unitList
                visible: !page.enteringAddress
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: page.backend.units
                currentIndex: -1
                delegate: ItemDelegate {
                    width: unitList.width
                    highlighted: ListView.isCurrentItem
                    text: model.qtObject.name + "    " + model.qtObject.address
                    onClicked: unitList.currentIndex = index
                }
            }

            TextField {
                id: addressField
                visible: page.enteringAddress
                Layout.fillWidth: true
                placeholderText: "192.168.1.10"
                onAccepted: if (page.backend.isIPAddressValid(text)) page.backend.connectToUnit(text, false)
            }
            Item { visible: page.enteringAddress; Layout.fillHeight: true }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                visible: !page.enteringAddress
                Button {
                    text: qsTr("Connect")
                    enabled: unitList.currentIndex >= 0 && !page.application
                    onClicked: page.backend.connectToUnit(page.backend.units.get(unitList.currentIndex).name, false)
                }
                Button {
                    text: qsTr("Run Offline")
                    enabled: !page.application
                    onClicked: page.backend.runOffline()
                }
                Button {
                    text: qsTr("Connect by IP Address")
                    enabled: !page.application
                    onClicked: page.enteringAddress = true
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                visible: page.enteringAddress
                Button {
                    text: qsTr("Back")
                    onClicked: page.enteringAddress = false
                }
                Button {
                    text: qsTr("Continue")
                    enabled: page.backend.isIPAddressValid(addressField.text) && !page.application
                    onClicked: page.backend.connectToUnit(addressField.text, false)
                }
            }
        }
    }

    Dialog {
        id: failurePopup
        anchors.centerIn: parent
        modal: true
        visible: page.application !== null && page.application.connectionFailed
        title: page.application ? page.application.titleStateString : ""
        standardButtons: Dialog.Ok
        Label { text: page.application ? page.application.detailStateString : "" }
        onAccepted: page.backend.disconnectFromUnit()
    }
}
