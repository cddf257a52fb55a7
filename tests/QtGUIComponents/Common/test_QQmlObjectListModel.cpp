// The object list model against small item classes: roles, reads and writes, list
// changes and their signals, notify signals turned into row changes, ownership and the
// uid index.
#include "QQmlObjectListModel.h"
#include "TraceCapture.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QEvent>
#include <QJSEngine>
#include <QMetaMethod>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class cTestItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(int level READ level WRITE setLevel NOTIFY levelChanged)
    Q_PROPERTY(QString uid READ uid WRITE setUid NOTIFY uidChanged)
    Q_PROPERTY(int fixed MEMBER mFixed)
    Q_PROPERTY(QString alias READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(int kind READ kind CONSTANT)

public:
    explicit cTestItem(const QString& name = QString(), QObject* parent = nullptr)
        : QObject(parent)
        , mName(name)
    {
        setObjectName(name);
    }

    QString name() const { return mName; }
    void setName(const QString& value)
    {
        if (value != mName)
        {
            mName = value;
            emit nameChanged();
        }
    }
    int level() const { return mLevel; }
    void setLevel(int value)
    {
        if (value != mLevel)
        {
            mLevel = value;
            emit levelChanged();
        }
    }
    QString uid() const { return mUid; }
    void setUid(const QString& value)
    {
        if (value != mUid)
        {
            mUid = value;
            emit uidChanged();
        }
    }
    QString label() const { return mLabel; }
    void setLabel(const QString& value)
    {
        if (value != mLabel)
        {
            mLabel = value;
            emit labelChanged();
        }
    }
    int kind() const { return 7; }

signals:
    void nameChanged();
    void levelChanged();
    void uidChanged();
    void labelChanged();

private:
    QString mName;
    int mLevel = 0;
    QString mUid;
    int mFixed = 0;
    QString mLabel;
};

class cReservedItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString colour READ colour CONSTANT)
    Q_PROPERTY(int model READ id CONSTANT)
    Q_PROPERTY(int size READ id CONSTANT)

public:
    int id() const { return 1; }
    QString colour() const { return QStringLiteral("red"); }
};

class cOtherItem : public QObject
{
    Q_OBJECT
};

namespace
{
using tModel = QQmlObjectListModel<cTestItem>;

enum eRole
{
    RoleObject = 256,
    RoleObjectName = 257,
    RoleName = 258,
    RoleLevel = 259,
    RoleUid = 260,
    RoleFixed = 261,
    RoleAlias = 262,
    RoleLabel = 263,
    RoleKind = 264,
};

struct sMessage
{
    QtMsgType mType;
    QByteArray mCategory;
    QString mText;
};

// Collects Qt messages for its lifetime; the refusal warning is a Qt warning, not a trace.
class cMessageCapture
{
public:
    cMessageCapture()
    {
        sCurrent = this;
        mPrevious = qInstallMessageHandler(&cMessageCapture::Handle);
    }
    ~cMessageCapture()
    {
        qInstallMessageHandler(mPrevious);
        sCurrent = nullptr;
    }
    std::vector<sMessage> mMessages;

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        sCurrent->mMessages.push_back({type, QByteArray(context.category), text});
    }
    static cMessageCapture* sCurrent;
    QtMessageHandler mPrevious;
};
cMessageCapture* cMessageCapture::sCurrent = nullptr;

void FlushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList Names(const tModel& model)
{
    QStringList ret;
    for (cTestItem* item : model)
    {
        ret << item->name();
    }
    return ret;
}

// Items owned by the fixture, so removal never deletes them unless a test wants that.
class ObjectListModel : public ::testing::Test
{
protected:
    cTestItem* Make(const QString& name) { return new cTestItem(name, &mOwner); }
    void Fill(tModel& model, const QStringList& names)
    {
        for (const QString& name : names)
        {
            model.append(Make(name));
        }
    }
    QObject mOwner;
    cTraceCapture mTrace;
};
} // namespace

