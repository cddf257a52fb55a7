#pragma once
// A list model over QObject items of class T whose roles are T's Qt properties, so a QML
// delegate reads item properties by role name and stays current through the items' own
// notify signals, without any model code in the item classes.
//
// Lives on the GUI thread and takes no lock: an owner that touches it from another thread
// guards every access itself.
#include "QQmlObjectListModelBase.h"

#include <QHash>
#include <QJSEngine>
#include <QJSValue>
#include <QList>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QModelIndex>
#include <QPointer>
#include <QSet>
#include <QVariant>
#include <QVector>
#include <QtGlobal>

#include <algorithm>

template <class T>
class QQmlObjectListModel : public QQmlObjectListModelBase
{
public:
    using const_iterator = typename QList<T*>::const_iterator;

    // Both names empty is the normal case: no "display" role and no uid index.
    explicit QQmlObjectListModel(QObject* parent = nullptr,
                                 const QByteArray& displayRole = QByteArray(),
                                 const QByteArray& uidRole = QByteArray())
        : QQmlObjectListModelBase(parent)
        , mCount(0)
        , mUidRoleName(uidRole)
        , mDisplayRoleName(displayRole)
        , mItemMetaObject(&T::staticMetaObject)
    {
        // Names QML itself gives a meaning inside a delegate; a role with one of them
        // would be shadowed there.
        static const QSet<QByteArray> roleNamesBlacklist{"id", "index", "class", "model", "modelData"};
        if (!mDisplayRoleName.isEmpty())
        {
            mRoles.insert(Qt::DisplayRole, QByteArrayLiteral("display"));
        }
        mRoles.insert(baseRole(), QByteArrayLiteral("qtObject"));

        for (int i = 0; i < mItemMetaObject->propertyCount(); ++i)
        {
            // A refused name still uses up its number, so a property's role never depends
            // on which other names were refused.
            const int role = baseRole() + 1 + i;
            const QMetaProperty property = mItemMetaObject->property(i);
            const QByteArray name(property.name());
            if (roleNamesBlacklist.contains(name))
            {
                static const QByteArray CLASS_NAME =
                    QByteArrayLiteral("QQmlObjectListModel<") + mItemMetaObject->className() + '>';
                qWarning("Can't have \"%s\" as a role name in %s", name.constData(), CLASS_NAME.constData());
                continue;
            }
            mRoles.insert(role, name);
            if (property.hasNotifySignal())
            {
                // A shared notify signal stands for the last of its properties only.
                mSignalRoles.insert(property.notifySignalIndex(), role);
            }
        }
    }

    ~QQmlObjectListModel() override
    {
        // Destroying the model must emit no row signals: cut the items off before the
        // adopted ones die with the QObject part and announce their destruction.
        for (QQmlObjectListModelItemRelay* relay : qAsConst(mItemRelays))
        {
            delete relay;
        }
    }

    Q_DISABLE_COPY(QQmlObjectListModel)

    static const QModelIndex& noParent()
    {
        static const QModelIndex ret;
        return ret;
    }
    static int baseRole() { return Qt::UserRole; }
    static const QByteArray& emptyBA()
    {
        static const QByteArray ret;
        return ret;
    }
    static const QString& emptyStr()
    {
        static const QString ret;
        return ret;
    }

    // QAbstractItemModel

