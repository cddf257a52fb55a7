#pragma once
// The filter lists over items of class T, each with its own predicate (a callable taking
// T* and returning bool, with whatever it captures) and the role through which a row's
// item is read.
//
// Thread rules: GUI thread, like the source model.
#include "cSimpleFilterModel.h"

#include <QVariant>

#include <utility>

namespace nSimpleFilter
{
// The row's item as T*, or null when the row fails any of the checks of a filter.
template <class T>
T* ItemOfRow(const QAbstractItemModel* source, int row, const QModelIndex& parent, int role)
{
    if (!source || row >= source->rowCount(parent))
        return nullptr;
    const QModelIndex index = source->index(row, 0, parent);
    if (!index.isValid())
        return nullptr;
    const QVariant data = index.data(role);
    if (!data.isValid())
        return nullptr;
    return qobject_cast<T*>(data.value<QObject*>());
}
} // namespace nSimpleFilter

template <class T, class Predicate>
class cSimpleFilterModelImpl : public cSimpleFilterModel
{
public:
    cSimpleFilterModelImpl(QObject* parent, Predicate predicate, int role)
        : cSimpleFilterModel(parent), mPredicate(std::move(predicate)), mRole(role)
    {
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override
    {
        T* item = nSimpleFilter::ItemOfRow<T>(sourceModel(), sourceRow, sourceParent, mRole);
        return item && mPredicate(item);
    }

private:
    Predicate mPredicate;
    int mRole;
};

template <class T, class Predicate>
class cSimpleFilterModelObjectImpl : public cSimpleFilterModelObject
{
public:
    cSimpleFilterModelObjectImpl(QObject* parent, Predicate predicate, int role)
        : cSimpleFilterModelObject(parent), mPredicate(std::move(predicate)), mRole(role)
    {
    }

    QObject* get(int Index) const override
    {
        if (Index < 0 || Index >= rowCount())
            return nullptr;
        const QVariant data = index(Index, 0).data(mRole);
        return data.isValid() ? data.value<QObject*>() : nullptr;
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override
    {
        T* item = nSimpleFilter::ItemOfRow<T>(sourceModel(), sourceRow, sourceParent, mRole);
        return item && mPredicate(item);
    }

private:
    Predicate mPredicate;
    int mRole;
};

// Makers that deduce the predicate's type.
template <class T, class Predicate>
cSimpleFilterModel* MakeSimpleFilterModel(QAbstractItemModel* source, int role, Predicate predicate, QObject* parent)
{
    auto* model = new cSimpleFilterModelImpl<T, Predicate>(parent, std::move(predicate), role);
    model->setSourceModel(source);
    return model;
}

template <class T, class Predicate>
cSimpleFilterModelObject* MakeSimpleFilterModelObject(QAbstractItemModel* source, int role, Predicate predicate,
                                                      QObject* parent)
{
    auto* model = new cSimpleFilterModelObjectImpl<T, Predicate>(parent, std::move(predicate), role);
    model->setSourceModel(source);
    return model;
}