TEST_F(ObjectListModel, RolesAreTheItemPropertiesFrom257)
{
    tModel model;
    const QHash<int, QByteArray> expected{
        {RoleObject, "qtObject"}, {RoleObjectName, "objectName"}, {RoleName, "name"},
        {RoleLevel, "level"},     {RoleUid, "uid"},               {RoleFixed, "fixed"},
        {RoleAlias, "alias"},     {RoleLabel, "label"},           {RoleKind, "kind"}};
    EXPECT_EQ(model.roleNames(), expected);
    EXPECT_FALSE(model.roleNames().contains(Qt::DisplayRole));

    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
    {
        EXPECT_EQ(model.roleForName(it.value()), it.key()) << it.value().constData();
    }
    EXPECT_EQ(model.roleForName("display"), -1);
    EXPECT_EQ(model.roleForName("Name"), -1);
    EXPECT_EQ(model.roleForName(""), -1);
    EXPECT_TRUE(mTrace.Events().empty());
}

TEST_F(ObjectListModel, ReservedNamesAreRefusedOncePerModelAndKeepTheirNumber)
{
    cMessageCapture messages;
    QQmlObjectListModel<cReservedItem> first;
    QQmlObjectListModel<cReservedItem> second;

    const QStringList expected{
        QStringLiteral("Can't have \"id\" as a role name in QQmlObjectListModel<cReservedItem>"),
        QStringLiteral("Can't have \"model\" as a role name in QQmlObjectListModel<cReservedItem>")};
    ASSERT_EQ(messages.mMessages.size(), 4u);
    for (size_t i = 0; i < messages.mMessages.size(); ++i)
    {
        EXPECT_EQ(messages.mMessages[i].mType, QtWarningMsg);
        EXPECT_EQ(messages.mMessages[i].mCategory, QByteArray("default"));
        EXPECT_EQ(messages.mMessages[i].mText, expected[int(i % 2)]);
    }
    // objectName 0, id 1 (refused), colour 2, model 3 (refused), size 4
    const QHash<int, QByteArray> roles{{256, "qtObject"}, {257, "objectName"}, {259, "colour"}, {261, "size"}};
    EXPECT_EQ(first.roleNames(), roles);
    EXPECT_EQ(second.roleNames(), roles);
    EXPECT_TRUE(mTrace.Events().empty());
}

TEST_F(ObjectListModel, NoWarningForAnOrdinaryClass)
{
    cMessageCapture messages;
    tModel model;
    EXPECT_TRUE(messages.mMessages.empty());
}

TEST_F(ObjectListModel, DataReadsTheRolesProperty)
{
    tModel model;
    cTestItem* item = Make("alpha");
    item->setLevel(5);
    item->setUid("u1");
    item->setLabel("lab");
    item->setProperty("fixed", 9);
    model.append(item);
    const QModelIndex index = model.index(0, 0);

    struct sCase
    {
        int mRole;
        QVariant mExpected;
    };
    const std::vector<sCase> cases{
        {RoleObjectName, QString("alpha")}, {RoleName, QString("alpha")}, {RoleLevel, 5},
        {RoleUid, QString("u1")},           {RoleFixed, 9},               {RoleAlias, QString("lab")},
        {RoleLabel, QString("lab")},        {RoleKind, 7},
        {Qt::DisplayRole, QVariant()},      {999, QVariant()},            {-1, QVariant()}};
    for (const sCase& c : cases)
    {
        EXPECT_EQ(model.data(index, c.mRole), c.mExpected) << c.mRole;
    }
    EXPECT_EQ(model.data(index, RoleObject).value<QObject*>(), item);
    EXPECT_FALSE(model.data(model.index(1, 0), RoleName).isValid());
    EXPECT_FALSE(model.data(QModelIndex(), RoleName).isValid());
}

