// The scene list models: the all-scenes list's roles, the selection list with its
// "no scene" entry, the optional list on its own, the update list's mark role, and the
// holder's scene and show clients.
#include "NoSceneInfo.h"
#include "SceneClientTestSupport.h"
#include "UIManagersTestSupport.h"
#include "cSceneUpdateManager.h"
#include "cShowManagerClient.h"

#include <QSignalSpy>

TEST_F(SceneClientTest, AllScenesHas500RowsAndItsRolesFollowTheItemsProperties)
{
    MakeUnits();
    MakeClient();
    QQmlObjectListModel<cSceneInfo>* all = mClient->GetAllScenes();
    ASSERT_EQ(all->rowCount(), 500);
    const QHash<int, QByteArray> roles = all->roleNames();
    const char* const names[] = {"qtObject",  "objectName", "name",     "description",    "number",
                                 "sceneNumberAsInt", "exists", "locked", "filter",   "crossFade",
                                 "embeddedRecall",   "lastRecalled", "allowed", "lastSelected", "beingRecalled"};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(roles.value(256 + i), QByteArray(names[i])) << i;
    EXPECT_EQ(all->data(all->index(41, 0), 260), QVariant("42"));
    EXPECT_EQ(all->data(all->index(41, 0), 261), QVariant(41));
    EXPECT_EQ(all->data(all->index(41, 0), 268), QVariant(true));
}

TEST_F(SceneClientTest, TheSceneSelectionPutsNoSceneFirst)
{
    MakeUnits();
    MakeClient();
    cOptionalListModel<cSceneInfoBase>* selection = mClient->GetSceneSelection();
    ASSERT_EQ(selection->rowCount(), 501);
    cSceneInfoBase* none = qobject_cast<cSceneInfoBase*>(selection->get(0));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->name(), QString("No Scene"));
    EXPECT_EQ(none->number(), QString());
    EXPECT_EQ(none->sceneNumberAsInt(), 65535);
    EXPECT_EQ(selection->get(1), mClient->GetAllScenes()->at(0));
    EXPECT_EQ(selection->get(500), mClient->GetAllScenes()->at(499));
    EXPECT_EQ(selection->get(501), nullptr);
    EXPECT_EQ(selection->data(selection->index(0, 0), 258), QVariant("No Scene"));
    EXPECT_EQ(selection->data(selection->index(0, 0), 260), QVariant(QString()));
    EXPECT_EQ(selection->data(selection->index(0, 0), 261), QVariant(65535));
    EXPECT_EQ(selection->data(selection->index(3, 0), 258), QVariant(QString()));
    EXPECT_EQ(selection->data(selection->index(3, 0), 260), QVariant("3"));
}

TEST(OptionalListModel, AloneItHasItsExtraItemAndFollowsItsSourcesCount)
{
    NoSceneInfo none;
    cOptionalListModel<cSceneInfoBase> optional(&none);
    EXPECT_EQ(optional.rowCount(), 1);
    EXPECT_EQ(optional.get(0), &none);
    EXPECT_EQ(optional.get(1), nullptr);

    QQmlObjectListModel<cSceneInfoBase> source;
    optional.setSourceModel(&source);
    QSignalSpy count(&optional, &cOptionalListModelBase::rowCountChanged);
    source.append(new NoSceneInfo());
    EXPECT_EQ(count.count(), 1);
    EXPECT_EQ(optional.rowCount(), 2);
}

TEST_F(SceneClientTest, TheUpdateListsMarkIsRole271OverEitherList)
{
    MakeUnits();
    MakeClient();
    cSceneUpdateManager manager(mClient.get(), nullptr);
    EXPECT_EQ(manager.GetScenes()->FirstDecorationRole(), 271);
    EXPECT_EQ(manager.GetScenes()->roleNames().value(271), QByteArray("selectedForUpdate"));
    manager.setViewingCueList(true);
    EXPECT_EQ(manager.GetScenes()->FirstDecorationRole(), 271);
    EXPECT_EQ(manager.GetScenes()->roleNames().value(271), QByteArray("selectedForUpdate"));
}

TEST_F(UIManagersTest, TheSceneClientAndTheUpdatePageComeThroughTheHolder)
{
    auto member = [this](const char* name) { return mHolder->property(name).value<QObject*>(); };
    EXPECT_EQ(member("sceneManager"), nullptr);
    mHolder->InitialEnquiryComplete();
    auto* client = qobject_cast<cSceneManagerIntermediateClient*>(member("sceneManager"));
    ASSERT_NE(client, nullptr);
    EXPECT_TRUE(IsRegistered(cSceneManagerIntermediateClient::OBJECT_NAME));
    EXPECT_EQ(member("sceneUpdateManager"), nullptr);

    mHolder->InitialUserLoginComplete(nullptr, nullptr);
    auto* update = qobject_cast<cSceneUpdateManager*>(member("sceneUpdateManager"));
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->GetSceneClient(), client);
    EXPECT_EQ(update->parent(), mHolder);
    // No role manager: every scene is allowed.
    EXPECT_TRUE(client->GetAllScenes()->at(499)->allowed());

    mHolder->UnloadAll();
    EXPECT_FALSE(IsRegistered(cSceneManagerIntermediateClient::OBJECT_NAME));
    EXPECT_EQ(member("sceneManager"), nullptr);
    EXPECT_EQ(member("sceneUpdateManager"), nullptr);
    DeleteLaterNow();
}

TEST_F(UIManagersTest, TheShowClientComesThroughTheHolderOnFirstUse)
{
    auto member = [this](const char* name) { return mHolder->property(name).value<QObject*>(); };
    EXPECT_EQ(member("showManagerClient"), nullptr);
    mHolder->InitialEnquiryComplete();
    EXPECT_FALSE(IsRegistered(cShowManagerClient::HOLDER_CLIENT_NAME));
    auto* shows = qobject_cast<cShowManagerClient*>(member("showManagerClient"));
    ASSERT_NE(shows, nullptr);
    EXPECT_EQ(shows->parent(), mHolder);
    EXPECT_TRUE(IsRegistered(cShowManagerClient::HOLDER_CLIENT_NAME));
    mHolder->UnloadAll();
    EXPECT_FALSE(IsRegistered(cShowManagerClient::HOLDER_CLIENT_NAME));
    EXPECT_EQ(member("showManagerClient"), nullptr);
    DeleteLaterNow();
}
