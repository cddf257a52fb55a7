// The value text singleton, a list box's descriptions, a painter path drawn by a Shape and
// a widget with its own QML context, on the program's engine with the real registration.
#include "QPainterPathWrapperBase.h"
#include "QQmlVariantListModel.h"
#include "QQuickPathPainterPath.h"
#include "QmlTestSupport.h"
#include "TestWait.h"
#include "CompressorModelLookups.h"
#include "Syscall.h"
#include "cQQuickWidgetWithOwnContext.h"
#include "cQtContinuousControlDriverWrapper.h"
#include "cQtListBoxBackendBase.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTemporaryDir>

#include <memory>

namespace
{
class cTestListBox : public cQtListBoxBackendBase
{
public:
    using cQtListBoxBackendBase::cQtListBoxBackendBase;
    QVariant data() const override { return value(); }
    QVariant dataAt(int Index) override { return Index; }
};

// A document created in a context that carries the given object under `name`.
std::unique_ptr<QObject> CreateWith(QQmlEngine* engine, QQmlContext* context, const QByteArray& qml)
{
    QQmlComponent component(engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/controls.qml")));
    std::unique_ptr<QObject> object(component.create(context));
    if (!object)
        ADD_FAILURE() << qPrintable(component.errorString());
    return object;
}
} // namespace

TEST_F(QmlTest, TheInterpreterFormatsAValueAndItsUnits)
{
    std::unique_ptr<QObject> object =
        Create("import QtQml 2.0\n"
               "import ValueInterpreter 1.0\n"
               "import Zorvel 1.0\n"
               "QtObject {\n"
               "  property string text: Interpreter.interpretValueAndUnits(5120, VQCCFormat.TIME_8_DOT_8_SECONDS,"
               " VQCCFormat.ONE_DECIMAL_PLACE)\n"
               "  property string compact: Interpreter.interpretValueAndUnits(96, ProjectCCFormat.DELAY_TIME_MS_96K,"
               " VQCCFormat.TWO_DECIMAL_PLACES, \"\")\n"
               "}");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->property("text").toString(), QStringLiteral("20.0\u2009s"));
    EXPECT_EQ(object->property("compact").toString(), "1.00ms");
}

TEST_F(QmlTest, AListViewShowsAListBoxsDescriptions)
{
    cTestListBox box(nullptr, {"Off", "Pre", "Post"}, {0, 1, 2});
    QQmlContext context(mEngine->rootContext());
    context.setContextProperty("listBox", &box);
    std::unique_ptr<QObject> object = CreateWith(mEngine, &context,
                                                 "import QtQuick 2.13\n"
                                                 "ListView {\n"
                                                 "  width: 100; height: 300\n"
                                                 "  model: listBox.descriptions\n"
                                                 "  delegate: Text { height: 20; text: qtVariant }\n"
                                                 "  function textAt(i) { var item = itemAtIndex(i);"
                                                 " return item ? item.text : \"\" }\n"
                                                 "}");
    ASSERT_NE(object, nullptr);
    QMetaObject::invokeMethod(object.get(), "forceLayout");
    EXPECT_EQ(object->property("count").toInt(), 3);
    for (int row = 0; row < 3; ++row)
    {
        QVariant text;
        QMetaObject::invokeMethod(object.get(), "textAt", Q_RETURN_ARG(QVariant, text), Q_ARG(QVariant, row));
        EXPECT_EQ(text.toString(), box.descriptions()->get(row).toString());
    }
    box.AppendItem("Both");
    QMetaObject::invokeMethod(object.get(), "forceLayout");
    EXPECT_EQ(object->property("count").toInt(), 4);
}