TEST_F(ObjectListModel, SetDataWritesThePropertyAndLeavesAnnouncingToTheItem)
{
    tModel model;
    cTestItem* item = Make("alpha");
    model.append(item);
    const QModelIndex index = model.index(0, 0);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    struct sCase
    {
        int mRole;
        QVariant mValue;
        bool mResult;
        int mDataChanged;
    };
    const std::vector<sCase> cases{
        {RoleName, QString("beta"), true, 1},  {RoleLevel, 3, true, 1},
        {RoleFixed, 4, true, 0},               {RoleKind, 1, false, 0},
        {RoleObject, QVariant(), false, 0},    {Qt::DisplayRole, QString("x"), false, 0},
        {999, 1, false, 0}};
    for (const sCase& c : cases)
    {
        changed.clear();
        EXPECT_EQ(model.setData(index, c.mValue, c.mRole), c.mResult) << c.mRole;
        EXPECT_EQ(changed.count(), c.mDataChanged) << c.mRole;
    }
    EXPECT_EQ(item->name(), "beta");
    EXPECT_EQ(item->level(), 3);
    EXPECT_EQ(item->property("fixed").toInt(), 4);
    EXPECT_FALSE(model.setData(model.index(1, 0), QString("x"), RoleName));
}

TEST_F(ObjectListModel, AppendPrependInsertPlaceTheRowAndCountOnce)
{
    struct sCase
    {
        const char* mWhat;
        int mIndex; // -100 append, -200 prepend, otherwise insert
        int mRow;
        QStringList mAfter;
    };
    const std::vector<sCase> cases{
        {"append", -100, 2, {"A", "B", "X"}},   {"prepend", -200, 0, {"X", "A", "B"}},
        {"insert 1", 1, 1, {"A", "X", "B"}},    {"insert 0", 0, 0, {"X", "A", "B"}},
        {"insert -5", -5, 0, {"X", "A", "B"}},  {"insert 2", 2, 2, {"A", "B", "X"}},
        {"insert 99", 99, 2, {"A", "B", "X"}}};
    for (const sCase& c : cases)
    {
        tModel model;
        Fill(model, {"A", "B"});
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy counted(&model, &QQmlObjectListModelBase::countChanged);
        cTestItem* item = Make("X");
        if (c.mIndex == -100)
            model.append(static_cast<QObject*>(item));
        else if (c.mIndex == -200)
            model.prepend(static_cast<QObject*>(item));
        else
            model.insert(c.mIndex, static_cast<QObject*>(item));

        EXPECT_EQ(Names(model), c.mAfter) << c.mWhat;
        ASSERT_EQ(inserted.count(), 1) << c.mWhat;
        EXPECT_EQ(inserted[0][1].toInt(), c.mRow) << c.mWhat;
        EXPECT_EQ(inserted[0][2].toInt(), c.mRow) << c.mWhat;
        EXPECT_EQ(counted.count(), 1) << c.mWhat;
        EXPECT_EQ(model.count(), 3);
        EXPECT_EQ(model.size(), 3);
        EXPECT_EQ(model.property("count").toInt(), 3);
        EXPECT_EQ(model.indexOf(static_cast<QObject*>(item)), c.mRow);
    }
}

TEST_F(ObjectListModel, NullAndForeignObjectsAreIgnored)
{
    tModel model;
    Fill(model, {"A"});
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy counted(&model, &QQmlObjectListModelBase::countChanged);
    cOtherItem other;
    QObject plain;
    for (QObject* object : {static_cast<QObject*>(nullptr), static_cast<QObject*>(&other), &plain})
    {
        model.append(object);
        model.prepend(object);
        model.insert(0, object);
        model.remove(object);
        EXPECT_FALSE(model.contains(object));
        EXPECT_EQ(model.indexOf(object), -1);
    }
    model.append(static_cast<cTestItem*>(nullptr));
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(counted.count(), 0);
    EXPECT_EQ(model.count(), 1);
    EXPECT_EQ(other.parent(), nullptr);
    EXPECT_EQ(plain.parent(), nullptr);
}

