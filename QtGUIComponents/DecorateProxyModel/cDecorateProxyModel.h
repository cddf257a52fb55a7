#pragma once
// Shows another object list model unchanged and adds values of its own to every row (the
// decorations: a selection mark, a membership switch), each under a role name of its own.
// The values belong to the listed object, not to the row: several screens list the same
// shared objects and each needs its own marks, and a mark stays with its object when rows
// move or when the source is switched to another list of the same objects.
//
// The source must answer role 256 with the row's object (as an object list model's
// "qtObject" does). Decoration i has role 256 + (number of the source's roles) + i.
//
// Invariants: an object without an entry reads as default values; entries are never
// dropped by the source's resets, moves or removals, nor by another source; the object
// pointers are only compared, never followed. `data` answers a decoration role only for
// rows below the number of entries (an entry is added for every source row when a source
// is set, and by `setData` and `RowDecoration`).
//
// Thread rules: GUI thread only, like every item model; no lock.
#include "DebugTrace.h"
#include "cDecorateProxyModelBase.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QVariant>

#include <tuple>
#include <type_traits>
#include <utility>

template <class Data, class... Decorations>
class cDecorateProxyModel : public cDecorateProxyModelBase
{
    static_assert(std::is_pointer<Data>::value, "the listed items are QObject pointers");
    using tItem = std::remove_pointer_t<Data>;

public:
    using tDecorations = std::tuple<Decorations...>;
    using tInitialiser = tDecorations (*)(int, Data);
    static constexpr int NUMBER_OF_DECORATIONS = static_cast<int>(sizeof...(Decorations));
    static constexpr int ITEM_ROLE = Qt::UserRole;

    static tDecorations DefaultDecorations(int, Data) { return tDecorations(); }

    explicit cDecorateProxyModel(QList<QByteArray> decorationRoleNames, QObject* parent = nullptr,
                                 tInitialiser initialiser = &cDecorateProxyModel::DefaultDecorations)
        : cDecorateProxyModelBase(parent)
        , mDecorationRoleNames(std::move(decorationRoleNames))
        , mInitialiser(initialiser ? initialiser : &cDecorateProxyModel::DefaultDecorations)
    {
        if (mDecorationRoleNames.size() > NUMBER_OF_DECORATIONS)
            DebugErrTrace("QtGUIComponents/DecorateProxyModel", __LINE__, __func__, "Too many role names provided for model");
        else if (mDecorationRoleNames.size() < NUMBER_OF_DECORATIONS)
            DebugErrTrace("QtGUIComponents/DecorateProxyModel", __LINE__, __func__, "Not enough role names provided for model");
    }

    int FirstDecorationRole() const
    {
        return ITEM_ROLE + (sourceModel() ? sourceModel()->roleNames().size() : 0);
    }

    Data SourceItemAt(int row) const { return SourceItemAt(row, 0); }

    int NumberOfEntries() const { return mDecorations.size(); }

    // Decoration i of the row's object; an object without an entry gets one first.
    QVariant RowDecoration(int decoration, int row)
    {
        if (decoration < 0 || decoration >= NUMBER_OF_DECORATIONS)
            return QVariant();
        return Get(EntryFor(SourceItemAt(row)), decoration);
    }

    // Sets decoration i of the row's object and reports the whole row changed.
    void SetRowDecoration(int decoration, int row, const QVariant& value)
    {
        if (decoration < 0 || decoration >= NUMBER_OF_DECORATIONS)
            return;
        Set(EntryFor(SourceItemAt(row)), decoration, value);
        const QModelIndex changed = index(row, 0);
        emit dataChanged(changed, changed, QVector<int>());
    }

    void setSourceModel(QAbstractItemModel* source) override
    {
        QIdentityProxyModel::setSourceModel(source);
        beginResetModel();
        if (source)
        {
            for (int row = 0; row < source->rowCount(); ++row)
                EntryFor(SourceItemAt(row));
        }
        mRoleNames.clear();
        if (source)
        {
            const QHash<int, QByteArray> sourceRoles = source->roleNames();
            for (auto it = sourceRoles.constBegin(); it != sourceRoles.constEnd(); ++it)
                mRoleNames.insert(it.key(), it.value());
        }
        const int first = FirstDecorationRole();
        for (int i = 0; i < mDecorationRoleNames.size(); ++i)
            mRoleNames.insert(first + i, mDecorationRoleNames.at(i));
        endResetModel();
    }

