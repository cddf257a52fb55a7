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

// The row test on top of either proxy class (Base: cSimpleFilterModel or
// cSimpleFilterModelObject).
template <class T, class Predicate, class Base>
class cSimpleFilterModelPredicate : public Base
{
public:
    cSimpleFilterModelPredicate(QObject* parent, Predicate predicate, int role)
        : Base(parent), mPredicate(std::move(predicate)), mRole(role)
    {
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override
    {
        T* item = nSimpleFilter::ItemOfRow<T>(this->sourceModel(), sourceRow, sourceParent, mRole);
        return item && mPredicate(item);
    }
    int Role() const { return mRole; }

private:
    Predicate mPredicate;
    int mRole;
};

template <class T, class Predicate>
class cSimpleFilterModelImpl : public cSimpleFilterModelPredicate<T, Predicate, cSimpleFilterModel>
{
public:
    using cSimpleFilterModelPredicate<T, Predicate, cSimpleFilterModel>::cSimpleFilterModelPredicate;
};

template <class T, class Predicate>
class cSimpleFilterModelObjectImpl : public cSimpleFilterModelPredicate<T, Predicate, cSimpleFilterModelObject>
{
public:
    using cSimpleFilterModelPredicate<T, Predicate, cSimpleFilterModelObject>::cSimpleFilterModelPredicate;

    QObject* get(int Index) const override
    {
        if (Index < 0 || Index >= this->rowCount())
            return nullptr;
        const QVariant data = this->index(Index, 0).data(this->Role());
        return data.isValid() ? data.value<QObject*>() : nullptr;
    }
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