TEST_F(ObjectListModel, CountIsAnnouncedAfterTheRowSignals)
{
    tModel model;
    std::vector<std::pair<int, int>> seen; // (count, rowCount) inside the row signals
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&] { seen.push_back({model.count(), model.rowCount()}); });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&] { seen.push_back({model.count(), model.rowCount()}); });
    model.append(Make("A"));
    model.append(Make("B"));
    model.remove(0);
    model.clear();
    const std::vector<std::pair<int, int>> expected{{0, 1}, {1, 2}, {2, 1}, {1, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(model.count(), 0);
}

TEST_F(ObjectListModel, MoveFollowsTheItemModelConvention)
{
    struct sCase
    {
        int mIdx;
        int mPos;
        QStringList mAfter;
        int mMoves;
    };
    const std::vector<sCase> cases{
        {0, 3, {"B", "C", "A", "D"}, 1}, {3, 0, {"D", "A", "B", "C"}, 1}, {0, 4, {"B", "C", "D", "A"}, 1},
        {2, 1, {"A", "C", "B", "D"}, 1}, {1, 2, {"A", "B", "C", "D"}, 0}, {2, 2, {"A", "B", "C", "D"}, 0},
        {-1, 0, {"A", "B", "C", "D"}, 0}, {4, 0, {"A", "B", "C", "D"}, 0}, {0, 5, {"A", "B", "C", "D"}, 0},
        {0, -1, {"A", "B", "C", "D"}, 0}};
    for (const sCase& c : cases)
    {
        tModel model;
        Fill(model, {"A", "B", "C", "D"});
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy counted(&model, &QQmlObjectListModelBase::countChanged);
        model.move(c.mIdx, c.mPos);
        EXPECT_EQ(Names(model), c.mAfter) << c.mIdx << "," << c.mPos;
        EXPECT_EQ(moved.count(), c.mMoves) << c.mIdx << "," << c.mPos;
        EXPECT_EQ(counted.count(), 0);
    }
}

TEST_F(ObjectListModel, RemoveByItemAndByRow)
{
    tModel model;
    Fill(model, {"A", "B", "C"});
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy counted(&model, &QQmlObjectListModelBase::countChanged);

    cTestItem* unlisted = Make("Z");
    model.remove(static_cast<QObject*>(unlisted));
    model.remove(-1);
    model.remove(3);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(counted.count(), 0);

    model.remove(static_cast<QObject*>(model.at(1)));
    EXPECT_EQ(Names(model), QStringList({"A", "C"}));
    model.remove(1);
    EXPECT_EQ(Names(model), QStringList({"A"}));
    ASSERT_EQ(removed.count(), 2);
    EXPECT_EQ(removed[0][1].toInt(), 1);
    EXPECT_EQ(removed[1][1].toInt(), 1);
    EXPECT_EQ(counted.count(), 2);
    EXPECT_EQ(model.count(), 1);
}

TEST_F(ObjectListModel, ClearRemovesAllRowsInOneSignal)
{
    tModel model;
    QSignalSpy aboutToRemove(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy counted(&model, &QQmlObjectListModelBase::countChanged);
    model.clear();
    EXPECT_EQ(aboutToRemove.count(), 0);
    EXPECT_EQ(counted.count(), 0);

    Fill(model, {"A", "B", "C"});
    counted.clear();
    QStringList order;
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex&, int first, int last) {
        order << QString("removed %1-%2").arg(first).arg(last);
    });
    QObject::connect(&model, &QQmlObjectListModelBase::countChanged, [&] { order << "count"; });
    model.clear();
    EXPECT_EQ(order, QStringList({"removed 0-2", "count"}));
    EXPECT_EQ(aboutToRemove.count(), 1);
    EXPECT_TRUE(model.isEmpty());
    EXPECT_EQ(model.count(), 0);
}

TEST_F(ObjectListModel, RowsHaveNoChildren)
{
    tModel model;
    Fill(model, {"A", "B"});
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.rowCount(QModelIndex()), 2);
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 0);
    EXPECT_FALSE(static_cast<QAbstractItemModel&>(model).hasChildren(model.index(1, 0)));
}

