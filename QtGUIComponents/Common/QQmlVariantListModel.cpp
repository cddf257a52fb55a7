#include "QQmlVariantListModel.h"

#include "DebugTrace.h"

QQmlVariantListModel::QQmlVariantListModel(QObject* parent)
    : QAbstractListModel(parent)
    , mReportedCount(0)
{
}

QQmlVariantListModel::~QQmlVariantListModel()
{
    clear();
}

int QQmlVariantListModel::rowCount(const QModelIndex&) const
{
    return mItems.size();
}

QVariant QQmlVariantListModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (role != VARIANT_ROLE || row < 0 || row >= mItems.size())
        return QVariant();
    return mItems.at(row);
}

bool QQmlVariantListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int row = index.row();
    if (role != VARIANT_ROLE || row < 0 || row >= mItems.size())
        return false;
    replace(row, value);
    return true;
}

QHash<int, QByteArray> QQmlVariantListModel::roleNames() const
{
    return {{VARIANT_ROLE, QByteArrayLiteral("qtVariant")}};
}

void QQmlVariantListModel::UpdateCount()
{
    if (mItems.size() == mReportedCount)
        return;
    mReportedCount = mItems.size();
    emit countChanged(mReportedCount);
}

QVariant QQmlVariantListModel::get(int idx) const
{
    if (idx < 0 || idx >= mItems.size())
        return QVariant();
    return mItems.at(idx);
}

void QQmlVariantListModel::append(const QVariant& item)
{
    insert(mItems.size(), item);
}

void QQmlVariantListModel::prepend(const QVariant& item)
{
    insert(0, item);
}

void QQmlVariantListModel::insert(int idx, const QVariant& item)
{
    if (idx < 0 || idx > mItems.size())
    {
        DEBUG_ERR("Variant list insert at %d refused: the list holds %d", idx, mItems.size());
        return;
    }
    beginInsertRows(QModelIndex(), idx, idx);
    mItems.insert(idx, item);
    endInsertRows();
    UpdateCount();
}

void QQmlVariantListModel::appendList(const QVariantList& itemList)
{
    insertList(mItems.size(), itemList);
}

void QQmlVariantListModel::prependList(const QVariantList& itemList)
{
    if (itemList.isEmpty())
        return;
    // Each item goes to the front in turn, so the block ends up reversed ahead of the old
    // items; views hear of it as one insertion.
    beginInsertRows(QModelIndex(), 0, itemList.size() - 1);
    for (const QVariant& item : itemList)
        mItems.prepend(item);
    endInsertRows();
    UpdateCount();
}

void QQmlVariantListModel::insertList(int idx, const QVariantList& itemList)
{
    if (itemList.isEmpty())
        return;
    if (idx < 0 || idx > mItems.size())
    {
        DEBUG_ERR("Variant list insert at %d refused: the list holds %d", idx, mItems.size());
        return;
    }
    beginInsertRows(QModelIndex(), idx, idx + itemList.size() - 1);
    for (int i = 0; i < itemList.size(); ++i)
        mItems.insert(idx + i, itemList.at(i));
    endInsertRows();
    UpdateCount();
}

void QQmlVariantListModel::replace(int pos, const QVariant& item)
{
    if (pos < 0 || pos >= mItems.size())
        return;
    mItems[pos] = item;
    const QModelIndex changed = index(pos, 0);
    emit dataChanged(changed, changed, {VARIANT_ROLE});
}

void QQmlVariantListModel::move(int idx, int pos)
{
    if (idx == pos)
        return;
    if (idx < 0 || idx >= mItems.size() || pos < 0 || pos >= mItems.size())
    {
        DEBUG_ERR("Variant list move from %d to %d refused: the list holds %d", idx, pos, mItems.size());
        return;
    }
    // Qt's destination row counts the item itself while it is still in place.
    const int destination = pos > idx ? pos + 1 : pos;
    beginMoveRows(QModelIndex(), idx, idx, QModelIndex(), destination);
    mItems.move(idx, pos);
    endMoveRows();
}

void QQmlVariantListModel::remove(int idx)
{
    if (idx < 0 || idx >= mItems.size())
        return;
    beginRemoveRows(QModelIndex(), idx, idx);
    mItems.removeAt(idx);
    endRemoveRows();
    UpdateCount();
}

void QQmlVariantListModel::clear()
{
    if (mItems.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, mItems.size() - 1);
    mItems.clear();
    endRemoveRows();
    UpdateCount();
}
