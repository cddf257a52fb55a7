// The touch-screen registrations as QML documents see them, on the program's one engine:
// import paths, every bound module, enumerations through singletons and holders,
// uncreatable and creatable types, and the legacy widget placeholder.
#include "QmlTestSupport.h"
#include "ChannelStripTypes.h"
#include "TestWait.h"
#include "TraceCapture.h"
#include "TouchScreenMetaTypes.h"
#include "ExternalDeviceTypes.h"
#include "cLegacyWidgetManager.h"
#include "cUIManagerHolder.h"
#include "cWidgetPlaceHolder.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSet>
#include <QWidget>

TEST_F(QmlTest, ImportPathsStartWithTheProgramsOwn)
{
    const QStringList paths = mEngine->importPathList();
    ASSERT_GE(paths.size(), 3);
    EXPECT_EQ(paths.mid(0, 3), (QStringList{"qrc:/qml", "qrc:/", "qrc:/qml/Zorvel"}));
    EXPECT_EQ(mEngine->rootContext()->contextProperty("_editor").toBool(), true);
    EXPECT_EQ(mEngine->rootContext()->contextProperty("_external_device_integration").toBool(), true);
    EXPECT_EQ(mEngine->rootContext()->contextProperty("_system_busy_visual_diagnostics").toBool(), false);
    EXPECT_EQ(cQMLEngineManager::Instance(), cQMLEngineManager::Instance());
}

TEST_F(QmlTest, EveryBoundModuleImports)
{
    QSet<QString> uris;
    for (const QString& row : BoundTouchScreenRows())
    {
        const int slash = row.indexOf('/');
        if (slash > 0)
            uris.insert(row.left(slash));
    }
    ASSERT_TRUE(uris.contains("Zorvel"));
    ASSERT_TRUE(uris.contains("UIManager"));
    ASSERT_TRUE(uris.contains("Zorvel.Editor"));
    for (const QString& uri : uris)
    {
        SCOPED_TRACE(qPrintable(uri));
        EXPECT_NE(Create("import QtQml 2.0\nimport " + uri.toLatin1() + " 1.0\nQtObject {}"), nullptr);
    }
}

TEST_F(QmlTest, EnumerationsAndTheUISingleton)
{
    std::unique_ptr<QObject> object = Create("import QtQml 2.0\n"
                                             "import Zorvel 1.0\n"
                                             "import UIManager 1.0\n"
                                             "QtObject {\n"
                                             "  property int mainChannel: ChannelTypes.MAIN_CHANNEL\n"
                                             "  property int listen: Overlays.Listen\n"
                                             "  property int none: Overlays.None\n"
                                             "  property bool production: UI.productionTestBuild\n"
                                             "  property bool fxSend: ChannelTypes.isFXSendType(ChannelTypes.STEREO_FX_SEND_CHANNEL)\n"
                                             "  property int right: TouchScreen.Right\n"
                                             "  property int select: Permissions.CHANNEL_SELECT\n"
                                             "  property int brightness: ScreenState.TFT_BRIGHTNESS_SCREEN_STATE\n"
                                             "}");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->property("mainChannel").toInt(), 8);
    EXPECT_EQ(object->property("listen").toInt(), 5);
    EXPECT_EQ(object->property("none").toInt(), 0);
    EXPECT_FALSE(object->property("production").toBool());
    EXPECT_TRUE(object->property("fxSend").toBool());
    EXPECT_EQ(object->property("right").toInt(), 1);
    EXPECT_EQ(object->property("select").toInt(), 7);
    EXPECT_EQ(object->property("brightness").toInt(), 1);
}

TEST_F(QmlTest, UncreatableTypesReportTheirOwner)
{
    struct sCase
    {
        const char* mModule;
        const char* mType;
        const char* mMessage;
    };
    const sCase cases[] = {
        {"Zorvel", "UserInterfaceDialog", "Created and owned by cApplication"},
        {"UIManager", "UserInterfaceDialog", "Created and owned by C++"},
        {"Zorvel", "NotificationPopupProxy", "Created and owned by the UIManagerHolder"},
        {"Zorvel", "Overlays", "Enum definitions only"},
        {"Zorvel", "Libraries", "Libraries Enum definitions only"},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.mType);
        QStringList errors;
        const QByteArray qml = QByteArray("import ") + test.mModule + " 1.0\n" + test.mType + " {}";
        EXPECT_EQ(Create(qml, &errors), nullptr);
        EXPECT_TRUE(errors.join('\n').contains(test.mMessage)) << qPrintable(errors.join('\n'));
    }
}

