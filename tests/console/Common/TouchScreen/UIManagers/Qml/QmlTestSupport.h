#pragma once
// Fixture for QML on the program's engine: every engine warning during a case fails it.
#include "DebugTrace.h"
#include "cQMLEngineManager.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>

#include <gtest/gtest.h>

#include <memory>

extern bool gQmlTestHasDisplay;

class QmlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!gQmlTestHasDisplay)
            GTEST_SKIP() << "needs the test command's virtual X server";
        mEngine = cQMLEngineManager::Instance()->GetEngine();
        ASSERT_NE(mEngine, nullptr);
        mConnection = QObject::connect(mEngine, &QQmlEngine::warnings, [this](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings)
                mWarnings << warning.toString();
        });
    }
    void TearDown() override
    {
        QObject::disconnect(mConnection);
        EXPECT_TRUE(mWarnings.isEmpty()) << qPrintable(mWarnings.join('\n'));
    }

    // Creates the document's root object; null (and the errors in `errors`) on failure.
    std::unique_ptr<QObject> Create(const QByteArray& qml, QStringList* errors = nullptr)
    {
        QQmlComponent component(mEngine);
        component.setData(qml, QUrl(QStringLiteral("qrc:/test.qml")));
        std::unique_ptr<QObject> object(component.create());
        if (errors)
        {
            for (const QQmlError& error : component.errors())
                *errors << error.description();
        }
        else if (component.isError())
        {
            ADD_FAILURE() << qPrintable(component.errorString());
        }
        return object;
    }

    QQmlEngine* mEngine = nullptr;
    QStringList mWarnings;
    QMetaObject::Connection mConnection;
};
