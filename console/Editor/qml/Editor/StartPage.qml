import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import UIManager 1.0

// The start page: the consoles found on the network, a typed address, offline work.
Item {
    id: page
    property var launcher
    readonly property var backend: launcher ? launcher.connectionFormBackend : null
    readonly property var application: launcher ? launcher.application : null
    property bool enteringAddress: false
    readonly property var users: UI.userProfileManager

    // The least interface of the start-up chain: the log-in and the show-recall prompt,
    // answered through the same calls the editor's own screens make.
    function offerLogin() {
        if (!users) {
            application.userLoggedIn()
            return
        }
        if (users.adminHasNoPasswordAndNoOtherUsers()) {
            if (users.loginAdminNoPassword())
                application.userLoggedIn()
            else
                loginFailed.show(qsTr("The user Admin failed to log in"))
            return
        }
        loginPopup.open()
    }
    function logIn(user, password) {
        if (!user)
            return
        if (user.hasPassword && !user.validateCurrentPassword(password)) {
            loginFailed.show(qsTr("Incorrect Password") + "\n" + qsTr("Try Again?"))
            return
        }
        if (users.loginUser(user, password)) {
            loginPopup.close()
            application.userLoggedIn()
        } else {
            loginFailed.show(qsTr("The user ") + user.userName + qsTr(" failed to log in"))
        }
    }

    // Offline work from the keyboard.
    Shortcut {
        sequence: "Alt+O"
        context: Qt.ApplicationShortcut
        enabled: page.visible && !page.application
        onActivated: page.backend.runOffline()
    }

    Connections {
        target: page.application
        ignoreUnknownSignals: true
        function onPromptForUserLogin() { page.offerLogin() }
        function onPromptForShowRecall() { recallPopup.open() }
    }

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
                text: page.application ? (page.application.runningOffline ? qsTr("Starting Offline...") : qsTr("Connecting..."))
                                       : (page.enteringAddress ? qsTr("Enter IP Address") : qsTr("Units"))
            }

            ListView {
                id: unitList
                visible: !page.enteringAddress
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: page.backend ? page.backend.units : null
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
                    objectName: "runOfflineButton"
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
                    enabled: page.backend !== null && page.backend.isIPAddressValid(addressField.text) && !page.application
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

    Popup {
        id: loginPopup
        objectName: "loginPopup"
        anchors.centerIn: parent
        width: 420
        height: 420
        modal: true
        focus: true
        closePolicy: Popup.NoAutoClose
        onOpened: passwordField.forceActiveFocus()
        ColumnLayout {
            anchors.fill: parent
            spacing: 12
            Label { text: qsTr("Log In"); font.pixelSize: 22 }
            ListView {
                id: userList
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: page.users ? page.users.activeUsers : null
                currentIndex: 0
                delegate: ItemDelegate {
                    width: userList.width
                    highlighted: ListView.isCurrentItem
                    text: model.qtObject.userName
                    onClicked: userList.currentIndex = index
                }
            }
            TextField {
                id: passwordField
                objectName: "passwordField"
                Layout.fillWidth: true
                echoMode: TextInput.Password
                maximumLength: 16
                placeholderText: qsTr("Password")
                onAccepted: page.logIn(page.users.activeUsers.get(userList.currentIndex), text)
            }
            RowLayout {
                Button {
                    text: qsTr("Back")
                    onClicked: { loginPopup.close(); page.backend.disconnectFromUnit() }
                }
                Button {
                    text: qsTr("Log In")
                    onClicked: page.logIn(page.users.activeUsers.get(userList.currentIndex), passwordField.text)
                }
            }
        }
    }

    Popup {
        id: recallPopup
        objectName: "showRecallPopup"
        anchors.centerIn: parent
        modal: true
        focus: true
        closePolicy: Popup.NoAutoClose
        onOpened: continueButton.forceActiveFocus()
        ColumnLayout {
            spacing: 12
            Label { text: qsTr("Recall Show") ; font.pixelSize: 22 }
            Label { text: qsTr("Continue with the settings the console holds now.") }
            Button {
                id: continueButton
                objectName: "continueWithoutRecallButton"
                text: qsTr("Continue")
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: { recallPopup.close(); page.application.continueConnection(false) }
            }
        }
    }

    Dialog {
        id: loginFailed
        anchors.centerIn: parent
        modal: true
        title: qsTr("Login Failed")
        standardButtons: Dialog.Ok
        function show(text) { failedText.text = text; open() }
        Label { id: failedText }
    }
}