TEST_F(QmlTest, CreatableTypesInstantiate)
{
    for (const QByteArray& qml : {QByteArray("import Zorvel 1.0\nTabModel { tabNames: [\"A\", \"B\"] }"),
                                  QByteArray("import Zorvel 1.0\nTabInfo { name: \"A\" }"),
                                  QByteArray("import Zorvel.Editor 1.0\nUSBDriveSelector {}")})
    {
        SCOPED_TRACE(qml.constData());
        EXPECT_NE(Create(qml), nullptr);
    }
}

namespace
{
class PlaceHolderTest : public QmlTest
{
protected:
    void SetUp() override
    {
        QmlTest::SetUp();
        if (IsSkipped())
            return;
        mView = std::make_unique<QQuickWidget>(mEngine, nullptr);
        mView->resize(400, 300);
        mView->setResizeMode(QQuickWidget::SizeRootObjectToView);
        cLegacyWidgetManager::SetMainWidget(mView.get());
        mManager = cUIManagerHolder::Instance()->GetLegacyWidgetManager();
        ASSERT_NE(mManager, nullptr);
    }
    void TearDown() override
    {
        if (mManager)
            mManager->UnregisterWidget(nTouchScreen::Left, cLegacyWidgetManager::InsertAForm);
        mForm.reset();
        mView.reset();
        cLegacyWidgetManager::SetMainWidget(nullptr);
        QmlTest::TearDown();
    }

    cWidgetPlaceHolder* Show(const QByteArray& placeholder)
    {
        QQmlComponent component(mEngine);
        component.setData("import QtQuick 2.0\nimport Zorvel 1.0\nimport UIManager 1.0\n"
                          "Rectangle { color: \"white\"\n" +
                              placeholder + "\n}",
                          QUrl(QStringLiteral("qrc:/placeholder.qml")));
        QObject* root = component.create();
        if (!root)
        {
            ADD_FAILURE() << qPrintable(component.errorString());
            return nullptr;
        }
        mView->setContent(component.url(), &component, root);
        mView->show();
        WaitUntil([this] { return mView->isVisible(); }, 5000);
        return root->findChild<cWidgetPlaceHolder*>(QStringLiteral("placeholder"));
    }

    std::unique_ptr<QQuickWidget> mView;
    std::unique_ptr<QWidget> mForm;
    cLegacyWidgetManager* mManager = nullptr;
};
} // namespace

TEST_F(PlaceHolderTest, PlacesItsWidgetOverItsSceneRectangle)
{
    mForm = std::make_unique<QWidget>();
    mManager->RegisterWidget(nTouchScreen::Left, cLegacyWidgetManager::InsertAForm, mForm.get());
    EXPECT_EQ(mForm->parentWidget(), mView.get());
    EXPECT_TRUE(mForm->isHidden());
    cWidgetPlaceHolder* placeholder =
        Show("WidgetPlaceHolderBase { objectName: \"placeholder\"; x: 10.5; y: 20.4; width: 100.2; height: 50.5;"
             " position: TouchScreen.Left; widgetID: WidgetPlaceHolderBase.InsertAForm }");
    ASSERT_NE(placeholder, nullptr);
    const QRect geometry = mForm->geometry();
    EXPECT_EQ(geometry.left(), 11);
    EXPECT_EQ(geometry.top(), 20);
    EXPECT_EQ(geometry.right(), 110);
    EXPECT_EQ(geometry.bottom(), 70);
    EXPECT_FALSE(mForm->isHidden());
    EXPECT_FALSE(placeholder->GetPixmap().isNull());
    // The image refresh runs only after the item has become visible.
    placeholder->setVisible(false);
    EXPECT_EQ(placeholder->GetRefreshTimerId(), 0);
    EXPECT_TRUE(mForm->isHidden());
    placeholder->setVisible(true);
    EXPECT_NE(placeholder->GetRefreshTimerId(), 0);
    EXPECT_FALSE(mForm->isHidden());

    placeholder->setSuppress(true);
    EXPECT_TRUE(mForm->isHidden());
    placeholder->setSuppress(false);
    EXPECT_FALSE(mForm->isHidden());
}

