// The table of the touch-screen interface's registrations: its size by kind, its modules,
// the names registered twice in one module, and the order that decides which message wins.
#include "TouchScreenTypeTable.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace
{
QString Key(const sTypeRegistration& row)
{
    return QString::fromLatin1(row.mUri) + QLatin1Char('/') + QString::fromLatin1(row.mName);
}
} // namespace

TEST(TouchScreenTypeTable, RowsByKindAndModules)
{
    ASSERT_EQ(TouchScreenTypeTableSize(), 679);
    QMap<eRegistrationKind, int> kinds;
    QSet<QString> uris;
    const sTypeRegistration* table = TouchScreenTypeTable();
    for (int row = 0; row < TouchScreenTypeTableSize(); ++row)
    {
        ++kinds[table[row].mKind];
        if (table[row].mUri)
            uris.insert(QString::fromLatin1(table[row].mUri));
        if (table[row].mKind == eRegistrationKind::UNCREATABLE || table[row].mKind == eRegistrationKind::ENUMERATION)
        {
            EXPECT_NE(table[row].mMessage, nullptr) << table[row].mName;
        }
    }
    EXPECT_EQ(kinds[eRegistrationKind::SINGLETON], 8);
    EXPECT_EQ(kinds[eRegistrationKind::CREATABLE], 31);
    EXPECT_EQ(kinds[eRegistrationKind::UNCREATABLE], 272);
    EXPECT_EQ(kinds[eRegistrationKind::ENUMERATION], 34);
    EXPECT_EQ(kinds[eRegistrationKind::META_TYPE], 334);
    EXPECT_EQ(uris.size(), 61);
}

TEST(TouchScreenTypeTable, StartsWithTheSingletonsAndEndsWithTheUSBDriveSelector)
{
    const sTypeRegistration* table = TouchScreenTypeTable();
    const char* const singletons[] = {"UISettings", "Fonts", "Theme", "Interpreter", "Identity", "ChannelTypes", "IPCtlr", "UI"};
    for (int row = 0; row < 8; ++row)
    {
        EXPECT_EQ(table[row].mKind, eRegistrationKind::SINGLETON);
        EXPECT_STREQ(table[row].mName, singletons[row]);
    }
    EXPECT_STREQ(table[8].mName, "UBYTE");
    const sTypeRegistration& last = table[TouchScreenTypeTableSize() - 1];
    EXPECT_STREQ(last.mUri, "Zorvel.Editor");
    EXPECT_STREQ(last.mName, "USBDriveSelector");
    EXPECT_EQ(last.mKind, eRegistrationKind::CREATABLE);
}

TEST(TouchScreenTypeTable, SameModuleDuplicatesInOrderTheLaterMessageWins)
{
    QMap<QString, QStringList> messages;
    QStringList order;
    const sTypeRegistration* table = TouchScreenTypeTable();
    for (int row = 0; row < TouchScreenTypeTableSize(); ++row)
    {
        if (table[row].mKind == eRegistrationKind::META_TYPE)
            continue;
        const QString key = Key(table[row]);
        messages[key] << QString::fromLatin1(table[row].mMessage ? table[row].mMessage : "");
        if (messages[key].size() == 2)
            order << key;
    }
    EXPECT_EQ(order, (QStringList{"Zorvel/VirtualSoundCheckBackend", "Zorvel/SceneSafeNode", "Zorvel/RoutingSendData",
                                  "Forms.Scenes/ScenesFormBackend"}));
    // The engine keeps the later registration, so its message is the one reported.
    EXPECT_EQ(messages["Zorvel/VirtualSoundCheckBackend"].last(), "Created and owned by C++");
    EXPECT_EQ(messages["Zorvel/SceneSafeNode"].last(), "SceneSafeNode is an abstract base class");
    EXPECT_EQ(messages["Zorvel/RoutingSendData"].last(), "Should be created by the cRoutingFormBackend");
    EXPECT_EQ(messages["Forms.Scenes/ScenesFormBackend"].last(), "Scenes form backend");
    EXPECT_EQ(messages["Zorvel/UserInterfaceDialog"], QStringList{"Created and owned by cApplication"});
    EXPECT_EQ(messages["UIManager/UserInterfaceDialog"], QStringList{"Created and owned by C++"});
}

TEST(TouchScreenTypeTable, EnumerationHoldersAndMetaTypePlaces)
{
    const sTypeRegistration* table = TouchScreenTypeTable();
    int showManager = -1, screenState = -1, sourcePoint = -1, screenStateName = -1, showClient = -1;
    int selMixToPafl = 0;
    for (int row = 0; row < TouchScreenTypeTableSize(); ++row)
    {
        const QString name = QString::fromLatin1(table[row].mName);
        if (name == "ShowManager")
            showManager = row;
        else if (name == "ScreenState")
            screenState = row;
        else if (name == "nMonitor::eSourcePoint")
            sourcePoint = row;
        else if (name == "cScreen::eScreenState")
            screenStateName = row;
        else if (name == "cShowManagerClient*")
            showClient = row;
        else if (name == "cSelMixToPAFLBackend*")
            ++selMixToPafl;
    }
    EXPECT_EQ(showManager, sourcePoint + 1);
    EXPECT_EQ(screenState, screenStateName + 1);
    EXPECT_LT(screenState, showClient);
    EXPECT_EQ(selMixToPafl, 2);
}