TEST_F(ObjectListModel, QueriesOnEmptyAndOutOfRange)
{
    tModel model;
    EXPECT_EQ(model.get(0), nullptr);
    EXPECT_EQ(model.getFirst(), nullptr);
    EXPECT_EQ(model.getLast(), nullptr);
    EXPECT_EQ(model.get(QStringLiteral("x")), nullptr);
    EXPECT_TRUE(model.isEmpty());
    EXPECT_TRUE(model.toVarArray().isEmpty());

    Fill(model, {"A", "B", "C"});
    EXPECT_EQ(model.get(-1), nullptr);
    EXPECT_EQ(model.get(3), nullptr);
    EXPECT_EQ(model.get(1), model.at(1));
    EXPECT_EQ(model.getFirst(), model.first());
    EXPECT_EQ(model.getLast(), model.last());
    EXPECT_EQ(model.first()->name(), "A");
    EXPECT_EQ(model.last()->name(), "C");
    EXPECT_TRUE(model.contains(model.at(2)));
    EXPECT_EQ(model.itemCount(), 3);
    EXPECT_FALSE(model.isEmpty());
}

TEST_F(ObjectListModel, ToVarArrayHoldsTypedPointersInRowOrder)
{
    tModel model;
    Fill(model, {"A", "B"});
    const QVariantList list = model.toVarArray();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(QByteArray(list[0].typeName()), QByteArray("cTestItem*"));
    EXPECT_EQ(list[0].value<cTestItem*>(), model.at(0));
    EXPECT_EQ(list[1].value<cTestItem*>(), model.at(1));
}

TEST_F(ObjectListModel, MapCallsTheScriptFunctionPerItem)
{
    QJSEngine engine;
    engine.globalObject().setProperty("seen", engine.newArray());
    const QJSValue function = engine.evaluate("(function(item) { seen.push(item.name + ':' + item.level); })");
    ASSERT_TRUE(function.isCallable());

    tModel model;
    model.map(function); // empty: nothing to call
    EXPECT_EQ(engine.globalObject().property("seen").property("length").toInt(), 0);

    Fill(model, {"A", "B", "C"});
    model.at(1)->setLevel(4);
    model.map(function);
    EXPECT_EQ(engine.globalObject().property("seen").toVariant().toStringList(),
              QStringList({"A:0", "B:4", "C:0"}));

    model.map(QJSValue(42)); // no engine behind it
    model.map(engine.evaluate("17"));
    EXPECT_EQ(engine.globalObject().property("seen").property("length").toInt(), 3);
}

TEST_F(ObjectListModel, NotifySignalBecomesARowChangeOfItsRole)
{
    tModel model;
    Fill(model, {"A", "B", "C"});
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    struct sCase
    {
        const char* mWhat;
        std::function<void(cTestItem*)> mChange;
        int mRole; // -1: no change announced
    };
    const std::vector<sCase> cases{
        {"name", [](cTestItem* i) { i->setName("N"); }, RoleName},
        {"level", [](cTestItem* i) { i->setLevel(8); }, RoleLevel},
        {"objectName", [](cTestItem* i) { i->setObjectName("O"); }, RoleObjectName},
        {"shared signal", [](cTestItem* i) { i->setLabel("L"); }, RoleLabel},
        {"no notify", [](cTestItem* i) { i->setProperty("fixed", 3); }, -1}};
    for (const sCase& c : cases)
    {
        changed.clear();
        c.mChange(model.at(1));
        if (c.mRole < 0)
        {
            EXPECT_EQ(changed.count(), 0) << c.mWhat;
            continue;
        }
        ASSERT_EQ(changed.count(), 1) << c.mWhat;
        EXPECT_EQ(changed[0][0].toModelIndex(), model.index(1, 0)) << c.mWhat;
        EXPECT_EQ(changed[0][1].toModelIndex(), model.index(1, 0)) << c.mWhat;
        EXPECT_EQ(changed[0][2].value<QVector<int>>(), QVector<int>({c.mRole})) << c.mWhat;
    }
}

