// The decorating proxy over an object list: role numbering, values kept per object across
// moves and sources, the bound on rows that answer a decoration, and its refusals.
#include "QQmlObjectListModel.h"
#include "TraceCapture.h"
#include "cDecorateProxyModel.h"

#include <QSignalSpy>
#include <QSize>

#include <gtest/gtest.h>

#include <memory>

class cMember : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(int a READ a CONSTANT)
    Q_PROPERTY(int b READ b CONSTANT)
    Q_PROPERTY(int c READ c CONSTANT)

public:
    explicit cMember(const QString& name, QObject* parent = nullptr)
        : QObject(parent)
        , mName(name)
    {
    }
    QString name() const { return mName; }
    int a() const { return 1; }
    int b() const { return 2; }
    int c() const { return 3; }

private:
    QString mName;
};

using tOne = cDecorateProxyModel<cMember*, bool>;
using tTwo = cDecorateProxyModel<cMember*, bool, bool>;

class DecorateProxyModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i)
            mItems.push_back(new cMember(QString("m%1").arg(i), &mOwner));
        for (cMember* item : mItems)
            mList.append(item);
    }
    static QVariant Decoration(QAbstractItemModel& model, int row, int role) { return model.data(model.index(row, 0), role); }

    QObject mOwner;
    std::vector<cMember*> mItems;
    QQmlObjectListModel<cMember> mList;
    cTraceCapture mTrace;
};

TEST_F(DecorateProxyModelTest, WithoutASourceTheRoleTableIsEmptyAndTheFirstDecorationIs256)
{
    tOne proxy({"memberDriver"});
    EXPECT_TRUE(proxy.roleNames().isEmpty());
    EXPECT_EQ(proxy.FirstDecorationRole(), 256);
}

TEST_F(DecorateProxyModelTest, TheDecorationFollowsTheSourcesRolesAndKeepsThem)
{
    tOne proxy({"memberDriver"});
    proxy.setSourceModel(&mList);
    ASSERT_EQ(mList.roleNames().size(), 6);
    EXPECT_EQ(proxy.FirstDecorationRole(), 262);
    const QHash<int, QByteArray> roles = proxy.roleNames();
    EXPECT_EQ(roles.size(), 7);
    EXPECT_EQ(roles.value(262), QByteArray("memberDriver"));
    EXPECT_EQ(roles.value(256), QByteArray("qtObject"));
    EXPECT_EQ(Decoration(proxy, 1, 258), QVariant("m1"));
    EXPECT_EQ(Decoration(proxy, 1, 262), QVariant(false));
}

TEST_F(DecorateProxyModelTest, AMovedRowKeepsItsValueAndTwoRowsOfOneObjectShareIt)
{
    tOne proxy({"memberDriver"});
    proxy.setSourceModel(&mList);
    EXPECT_TRUE(proxy.setData(proxy.index(0, 0), true, 262));
    mList.move(0, 3);
    EXPECT_EQ(Decoration(proxy, 2, 262), QVariant(true));
    EXPECT_EQ(Decoration(proxy, 0, 262), QVariant(false));
    mList.append(mItems[0]);
    EXPECT_EQ(proxy.SourceItemAt(3), mItems[0]);
    EXPECT_EQ(proxy.RowDecoration(0, 3), QVariant(true));
}

TEST_F(DecorateProxyModelTest, RowsBeyondTheEntriesAnswerNothingUntilAnEntryExists)
{
    tOne proxy({"memberDriver"});
    proxy.setSourceModel(&mList);
    mList.append(new cMember("m3", &mOwner));
    EXPECT_FALSE(Decoration(proxy, 3, 262).isValid());
    EXPECT_EQ(proxy.RowDecoration(0, 3), QVariant(false));
    EXPECT_EQ(proxy.NumberOfEntries(), 4);
    EXPECT_EQ(Decoration(proxy, 3, 262), QVariant(false));
}

TEST_F(DecorateProxyModelTest, SettingTheSameValueTwiceReportsTwiceWithTheOneRole)
{
    tOne proxy({"memberDriver"});
    proxy.setSourceModel(&mList);
    QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(proxy.setData(proxy.index(1, 0), true, 262));
    EXPECT_TRUE(proxy.setData(proxy.index(1, 0), true, 262));
    ASSERT_EQ(changed.count(), 2);
    for (const QList<QVariant>& call : changed)
        EXPECT_EQ(call.at(2).value<QVector<int>>(), QVector<int>{262});
}

TEST_F(DecorateProxyModelTest, ASecondSourceKeepsKnownObjectsAndGivesNewOnesFalse)
{
    tOne proxy({"memberDriver"});
    proxy.setSourceModel(&mList);
    proxy.setData(proxy.index(2, 0), true, 262);
    QQmlObjectListModel<cMember> other;
    other.append(mItems[2]);
    other.append(new cMember("n", &mOwner));
    proxy.setSourceModel(&other);
    EXPECT_EQ(Decoration(proxy, 0, 262), QVariant(true));
    EXPECT_EQ(Decoration(proxy, 1, 262), QVariant(false));
}

TEST_F(DecorateProxyModelTest, WrongNumbersOfNamesAreReportedAndTheFirstNameStillWorks)
{
    tOne many({"a", "b", "c", "d", "e"});
    EXPECT_EQ(mTrace.Count("Too many role names provided for model"), 1);
    many.setSourceModel(&mList);
    EXPECT_EQ(many.roleNames().value(262), QByteArray("a"));
    EXPECT_TRUE(many.setData(many.index(0, 0), true, 262));
    EXPECT_EQ(Decoration(many, 0, 262), QVariant(true));
    tTwo few({"only"});
    EXPECT_EQ(mTrace.Count("Not enough role names provided for model"), 1);
}

TEST_F(DecorateProxyModelTest, ColumnsCannotBeAddedOrRemovedAndBadValuesAreRefused)
{
    tTwo proxy({"sourceScene", "targetScene"});
    proxy.setSourceModel(&mList);
    EXPECT_FALSE(proxy.insertColumns(0, 1));
    EXPECT_FALSE(proxy.removeColumns(0, 1));
    QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);
    EXPECT_FALSE(proxy.setData(proxy.index(0, 0), QVariant::fromValue(QSize(1, 1)), 263));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(proxy.setData(proxy.index(0, 0), true, 263));
    EXPECT_EQ(Decoration(proxy, 0, 263), QVariant(true));
    EXPECT_EQ(Decoration(proxy, 0, 262), QVariant(false));
}

TEST_F(DecorateProxyModelTest, ARowDecorationSetInCodeReportsTheWholeRow)
{
    tOne proxy({"memberDriver"});
    proxy.setSourceModel(&mList);
    QSignalSpy changed(&proxy, &QAbstractItemModel::dataChanged);
    proxy.SetRowDecoration(0, 1, true);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).at(2).value<QVector<int>>().isEmpty());
    EXPECT_EQ(Decoration(proxy, 1, 262), QVariant(true));
}

TEST_F(DecorateProxyModelTest, TheCountFollowsInsertionsAndRemovals)
{
    tOne proxy({"memberDriver"});
    proxy.setSourceModel(&mList);
    QSignalSpy count(&proxy, &cDecorateProxyModelBase::rowCountChanged);
    mList.append(new cMember("x", &mOwner));
    mList.remove(0);
    EXPECT_EQ(count.count(), 2);
    EXPECT_EQ(proxy.property("count").toInt(), 3);
}

#include "test_DecorateProxyModel.moc"