    QHash<int, QByteArray> roleNames() const override { return mRoleNames; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const int first = FirstDecorationRole();
        if (role < first || role > first + NUMBER_OF_DECORATIONS - 1)
            return QAbstractProxyModel::data(index, role);
        if (index.row() < 0 || index.row() >= mDecorations.size())
            return QVariant();
        const auto entry = mDecorations.constFind(SourceItemAt(index.row(), index.column()));
        if (entry == mDecorations.constEnd())
            return Get(tDecorations(), role - first);
        return Get(entry.value(), role - first);
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        const int first = FirstDecorationRole();
        if (role < first || role > first + NUMBER_OF_DECORATIONS - 1)
            return QAbstractProxyModel::setData(index, value, role);
        if (!CanConvert(value, role - first))
            return false;
        Set(EntryFor(SourceItemAt(index.row(), index.column())), role - first, value);
        emit dataChanged(index, index, QVector<int>{role});
        return true;
    }

    bool insertColumns(int, int, const QModelIndex& = QModelIndex()) override { return false; }
    bool removeColumns(int, int, const QModelIndex& = QModelIndex()) override { return false; }

    // Nothing in the program calls these; the rows' objects get fresh values.
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override
    {
        for (int r = row; r < row + count; ++r)
        {
            const Data item = SourceItemAt(r);
            mDecorations.insert(item, mInitialiser(r, item));
        }
        return QIdentityProxyModel::insertRows(row, count, parent);
    }

    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override
    {
        for (int r = row; r < row + count; ++r)
            mDecorations.remove(SourceItemAt(r));
        return QIdentityProxyModel::removeRows(row, count, parent);
    }

private:
    Data SourceItemAt(int row, int column) const
    {
        QAbstractItemModel* source = sourceModel();
        if (!source || row < 0 || row >= source->rowCount())
            return nullptr;
        QObject* object = source->data(source->index(row, column), ITEM_ROLE).template value<QObject*>();
        return qobject_cast<Data>(object);
    }

    tDecorations& EntryFor(Data item)
    {
        auto entry = mDecorations.find(item);
        if (entry == mDecorations.end())
            entry = mDecorations.insert(item, tDecorations());
        return entry.value();
    }

    // Runtime access to the tuple's element i.
    template <std::size_t... I>
    static QVariant GetImpl(const tDecorations& values, int i, std::index_sequence<I...>)
    {
        QVariant result;
        (void)std::initializer_list<int>{(static_cast<int>(I) == i ? (result = QVariant::fromValue(std::get<I>(values)), 0) : 0)...};
        return result;
    }
    static QVariant Get(const tDecorations& values, int i)
    {
        return GetImpl(values, i, std::index_sequence_for<Decorations...>());
    }

    template <std::size_t... I>
    static void SetImpl(tDecorations& values, int i, const QVariant& value, std::index_sequence<I...>)
    {
        (void)std::initializer_list<int>{
            (static_cast<int>(I) == i
                 ? (std::get<I>(values) = value.template value<std::tuple_element_t<I, tDecorations>>(), 0)
                 : 0)...};
    }
    static void Set(tDecorations& values, int i, const QVariant& value)
    {
        SetImpl(values, i, value, std::index_sequence_for<Decorations...>());
    }

    template <std::size_t... I>
    static bool CanConvertImpl(const QVariant& value, int i, std::index_sequence<I...>)
    {
        bool result = false;
        (void)std::initializer_list<int>{
            (static_cast<int>(I) == i
                 ? (result = value.canConvert(qMetaTypeId<std::tuple_element_t<I, tDecorations>>()), 0)
                 : 0)...};
        return result;
    }
    static bool CanConvert(const QVariant& value, int i)
    {
        return CanConvertImpl(value, i, std::index_sequence_for<Decorations...>());
    }

    QList<QByteArray> mDecorationRoleNames;
    QHash<int, QByteArray> mRoleNames;
    QMap<Data, tDecorations> mDecorations;
    tInitialiser mInitialiser;
};
