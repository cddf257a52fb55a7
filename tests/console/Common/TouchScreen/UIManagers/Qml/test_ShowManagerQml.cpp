// The show manager's registrations as QML documents see them: its result enumerations
// through their holder, and the two uncreatable types with their owners' messages.
#include "QmlTestSupport.h"
#include "ShowManagerTypes.h"
#include "TouchScreenMetaTypes.h"
#include "cShowManagerClient.h"

#include <QMetaType>

TEST_F(QmlTest, ShowManagerResultsReachQmlThroughTheirHolder)
{
    std::unique_ptr<QObject> object = Create("import QtQml 2.0\n"
                                             "import Forms.Setup.Memory.Shows 1.0\n"
                                             "QtObject {\n"
                                             "  property int notFound: ShowManager.RECALL_SHOW_NOT_FOUND\n"
                                             "  property int space: ShowManager.COPY_SPACE_INSUFFICIENT\n"
                                             "}");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->property("notFound").toInt(), 4);
    EXPECT_EQ(object->property("space").toInt(), 4);
}

TEST_F(QmlTest, ShowManagerTypesAreUncreatableAndKnownToQueuedSignals)
{
    struct sCase
    {
        const char* mModule;
        const char* mType;
        const char* mMessage;
    };
    const sCase cases[] = {
        {"Forms.Setup.Memory.Shows", "ShowManager", "Show Manager Enum Definitions"},
        {"Zorvel", "ShowManagerClient", "cShowManagerClient created and owned by cUIManagerHolder"},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.mType);
        QStringList errors;
        EXPECT_EQ(Create(QByteArray("import ") + test.mModule + " 1.0\n" + test.mType + " {}", &errors), nullptr);
        EXPECT_TRUE(errors.join('\n').contains(test.mMessage)) << qPrintable(errors.join('\n'));
    }
    for (const char* name : {"eShowLocation", "nShowManager::nShowManageShowDeleteResult",
                             "nShowManager::eShowDeleteResult", "eLoadShowResult", "eImportSceneResult",
                             "cShowManagerClient*"})
    {
        SCOPED_TRACE(name);
        EXPECT_NE(QMetaType::type(name), QMetaType::UnknownType);
    }
    EXPECT_EQ(QMetaType::type("nShowManager::nShowManageShowDeleteResult"),
              qMetaTypeId<nShowManager::eShowDeleteResult>());
}