TEST_F(ObjectListModel, ARemovedItemIsNoLongerFollowed)
{
    tModel model;
    Fill(model, {"A", "B"});
    cTestItem* item = model.at(0);
    model.remove(0);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    item->setName("gone");
    EXPECT_EQ(changed.count(), 0);
    // Listed again, it is followed again, once.
    model.append(item);
    item->setName("back");
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ObjectListModel, AnItemRemovedWhileItsChangeIsReportedIsLetGoSafely)
{
    // A view may drop a row from inside the change report of that row: the item's relay
    // is then inside its own slot and must outlive it.
    tModel model;
    Fill(model, {"A", "B"});
    QPointer<cTestItem> item = model.at(0);
    QObject watcher;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &watcher,
                     [&](const QModelIndex& index) { model.remove(index.row()); });
    item->setName("drop me");
    EXPECT_EQ(Names(model), QStringList({"B"}));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    FlushDeferredDeletes();
    ASSERT_FALSE(item.isNull());
    item->setName("not followed");
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(ObjectListModel, AnItemInTwoModelsIsReportedByEach)
{
    tModel first;
    tModel second;
    cTestItem* item = Make("A");
    first.append(item);
    second.append(Make("X"));
    second.append(item);
    QSignalSpy firstChanged(&first, &QAbstractItemModel::dataChanged);
    QSignalSpy secondChanged(&second, &QAbstractItemModel::dataChanged);
    item->setLevel(3);
    ASSERT_EQ(firstChanged.count(), 1);
    ASSERT_EQ(secondChanged.count(), 1);
    EXPECT_EQ(secondChanged[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(secondChanged[0][2].value<QVector<int>>(), QVector<int>({RoleLevel}));
}

TEST_F(ObjectListModel, DisplayRoleReadsAndAnnouncesItsProperty)
{
    tModel model(nullptr, "name");
    EXPECT_EQ(model.roleNames().value(Qt::DisplayRole), QByteArray("display"));
    EXPECT_EQ(model.roleForName("display"), int(Qt::DisplayRole));
    model.append(Make("A"));
    const QModelIndex index = model.index(0, 0);
    EXPECT_EQ(model.data(index, Qt::DisplayRole).toString(), "A");

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.setData(index, QString("B"), Qt::DisplayRole));
    EXPECT_EQ(model.at(0)->name(), "B");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][2].value<QVector<int>>(), QVector<int>({RoleName, int(Qt::DisplayRole)}));

    changed.clear();
    model.at(0)->setLevel(2);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][2].value<QVector<int>>(), QVector<int>({RoleLevel}));
}

TEST_F(ObjectListModel, DisplayRoleNamingNoPropertyWritesNothing)
{
    tModel model(nullptr, "nothing");
    model.append(Make("A"));
    const QModelIndex index = model.index(0, 0);
    EXPECT_FALSE(model.data(index, Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.setData(index, 5, Qt::DisplayRole));
    EXPECT_TRUE(model.at(0)->dynamicPropertyNames().isEmpty());
}

TEST_F(ObjectListModel, AnItemWithoutParentIsAdoptedAndDeletedLater)
{
    tModel model;
    QPointer<cTestItem> item = new cTestItem("A");
    model.append(item.data());
    EXPECT_EQ(item->parent(), &model);

    bool aliveDuringRemoval = false;
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&] { aliveDuringRemoval = !item.isNull(); });
    model.remove(0);
    EXPECT_TRUE(aliveDuringRemoval);
    EXPECT_FALSE(item.isNull()); // deleted one event-loop turn later
    FlushDeferredDeletes();
    EXPECT_TRUE(item.isNull());
}