TEST_F(QmlTest, AWrapperHandsQmlTheDriverOfItsKind)
{
    InitialiseSyscall(CTB_REMOVE_UNIT_LINKS, true);
    {
        const cCragLimiter54InputLookup lookup;
        cQtContinuousControlDriverWrapper wrapper(nullptr, "Le Input", &lookup, 50);
        QQmlContext context(mEngine->rootContext());
        context.setContextProperty("wrapper", &wrapper);
        std::unique_ptr<QObject> object =
            CreateWith(mEngine, &context,
                       "import QtQml 2.0\n"
                       "import VQDrivers 1.0\n"
                       "QtObject {\n"
                       "  property bool table: wrapper.driverType === QtContinuousControlDriverWrapper.NON_LINEAR\n"
                       "  property var driver: table ? wrapper.nonLinearDriver : wrapper.linearDriver\n"
                       "  property int top: driver.max\n"
                       "  property real tick: driver.valueFromNetworkValue(63)\n"
                       "}");
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(object->property("table").toBool());
        EXPECT_EQ(object->property("top").toInt(), 126);
        EXPECT_DOUBLE_EQ(object->property("tick").toDouble(), 0.5);
        wrapper.DestroyDriver();
    }
    UninitialiseSyscall();
}

TEST_F(QmlTest, AShapeDrawsTheWrappersPainterPath)
{
    QPainterPathWrapper wrapper;
    QPainterPath rectangle;
    rectangle.addRect(0, 0, 100, 50);
    wrapper.setPainterPath(rectangle);
    mEngine->rootContext()->setContextProperty("rectangleWrapper", &wrapper);
    QQuickWidget view(mEngine, nullptr);
    view.resize(200, 100);
    view.setResizeMode(QQuickWidget::SizeRootObjectToView);
    QQmlComponent component(mEngine);
    component.setData("import QtQuick 2.12\n"
                      "import QtQuick.Shapes 1.12\n"
                      "import Zorvel 1.0\n"
                      "Rectangle {\n"
                      "  color: \"white\"\n"
                      "  Shape {\n"
                      "    anchors.fill: parent\n"
                      "    ShapePath {\n"
                      "      fillColor: \"#ff0000\"; strokeColor: \"transparent\"; strokeWidth: 0\n"
                      "      startX: 0; startY: 0\n"
                      "      PathPainterPath { path: rectangleWrapper }\n"
                      "    }\n"
                      "  }\n"
                      "}",
                      QUrl(QStringLiteral("qrc:/shape.qml")));
    QObject* root = component.create();
    ASSERT_NE(root, nullptr) << qPrintable(component.errorString());
    view.setContent(component.url(), &component, root);
    view.show();
    ASSERT_TRUE(WaitUntil([&view] { return view.isVisible(); }, 5000));
    const QImage grabbed = view.grabFramebuffer();
    ASSERT_FALSE(grabbed.isNull());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(grabbed.save(&buffer, "PNG"));
    const QImage decoded = QImage::fromData(png, "PNG");
    ASSERT_FALSE(decoded.isNull());
    const qreal ratio = decoded.width() / static_cast<qreal>(view.width());
    EXPECT_EQ(decoded.pixelColor(static_cast<int>(50 * ratio), static_cast<int>(25 * ratio)), QColor(255, 0, 0));
    EXPECT_EQ(decoded.pixelColor(static_cast<int>(110 * ratio), static_cast<int>(25 * ratio)), QColor(Qt::white));
    mEngine->rootContext()->setContextProperty("rectangleWrapper", nullptr);
}