TEST_F(PlaceHolderTest, WithoutAWidgetItPaintsMagenta)
{
    cWidgetPlaceHolder* placeholder =
        Show("WidgetPlaceHolderBase { objectName: \"placeholder\"; x: 10; y: 20; width: 100; height: 50;"
             " position: TouchScreen.Left; widgetID: WidgetPlaceHolderBase.InsertBForm }");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->GetPixmap().isNull());
    const QImage image = mView->grabFramebuffer();
    ASSERT_FALSE(image.isNull());
    const qreal ratio = image.width() / static_cast<qreal>(mView->width());
    EXPECT_EQ(image.pixelColor(static_cast<int>(60 * ratio), static_cast<int>(45 * ratio)), QColor(255, 0, 255));
    EXPECT_EQ(image.pixelColor(static_cast<int>(5 * ratio), static_cast<int>(5 * ratio)), QColor(Qt::white));
}

TEST(LegacyWidgetGeometry, RoundsHalvesUpWithInclusiveEdges)
{
    const QRect rect = cLegacyWidgetManager::SceneRectToWidgetGeometry(QRectF(10.5, 20.4, 100.2, 50.5));
    EXPECT_EQ(rect.left(), 11);
    EXPECT_EQ(rect.top(), 20);
    EXPECT_EQ(rect.right(), 110);
    EXPECT_EQ(rect.bottom(), 70);
}

TEST(QmlEngineWarnings, ReachTheErrorTrace)
{
    if (!gQmlTestHasDisplay)
        GTEST_SKIP() << "needs the test command's virtual X server";
    cTraceCapture trace;
    QQmlComponent component(cQMLEngineManager::Instance()->GetEngine());
    component.setData("import QtQml 2.0\nQtObject { property int broken: missingThing.value }",
                      QUrl(QStringLiteral("qrc:/broken.qml")));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_NE(object, nullptr);
    EXPECT_GE(trace.Count("missingThing"), 1);
}

TEST(QmlEngineManager, DeleteTwiceIsQuietAndANewEngineIsConfigured)
{
    if (!gQmlTestHasDisplay)
        GTEST_SKIP() << "needs the test command's virtual X server";
    // The placeholder cases hold no engine objects at this point.
    cQMLEngineManager::DeleteInstance();
    cQMLEngineManager::DeleteInstance();
    cQMLEngineManager* manager = cQMLEngineManager::Instance();
    ASSERT_NE(manager->GetEngine(), nullptr);
    EXPECT_NE(manager->GetIncubationController(), nullptr);
    EXPECT_EQ(manager->GetEngine()->importPathList().value(0), "qrc:/qml");
}

TEST_F(QmlTest, ExternalDeviceFamiliesTravelThroughQueuedConnections)
{
    RegisterTouchScreenMetaTypes();
    EXPECT_TRUE(BoundTouchScreenRows().contains("DevCategory_t"));
    const int id = QMetaType::type("DevCategory_t");
    ASSERT_NE(id, QMetaType::UnknownType);
    EXPECT_EQ(id, qMetaTypeId<DevCategory_t>());
}

TEST_F(QmlTest, AStripKeyReadsItsTypeAndNumber)
{
    EXPECT_NE(QMetaType::type("sChannelStripKey"), 0);
    mEngine->rootContext()->setContextProperty("_testKey", QVariant::fromValue(sChannelStripKey(DCA_CHANNEL, 16)));
    std::unique_ptr<QObject> object = Create("import QtQml 2.0\n"
                                             "import Zorvel 1.0\n"
                                             "QtObject {\n"
                                             "  property int type: _testKey.type\n"
                                             "  property int number: _testKey.number\n"
                                             "  property bool dca: _testKey.type === ChannelTypes.DCA_CHANNEL\n"
                                             "}");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->property("type").toInt(), 12);
    EXPECT_EQ(object->property("number").toInt(), 16);
    EXPECT_TRUE(object->property("dca").toBool());
    object.reset();
    mEngine->rootContext()->setContextProperty("_testKey", QVariant());
}