    // Rows have no children: a count under a row would make views look for a tree.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : mItems.size();
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        T* item = itemAtRow(index.row());
        const QByteArray& name = roleName(role);
        if (item == nullptr || name.isEmpty())
        {
            return QVariant();
        }
        if (role == baseRole())
        {
            return QVariant::fromValue(static_cast<QObject*>(item));
        }
        return item->property(name.constData());
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        T* item = itemAtRow(index.row());
        const QByteArray& name = roleName(role);
        if (role == baseRole() || item == nullptr || name.isEmpty())
        {
            return false;
        }
        // Only a display role name can name something that is not a property of T;
        // writing it would silently add a dynamic property to the item.
        if (item->metaObject()->indexOfProperty(name.constData()) < 0)
        {
            return false;
        }
        // No dataChanged here: a property with a notify signal announces itself.
        return item->setProperty(name.constData(), value);
    }

    QHash<int, QByteArray> roleNames() const override { return mRoles; }

    // Slots of the base, as QML sees them

    int size() const override { return mCount; }
    int count() const override { return mCount; }
    bool isEmpty() const override { return mItems.isEmpty(); }
    bool contains(QObject* item) const override { return contains(qobject_cast<T*>(item)); }
    int indexOf(QObject* item) const override { return indexOf(qobject_cast<T*>(item)); }

    int roleForName(const QByteArray& name) const override
    {
        for (auto it = mRoles.constBegin(); it != mRoles.constEnd(); ++it)
        {
            if (it.value() == name)
            {
                return it.key();
            }
        }
        return -1;
    }

    void clear() override
    {
        if (mItems.isEmpty())
        {
            return;
        }
        beginRemoveRows(noParent(), 0, mItems.size() - 1);
        // Detached while still listed, so views handling the removal can still read them.
        for (T* item : qAsConst(mItems))
        {
            detachItem(item);
        }
        mItems.clear();
        endRemoveRows();
        updateCount();
    }

    void append(QObject* item) override { append(qobject_cast<T*>(item)); }
    void prepend(QObject* item) override { prepend(qobject_cast<T*>(item)); }
    void insert(int idx, QObject* item) override { insert(idx, qobject_cast<T*>(item)); }

    // pos is the row before which the item lands, counted before the move.
    void move(int idx, int pos) override
    {
        const int n = mItems.size();
        if (idx == pos || idx < 0 || idx >= n || pos < 0 || pos > n)
        {
            return;
        }
        if (!beginMoveRows(noParent(), idx, idx, noParent(), pos))
        {
            return;
        }
        mItems.move(idx, idx < pos ? pos - 1 : pos);
        endMoveRows();
    }

    void remove(QObject* item) override
    {
        T* typed = qobject_cast<T*>(item);
        if (typed == nullptr)
        {
            return;
        }
        remove(indexOf(typed));
    }

    void remove(int idx) override
    {
        if (idx < 0 || idx >= mItems.size())
        {
            return;
        }
        beginRemoveRows(noParent(), idx, idx);
        T* item = mItems.takeAt(idx);
        // An item listed twice keeps its connections, uid entry and life while another
        // row still shows it; detaching it here would leave that row dangling.
        if (!mItems.contains(item))
        {
            detachItem(item);
        }
        endRemoveRows();
        updateCount();
    }

    QObject* get(int idx) const override { return itemAtRow(idx); }
    QObject* get(const QString& uid) const override { return mUidIndex.value(uid, nullptr); }
    QObject* getFirst() const override { return mItems.isEmpty() ? nullptr : mItems.first(); }
    QObject* getLast() const override { return mItems.isEmpty() ? nullptr : mItems.last(); }

    QVariantList toVarArray() const override
    {
        QVariantList ret;
        ret.reserve(mItems.size());
        for (T* item : qAsConst(mItems))
        {
            ret.append(QVariant::fromValue(item));
        }
        return ret;
    }

    void map(Function function) const override
    {
        if (mItems.isEmpty())
        {
            return;
        }
        QJSEngine* engine = engineOf(function);
        if (engine == nullptr || !function.isCallable())
        {
            return;
        }
        // The script may change the list or delete items; walk the items listed at the
        // start and skip those gone meanwhile.
        QList<QPointer<T>> items;
        items.reserve(mItems.size());
        for (T* item : qAsConst(mItems))
        {
            items.append(QPointer<T>(item));
        }
        for (const QPointer<T>& item : qAsConst(items))
        {
            if (!item.isNull())
            {
                function.call(QJSValueList{engine->newQObject(item.data())});
            }
        }
    }

    // Typed operations for callers in code

    void append(T* item)
    {
        if (item != nullptr)
        {
            insertRow(mItems.size(), item);
        }
    }

    // Every item at the end in one insertion, so views rebuild once; nulls are skipped.
    void append(const QList<T*>& items)
    {
        QList<T*> added;
        added.reserve(items.size());
        for (T* item : items)
        {
            if (item != nullptr)
            {
                added.append(item);
            }
        }
        if (added.isEmpty())
        {
            return;
        }
        beginInsertRows(noParent(), mItems.size(), mItems.size() + added.size() - 1);
        for (T* item : qAsConst(added))
        {
            mItems.append(item);
            attachItem(item);
        }
        endInsertRows();
        updateCount();
    }

    void prepend(T* item)
    {
        if (item != nullptr)
        {
            insertRow(0, item);
        }
    }

    void insert(int idx, T* item)
    {
        if (item != nullptr)
        {
            insertRow(qBound(0, idx, mItems.size()), item);
        }
    }

    // Reorders the items (an unstable sort) and tells views through the layout signals,
    // keeping their persistent indexes on the same items.
    template <class Compare>
    void sort(Compare lessThan)
    {
        QList<T*> sorted = mItems;
        std::sort(sorted.begin(), sorted.end(), lessThan);
        if (sorted == mItems)
            return;
        emit layoutAboutToBeChanged();
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        for (const QModelIndex& index : before)
            after << this->index(sorted.indexOf(mItems.value(index.row())), index.column());
        mItems = sorted;
        changePersistentIndexList(before, after);
        emit layoutChanged();
    }

    // Read-only typed access; every change goes through the operations above.

    T* at(int row) const { return mItems.at(row); }  // row inside the list
    T* first() const { return mItems.first(); }      // list not empty
    T* last() const { return mItems.last(); }        // list not empty
    bool contains(T* item) const { return item != nullptr && mItems.contains(item); }
    int indexOf(T* item) const { return item == nullptr ? -1 : mItems.indexOf(item); }
    int itemCount() const { return mItems.size(); }
    const_iterator begin() const { return mItems.constBegin(); }
    const_iterator end() const { return mItems.constEnd(); }
    const_iterator constBegin() const { return mItems.constBegin(); }
    const_iterator constEnd() const { return mItems.constEnd(); }

