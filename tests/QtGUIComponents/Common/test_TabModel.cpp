// The tab model: the none tab, manual control, tab names, tabs outside the list and the id
// index after a move.
#include "cTabModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{
cTabModel* ModelWithIds(QObject* parent, std::initializer_list<int> ids)
{
    auto* model = new cTabModel(parent);
    for (int id : ids)
        model->appendTab(new cTabInfo(QString::number(id), id, true, true, QVariant()));
    return model;
}
} // namespace

TEST(TabModel, SelectingTheCurrentTabAgainSelectsTheNoneTab)
{
    QObject owner;
    cTabModel model(cTabModel::AutomaticControl, 42, &owner);
    model.appendTab(QStringLiteral("One"));
    ASSERT_EQ(model.GetTabs()->count(), 2);
    EXPECT_FALSE(model.GetTabs()->at(0)->IsVisible());
    EXPECT_EQ(model.indexOf(42), 0);
    QSignalSpy indexes(&model, &cTabModel::currentIndexChanged);
    QSignalSpy tabs(&model, &cTabModel::currentTabChanged);
    model.setCurrentIndex(1);
    model.setCurrentIndex(1);
    EXPECT_EQ(model.GetCurrentIndex(), 0);
    EXPECT_EQ(model.GetCurrentTab()->GetName(), "None");
    model.setCurrentIndex(0);
    EXPECT_EQ(indexes.count(), 3);
    EXPECT_EQ(tabs.count(), 3);
}

TEST(TabModel, ManualControlOnlyRequests)
{
    QObject owner;
    cTabModel model(cTabModel::ManualControl, cTabModel::NO_NONE_TAB, &owner);
    model.appendTab(QStringLiteral("A"));
    model.appendTab(QStringLiteral("B"));
    QSignalSpy requests(&model, &cTabModel::tabChangeRequest);
    QSignalSpy indexes(&model, &cTabModel::currentIndexChanged);
    model.setCurrentIndex(1);
    EXPECT_EQ(model.GetCurrentIndex(), 0);
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.at(0).at(0).toInt(), 1);
    EXPECT_EQ(indexes.count(), 0);
    model.changeTab(1);
    EXPECT_EQ(model.GetCurrentIndex(), 1);
    EXPECT_EQ(indexes.count(), 1);
}

TEST(TabModel, TabNamesReplaceTheTabs)
{
    cTabModel model;
    QSignalSpy names(&model, &cTabModel::tabNamesChanged);
    model.setTabNames({"X", "Y", "Z"});
    model.setTabNames({"X", "Y", "Z"});
    EXPECT_EQ(names.count(), 1);
    ASSERT_EQ(model.GetTabs()->count(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(model.GetTabs()->at(row)->GetTabId(), row);
    model.setTabNames({"P"});
    EXPECT_EQ(model.GetTabs()->count(), 1);
    EXPECT_EQ(model.GetTabs()->at(0)->GetName(), "P");
}

TEST(TabModel, ATabOutsideTheListGivesNoCurrentTab)
{
    QObject owner;
    cTabModel* model = ModelWithIds(&owner, {5, 6});
    cTabInfo stranger(QStringLiteral("S"), 1, true, true, QVariant());
    model->setCurrentTab(&stranger);
    EXPECT_EQ(model->GetCurrentIndex(), -1);
    EXPECT_EQ(model->GetCurrentTab(), nullptr);
}

TEST(TabModel, MoveRebuildsTheIdIndex)
{
    QObject owner;
    cTabModel* model = ModelWithIds(&owner, {5, 6, 7});
    model->moveTab(0, 2);
    EXPECT_EQ(model->indexOf(6), 0);
    EXPECT_EQ(model->indexOf(7), 1);
    EXPECT_EQ(model->indexOf(5), 2);
    model->setCurrentTabId(5);
    EXPECT_EQ(model->GetCurrentTab()->GetTabId(), 5);
}

TEST(TabModel, TabInfoNotifications)
{
    cTabInfo tab(QStringLiteral("N"), 3, true, true, QVariant(12));
    QSignalSpy names(&tab, &cTabInfo::nameChanged);
    QSignalSpy enabled(&tab, &cTabInfo::enabledChanged);
    tab.setName(QStringLiteral("N"));
    tab.setEnabled(true);
    tab.setEnabled(false);
    EXPECT_EQ(names.count(), 1);
    EXPECT_EQ(enabled.count(), 1);
    EXPECT_EQ(tab.GetTabData().toInt(), 12);
}