TEST_F(ObjectListModel, AnItemWithAnotherParentSurvivesRemovalAndClear)
{
    tModel model;
    QPointer<cTestItem> removed = Make("A");
    QPointer<cTestItem> cleared = Make("B");
    QPointer<cTestItem> adopted = new cTestItem("C");
    model.append(removed.data());
    model.append(cleared.data());
    model.append(adopted.data());
    EXPECT_EQ(removed->parent(), &mOwner);
    model.remove(static_cast<QObject*>(removed.data()));
    model.clear();
    FlushDeferredDeletes();
    EXPECT_FALSE(removed.isNull());
    EXPECT_FALSE(cleared.isNull());
    EXPECT_TRUE(adopted.isNull());
    EXPECT_EQ(cleared->parent(), &mOwner);
}

TEST_F(ObjectListModel, DestroyingTheModelDeletesOnlyWhatItAdoptedAndEmitsNoRows)
{
    QPointer<cTestItem> adopted = new cTestItem("A");
    QPointer<cTestItem> foreign = Make("B");
    int rowSignals = 0;
    QObject watcher;
    {
        auto model = std::make_unique<tModel>();
        model->append(adopted.data());
        model->append(foreign.data());
        QObject::connect(model.get(), &QAbstractItemModel::rowsAboutToBeRemoved, &watcher, [&] { ++rowSignals; });
        QObject::connect(model.get(), &QAbstractItemModel::rowsRemoved, &watcher, [&] { ++rowSignals; });
        QObject::connect(model.get(), &QQmlObjectListModelBase::countChanged, &watcher, [&] { ++rowSignals; });
    }
    EXPECT_EQ(rowSignals, 0);
    EXPECT_TRUE(adopted.isNull());
    ASSERT_FALSE(foreign.isNull());
    foreign->setName("still usable");
}

TEST_F(ObjectListModel, AnItemDeletedElsewhereLeavesTheList)
{
    tModel model;
    Fill(model, {"A", "B", "C"});
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy counted(&model, &QQmlObjectListModelBase::countChanged);
    delete model.at(1);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 1);
    EXPECT_EQ(counted.count(), 1);
    EXPECT_EQ(Names(model), QStringList({"A", "C"}));
    EXPECT_EQ(model.data(model.index(1, 0), RoleName).toString(), "C");
}

TEST_F(ObjectListModel, AnItemListedTwiceStaysFollowedWhileOneRowRemains)
{
    tModel model;
    QPointer<cTestItem> item = new cTestItem("A");
    model.append(item.data());
    model.append(Make("B"));
    model.append(item.data());
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    item->setName("once"); // one connection, first row reported
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 0);

    model.remove(0);
    FlushDeferredDeletes();
    ASSERT_FALSE(item.isNull());
    changed.clear();
    item->setName("still");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);

    model.remove(1);
    FlushDeferredDeletes();
    EXPECT_TRUE(item.isNull());
}

TEST_F(ObjectListModel, UidIndexFindsTheLastAttachedOrChanged)
{
    tModel model(nullptr, QByteArray(), "uid");
    cTestItem* a = Make("A");
    cTestItem* b = Make("B");
    cTestItem* c = Make("C");
    a->setUid("one");
    b->setUid("two");
    model.append(a);
    model.append(b);
    model.append(c); // empty uid: not indexed
    EXPECT_EQ(model.get(QStringLiteral("one")), a);
    EXPECT_EQ(model.get(QStringLiteral("two")), b);
    EXPECT_EQ(model.get(QString()), nullptr);

    b->setUid("three"); // re-indexed under the new text only
    EXPECT_EQ(model.get(QStringLiteral("two")), nullptr);
    EXPECT_EQ(model.get(QStringLiteral("three")), b);

    c->setUid("one"); // changed last: now stands for "one"
    EXPECT_EQ(model.get(QStringLiteral("one")), c);
    model.remove(static_cast<QObject*>(c));
    EXPECT_EQ(model.get(QStringLiteral("one")), nullptr); // a still carries it, unindexed
    EXPECT_EQ(a->uid(), "one");

    model.clear();
    EXPECT_EQ(model.get(QStringLiteral("three")), nullptr);
}