protected:
    void onItemPropertyChanged() override { itemPropertyChanged(sender(), senderSignalIndex()); }

    void itemPropertyChanged(QObject* object, int signalIndex) override
    {
        T* item = qobject_cast<T*>(object);
        const int row = item == nullptr ? -1 : mItems.indexOf(item);
        const int role = mSignalRoles.value(signalIndex, -1);
        if (row < 0 || role < 0)
        {
            return;
        }
        const QByteArray& name = mRoles.contains(role) ? mRoles[role] : emptyBA();
        QVector<int> roles{role};
        if (!mDisplayRoleName.isEmpty() && name == mDisplayRoleName)
        {
            roles.append(Qt::DisplayRole);
        }
        const QModelIndex changed = index(row, 0, noParent());
        emit dataChanged(changed, changed, roles);

        if (!mUidRoleName.isEmpty() && !name.isEmpty() && name == mUidRoleName)
        {
            indexUid(item);
        }
    }

private:
    T* itemAtRow(int row) const { return (row >= 0 && row < mItems.size()) ? mItems.at(row) : nullptr; }

    const QByteArray& roleName(int role) const
    {
        if (role == Qt::DisplayRole)
        {
            return mDisplayRoleName;
        }
        auto it = mRoles.constFind(role);
        return it == mRoles.constEnd() ? emptyBA() : it.value();
    }

    void insertRow(int row, T* item)
    {
        beginInsertRows(noParent(), row, row);
        mItems.insert(row, item);
        attachItem(item);
        endInsertRows();
        updateCount();
    }

    void attachItem(T* item)
    {
        if (item->parent() == nullptr)
        {
            item->setParent(this);
        }
        // Each item is connected once, and its connections are kept, so attaching and
        // detaching cost the same however many models list the same item (a unique or
        // wildcard connection would search all of the item's connections).
        if (!mItemRelays.contains(item))
        {
            // The relay also reports the item's destruction: an item deleted by someone
            // else while listed would leave a dangling row.
            auto* relay = new QQmlObjectListModelItemRelay(this, item);
            relay->connectItem(mSignalRoles.keys());
            mItemRelays.insert(item, relay);
        }
        if (!mUidRoleName.isEmpty())
        {
            indexUid(item);
        }
    }

    void detachItem(T* item)
    {
        if (item == nullptr)
        {
            return;
        }
        QObject::disconnect(this, nullptr, item, nullptr);
        if (QQmlObjectListModelItemRelay* relay = mItemRelays.take(item))
        {
            relay->retire();
        }
        if (!mUidRoleName.isEmpty())
        {
            removeUidEntry(item);
        }
        // Later, so views and callers may still use the item during its removal signals.
        if (item->parent() == this)
        {
            item->deleteLater();
        }
    }

    void indexUid(T* item)
    {
        removeUidEntry(item);
        const QString uid = item->property(mUidRoleName.constData()).toString();
        if (!uid.isEmpty())
        {
            mUidIndex.insert(uid, item);
        }
    }

    void removeUidEntry(T* item)
    {
        for (auto it = mUidIndex.begin(); it != mUidIndex.end(); ++it)
        {
            if (it.value() == item)
            {
                mUidIndex.erase(it);
                return;
            }
        }
    }

    // The object is already down to its QObject part: compare addresses only.
    void itemDestroyed(QObject* object) override
    {
        for (auto it = mItemRelays.begin(); it != mItemRelays.end();)
        {
            if (static_cast<QObject*>(it.key()) == object)
            {
                it.value()->retire();
                it = mItemRelays.erase(it);
            }
            else
            {
                ++it;
            }
        }
        for (int row = mItems.size() - 1; row >= 0; --row)
        {
            if (static_cast<QObject*>(mItems.at(row)) == object)
            {
                beginRemoveRows(noParent(), row, row);
                mItems.removeAt(row);
                endRemoveRows();
            }
        }
        for (auto it = mUidIndex.begin(); it != mUidIndex.end();)
        {
            if (static_cast<QObject*>(it.value()) == object)
            {
                it = mUidIndex.erase(it);
            }
            else
            {
                ++it;
            }
        }
        updateCount();
    }

    void updateCount()
    {
        if (mCount != mItems.size())
        {
            mCount = mItems.size();
            emit countChanged();
        }
    }

    static QJSEngine* engineOf(const QJSValue& value)
    {
        // The only public way in Qt 5 to reach the engine a script value belongs to.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        return value.engine();
#pragma GCC diagnostic pop
    }

    int mCount;
    QByteArray mUidRoleName;
    QByteArray mDisplayRoleName;
    const QMetaObject* mItemMetaObject;
    QHash<int, QByteArray> mRoles;
    QHash<int, int> mSignalRoles;
    QHash<T*, QQmlObjectListModelItemRelay*> mItemRelays;
    QList<T*> mItems;
    QHash<QString, T*> mUidIndex;
};
