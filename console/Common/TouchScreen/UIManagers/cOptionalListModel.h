#pragma once
// A list of one extra item (the "no scene" entry) followed by the rows of another object
// list model: row 0 is the extra item, row r is the source's row r - 1. The extra item
// answers every property role of the source's items from its own properties (role 257 +
// i is its meta-property i, objectName first, as the object list numbers them) and role
// 256 with itself, so QML delegates and `get` treat it as any other row.
//
// The indexes of rows from 1 on are the source's own (row r - 1): data read through them
// comes straight from the source. The extra item is not owned.
//
// Thread rules: GUI thread only, like every item model.
#include "cOptionalListModelBase.h"

#include <QMetaProperty>
#include <QPointer>

template <class T>
class cOptionalListModel : public cOptionalListModelBase
{
public:
    static constexpr int ITEM_ROLE = Qt::UserRole;

    explicit cOptionalListModel(T* extraItem, QObject* parent = nullptr)
        : cOptionalListModelBase(parent)
        , mExtraItem(extraItem)
    {
    }

    T* GetExtraItem() const { return mExtraItem; }

    int rowCount(const QModelIndex& = QModelIndex()) const override
    {
        return sourceModel() ? sourceModel()->rowCount() + 1 : 1;
    }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return 1; }
    QModelIndex parent(const QModelIndex&) const override { return QModelIndex(); }

    QModelIndex index(int row, int column, const QModelIndex& = QModelIndex()) const override
    {
        if (row < 0 || column < 0)
            return QModelIndex();
        if (row == 0 && column == 0)
            return createIndex(0, 0);
        return mapToSource(createIndex(row, column));
    }

    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override
    {
        if (proxyIndex.model() != this || !sourceModel())
            return QModelIndex();
        if (proxyIndex.row() >= 1)
            return sourceModel()->index(proxyIndex.row() - 1, proxyIndex.column());
        if (proxyIndex.row() == 0 && proxyIndex.column() == 0)
            return proxyIndex;
        return QModelIndex();
    }

    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override
    {
        if (!sourceIndex.isValid())
            return QModelIndex();
        return createIndex(sourceIndex.row() + 1, sourceIndex.column());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return QVariant();
        // A source index handed out by `index` reads from the source directly.
        if (index.model() != this)
            return index.model() == sourceModel() ? sourceModel()->data(index, role) : QVariant();
        if (index.row() >= 1)
        {
            const QModelIndex source = mapToSource(index);
            return source.isValid() ? source.model()->data(source, role) : QVariant();
        }
        if (role == ITEM_ROLE)
            return QVariant::fromValue(static_cast<QObject*>(mExtraItem.data()));
        const int sourceRoles = sourceModel() ? sourceModel()->roleNames().size() : 0;
        if (role >= ITEM_ROLE + 1 && role <= ITEM_ROLE - 1 + sourceRoles)
        {
            if (!mExtraItem)
                return QVariant();
            const QMetaObject* meta = mExtraItem->metaObject();
            const int property = role - (ITEM_ROLE + 1);
            if (property >= meta->propertyCount())
                return QVariant();
            return meta->property(property).read(mExtraItem.data());
        }
        return QAbstractProxyModel::data(index, role);
    }

    QObject* get(int row) const override
    {
        QObject* object = data(index(row, 0), ITEM_ROLE).template value<QObject*>();
        return qobject_cast<T*>(object);
    }

private:
    QPointer<T> mExtraItem;
};
