#pragma once
// A light view of a list model as a sequence of T*: range loops and IndexOf over the items
// that a role of the model holds. An owning helper releases its model (deleteLater) when it
// goes; a non-owning one leaves it alone.
//
// Thread rules: GUI thread, like the model.
#include <QAbstractItemModel>
#include <QModelIndex>
#include <QPointer>
#include <QVariant>

template <class T>
class ListModelHelper
{
public:
    class const_iterator
    {
    public:
        explicit const_iterator(QModelIndex index, int role) : mIndex(index), mRole(role) {}
        T* operator*() const
        {
            if (!mIndex.isValid())
                return nullptr;
            const QVariant data = mIndex.data(mRole);
            return data.isValid() ? qobject_cast<T*>(data.value<QObject*>()) : nullptr;
        }
        const_iterator& operator++()
        {
            mIndex = mIndex.sibling(mIndex.row() + 1, mIndex.column());
            return *this;
        }
        // Iteration ends at the first invalid index.
        bool operator!=(const const_iterator& other) const
        {
            return mIndex.isValid() != other.mIndex.isValid() || (mIndex.isValid() && mIndex != other.mIndex);
        }
        int Row() const { return mIndex.row(); }

    private:
        QModelIndex mIndex;
        int mRole;
    };

    ListModelHelper(QAbstractItemModel* model, int role, bool owned) : mModel(model), mRole(role), mOwned(owned) {}
    ListModelHelper(const ListModelHelper&) = delete;
    ListModelHelper& operator=(const ListModelHelper&) = delete;
    ListModelHelper(ListModelHelper&& other) noexcept : mModel(other.mModel), mRole(other.mRole), mOwned(other.mOwned)
    {
        other.mOwned = false;
    }
    ~ListModelHelper()
    {
        if (mOwned && mModel)
            mModel->deleteLater();
    }

    const_iterator begin() const
    {
        return const_iterator(mModel ? mModel->index(0, 0) : QModelIndex(), mRole);
    }
    const_iterator end() const { return const_iterator(QModelIndex(), mRole); }

    // The item's position counted from the first row, or -1.
    int IndexOf(const T* item) const
    {
        const const_iterator first = begin();
        for (const_iterator it = begin(); it != end(); ++it)
        {
            if (*it == item)
                return it.Row() - first.Row();
        }
        return -1;
    }
    int Count() const { return mModel ? mModel->rowCount() : 0; }
    QAbstractItemModel* Model() const { return mModel; }

private:
    QPointer<QAbstractItemModel> mModel;
    int mRole;
    bool mOwned;
};
