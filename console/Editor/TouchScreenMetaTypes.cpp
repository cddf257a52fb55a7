#include "TouchScreenMetaTypes.h"

#include "ChannelStripTypes.h"
#include "ExternalDeviceTypes.h"
#include "RGBLEDColours.h"
#include "SurfaceTypes.h"
#include "TouchScreenPosition.h"
#include "TouchScreenTypeTable.h"
#include "TouchScreenTypes.h"
#include "UserPermissions.h"
#include "VQTypes.h"
#include "QPainterPathWrapperBase.h"
#include "QQuickPathPainterPath.h"
#include "cBooleanRoleFilterModel.h"
#include "cAudioReceivePoint.h"
#include "cAudioSendPoint.h"
#include "cAudioSendReceivePointManager.h"
#include "cChannel.h"
#include "cChannelManager.h"
#include "cChannelTypes.h"
#include "cExternalControl.h"
#include "cFXRack.h"
#include "cFXUnit.h"
#include "cFontStyles.h"
#include "cHelpItemBackend.h"
#include "cMultiChannelStripBackEnd.h"
#include "cNotificationPopupProxy.h"
#include "cPrePostSwitchManager.h"
#include "cProjectCCFormat.h"
#include "cQmlValueInterpreterSingleton.h"
#include "cQtContinuousControlDriverWrapper.h"
#include "cQtListBoxBackendBase.h"
#include "cQtNonLinearContinuousControllerDriver.h"
#include "cQtBooleanSwitchDriver.h"
#include "cQtIntegerSwitchDriver.h"
#include "cQtSignalSlotContinuousControllerDriver.h"
#include "cQtSignalSlotMeterDriver.h"
#include "cScreen.h"
#include "cSimpleFilterModel.h"
#include "cSocketManager.h"
#include "cTabModel.h"
#include "cThemeColours.h"
#include "cPermission.h"
#include "cManualUpdateSafesPopup.h"
#include "cSceneInfo.h"
#include "cSceneManagerIntermediateClient.h"
#include "cSceneUpdateManager.h"
#include "cUIManagerHolder.h"
#include "cUIUserProfileManager.h"
#include "cUserProfileInfo.h"
#include "cUISettings.h"
#include "cUSBDriveSelector.h"
#include "cUnconnectedRootFormBackend.h"
#include "cUserInterfaceDialog.h"
#include "cVQCCFormat.h"
#include "cVirtualSoundCheckRangeNetObject.h"
#include "cWidgetPlaceHolder.h"
#include "nCharSets.h"
#include "nLibrary.h"
#include "nOverlays.h"
#include "nSafeTypes.h"
#include "sTraceEvent.h"
#include "SceneImportTypes.h"
#include "ShowManagerTypes.h"
#include "cShowManagerClient.h"

#include <QMap>
#include <QPainterPath>
#include <QQmlEngine>

#include <functional>
#include <string>