TEST_F(ObjectListModel, WithoutUidRoleNameGetByUidFindsNothing)
{
    tModel model;
    cTestItem* a = Make("A");
    a->setUid("one");
    model.append(a);
    EXPECT_EQ(model.get(QStringLiteral("one")), nullptr);
    EXPECT_EQ(model.get(QStringLiteral("A")), nullptr);
}

TEST_F(ObjectListModel, QmlSeesTheBaseMetaObject)
{
    tModel model;
    const QMetaObject* meta = model.metaObject();
    EXPECT_STREQ(meta->className(), "QQmlObjectListModelBase");
    EXPECT_GE(meta->indexOfProperty("count"), 0);
    for (const char* signature :
         {"countChanged()", "size()", "count()", "isEmpty()", "contains(QObject*)", "indexOf(QObject*)",
          "roleForName(QByteArray)", "clear()", "append(QObject*)", "prepend(QObject*)", "insert(int,QObject*)",
          "move(int,int)", "remove(QObject*)", "remove(int)", "get(int)", "get(QString)", "getFirst()",
          "getLast()", "toVarArray()", "map(Function)", "onItemPropertyChanged()"})
    {
        EXPECT_GE(meta->indexOfMethod(signature), 0) << signature;
    }

    // The path QML takes: through the meta-object with QObject pointers.
    cTestItem* item = Make("A");
    ASSERT_TRUE(QMetaObject::invokeMethod(&model, "append", Q_ARG(QObject*, item)));
    int count = -1;
    ASSERT_TRUE(QMetaObject::invokeMethod(&model, "count", Q_RETURN_ARG(int, count)));
    EXPECT_EQ(count, 1);
    QObject* got = nullptr;
    ASSERT_TRUE(QMetaObject::invokeMethod(&model, "get", Q_RETURN_ARG(QObject*, got), Q_ARG(int, 0)));
    EXPECT_EQ(got, item);
}

TEST_F(ObjectListModel, ScriptCallsReachTheSlots)
{
    QJSEngine engine;
    auto* model = new tModel(&mOwner); // a parent keeps the script engine from owning it
    Fill(*model, {"A", "B"});
    engine.globalObject().setProperty("model", engine.newQObject(model));
    engine.globalObject().setProperty("seen", engine.newArray());

    struct sCase
    {
        const char* mScript;
        QVariant mExpected;
    };
    const std::vector<sCase> cases{
        {"model.count", 2},
        {"model.get(1).name", QString("B")},
        {"model.getLast().objectName", QString("B")},
        {"model.roleForName('level')", RoleLevel},
        {"model.indexOf(model.get(1))", 1},
        {"model.map(function(item) { seen.push(item.name); }); seen.join(',')", QString("A,B")},
        {"model.move(0, 2); model.get(0).name", QString("B")},
        {"model.remove(0); model.count", 1}};
    for (const sCase& c : cases)
    {
        const QJSValue result = engine.evaluate(c.mScript);
        EXPECT_FALSE(result.isError()) << c.mScript << " " << result.toString().toStdString();
        EXPECT_EQ(result.toVariant(), c.mExpected) << c.mScript;
    }
}

TEST_F(ObjectListModel, PassesTheItemModelTester)
{
    cMessageCapture messages;
    {
        tModel model(nullptr, "name", "uid");
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
        Fill(model, {"A", "B", "C", "D"});
        model.insert(2, Make("E"));
        model.prepend(new cTestItem("F"));
        model.move(0, 4);
        model.move(5, 1);
        model.at(2)->setName("G");
        model.setData(model.index(3, 0), 12, RoleLevel);
        model.remove(1);
        delete model.at(0);
        model.clear();
        model.append(Make("H"));
    }
    FlushDeferredDeletes();
    for (const sMessage& message : messages.mMessages)
    {
        ADD_FAILURE() << message.mText.toStdString();
    }
    EXPECT_TRUE(mTrace.Events().empty());
}

#include "test_QQmlObjectListModel.moc"
