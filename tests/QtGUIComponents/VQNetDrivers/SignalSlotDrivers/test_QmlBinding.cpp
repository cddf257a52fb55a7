#include "DriverTestSupport.h"
#include "cQtBooleanSwitchDriver.h"
#include "cQtSignalSlotContinuousControllerDriver.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

namespace
{
int argc = 1;
char name[] = "test";
char* argv[] = {name, nullptr};

class QmlBindingTest : public DriverTest
{
protected:
    void SetUp() override
    {
        DriverTest::SetUp();
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        // The types are registered by the screens' registration; here the test does it.
        qmlRegisterUncreatableType<cQtSignalSlotContinuousControllerDriver>(
            "VQDrivers", 1, 0, "QtSignalSlotContinuousControllerDriver", "Drivers are made by backends");
        qmlRegisterUncreatableType<cQtBooleanSwitchDriver>("VQDrivers", 1, 0, "QtBooleanSwitchDriver",
                                                           "Drivers are made by backends");
    }
};

TEST_F(QmlBindingTest, BindingFollowsAnEngineValue)
{
    cQtSignalSlotContinuousControllerDriver level("Ed Level", 0, 100, false, 50);
    cQtBooleanSwitchDriver mute("Ed Mute", 50, true);
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("level", &level);
    engine.rootContext()->setContextProperty("mute", &mute);
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.0\nQtObject { property real shown: level.value; property int raw: "
                      "level.networkValue; property bool muted: mute.value }",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_DOUBLE_EQ(object->property("shown").toDouble(), 0.0);
    level.WriteControllerValue(25);
    mute.WriteSwitch(1);
    EXPECT_DOUBLE_EQ(object->property("shown").toDouble(), 0.25);
    EXPECT_EQ(object->property("raw").toInt(), 25);
    EXPECT_TRUE(object->property("muted").toBool());
}
} // namespace