namespace
{
using tBinder = std::function<void(const sTypeRegistration&)>;

QString Key(const sTypeRegistration& row)
{
    if (row.mKind == eRegistrationKind::META_TYPE)
        return QString::fromLatin1(row.mName);
    return QString::fromLatin1(row.mUri) + QLatin1Char('/') + QString::fromLatin1(row.mName);
}

template <class T>
tBinder Meta()
{
    return [](const sTypeRegistration& row) { qRegisterMetaType<T>(row.mName); };
}

template <class T>
tBinder Creatable()
{
    return [](const sTypeRegistration& row) { qmlRegisterType<T>(row.mUri, 1, 0, row.mName); };
}

template <class T>
tBinder Uncreatable()
{
    return [](const sTypeRegistration& row) {
        qmlRegisterUncreatableType<T>(row.mUri, 1, 0, row.mName, QString::fromLatin1(row.mMessage));
    };
}

tBinder Enumerations(const QMetaObject& metaObject)
{
    return [&metaObject](const sTypeRegistration& row) {
        qmlRegisterUncreatableMetaObject(metaObject, row.mUri, 1, 0, row.mName, QString::fromLatin1(row.mMessage));
    };
}

using tProvider = QObject* (*)(QQmlEngine*, QJSEngine*);

// The singletons exist before the engine and outlive it: the engine must never take them
// over (it deletes the singletons it owns when it goes).
template <tProvider Provider>
QObject* OwnedByProgram(QQmlEngine* engine, QJSEngine* scriptEngine)
{
    QObject* object = Provider(engine, scriptEngine);
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

template <class T, tProvider Provider>
tBinder Singleton()
{
    return [](const sTypeRegistration& row) {
        qmlRegisterSingletonType<T>(row.mUri, 1, 0, row.mName, &OwnedByProgram<Provider>);
    };
}

const QMap<QString, tBinder>& Binders()
{
    static const QMap<QString, tBinder> binders{
        // Singletons.
        {"UISettingsSingleton/UISettings", Singleton<cUISettings, &cUISettings::UISettingsSingletonProvider>()},
        {"FontStyles/Fonts", Singleton<cFontStyles, &cFontStyles::FontsSingletonProvider>()},
        {"ThemeColours/Theme", Singleton<cThemeColours, &cThemeColours::SingletonProvider>()},
        {"Zorvel/ChannelTypes", Singleton<cChannelTypes, &cChannelTypes::SingletonProvider>()},
        {"UIManager/UI", Singleton<cUIManagerHolder, &cUIManagerHolder::SingletonProvider>()},
        {"ValueInterpreter/Interpreter",
         Singleton<cQmlValueInterpreterSingleton, &cQmlValueInterpreterSingleton::SingletonProvider>()},
        // Meta-type names.
        {"UBYTE", Meta<UBYTE>()},
        {"SBYTE", Meta<SBYTE>()},
        {"UWORD", Meta<UWORD>()},
        {"SWORD", Meta<SWORD>()},
        {"ULONG", Meta<ULONG>()},
        {"SLONG", Meta<SLONG>()},
        {"GAIN", Meta<SWORD>()},
        {"RotaryId", Meta<UBYTE>()},
        {"std::string", Meta<std::string>()},
        {"QList<UBYTE>", Meta<QList<unsigned char>>()},
        {"QVector<int>", Meta<QVector<int>>()},
        {"QList<float>", Meta<QList<float>>()},
        {"QPainterPath", Meta<QPainterPath>()},
        {"sTraceEvent", Meta<sTraceEvent>()},
        {"QList<sTraceEvent>", Meta<QList<sTraceEvent>>()},
        {"eTouchScreenApplicationState", Meta<eTouchScreenApplicationState>()},
        {"eTouchScreenConnectionFailedSubTypes", Meta<eTouchScreenConnectionFailedSubTypes>()},
        {"nPermissions::eUserPermissions", Meta<nPermissions::eUserPermissions>()},
        {"cUserInterfaceDialog::eTFTSwitchStates", Meta<cUserInterfaceDialog::eTFTSwitchStates>()},
        {"eChannelStripType", Meta<eChannelStripType>()},
        {"DevCategory_t", Meta<DevCategory_t>()},
        {"sChannelStripKey", Meta<sChannelStripKey>()},
        {"eBank", Meta<eBank>()},
        {"eRGBLEDColours", Meta<eRGBLEDColours>()},
        {"cScreen::eScreenState", Meta<cScreen::eScreenState>()},
        {"cNotificationPopupProxy::ePopupPriority", Meta<cNotificationPopupProxy::ePopupPriority>()},
        {"cNotificationPopupProxy::ePopupScreen", Meta<cNotificationPopupProxy::ePopupScreen>()},
        {"sNotificationLookAndFeel", Meta<sNotificationLookAndFeel>()},
        {"TabModel*", Meta<QQmlObjectListModel<cTabInfo>*>()},
        {"QQmlObjectListModel<cTabInfo>*", Meta<QQmlObjectListModel<cTabInfo>*>()},
        {"nTouchScreen::ePosition", Meta<nTouchScreen::ePosition>()},
        {"cUserInterfaceDialog*", Meta<cUserInterfaceDialog*>()},
        {"cHelpItemBackend*", Meta<cHelpItemBackend*>()},
        {"cQtSignalSlotMeterDriver*", Meta<cQtSignalSlotMeterDriver*>()},
        {"nOverlays::eType", Meta<nOverlays::eType>()},
        {"nLibrary::eLocation", Meta<nLibrary::eLocation>()},
        {"nLibrary::eType", Meta<nLibrary::eType>()},
        {"nCharSets::eCharSet", Meta<nCharSets::eCharSet>()},
        {"cValueUnitStrings", Meta<cValueUnitStrings>()},
        {"cVQCCFormat::eVQCCType", Meta<cVQCCFormat::eVQCCType>()},
        {"cVQCCFormat::eVQCCTypeDecimalPlaces", Meta<cVQCCFormat::eVQCCTypeDecimalPlaces>()},
        {"cProjectCCFormat::eProjectCCType", Meta<cProjectCCFormat::eProjectCCType>()},
        {"cExternalControl*", Meta<cExternalControl*>()},
        {"cPrePostSwitchManager*", Meta<cPrePostSwitchManager*>()},
        {"cBooleanRoleFilterModel*", Meta<cBooleanRoleFilterModel*>()},
        {"QPainterPathWrapperBase*", Meta<QPainterPathWrapperBase*>()},
        {"QPainterPathWrapper*", Meta<QPainterPathWrapper*>()},
        {"cLazyQPainterPathWrapper*", Meta<cLazyQPainterPathWrapper*>()},
        {"cQtContinuousControlDriverWrapper::eDriverType", Meta<cQtContinuousControlDriverWrapper::eDriverType>()},
        // The channel model.
        {"QQmlObjectListModel<cChannel>*", Meta<QQmlObjectListModel<cChannel>*>()},
        {"nSafeTypes::eMixRow", Meta<nSafeTypes::eMixRow>()},
        {"nSafeTypes::eFXSendRow", Meta<nSafeTypes::eFXSendRow>()},
        {"cSimpleFilterModel*", Meta<cSimpleFilterModel*>()},
        {"cChannelManager*", Meta<cChannelManager*>()},
        {"Zorvel/Channel", Uncreatable<cChannel>()},
        {"Zorvel/Safes", Enumerations(nSafeTypes::staticMetaObject)},
        {"UIManager/ChannelManager", Uncreatable<cChannelManager>()},
        // Audio points.
        {"sAudioSource", Meta<sAudioSource>()},
        {"cAudioSendPoint*", Meta<cAudioSendPoint*>()},
        {"cAudioReceivePoint*", Meta<cAudioReceivePoint*>()},
        {"QQmlObjectListModel<cAudioReceivePoint>*", Meta<QQmlObjectListModel<cAudioReceivePoint>*>()},
        {"Zorvel/AudioSendPoint", Uncreatable<cAudioSendPoint>()},
        {"Zorvel/AudioReceivePoint", Uncreatable<cAudioReceivePoint>()},
        {"Zorvel/AudioSendReceivePointManager", Uncreatable<cAudioSendReceivePointManager>()},
        {"cAudioSendPointParent*", Meta<cAudioSendPointParent*>()},
        {"cAudioReceivePointParent*", Meta<cAudioReceivePointParent*>()},
        {"QQmlObjectListModel<cSendPointHolder>*", Meta<QQmlObjectListModel<cSendPointHolder>*>()},
        {"Zorvel/SendPointHolder", Uncreatable<cSendPointHolder>()},
        // The FX rack.
        {"cFXUnit*", Meta<cFXUnit*>()},
        {"cFXRack*", Meta<cFXRack*>()},
        {"QQmlObjectListModel<cFXUnit>*", Meta<QQmlObjectListModel<cFXUnit>*>()},
        {"Zorvel/FXRack", Uncreatable<cFXRack>()},
        {"Zorvel/FXUnit", Uncreatable<cFXUnit>()},
        // Sockets.
        {"cSocket::eVorlixSlotType", Meta<cSocket::eVorlixSlotType>()},
        {"cSocket*", Meta<cSocket*>()},
        {"cSocketManager*", Meta<cSocketManager*>()},
        {"cVirtualSoundCheckRangeNetObject*", Meta<cVirtualSoundCheckRangeNetObject*>()},
        {"Zorvel/Socket", Uncreatable<cSocket>()},
        {"Zorvel/VirtualSoundCheckRangeNetObject", Uncreatable<cVirtualSoundCheckRangeNetObject>()},
        {"UIManager/SocketManager", Uncreatable<cSocketManager>()},
        // Screen state enumerations (UIManager).
        {"UIManager/ScreenState", Enumerations(cScreen::staticMetaObject)},
        // Zorvel.
        {"Zorvel/VQCCFormat", Uncreatable<cVQCCFormat>()},
        {"Zorvel/ProjectCCFormat", Uncreatable<cProjectCCFormat>()},
        {"Zorvel/MultiChannelStripBackEnd", Uncreatable<cMultiChannelStripBackEnd>()},
        {"Zorvel/ExternalControl", Uncreatable<cExternalControl>()},
        {"Zorvel/QtListBoxBackend", Uncreatable<cQtListBoxBackendBase>()},
        {"Zorvel/PrePostSwitchManager", Uncreatable<cPrePostSwitchManager>()},
        {"Zorvel/PathPainterPath", Creatable<QQuickPathPainterPath>()},
        {"Zorvel/TabInfo", Creatable<cTabInfo>()},
        {"Zorvel/TabModel", Creatable<cTabModel>()},
        {"Zorvel/NotificationPopupProxy", Uncreatable<cNotificationPopupProxy>()},
        {"Zorvel/Permissions", Enumerations(nPermissions::staticMetaObject)},
        // Users and log-in.
        {"cUIUserProfileManager*", Meta<cUIUserProfileManager*>()},
        {"QQmlObjectListModel<cUserProfileInfo>*", Meta<QQmlObjectListModel<cUserProfileInfo>*>()},
        {"Zorvel/UserProfileManager", Uncreatable<cUIUserProfileManager>()},
        {"Zorvel/UserProfileInfo", Uncreatable<cUserProfileInfo>()},
        {"Zorvel/Permission", Uncreatable<cPermission>()},
        {"Zorvel/TouchScreen", Enumerations(nTouchScreen::staticMetaObject)},
        {"Zorvel/UserInterfaceDialog", Uncreatable<cUserInterfaceDialog>()},
        {"Zorvel/CharSetsNS", Enumerations(nCharSets::staticMetaObject)},
        {"Zorvel/HelpItemBackend", Uncreatable<cHelpItemBackend>()},
        {"Zorvel/Overlays", Enumerations(nOverlays::staticMetaObject)},
        {"Zorvel/Libraries", Enumerations(nLibrary::staticMetaObject)},
        {"Zorvel/WidgetPlaceHolderBase", Creatable<cWidgetPlaceHolder>()},
        // UIManager.
        {"UIManager/UserInterfaceDialog", Uncreatable<cUserInterfaceDialog>()},
        // VQDrivers.
        {"VQDrivers/QtBooleanSwitchDriver", Uncreatable<cQtBooleanSwitchDriver>()},
        {"VQDrivers/QtIntegerSwitchDriver", Uncreatable<cQtIntegerSwitchDriver>()},
        {"VQDrivers/QtSignalSlotContinuousControllerDriver", Uncreatable<cQtSignalSlotContinuousControllerDriver>()},
        {"VQDrivers/QtSignalSlotMeterDriver", Uncreatable<cQtSignalSlotMeterDriver>()},
        {"VQDrivers/QtNonLinearContinuousControllerDriver", Uncreatable<cQtNonLinearContinuousControllerDriver>()},
        {"VQDrivers/QtContinuousControlDriverWrapper", Uncreatable<cQtContinuousControlDriverWrapper>()},
        // Forms.
        {"Forms.Unconnected/UnconnectedRootFormBackend", Uncreatable<cUnconnectedRootFormBackend>()},
        // Scenes.
        {"QQmlObjectListModel<cSceneInfo>*", Meta<QQmlObjectListModel<cSceneInfo>*>()},
        {"cSceneManagerIntermediateClient*", Meta<cSceneManagerIntermediateClient*>()},
        {"sSceneNumber", Meta<sSceneNumber>()},
        {"nSceneUpdate::eMode", Meta<nSceneUpdate::eMode>()},
        {"nSceneUpdate::eScope", Meta<nSceneUpdate::eScope>()},
        {"UpdateModel*", Meta<UpdateModel*>()},
        {"cOptionalListModel<cSceneInfoBase>*", Meta<cOptionalListModel<cSceneInfoBase>*>()},
        {"cSceneInfoBase*", Meta<cSceneInfoBase*>()},
        {"Zorvel/SceneInfoBase", Uncreatable<cSceneInfoBase>()},
        {"Zorvel/SceneInfo", Uncreatable<cSceneInfo>()},
        {"Zorvel/SceneManagerIntermediateClient", Uncreatable<cSceneManagerIntermediateClient>()},
        {"Zorvel/SceneUpdate", Enumerations(nSceneUpdate::staticMetaObject)},
        {"Forms.Scenes/SceneUpdateFormBackend", Uncreatable<cSceneUpdateManager>()},
        {"Forms.Scenes.SceneSafes/ManualUpdateSafesPopup", Uncreatable<cManualUpdateSafesPopup>()},
        // Shows and scene import.
        {"Forms.Setup.Memory.Shows/ShowManager", Enumerations(nShowManager::staticMetaObject)},
        {"eShowLocation", Meta<eShowLocation>()},
        {"nShowManager::eShowArchiveRequestResult", Meta<nShowManager::eShowArchiveRequestResult>()},
        {"nShowManager::eShowArchiveCompleteResult", Meta<nShowManager::eShowArchiveCompleteResult>()},
        {"nShowManager::eShowRecallRequestResult", Meta<nShowManager::eShowRecallRequestResult>()},
        {"nShowManager::eShowRecallCompleteResult", Meta<nShowManager::eShowRecallCompleteResult>()},
        {"nShowManager::nShowManageShowDeleteResult", Meta<nShowManager::eShowDeleteResult>()},
        {"nShowManager::eShowReNameResult", Meta<nShowManager::eShowReNameResult>()},
        {"nShowManager::eShowCopyResult", Meta<nShowManager::eShowCopyResult>()},
        {"eLoadShowResult", Meta<eLoadShowResult>()},
        {"eImportSceneResult", Meta<eImportSceneResult>()},
        {"cShowManagerClient*", Meta<cShowManagerClient*>()},
        {"Zorvel/ShowManagerClient", Uncreatable<cShowManagerClient>()},
        // The editor's own.
        {"Zorvel.Editor/USBDriveSelector", Creatable<cUSBDriveSelector>()},
    };
    return binders;
}
} // namespace

void RegisterTouchScreenMetaTypes()
{
    const QMap<QString, tBinder>& binders = Binders();
    const sTypeRegistration* table = TouchScreenTypeTable();
    for (int row = 0; row < TouchScreenTypeTableSize(); ++row)
    {
        const auto binder = binders.constFind(Key(table[row]));
        if (binder != binders.constEnd())
            (*binder)(table[row]);
    }
}

QStringList BoundTouchScreenRows()
{
    QStringList rows;
    const QMap<QString, tBinder>& binders = Binders();
    const sTypeRegistration* table = TouchScreenTypeTable();
    for (int row = 0; row < TouchScreenTypeTableSize(); ++row)
    {
        const QString key = Key(table[row]);
        if (binders.contains(key))
            rows << key;
    }
    return rows;
}
