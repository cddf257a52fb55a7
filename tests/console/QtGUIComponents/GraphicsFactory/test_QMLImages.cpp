// A QML Image reaches the factory through the "graphicsfactory" provider on its engine's
// loader threads.
#include "FactoryTestSupport.h"
#include "TestWait.h"
#include "cQMLFactoryImageProvider.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

TEST(QMLFactoryImages, AnImageItemLoadsAFactoryImage)
{
    QQmlEngine engine;
    engine.addImageProvider(QString::fromLatin1(cQMLFactoryImageProvider::PROVIDER_NAME),
                            new cQMLFactoryImageProvider());
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.12\n"
                      "Image { source: \"image://graphicsfactory/PROGRESS_BAR\"; sourceSize: Qt.size(100, 10) }\n",
                      QUrl());
    std::unique_ptr<QObject> image(component.create());
    ASSERT_NE(image, nullptr) << qPrintable(component.errorString());
    // Status 1 is Ready, 3 is Error.
    ASSERT_TRUE(WaitUntil([&image] {
        const int status = image->property("status").toInt();
        return status == 1 || status == 3;
    }));
    EXPECT_EQ(image->property("status").toInt(), 1);
    EXPECT_EQ(image->property("implicitWidth").toInt(), 100);
    EXPECT_EQ(image->property("implicitHeight").toInt(), 10);
}
