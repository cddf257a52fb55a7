// The filter lists and the list helper, over a list model of small items.
#include "ListModelHelper.h"
#include "QQmlObjectListModel.h"
#include "SimpleFilterModelImpl.h"

#include <QJSEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{
class cItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int value READ GetValue WRITE SetValue NOTIFY valueChanged)
public:
    explicit cItem(int value, QObject* parent) : QObject(parent), mValue(value) {}
    int GetValue() const { return mValue; }
    void SetValue(int value)
    {
        mValue = value;
        emit valueChanged();
    }
signals:
    void valueChanged();

private:
    int mValue;
};

class SimpleFilterModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 6; ++i)
            mList.append(new cItem(i, &mList));
        mRole = mList.roleForName("qtObject");
        mEven = MakeSimpleFilterModelObject<cItem>(&mList, mRole, [](cItem* item) { return item->GetValue() % 2 == 0; },
                                                   &mList);
    }

    QQmlObjectListModel<cItem> mList;
    int mRole = -1;
    cSimpleFilterModelObject* mEven = nullptr;
};
} // namespace

TEST_F(SimpleFilterModelTest, CountAndGetFollowThePredicate)
{
    EXPECT_EQ(mEven->count(), 3);
    EXPECT_EQ(mEven->get(1), mList.at(2));
    for (int index : {-1, 3, 100})
        EXPECT_EQ(mEven->get(index), nullptr) << index;
}

TEST_F(SimpleFilterModelTest, AChangedItemEntersOrLeavesTheList)
{
    QSignalSpy count(mEven, &cSimpleFilterModelObject::rowCountChanged);
    QSignalSpy inserted(mEven, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(mEven, &QAbstractItemModel::rowsRemoved);
    QSignalSpy layout(mEven, &QAbstractItemModel::layoutChanged);
    mList.at(1)->SetValue(8);
    EXPECT_EQ(mEven->count(), 4);
    EXPECT_EQ(inserted.size(), 1);
    mList.at(0)->SetValue(3);
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(layout.size(), 0);
    EXPECT_EQ(mEven->count(), 3);
    EXPECT_EQ(count.size(), 2);
    EXPECT_EQ(mEven->get(0), mList.at(1));
}

TEST_F(SimpleFilterModelTest, MapCallsForTheAskedRows)
{
    QJSEngine engine;
    engine.globalObject().setProperty("list", engine.newQObject(mEven));
    struct sCase
    {
        const char* mCall;
        const char* mExpected;
    };
    const sCase cases[] = {
        {"list.map(f)", "0,2,4"},
        {"list.map(f, 1)", "2,4"},
        {"list.map(f, 1, 1)", "2"},
        {"list.map(f, 5, 3)", ""},
    };
    for (const sCase& test : cases)
    {
        SCOPED_TRACE(test.mCall);
        const QJSValue result = engine.evaluate(QString("(function() { var seen = []; var f = function(item) { "
                                                        "seen.push(item.value); }; %1; return seen.join(','); })()")
                                                    .arg(test.mCall));
        ASSERT_FALSE(result.isError()) << qPrintable(result.toString());
        EXPECT_EQ(result.toString(), test.mExpected);
    }
    // A row past the end gives a null item.
    const QJSValue nulls = engine.evaluate("(function() { var n = 0; list.map(function(item) { if (item === null) ++n; }, 2, 4); return n; })()");
    EXPECT_EQ(nulls.toInt(), 2);
}

TEST_F(SimpleFilterModelTest, TheHelperWalksAListAndFindsItems)
{
    ListModelHelper<cItem> helper(mEven, mRole, false);
    QList<int> values;
    for (cItem* item : helper)
        values << item->GetValue();
    EXPECT_EQ(values, (QList<int>{0, 2, 4}));
    EXPECT_EQ(helper.IndexOf(mList.at(4)), 2);
    EXPECT_EQ(helper.IndexOf(mList.at(1)), -1);

    ListModelHelper<cItem> empty(nullptr, mRole, false);
    int seen = 0;
    for (cItem* item : empty)
        seen += item ? 1 : 1;
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(empty.IndexOf(mList.at(0)), -1);
}

TEST_F(SimpleFilterModelTest, AnOwningHelperReleasesItsList)
{
    QPointer<QAbstractItemModel> model =
        MakeSimpleFilterModel<cItem>(&mList, mRole, [](cItem*) { return true; }, nullptr);
    {
        ListModelHelper<cItem> helper(model, mRole, true);
        EXPECT_EQ(helper.Count(), 6);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(model.isNull());
}

#include "test_SimpleFilterModel.moc"
