// The plain value list model: count reports, list edits in the right order, positions
// outside the list refused, and the change reports views rely on; and the boolean role
// filter over a model whose flags may be missing.
#include "QQmlVariantListModel.h"
#include "TraceCapture.h"
#include "cBooleanRoleFilterModel.h"

#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace
{
QVariantList Items(const QQmlVariantListModel& model)
{
    return model.list();
}

class VariantListModelTest : public ::testing::Test
{
protected:
    QQmlVariantListModel mModel;
    cTraceCapture mTrace;
};
} // namespace

TEST_F(VariantListModelTest, TheFirstAppendReportsCountOne)
{
    QSignalSpy count(&mModel, &QQmlVariantListModel::countChanged);
    EXPECT_EQ(mModel.count(), 0);
    EXPECT_TRUE(mModel.isEmpty());
    mModel.append("a");
    ASSERT_EQ(count.count(), 1);
    EXPECT_EQ(count.at(0).at(0).toInt(), 1);
    EXPECT_EQ(mModel.property("count").toInt(), 1);
    EXPECT_EQ(mModel.roleNames().value(Qt::UserRole), "qtVariant");
}

TEST_F(VariantListModelTest, ListEditsKeepTheirOrder)
{
    mModel.append("x");
    mModel.prependList({"a", "b", "c"});
    EXPECT_EQ(Items(mModel), (QVariantList{"c", "b", "a", "x"}));

    QQmlVariantListModel other;
    other.appendList({"x", "y"});
    QSignalSpy inserted(&other, &QAbstractItemModel::rowsInserted);
    other.insertList(1, {"a", "b"});
    EXPECT_EQ(Items(other), (QVariantList{"x", "a", "b", "y"}));
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 1);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 2);

    other.prepend("p");
    other.insert(5, "e");
    EXPECT_EQ(Items(other), (QVariantList{"p", "x", "a", "b", "y", "e"}));
}

TEST_F(VariantListModelTest, EmptyListsAndOutOfRangeReadsDoNothing)
{
    QSignalSpy count(&mModel, &QQmlVariantListModel::countChanged);
    QSignalSpy inserted(&mModel, &QAbstractItemModel::rowsAboutToBeInserted);
    mModel.appendList({});
    mModel.prependList({});
    mModel.insertList(0, {});
    EXPECT_EQ(count.count(), 0);
    EXPECT_EQ(inserted.count(), 0);

    mModel.appendList({"a", "b"});
    EXPECT_FALSE(mModel.get(-1).isValid());
    EXPECT_FALSE(mModel.get(2).isValid());
    EXPECT_EQ(mModel.get(1).toString(), "b");
    EXPECT_FALSE(mModel.data(mModel.index(0, 0), Qt::DisplayRole).isValid());
    EXPECT_EQ(mModel.data(mModel.index(0, 0), Qt::UserRole).toString(), "a");
    EXPECT_EQ(mModel.rowCount(mModel.index(0, 0)), 2);
}

TEST_F(VariantListModelTest, EditsOutsideTheListAreRefusedUntouched)
{
    mModel.appendList({"a", "b", "c"});
    QSignalSpy count(&mModel, &QQmlVariantListModel::countChanged);
    QSignalSpy inserted(&mModel, &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy moved(&mModel, &QAbstractItemModel::rowsAboutToBeMoved);
    mModel.insert(-1, "z");
    mModel.insert(4, "z");
    mModel.insertList(-2, {"z"});
    mModel.insertList(9, {"z"});
    mModel.move(0, 3);
    mModel.move(-1, 1);
    mModel.replace(3, "z");
    mModel.remove(3);
    mModel.remove(-1);
    EXPECT_EQ(Items(mModel), (QVariantList{"a", "b", "c"}));
    EXPECT_EQ(count.count(), 0);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_FALSE(mModel.setData(mModel.index(0, 0), "z", Qt::DisplayRole));
    EXPECT_EQ(mTrace.Count("refused"), 6);
}

TEST_F(VariantListModelTest, MovesAndReplacementsKeepTheCount)
{
    mModel.appendList({"a", "b", "c"});
    QSignalSpy count(&mModel, &QQmlVariantListModel::countChanged);
    QSignalSpy moved(&mModel, &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(&mModel, &QAbstractItemModel::dataChanged);
    mModel.move(2, 2);
    EXPECT_EQ(moved.count(), 0);
    mModel.move(0, 2);
    EXPECT_EQ(Items(mModel), (QVariantList{"b", "c", "a"}));
    mModel.move(2, 0);
    EXPECT_EQ(Items(mModel), (QVariantList{"a", "b", "c"}));
    EXPECT_EQ(moved.count(), 2);

    mModel.replace(1, "B");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), QVector<int>{Qt::UserRole});
    EXPECT_TRUE(mModel.setData(mModel.index(2, 0), "C", Qt::UserRole));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(Items(mModel), (QVariantList{"a", "B", "C"}));
    EXPECT_EQ(count.count(), 0);
}

TEST_F(VariantListModelTest, RemovalsAndClearReportTheCount)
{
    mModel.appendList({"a", "b"});
    QSignalSpy count(&mModel, &QQmlVariantListModel::countChanged);
    mModel.remove(0);
    mModel.clear();
    mModel.clear();
    ASSERT_EQ(count.count(), 2);
    EXPECT_EQ(count.at(1).at(0).toInt(), 0);
}

TEST(BooleanRoleFilterModel, KeepsRowsWhoseRoleIsTrue)
{
    const int flagRole = Qt::UserRole + 3;
    QStandardItemModel source;
    const QList<QVariant> flags{true, false, QVariant(), 1, QStringLiteral("true")};
    for (const QVariant& flag : flags)
    {
        auto* item = new QStandardItem(QStringLiteral("row"));
        if (flag.isValid())
            item->setData(flag, flagRole);
        source.appendRow(item);
    }
    cBooleanRoleFilterModel filter(flagRole, nullptr, &source);
    QSignalSpy rows(&filter, &cBooleanRoleFilterModel::rowCountChanged);
    filter.setSourceModel(&source);
    EXPECT_EQ(filter.rowCount(), 3);
    EXPECT_EQ(filter.property("count").toInt(), 3);
    EXPECT_EQ(filter.mapToSource(filter.index(1, 0)).row(), 3);

    auto* later = new QStandardItem(QStringLiteral("later"));
    later->setData(true, flagRole);
    source.appendRow(later);
    EXPECT_EQ(filter.rowCount(), 4);
    EXPECT_GE(rows.count(), 1);

    cBooleanRoleFilterModel withoutSource(flagRole, nullptr, nullptr);
    withoutSource.setSourceModel(&source);
    EXPECT_EQ(withoutSource.rowCount(), 0);
}