TEST(PathPainterPath, FollowsItsWrapperAndAddsNothingWithoutOne)
{
    QQuickPathPainterPath element;
    QSignalSpy pathChanged(&element, &QQuickPathPainterPath::pathChanged);
    QSignalSpy changed(&element, &QQuickPathElement::changed);
    QPainterPath built;
    built.moveTo(5, 5);
    built.lineTo(6, 5);
    element.addToPath(built, QQuickPathData());
    EXPECT_EQ(built.elementCount(), 2);

    QPainterPathWrapper wrapper;
    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(10, 0);
    wrapper.setPainterPath(line);
    element.setPath(&wrapper);
    element.setPath(&wrapper);
    EXPECT_EQ(pathChanged.count(), 1);
    EXPECT_EQ(changed.count(), 1);
    // The same path again changes nothing.
    wrapper.setPainterPath(line);
    EXPECT_EQ(changed.count(), 1);
    // Joined on: a line to the painter path's first point, then the painter path.
    element.addToPath(built, QQuickPathData());
    EXPECT_EQ(built.elementCount(), 4);
    EXPECT_EQ(built.currentPosition(), QPointF(10, 0));

    // Without a wrapper the last path is kept but not drawn.
    element.setPath(nullptr);
    EXPECT_EQ(pathChanged.count(), 2);
    EXPECT_EQ(element.currentPath(), line);
    QPainterPath other;
    other.moveTo(1, 1);
    element.addToPath(other, QQuickPathData());
    EXPECT_EQ(other.elementCount(), 1);
    wrapper.setPainterPath(QPainterPath());
    EXPECT_EQ(element.currentPath(), line);
}

namespace
{
class cCountingPathParent : public QPainterPathWrapperParent
{
public:
    QPainterPath GetPainterPath() override
    {
        ++mAsked;
        QPainterPath path;
        path.addEllipse(0, 0, mAsked, mAsked);
        return path;
    }
    int mAsked = 0;
};
} // namespace

TEST(LazyPainterPathWrapper, AsksItsParentOnlyWhenDrawnAfterAChange)
{
    cCountingPathParent parent;
    cLazyQPainterPathWrapper wrapper(&parent);
    QSignalSpy changed(&wrapper, &QPainterPathWrapperBase::painterPathChanged);
    EXPECT_TRUE(wrapper.painterPath().isEmpty());
    EXPECT_EQ(parent.mAsked, 0);
    wrapper.markDirty();
    wrapper.markDirty();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(parent.mAsked, 0);
    const QPainterPath first = wrapper.painterPath();
    EXPECT_EQ(wrapper.painterPath(), first);
    EXPECT_EQ(parent.mAsked, 1);
    wrapper.update();
    EXPECT_EQ(parent.mAsked, 2);
    EXPECT_FALSE(wrapper.IsDirty());

    cLazyQPainterPathWrapper orphan(nullptr);
    orphan.markDirty();
    EXPECT_TRUE(orphan.painterPath().isEmpty());
}

TEST_F(QmlTest, AnOwnContextWidgetSeesItsVisibility)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("Visible.qml");
    {
        QFile qml(file);
        ASSERT_TRUE(qml.open(QIODevice::WriteOnly));
        qml.write("import QtQuick 2.0\nItem { property bool seen: _visible; property url source: _sourceUrl }\n");
    }
    cQQuickWidgetWithOwnContext widget;
    EXPECT_TRUE(widget.testAttribute(Qt::WA_AcceptTouchEvents));
    widget.resize(50, 50);
    widget.setSource(QUrl::fromLocalFile(file));
    QQuickItem* root = widget.rootObject();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parent(), &widget);
    EXPECT_EQ(root->property("source").toUrl(), QUrl::fromLocalFile(file));
    EXPECT_FALSE(root->property("seen").toBool());
    widget.show();
    EXPECT_TRUE(root->property("seen").toBool());
    widget.hide();
    EXPECT_FALSE(root->property("seen").toBool());
}

TEST_F(QmlTest, AnOwnContextWidgetKeepsItsContentWhenASourceFails)
{
    cQQuickWidgetWithOwnContext widget;
    QTemporaryDir folder;
    const QString missing = folder.filePath("Missing.qml");
    widget.setSource(QUrl::fromLocalFile(missing));
    EXPECT_EQ(widget.rootObject(), nullptr);
    EXPECT_EQ(widget.GetSourceUrl(), QUrl::fromLocalFile(missing));
}
